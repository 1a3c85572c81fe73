#pragma once
// The parts of the default plant, each written by the file named after it.
class redaction_projet;
struct dictionnaire;

// Variables, run settings and the monitored list.
void variables_usine(redaction_projet& r);
// The instruction list "Interlocks" and the literal program "Plant_model".
void programmes_usine(redaction_projet& r);
// The chart "Batch": fill, heat, drain.
void grafcet_usine(redaction_projet& r);
// The temperature loop: set point in, PID, first-order heating, values out.
void blocs_usine(redaction_projet& r);
// The pages "Plant" and "Trends".
void pages_usine(redaction_projet& r);
// The words of the pages in English and in French.
void dictionnaire_usine(redaction_projet& r, dictionnaire& d);
