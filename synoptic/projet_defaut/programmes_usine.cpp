// The plant's two programs: the instruction list "Interlocks" (the main program,
// run first in every cycle) and the literal program "Plant_model" it calls.
#include "enregistrements/bloc_projet.h"
#include "enregistrements/ligne_programme.h"
#include "synoptic/projet_defaut/parties_usine.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "synoptic/projet_defaut/redaction_projet.h"

using namespace usine;

namespace {

// The level and the temperature of the tank, once a cycle. A page button changes
// the page on its release: the page window forgets a button held across a page
// change, and a button whose press changed the page would stay forced.
constexpr const char* modele =
    "(* The tank: level in %, temperature in degrees C *)\n"
    "CYCLE_S = Float ( SYS_CYCLE_TANDORIL ; 1000 )\n"
    "-- The pump fills the tank, the outlet valve drains it\n"
    "If PUMP Then\n"
    "LEVEL = LEVEL + FILL_RATE * CYCLE_S\n"
    "End_If\n"
    "If OUTLET_VALVE Then\n"
    "LEVEL = LEVEL - DRAIN_RATE * CYCLE_S\n"
    "End_If\n"
    "If LEVEL < 0.0 Then : LEVEL = 0.0 : End_If\n"
    "If LEVEL > 100.0 Then : LEVEL = 100.0 : End_If\n"
    "LEVEL_HIGH = LEVEL >= 80.0\n"
    "LEVEL_LOW = LEVEL <= 5.0\n"
    "-- The function blocks give the rise the heater makes\n"
    "TEMPERATURE = AMBIENT_TEMP + TEMP_RISE\n"
    "TEMP_REACHED = TEMPERATURE >= TEMP_SETPOINT - 1.0\n"
    "-- The wheel of the pump turns while it runs\n"
    "If PUMP Then\n"
    "PUMP_ANGLE = PUMP_ANGLE + 20\n"
    "If PUMP_ANGLE >= 360 Then : PUMP_ANGLE = PUMP_ANGLE - 360 : End_If\n"
    "End_If\n"
    "-- The buttons of the pages show the other page once released\n"
    "If Fe SHOW_TRENDS Then : SYS_PAGE_TANDORIL = 1 : End_If\n"
    "If Fe SHOW_PLANT Then : SYS_PAGE_TANDORIL = 0 : End_If\n";

}  // namespace

void programmes_usine(redaction_projet& r) {
  // Written first: the list calls it by its name.
  r.programme_litteral(PROGRAMME_MODELE, "Plant_model", modele);

  const int p = PROGRAMME_VERROUILLAGES;
  r.nomme_programme(p, "Interlocks");
  int l = 0;
  r.equation(p, l++, "Level and temperature", {{}}, "CALL#PLANT_MODEL");
  r.equation(p, l++, "START latches the plant", {{"START_BUTTON", "/#STOP_BUTTON"}}, "S#RUNNING");
  r.equation(p, l++, "STOP, or one batch drained", {{"STOP_BUTTON"}, {"DRAINING", "LEVEL_LOW", "/#CONTINUOUS"}},
             "R#RUNNING");
  r.equation(p, l++, "Fill, never overfill", {{"FILLING", "RUNNING", "/#LEVEL_HIGH"}}, "INLET_VALVE");
  r.equation(p, l++, "Pump into an open valve only", {{"INLET_VALVE"}}, "PUMP");
  r.equation(p, l++, "Heat only a covered heater", {{"HEATING", "RUNNING", "/#LEVEL_LOW"}}, "HEATER");
  r.equation(p, l++, "Drain", {{"DRAINING", "RUNNING"}}, "OUTLET_VALVE");
  // VALIDATION, INCREMENT, DECREMENT, RESET, MAX THRESHOLD, BASE, MIN THRESHOLD,
  // MAX OUTPUT, MIN OUTPUT, CURRENT VALUE.
  r.compteur_tempo(p, l++, LIGNE_TEMPO, "5 s at temperature: done",
                   {"HEATING", "TEMP_REACHED", "", "/#HEATING", "5", "1000", "0", "HEAT_DONE", "", "HEAT_SECONDS"});
  r.compteur_tempo(p, l++, LIGNE_COMPTEUR, "Batches drained",
                   {"1", "DRAINING", "", "", "9999", "1", "0", "", "", "BATCHES"});
  r.equation(p, l++, "Lamp: running", {{"RUNNING"}}, "RUN_LAMP");
  r.equation(p, l++, "Lamp: tank full", {{"LEVEL_HIGH"}}, "FULL_LAMP");
  r.equation(p, l++, "Lamp: at temperature", {{"TEMP_REACHED"}}, "HOT_LAMP");
  r.fin_liste(p, l);
}
