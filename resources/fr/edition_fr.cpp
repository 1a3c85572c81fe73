/*
 * French edition: translations come from the embedded resources, and entry case is not forced.
 */
#include "resources/edition.h"

const edition_langue edition = {
    "NEXO_FR", "fr", "DOR32_doc_technique.pdf", "aide_dor32_fr.hlp", ":/i18n/", false, "FRA",
};
