/*
 * Gives initialise_tables_run a body that does nothing when called.
 */
#include "shell/provisoire/services_a_venir.h"

void initialise_tables_run() {}
