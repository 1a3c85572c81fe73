#pragma once
// The default project EV0_APPELS.SIM: a small working plant that shows the main
// road of the simulator. A switch and a push button on the panel drive bits, an
// instruction list lights the lamps from them, a value shows the running clock,
// and the variables involved are time-stamped.
#include <cstdint>
#include <string>

struct dictionnaire;

constexpr const char* nom_projet_defaut = "EV0_APPELS.SIM";

// Variables of the plant.
enum : int {
  BIT_MARCHE = 5,      // the switch
  BIT_POUSSOIR = 6,    // the push button
  SORTIE_MARCHE = 0,   // lamp "RUN"
  SORTIE_POUSSOIR = 1, // lamp "PUSH"
  SORTIE_SEULE = 2,    // lamp "ALONE": running without the button
};
// Objects of page 0, in slot order.
enum : int { OBJET_INTER, OBJET_POUSSOIR, OBJET_LAMPE_MARCHE, OBJET_LAMPE_POUSSOIR, OBJET_LAMPE_SEULE, OBJET_HORLOGE };

// Fills a zeroed block and its dictionary with the new-project defaults and the plant.
void remplit_projet_defaut(uint8_t* bloc, dictionnaire& dico);
// Writes the plant as a project file (atomically); false with nothing written on failure.
bool ecrit_projet_defaut(const std::string& chemin);
