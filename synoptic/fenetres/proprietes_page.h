#pragma once
// Properties: the selected objects' properties dialogs, from the last to the
// first; Create when none is selected.
#include <cstdint>

class page_ima;
struct objet_graphique;

// The properties dialog of one object, on a working copy of its record (page
// and index of the object); 1 when accepted (the record then holds the new
// properties), any other value when cancelled.
int renseigne_objet(page_ima& page, objet_graphique& objet, int page_objet, int indice);

// Properties [F2], the context menu's Properties and a double click in the edit state.
void proprietes_objet(page_ima& page);
