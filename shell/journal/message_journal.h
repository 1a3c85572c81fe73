#pragma once
// The journal TANDORIL.LOG and the status-bar message.
#include <cstdint>

// Appends a journal line and, when the colour index is positive, shows
// "titre texte" in the status bar.
void message_journal(const char* titre, const char* texte, int couleur);
// The status-bar message alone, no journal line.
void message_barre(const char* titre, const char* texte, int couleur);
// "texte valeur" straight into the journal file, without date, project or lock.
void journal_valeur(const char* texte, int32_t valeur);
