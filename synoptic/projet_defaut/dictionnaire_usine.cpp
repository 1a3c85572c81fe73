// The plant's words in English (the labels as written) and in French: Dictionary >
// FRA switches the pages to French, and back with ENG.
#include "enregistrements/entete_projet.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "synoptic/projet_defaut/parties_usine.h"
#include "synoptic/projet_defaut/redaction_projet.h"

namespace {

struct mot_usine {
  const char16_t* anglais;
  const char16_t* francais;
};

constexpr mot_usine mots[] = {
    {u"Heated tank, batch by batch", u"Cuve chauff\u00E9e, lot par lot"},
    {u"IDLE", u"ATTENTE"},
    {u"FILLING", u"REMPLISSAGE"},
    {u"HEATING", u"CHAUFFE"},
    {u"DRAINING", u"VIDANGE"},
    {u"Pump", u"Pompe"},
    {u"Inlet valve", u"Vanne d'entr\u00E9e"},
    {u"Heater", u"R\u00E9sistance"},
    {u"Outlet valve", u"Vanne de sortie"},
    {u"Batches", u"Lots"},
    {u"Trends >>", u"Courbes >>"},
    {u"Temperature \u00B0C", u"Temp\u00E9rature \u00B0C"},
    {u"Set point \u00B0C", u"Consigne \u00B0C"},
    {u"Heating power %", u"Puissance de chauffe %"},
    {u"RUN", u"EN MARCHE"},
    {u"FULL", u"PLEINE"},
    {u"HOT", u"CHAUDE"},
    {u"START", u"MARCHE"},
    {u"STOP", u"ARR\u00CAT"},
    {u"CONTINUOUS", u"EN CONTINU"},
    {u"Level, temperature, power", u"Niveau, temp\u00E9rature, chauffe"},
    {u"Level %", u"Niveau %"},
    {u"<< Plant", u"<< Installation"},
};

}  // namespace

void dictionnaire_usine(redaction_projet& r, dictionnaire& d) {
  // The labels are written in the first language, which the project is created in.
  entete(r.bloc()).langue_creation("ENG");
  d.code_langue(0, "ENG");
  d.code_langue(1, "FRA");
  d.nombre_langues(2);
  int n = 0;
  for (const mot_usine& m : mots) {
    r.mot(d, 0, n, m.anglais);
    r.mot(d, 1, n, m.francais);
    ++n;
  }
  d.nombre_mots(static_cast<int16_t>(n));
}
