/*
 * Computes the line edits behind the commentary-mark toggles and the widening of a double-click
 * selection, all on plain strings. The two toggles return change lists that applique replays in
 * order, each change positioned on the line as the earlier ones left it, while elargit_selection
 * moves a range in place.
 */
#include "editors/litteral/gestes_editeur.h"

#include <algorithm>

namespace {

bool finit_par(std::string_view texte, std::string_view fin) {
  return texte.size() >= fin.size() && texte.substr(texte.size() - fin.size()) == fin;
}

bool blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

constexpr int elargissement_max = 29;

}  // namespace

// Each change's position must lie within r as the earlier changes left it, since
// std::string::replace throws out_of_range past the end.
std::string applique(std::string_view ligne, const std::vector<changement_ligne>& changements) {
  std::string r(ligne);
  for (const changement_ligne& c : changements)
    r.replace(static_cast<size_t>(c.position), static_cast<size_t>(c.longueur), c.texte);
  return r;
}

std::vector<changement_ligne> bascule_ouverture(std::string_view ligne) {
  std::vector<changement_ligne> r;
  std::string l(ligne);
  // Example: "x ( * y" loses five characters at 1 and becomes "xy"; no "(* " is left, so "(* "
  // goes in at 0, giving "(* xy".
  if (size_t p = l.find(" ( * "); p != std::string::npos) {
    r.push_back({static_cast<int>(p), 5, ""});
    l = applique(ligne, r);
  }
  // The search runs on l, the line after the first removal, because this change's position counts
  // on that line.
  if (size_t p = l.find("(* "); p != std::string::npos) r.push_back({static_cast<int>(p), 3, ""});
  else r.push_back({0, 0, "(* "});
  return r;
}

// The close mark is taken off only at the end of the line: a " *)" inside it
// belongs to another commentary.
std::vector<changement_ligne> bascule_fermeture(std::string_view ligne) {
  std::vector<changement_ligne> r;
  std::string l(ligne);
  if (finit_par(l, " * )")) {
    // Example: "a * )" (size 5) loses four characters at 1 and is "a"; it does not end with " *)",
    // so " *)" is appended at 1, giving "a *)".
    r.push_back({static_cast<int>(l.size()) - 4, 4, ""});
    l.resize(l.size() - 4);
  }
  if (finit_par(l, " *)")) r.push_back({static_cast<int>(l.size()) - 3, 3, ""});
  else r.push_back({static_cast<int>(l.size()), 0, " *)"});
  return r;
}

void elargit_selection(std::string_view texte, int& debut, int& fin) {
  const int n = static_cast<int>(texte.size());
  // The clamps keep 0 <= debut <= fin <= n. Example: in "ab cdef gh" with debut = fin = 5, debut
  // walks back to 3 (index 2 is a blank) and fin forward to 7, selecting "cdef".
  debut = std::clamp(debut, 0, n);
  fin = std::clamp(fin, debut, n);
  const int limite_debut = std::max(0, debut - elargissement_max);
  while (debut > limite_debut && !blanc(texte[static_cast<size_t>(debut - 1)])) --debut;
  const int limite_fin = std::min(n, fin + elargissement_max);
  while (fin < limite_fin && !blanc(texte[static_cast<size_t>(fin)])) ++fin;
}
