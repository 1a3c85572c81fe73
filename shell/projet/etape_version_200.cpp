// Version 2.00 files: symbols made usable, and the running mode taken from the
// high byte of the initialisation word where that version kept it.
#include <string>

#include "shell/projet/etapes_mise_a_niveau.h"
#include "shell/variables/nettoie_nom.h"
#include "shell/variables/variables_systeme.h"

bool est_version_200(const std::string& texte) {
  std::string t = texte;
  for (char& c : t) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  return t.find("V200") != std::string::npos;
}

bool etape_version_200(mise_a_niveau_en_cours& m) {
  if (!m.commence("V6.XX", 5)) return false;
  for (int k = 0; k < nombre_types_var; ++k)
    for (int i = 0; i < variables_par_type; ++i) {
      fiche_variable& v = variable_bloc(m.bloc(), k, i);
      std::string s = v.symbole();
      nettoie_nom(s);
      v.symbole(s);
    }
  entete_projet& e = m.entete();
  uint8_t mode = static_cast<uint8_t>((e.initialisation() >> 8) & 0xFF);
  e.mode_marche(mode == 0 ? 7 : mode);
  garde_octet_bas_initialisation(e);
  m.termine(6, 0, "V6.XX");
  return true;
}
