#pragma once
// A journal line written straight into TANDORIL.LOG, without the journal mutex
// and without showing anything: for the lines of the start, before any project
// (and so any journal mutex) exists.
#include <string>

// "%s\t%s\t%s\n" of nom_projet, title and text, appended to TANDORIL.LOG of the
// project folder (of the program folder when no project folder is set).
// False when the file cannot be opened.
bool ecrit_ligne_journal_directe(const std::string& titre, const std::string& texte);
