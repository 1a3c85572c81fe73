#pragma once
// Where each window's section begins in the manual. Its build writes into the
// PDF's metadata one "help number=page" pair per section, e.g.
// "<nexo:sections>1=1 6=3 46=5</nexo:sections>"; the help numbers are the ones
// the windows ask for (ouvre_doc_pdf).
#include <string>
#include <string_view>

// The page (from 1) where the section of that help number begins; 1 (the first
// page) when the manual names no such section or holds no table.
int page_section_manuel(std::string_view octets_pdf, int aide);

// The same, from the manual file; 1 when it cannot be read.
int page_section_fichier(const std::string& chemin_pdf, int aide);
