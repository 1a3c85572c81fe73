/*
 * The global table of run service entries; each stays empty until a subsystem installs it.
 */
#include "runtime/run/services_run.h"

services_run services;
