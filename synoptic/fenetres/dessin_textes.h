#pragma once
// Drawing of the texts, values, notepads and list boxes, types 700 to 707.
struct trace_objet;
struct objet_ima_dyn;

bool type_texte(int type);
void dessine_texte(trace_objet& t, objet_ima_dyn& o);
