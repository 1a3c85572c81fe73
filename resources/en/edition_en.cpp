/*
 * English edition: no translation resource, and capitals are forced in text entry.
 */
#include "resources/edition.h"

const edition_langue edition = {
    "NEXO_EN", "en", "DOR32_technical_doc.pdf", "aide_dor32_en.hlp", nullptr, true, "ENG",
};
