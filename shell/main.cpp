/*
 * Hands the command line to programme_principal and returns its status.
 */
#include "shell/main_programme.h"

int main(int argc, char** argv) { return programme_principal(argc, argv); }
