#pragma once
// One journal line in TANDORIL.LOG and, for a positive colour, the status message.
// A line that cannot get the journal lock within 100 ms is dropped.
void message_journal(const char* titre, const char* texte, int couleur);
