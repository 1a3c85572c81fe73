#pragma once
// The object labels of the application and the dictionary: their translation
// from one language to another, and their collection for the export.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/dictionnaire/dictionnaire.h"

// Set by the language commands: the last switch changed a label.

// The column of a language code (the last equal one), -1 when absent.
int colonne_langue(const dictionnaire& d, const std::string& code);

// The labels of the block's synoptic objects (valves' twins excepted) that equal
// a word of column `de` take the same row's word of column `vers` when it is not
// empty. True when a label changed.
bool traduit_libelles(uint8_t* bloc, const dictionnaire& d, int de, int vers);

// Switches the project's labels from one language to another; not running, the
// project is saved first and `vers` becomes its creation language. True when a
// label changed. The caller renews the caption and the page window.
bool traduit_application(const std::string& de, const std::string& vers, bool en_marche);

// The project just read shows its labels in that language when its dictionary
// holds it and the language they are in: they switch as the language command
// does, without a save, and the project says it is in that language from then on
// (a save keeps the labels and their language together). True when a label changed.
bool ouvre_dans_langue(const std::string& vers);

// The language codes of the project's dictionary, in order.
std::vector<std::string> langues_dictionnaire();

// Export options: words the application does not use, only text and value objects.
enum option_export : int { EXPORTE_INUTILISES = 1, EXPORTE_TEXTES = 2 };

// The source column of the export: the one of the creation language; with no
// such column and at most one language, the creation language becomes language 0.
// -1 when several languages exist and none is the creation language.
int colonne_source(dictionnaire& d, const std::string& langue_creation);

// Adds the labels the options choose to the source column (a label already
// there marks its row used); the flags of the used rows.
std::vector<bool> collecte_libelles(const uint8_t* bloc, dictionnaire& d, int source, int options);
