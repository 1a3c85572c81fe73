// The French translations are this library's embedded resource; this function
// gives the library a symbol of its own.
const char* ressource_traductions_fr() { return ":/i18n/dor32nexo_fr.qm"; }
