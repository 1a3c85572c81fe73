/*
 * Holds a literal program's text in a string, with a parallel vector of one colour per character
 * and a table of line starts, to implement tampon_texte without a window. Every edit goes through
 * remplace_selection. It keeps the colour vector the same length as the text, puts the caret after
 * the new text, sets the modified flag and rebuilds the line table.
 */
#include "runtime/litteral/tampon_memoire.h"

#include <algorithm>

tampon_memoire::tampon_memoire(std::string_view texte, int page, size_t limite)
    : texte_(texte.substr(0, std::min(texte.size(), limite))),
      couleurs_(texte_.size(), -1),
      page_(page),
      limite_(limite),
      jetons_(std::make_unique<jetons_litteral>()) {
  recalcule_lignes();
}

// A line starts after each CR LF, and a lone CR or LF starts none. "ab\r\ncd" gives starts 0 and
// 4. A text ending in CR LF has a last empty line that starts at its length.
void tampon_memoire::recalcule_lignes() {
  debuts_.assign(1, 0);
  for (size_t i = 0; i + 1 < texte_.size(); ++i)
    if (texte_[i] == '\r' && texte_[i + 1] == '\n') debuts_.push_back(static_cast<int>(i + 2));
}

int tampon_memoire::nombre_lignes() const { return static_cast<int>(debuts_.size()); }

int tampon_memoire::debut_ligne(int ligne) const {
  if (ligne < 0) return 0;
  if (ligne >= nombre_lignes()) return longueur_texte();
  return debuts_[static_cast<size_t>(ligne)];
}

std::string tampon_memoire::texte_ligne(int ligne) const {
  if (ligne < 0 || ligne >= nombre_lignes()) return {};
  size_t debut = static_cast<size_t>(debuts_[static_cast<size_t>(ligne)]);
  // A line ends two characters before the next line's start, which drops its CR LF.
  size_t fin = ligne + 1 < nombre_lignes() ? static_cast<size_t>(debuts_[static_cast<size_t>(ligne) + 1]) - 2
                                           : texte_.size();
  return texte_.substr(debut, fin - debut);
}

void tampon_memoire::selection(int& debut, int& fin) const {
  debut = sel_debut_;
  fin = sel_fin_;
}

void tampon_memoire::selectionne(int debut, int fin) {
  const int n = longueur_texte();
  sel_debut_ = std::clamp(debut, 0, n);
  sel_fin_ = std::clamp(fin, 0, n);
  if (sel_fin_ < sel_debut_) std::swap(sel_debut_, sel_fin_);
}

void tampon_memoire::remplace_selection(std::string_view texte, int couleur) {
  const size_t debut = static_cast<size_t>(sel_debut_), fin = static_cast<size_t>(sel_fin_);
  // Like the editor's text limit: what does not fit is not inserted.
  const size_t reste = texte_.size() - (fin - debut);
  // Example with limite 1615: a 1610-character text with a 2-character selection leaves 1608, so
  // of 10 new characters only the first 7 are inserted.
  if (reste + texte.size() > limite_) texte = texte.substr(0, limite_ > reste ? limite_ - reste : 0);
  texte_.replace(debut, fin - debut, texte);
  couleurs_.erase(couleurs_.begin() + static_cast<long>(debut), couleurs_.begin() + static_cast<long>(fin));
  couleurs_.insert(couleurs_.begin() + static_cast<long>(debut), texte.size(), static_cast<int8_t>(couleur));
  sel_debut_ = sel_fin_ = static_cast<int>(debut + texte.size());
  modifie_ = true;
  recalcule_lignes();
}

void tampon_memoire::colore_selection(int couleur) {
  for (int i = sel_debut_; i < sel_fin_; ++i) couleurs_[static_cast<size_t>(i)] = static_cast<int8_t>(couleur);
}

void tampon_memoire::supprime_ligne(int ligne) {
  if (ligne < 0 || ligne >= nombre_lignes()) return;
  int debut = debut_ligne(ligne);
  int fin = ligne + 1 < nombre_lignes() ? debut_ligne(ligne + 1) : longueur_texte();
  // Only the last line of a multi-line text loses the CR LF before it. A single line is emptied
  // and stays as one line.
  if (ligne + 1 >= nombre_lignes() && ligne > 0) debut -= 2;  // the line end before the last line
  int sd = sel_debut_, sf = sel_fin_;
  selectionne(debut, fin);
  remplace_selection("", -1);
  // Selection ends past the removed span move back by its length; those inside it go to its start.
  auto suit = [&](int p) { return p >= fin ? p - (fin - debut) : std::min(p, debut); };
  selectionne(suit(sd), suit(sf));
}

int tampon_memoire::ligne_caret() const {
  // Returns the last line whose start is not past the selection end.
  auto it = std::upper_bound(debuts_.begin(), debuts_.end(), sel_fin_);
  return static_cast<int>(it - debuts_.begin()) - 1;
}

int tampon_memoire::couleur(int position) const {
  if (position < 0 || position >= longueur_texte()) return -1;
  return couleurs_[static_cast<size_t>(position)];
}

bool tampon_memoire::italique(int position) const { return couleur(position) == couleur_italique; }
