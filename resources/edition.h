#pragma once
// What differs between the English and the French program besides the
// translations. Each program links the table of its language.

struct edition_langue {
  const char* code_edition;  // shown in the About box
  const char* langue;        // "en" / "fr"
  const char* manuel_pdf;    // the manual, in the program folder
  const char* fichier_aide;  // the help file
  // Qt resource of the compiled translations, nullptr when the texts of the code
  // are the program's texts.
  const char* traductions;
  // The text entry dialog's field turns letters into capitals whatever the caller asks.
  bool saisie_majuscules;
  // The program's language as a project's dictionary names it.
  const char* langue_dictionnaire;  // "ENG" / "FRA"
};

extern const edition_langue edition;
