#pragma once
// What the editing commands of the page window share: their texts, their
// journal lines, the entry dialog, the 3D slots and the redraw at their end.
#include <QString>
#include <string>

#include "synoptic/edition/groupes.h"
#include "synoptic/objets/etat_page.h"

class page_ima;

// A text of the page window in the build's language.
QString texte_page(const char* anglais);
// A journal line whose title and text are translated.
void journal_page(const char* titre, const char* texte, int couleur);
// The text entry (caption in English, translated; 8-bit text in and out, at
// most n - 1 characters), or the window's stand-in; 1 when confirmed.
int saisie_page(page_ima& page, const char* titre, char* texte, int n, bool majuscules = false);

// The start of an editing command: false unless the page is being edited; the
// arrows' next move takes a snapshot of its own again.
bool commande_edition(page_ima& page);
// The window's 3D slots (none mapped: an empty context).
const contexte_3d& slots_page(page_ima& page);
// An OBJ3D object asks for its 3D slot and viewer through the window's service.
void lance_3d_page(int page, int objet);
// The group word of the build ("Group" / "Groupe").
std::string mot_groupe();
// What Group needs of the window: the group word, the scroll offset and magnetism.
reglage_groupe reglage_groupe_page(page_ima& page);
// The whole page drawn again and, at another zoom than 100 %, copied to the screen.
void retrace_page_entiere(page_ima& page);
