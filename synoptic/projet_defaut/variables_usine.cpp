// The plant's variables, its run settings and what it time-stamps.
#include "enregistrements/entete_projet.h"
#include "enregistrements/fiche_variable.h"
#include "enregistrements/liste_surveillance.h"
#include "synoptic/projet_defaut/parties_usine.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "synoptic/projet_defaut/redaction_projet.h"

using namespace usine;

// Each variable gets its symbol and initial value through `redaction_projet::variable`, which also
// sets current and previous to the same value. The header and the watch list are then written
// straight into `r.bloc()`.
void variables_usine(redaction_projet& r) {
  // The operator's panel.
  r.variable(ENTREE, BOUTON_MARCHE, "START_BUTTON");
  r.variable(ENTREE, BOUTON_ARRET, "STOP_BUTTON");
  r.variable(ENTREE, SELECTEUR_CONTINU, "CONTINUOUS");
  // What the controller drives.
  r.variable(SORTIE, POMPE, "PUMP");
  r.variable(SORTIE, VANNE_ENTREE, "INLET_VALVE");
  r.variable(SORTIE, VANNE_SORTIE, "OUTLET_VALVE");
  r.variable(SORTIE, CHAUFFAGE, "HEATER");
  r.variable(SORTIE, LAMPE_MARCHE, "RUN_LAMP");
  r.variable(SORTIE, LAMPE_PLEIN, "FULL_LAMP");
  r.variable(SORTIE, LAMPE_CHAUD, "HOT_LAMP");
  // Internal states.
  r.variable(BIT, EN_MARCHE, "RUNNING");
  r.variable(BIT, NIVEAU_HAUT, "LEVEL_HIGH");
  // `LEVEL_LOW` starts at 1, consistent with `LEVEL`, which starts at 0.
  r.variable(BIT, NIVEAU_BAS, "LEVEL_LOW", 1);
  r.variable(BIT, TEMPERATURE_ATTEINTE, "TEMP_REACHED");
  r.variable(BIT, CHAUFFE_FINIE, "HEAT_DONE");
  r.variable(BIT, VOIR_COURBES, "SHOW_TRENDS");
  r.variable(BIT, VOIR_USINE, "SHOW_PLANT");
  r.variable(ENTIER, ANGLE_POMPE, "PUMP_ANGLE");
  r.variable(ENTIER, SECONDES_CHAUFFE, "HEAT_SECONDS");
  r.variable(ENTIER, LOTS, "BATCHES");
  // The physics, in percent of the tank, degrees Celsius and seconds.
  r.variable(REEL, NIVEAU, "LEVEL");
  // The temperature starts at the ambient value, the same value as `AMBIENT_TEMP`.
  r.variable(REEL, TEMPERATURE, "TEMPERATURE", ambiante);
  r.variable(REEL, CONSIGNE, "TEMP_SETPOINT", consigne_initiale);
  r.variable(REEL, PUISSANCE, "HEAT_POWER");
  r.variable(REEL, DEBIT_REMPLISSAGE, "FILL_RATE", 8.0);
  r.variable(REEL, DEBIT_VIDANGE, "DRAIN_RATE", 10.0);
  r.variable(REEL, TEMPERATURE_AMBIANTE, "AMBIENT_TEMP", ambiante);
  r.variable(REEL, ECHAUFFEMENT, "TEMP_RISE");
  r.variable(REEL, PAS_CYCLE, "CYCLE_S");
  // The steps of the chart.
  r.variable(ETAPE, ATTENTE, "IDLE");
  r.variable(ETAPE, REMPLISSAGE, "FILLING");
  r.variable(ETAPE, CHAUFFE, "HEATING");
  r.variable(ETAPE, VIDANGE, "DRAINING");

  entete_projet& e = entete(r.bloc());
  // Sets the header's period field to 50.
  e.periode(50);
  // Time stamping goes on from day to day; the chart shows these variables.
  e.horodatage(1);
  liste_surveillance& s = surveillance(r.bloc());
  // There are eleven (type, index) pairs: four reals, four outputs and three steps. `IDLE` is not
  // among them.
  const int surveillees[][2] = {{REEL, NIVEAU},       {REEL, TEMPERATURE},  {REEL, CONSIGNE},
                                {REEL, PUISSANCE},    {SORTIE, POMPE},      {SORTIE, VANNE_ENTREE},
                                {SORTIE, VANNE_SORTIE}, {SORTIE, CHAUFFAGE}, {ETAPE, REMPLISSAGE},
                                {ETAPE, CHAUFFE},     {ETAPE, VIDANGE}};
  int n = 0;
  for (const auto& v : surveillees) {
    // Entry n of the watch list takes the pair's type and index, in the order the table lists
    // them.
    s.type(n, static_cast<uint8_t>(v[0]));
    s.index(n, static_cast<int16_t>(v[1]));
    ++n;
  }
  // The count written is the number of pairs stored, here 11.
  s.nombre(static_cast<uint8_t>(n));
}
