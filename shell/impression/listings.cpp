#include "shell/impression/listings.h"

#include "enregistrements/entete_projet.h"
#include "enregistrements/fiche_variable.h"
#include "enregistrements/ligne_programme.h"
#include "shell/codec/texte_operande.h"

namespace {

// Writes the pages of one listing: text lines at y = n(h + 10), a header at
// line 0 of every page and the listing from line 2.
class redacteur {
 public:
  // Opening the first page here means every listing returns at least one page, even on invalid
  // input.
  explicit redacteur(const cadre_listing& c) : c_(c) { nouvelle_page(); }

  int ligne = 2;

  void texte(int x, int n, std::string t) { pages.back().push_back({trace_listing::genre_trace::texte, x, n * c_.pas(), 0, 0, std::move(t)}); }
  void trait(int x1, int y1, int x2, int y2) { pages.back().push_back({trace_listing::genre_trace::ligne, x1, y1, x2, y2, {}}); }
  void cadre(int l, int t, int r, int b) { pages.back().push_back({trace_listing::genre_trace::rectangle, l, t, r, b, {}}); }

  // After an entry: a page break when the next entry would come within `marge`
  // lines of the bottom. The last entry never leaves an empty page behind it.
  void fin_entree(int marge, bool suite) {
    if (suite && (ligne + marge) * c_.pas() > c_.hauteur) nouvelle_page();
  }

  std::vector<page_listing> pages;

 private:
  void nouvelle_page() {
    pages.emplace_back();
    pages.back().push_back({trace_listing::genre_trace::entete, 0, 0, 0, 0, {}});
    ligne = 2;
  }
  // A reference, so the cadre_listing must outlive the redacteur; each listing keeps it for one
  // call.
  const cadre_listing& c_;
};

// No range test: genre must be below nombre_types_var and indice below variables_par_type.
const fiche_variable& variable(const uint8_t* bloc, int genre, int indice) {
  return *reinterpret_cast<const fiche_variable*>(bloc + offset_tables_variables + taille_table_variables * genre +
                                                  fiche_variable::taille * indice);
}

const ligne_programme& ligne_lue(const uint8_t* bloc, int slot, int i) {
  return *reinterpret_cast<const ligne_programme*>(bloc + offset_programmes + taille_programme * slot +
                                                   taille_ligne_programme * i);
}

// An empty operand stands as six blanks where the listing keeps its place.
std::string ou_blancs(const std::string& t) { return t.empty() ? std::string(6, ' ') : t; }

// Counter (10) and timer (20): a box between the input and output wires.
void dessine_compteur(redacteur& r, const ligne_programme& l, const cadre_listing& c) {
  // The box fills the middle third between rails at 0 and 29W/30. Operands 0–3 label the four
  // input wires and 7 and 8 the outputs on wires 0 and 3. Operands 4, 5, 9 and 6 are written
  // inside the box, and the drawing takes four lines.
  const int W = c.largeur, p = c.pas(), L = r.ligne;
  auto fil = [&](int k) { return (L + k) * p + c.h / 2; };
  auto op = [&](int k) { return operande_texte(l.operande_ligne(k)); };
  r.cadre(W / 3, L * p, 2 * W / 3, (L + 4) * p);
  r.trait(0, L * p, 0, (L + 4) * p);
  r.trait(29 * W / 30, L * p, 29 * W / 30, (L + 4) * p);
  for (int k = 0; k < 4; ++k) r.trait(0, fil(k), 10 * W / 30, fil(k));
  r.trait(20 * W / 30, fil(0), 29 * W / 30, fil(0));
  r.trait(20 * W / 30, fil(3), 29 * W / 30, fil(3));
  const int gauche = W / 30, milieu = 11 * W / 30 + 10, droite = 21 * W / 30 + 10;
  r.texte(gauche, L, ou_blancs(op(0)));
  r.texte(milieu, L, "Max : " + op(4));
  r.texte(droite, L, ou_blancs(op(7)));
  r.texte(gauche, L + 1, ou_blancs(op(1)));
  r.texte(milieu, L + 1, l.code() == LIGNE_COMPTEUR ? "STEP" + op(5) : "Base : " + op(5) + " ms");
  r.texte(gauche, L + 2, ou_blancs(op(2)));
  r.texte(milieu, L + 2, "Val : " + op(9));
  r.texte(gauche, L + 3, ou_blancs(op(3)));
  r.texte(milieu, L + 3, "Min : " + op(6));
  r.texte(droite, L + 3, ou_blancs(op(8)));
  r.ligne += 4;
}

// Boolean equation (30): three branches of three contacts into one coil.
void dessine_equation(redacteur& r, const ligne_programme& l, const cadre_listing& c) {
  const int W = c.largeur, p = c.pas(), L = r.ligne;
  auto fil = [&](int k) { return (L + k) * p + c.h / 2; };
  r.trait(0, L * p, 0, (L + 6) * p);
  r.trait(29 * W / 30, L * p, 29 * W / 30, (L + 6) * p);
  // Branches sit on wires 1, 3 and 5, and a vertical at 3W/4 joins them to wire 1, which carries
  // the coil (operand 9) to the right rail. Operand 3j + k is contact k of branch j.
  for (int j = 0; j < 3; ++j) r.trait(0, fil(2 * j + 1), 3 * W / 4, fil(2 * j + 1));
  r.trait(3 * W / 4, fil(5), 3 * W / 4, fil(1));
  r.trait(3 * W / 4, fil(1), 29 * W / 30, fil(1));
  for (int j = 0; j < 3; ++j)
    for (int k = 0; k < 3; ++k)
      r.texte(W / 30 + k * W / 4, L + 2 * j + 1, ou_blancs(operande_texte(l.operande_ligne(3 * j + k))));
  r.texte(31 * W / 40 + 15, L + 1, operande_texte(l.operande_ligne(9)));
  r.ligne += 6;
}

// Calculation block (40): operands, operator and result in a box.
void dessine_calcul(redacteur& r, const ligne_programme& l, const cadre_listing& c) {
  const int W = c.largeur, p = c.pas(), L = r.ligne;
  auto fil = [&](int k) { return (L + k) * p + c.h / 2; };
  auto op = [&](int k) { return operande_texte(l.operande_ligne(k)); };
  // Writes an index only when it is non-empty, in brackets at the box's right edge.
  auto indice = [&](int k, int n) {
    if (const std::string t = op(k); !t.empty()) r.texte(2 * W / 3, n, "[" + t + "]");
  };
  r.cadre(W / 3, L * p, 2 * W / 3, (L + 4) * p);
  r.trait(0, L * p, 0, (L + 4) * p);
  r.trait(0, fil(0), W / 3, fil(0));
  r.trait(0, fil(3), W / 3, fil(3));
  const int milieu = 11 * W / 30 + 10;
  r.texte(W / 30, L, ou_blancs(op(0)));
  r.texte(milieu, L, op(2));
  indice(4, L);
  r.texte(milieu, L + 1, op(7));
  if (const std::string e = op(8); !e.empty()) r.texte(21 * W / 30, L + 1, "Error=" + e);
  r.texte(milieu, L + 2, op(3));
  indice(5, L + 2);
  r.texte(W / 30, L + 3, ou_blancs(op(1)));
  r.texte(milieu, L + 3, "-> " + op(9));
  indice(6, L + 3);
  r.ligne += 4;
}

}  // namespace

std::string adresse_listing(int genre, int indice, bool hexa_es) {
  // The letter is chosen by kind, '?' outside 0..nombre_types_var − 1. With hexa_es, input or
  // output 37 prints as letter_2.5.
  static const char lettres[] = "OIBWRXT";
  const char lettre = genre >= 0 && genre < nombre_types_var ? lettres[genre] : '?';
  if (hexa_es && (genre == ENTREE || genre == SORTIE))
    return std::string(1, lettre) + "_" + std::to_string(indice / 16) + "." + std::to_string(indice % 16);
  return std::string(1, lettre) + std::to_string(indice);
}

std::vector<page_listing> listing_variables(const uint8_t* bloc, int genre, const cadre_listing& c, int w8) {
  redacteur r(c);
  // Invalid arguments give the single header-only page.
  if (!bloc || genre < 0 || genre >= nombre_types_var) return std::move(r.pages);
  // Only the value 1 in the project header's flag turns on the hexadecimal I/O form.
  const bool hexa = bloc[offset_entete + entete_projet::HEXA_ES] == 1;
  std::vector<int> nommees;
  // Named entries are collected first so the last one is known and fin_entree gets suite false for
  // it.
  for (int i = 0; i < variables_par_type; ++i)
    if (!variable(bloc, genre, i).symbole().empty()) nommees.push_back(i);
  for (size_t n = 0; n < nommees.size(); ++n) {
    const int i = nommees[n];
    r.texte(0, r.ligne, adresse_listing(genre, i, hexa));
    r.texte(w8, r.ligne, variable(bloc, genre, i).symbole());
    ++r.ligne;
    r.fin_entree(4, n + 1 < nommees.size());
  }
  return std::move(r.pages);
}

std::vector<page_listing> listing_liste(const uint8_t* bloc, int slot, int lignes, const cadre_listing& c) {
  redacteur r(c);
  if (!bloc || slot < 0 || slot >= nombre_programmes) return std::move(r.pages);
  // Clamped to the slot's capacity, and a count of zero or less writes no line.
  const int n = std::min(lignes, lignes_par_programme);
  for (int i = 0; i < n; ++i) {
    const ligne_programme& l = ligne_lue(bloc, slot, i);
    bool ecrit = false;
    if (const std::string label = l.label(); !label.empty()) {
      r.texte(0, r.ligne, label + ":");
      ecrit = true;
    }
    if (const std::string commentaire = l.commentaire(); !commentaire.empty()) {
      r.texte(c.largeur / 3, r.ligne, "(*" + commentaire + "*)");
      ecrit = true;
    }
    // The label and the comment share one line, which is used only when either exists.
    if (ecrit) ++r.ligne;
    switch (l.code()) {
      case LIGNE_COMPTEUR:
      case LIGNE_TEMPO: dessine_compteur(r, l, c); break;
      case LIGNE_EQUATION: dessine_equation(r, l, c); break;
      case LIGNE_CALCUL: dessine_calcul(r, l, c); break;
      default: break;
    }
    // Every instruction is followed by two lines of space, drawn or not.
    r.ligne += 2;
    // A margin of 8 covers the tallest drawing (6 lines, the equation) plus its spacing.
    r.fin_entree(8, i + 1 < n);
  }
  return std::move(r.pages);
}

std::vector<page_listing> listing_litteral(const std::vector<std::string>& lignes, const cadre_listing& c) {
  redacteur r(c);
  for (size_t n = 0; n < lignes.size(); ++n) {
    const std::string& t = lignes[n];
    // For an empty or all-tab line, find_first_not_of gives npos, which is clamped to the size, so
    // substr yields empty text. Each tab indents by largeur/25: two tabs on a 2500-wide page start
    // at x = 200.
    const size_t tabulations = std::min(t.find_first_not_of('\t'), t.size());
    r.texte(static_cast<int>(tabulations) * c.largeur / 25, r.ligne, t.substr(tabulations));
    ++r.ligne;
    r.fin_entree(4, n + 1 < lignes.size());
  }
  return std::move(r.pages);
}
