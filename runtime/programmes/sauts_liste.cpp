/*
 * Resolves the jumps of the list pages against labels of their own page, and checks them later. A
 * jump operand's four bytes give a label. resout_sauts_page finds the first line bearing that
 * label, up to the END line, and stores its index in the jump line's working word. saut_valide
 * then checks that a stored index still points at a line with that label. Pages marked literal are
 * skipped.
 */
#include "runtime/programmes/sauts_liste.h"

#include <cstring>

#include "platform/bytes.h"

namespace {

const ligne_programme& ligne_de(const uint8_t* bloc, int page, int ligne) {
  // The const_cast only lets ligne_bloc be shared; nothing is written through ligne_de.
  return ligne_bloc(const_cast<uint8_t*>(bloc), page, ligne);
}

}  // namespace

std::string label_saut(const operande& saut) {
  uint8_t octets[4];
  // The label is the value's four bytes up to the first zero byte, so a value whose first byte is
  // zero gives an empty label.
  platform::put_i32(octets, saut.valeur());
  size_t n = 0;
  while (n < sizeof octets && octets[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(octets), n);
}

bool page_litterale_marquee(const uint8_t* bloc, int page) {
  const ligne_programme& l = ligne_de(bloc, page, 0);
  if (l.code() == LIGNE_LITTERALE) return true;
  std::string c = l.commentaire();
  for (char& ch : c) ch = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch;
  return c.find("LITTERAL") != std::string::npos;
}

int ligne_fin(const uint8_t* bloc, int page) {
  for (int j = 0; j < lignes_par_programme; ++j)
    if (ligne_de(bloc, page, j).code() == LIGNE_FIN) return j;
  // With no END line, the last line acts as the end.
  return lignes_par_programme - 1;
}

int ligne_du_label(const uint8_t* bloc, int page, const std::string& label) {
  // An empty label is refused before the search, so unlabelled lines never match.
  if (label.empty()) return -1;
  const int fin = ligne_fin(bloc, page);
  for (int j = 0; j <= fin; ++j)
    if (ligne_de(bloc, page, j).label() == label) return j;
  return -1;
}

bool ligne_avec_saut(const ligne_programme& ligne) {
  return (ligne.code() == LIGNE_EQUATION || ligne.code() == LIGNE_CALCUL) && ligne.operande_ligne(9).type() == K_SAUT;
}

std::optional<saut_introuvable> resout_sauts_page(uint8_t* bloc, int page) {
  if (page_litterale_marquee(bloc, page)) return std::nullopt;
  const int fin = ligne_fin(bloc, page);
  // The END line itself is not scanned for a jump.
  for (int j = 0; j < fin; ++j) {
    ligne_programme& l = ligne_bloc(bloc, page, j);
    if (!ligne_avec_saut(l)) continue;
    const std::string label = label_saut(l.operande_ligne(9));
    const int cible = ligne_du_label(bloc, page, label);
    // The search stops at the first unresolved jump; earlier lines already have their working
    // words written.
    if (cible < 0) return saut_introuvable{page, j, label};
    l.mot_travail(static_cast<int16_t>(cible));
  }
  return std::nullopt;
}

std::optional<saut_introuvable> resout_sauts_listes(uint8_t* bloc) {
  for (int p = 0; p < nombre_programmes; ++p)
    if (auto s = resout_sauts_page(bloc, p)) return s;
  return std::nullopt;
}

bool saut_valide(const uint8_t* bloc, int page, const operande& saut, int16_t mot_travail) {
  // The range is checked before the line is read, so a stray working word never indexes outside
  // the page.
  if (page < 0 || page >= nombre_programmes || mot_travail < 0 || mot_travail >= lignes_par_programme) return false;
  const std::string label = label_saut(saut);
  return !label.empty() && ligne_de(bloc, page, mot_travail).label() == label;
}
