// The temperature loop on the main function page, in execution order:
//   "Set point in" reads TEMP_SETPOINT and TEMPERATURE,
//   "Temperature PID" (standard form, Kp 10, 1/Ti 0.2) turns their difference into a heating
//   power of 0 to 100 % while HEATER is on, and gives 0 while it is off,
//   "Heating" is the liquid: a first-order lag of 20 s, 0.8 degree per %,
//   "Values out" writes the rise into TEMP_RISE and the power into HEAT_POWER;
// the literal program adds the ambient temperature to the rise.
#include "enregistrements/bloc_fonction.h"
#include "synoptic/projet_defaut/parties_usine.h"
#include "synoptic/projet_defaut/redaction_projet.h"

namespace {
enum : int { CONSIGNE_ENTREE, PID_TEMPERATURE, CHAUFFE_CUVE, VALEURS_SORTIE };
enum : int16_t { IN_BASE = 103, ORDRE_1 = 300, PID_MIXTE = 308, OUT_BASE = 602 };
// Operands: period (s), P1..P5, validation or variable 1, reset or variable 2, offset or variable 3.
// A period of 0.25 s lets the time factor go up to 500 % at the 50 ms cycle.
}  // namespace

void blocs_usine(redaction_projet& r) {
  r.bloc_fonction_page(CONSIGNE_ENTREE, IN_BASE, "Set point in", 0, 0,
                       {"0.25", "1", "1000", "", "", "", "TEMP_SETPOINT", "TEMPERATURE", ""});
  // Kp, saturation max, 1/Ti, no derivative; manual (output 0) while the heater is off.
  r.bloc_fonction_page(PID_TEMPERATURE, PID_MIXTE, "Temperature PID", 1, 0,
                       {"0.25", "10.0", "100.0", "0.2", "", "", "", "/#HEATER", "0.0"});
  // Gain, saturation, time constant Ta (s), no minimum, initial value.
  r.bloc_fonction_page(CHAUFFE_CUVE, ORDRE_1, "Heating", 2, 0, {"0.25", "0.8", "200.0", "20.0", "", "0.0", "", "", ""});
  r.bloc_fonction_page(VALEURS_SORTIE, OUT_BASE, "Values out", 3, 0,
                       {"0.25", "1", "1000", "", "", "", "TEMP_RISE", "HEAT_POWER", ""});
  r.lien(CONSIGNE_ENTREE, 3, PID_TEMPERATURE, 0);  // + set point
  r.lien(CONSIGNE_ENTREE, 4, PID_TEMPERATURE, 1);  // - temperature
  r.lien(PID_TEMPERATURE, 3, CHAUFFE_CUVE, 0);
  r.lien(PID_TEMPERATURE, 4, VALEURS_SORTIE, 1);
  r.lien(CHAUFFE_CUVE, 3, VALEURS_SORTIE, 0);
}
