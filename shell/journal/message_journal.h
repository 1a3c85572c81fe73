#pragma once
// One journal line in TANDORIL.LOG and, for a positive palette colour, the same
// message in the status bar.
void message_journal(const char* titre, const char* texte, int couleur);
