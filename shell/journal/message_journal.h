#pragma once
// The journal TANDORIL.LOG and the status-bar message. Texts are UTF-8.

// Appends one line and, for a colour above 0 while editing or running, shows
// "title text" in the status bar.
void message_journal(const char* titre, const char* texte, int couleur);
// Journal line in red; with a mask of 0 or more, the names of its type bits follow the text.
void erreur_type(const char* titre, const char* texte, int masque);
