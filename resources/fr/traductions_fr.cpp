// The French translations are this library's embedded resources, one file per
// part of the program; this function gives the library a symbol of its own.
const char* ressource_traductions_fr() { return ":/i18n/"; }
