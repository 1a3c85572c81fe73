#include "shell/page_var/crochets_page_var.h"

// The single shared set of hooks; each std::function stays empty until a window installs it.
crochets_page_var_t crochets_page_var;
