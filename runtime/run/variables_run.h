#pragma once
// The variables as the run sees them: system variable places, the counts per kind,
// the function-key bindings, and the initialisation and force-reset requests.
#include <cstdint>
#include <functional>
#include <string>

enum : int {
  bit_top_dixieme = 0, bit_top_centieme = 1, bit_init_grafcet = 2, bit_init_appli = 3, bit_raz_forcage = 4,
  entier_horloge_dixieme = 0, entier_cycle = 1, entier_page = 2, entier_coeff = 3
};

// Run: system variables unforced and reset to their initial values, the others
// too when `init`; the forced ones counted; the count of each kind; the "{Fnnm}"
// bindings. A bad or duplicate key calls `erreur_touche` with the symbol.
void variables_prepare_run(bool init, const std::function<void(const std::string& symbole)>& erreur_touche);

// The key binding of a symbol: true with the key 1..99 and modifier column 0..3
// when "{F??? }" is in it.
bool touche_symbole(const std::string& symbole, int& touche, int& colonne);

// App Init: every counted variable takes its initial value.
void variables_init_appli();
// Force reset: every forced variable unforced; the others are seen as changed.
void variables_raz_forcages();
