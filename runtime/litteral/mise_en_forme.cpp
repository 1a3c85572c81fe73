/*
 * Tidies the text of a literal program held in a tampon_texte. met_en_forme checks the line count,
 * drops surplus trailing empty lines and respaces the code lines of a range. indente then
 * reindents each code line, and the caret line, by block depth, and colours comment lines. Every
 * edit goes through remplace_ligne, which rewrites only the changed middle of a line and passes
 * the shift to a selection_suivie, so the selection read at the start is put back over the same
 * text at the end.
 */
#include "runtime/litteral/mise_en_forme.h"

#include <cstdio>
#include <vector>

#include "runtime/litteral/classes_lignes.h"
#include "runtime/litteral/couleurs_litteral.h"
#include "runtime/litteral/mots_litteraux.h"
#include "runtime/litteral/tampon_texte.h"
#include "platform/text_codec.h"
#include "shell/journal/message_journal.h"

namespace {

bool blanc(char c) { return c == ' ' || c == '\t'; }

// True for the two-character comparisons <=, <>, >= and ><, which espace_separateurs keeps
// together.
bool paire(char a, char b) {
  return (a == '<' && (b == '=' || b == '>')) || (a == '>' && (b == '=' || b == '<'));
}

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// Digits and "-" reaching back to a blank, a tab or the line start: a "." or
// "#" after them belongs to the number (1.5, 16#FF).
bool nombre_isole(const std::string& s) {
  // Scans back from the end of the text built so far. For "x = 16" it passes "16", stops at the
  // blank and returns true. For "a1" it stops at "a" and returns false, as it does for a "-" with
  // no digit.
  size_t i = s.size();
  bool chiffres = false;
  while (i > 0 && (chiffre(s[i - 1]) || s[i - 1] == '-')) {
    chiffres = chiffres || chiffre(s[i - 1]);
    --i;
  }
  return chiffres && (i == 0 || blanc(s[i - 1]));
}

// The selection, kept in step with the edits of the tidy pass.
struct selection_suivie {
  int debut = 0, fin = 0;
  // Moves a position across an edit that replaces retire characters at position by ajoute
  // characters. Positions at or after the old end shift by the difference, positions strictly
  // inside the removed span go to the end of the new text, and earlier ones stay. For position 10,
  // retire 3 and ajoute 5: 15 becomes 17, 11 becomes 15 and 10 stays 10.
  void decale(int position, int retire, int ajoute) {
    auto suit = [&](int& p) {
      if (p >= position + retire) p += ajoute - retire;
      else if (p > position) p = position + ajoute;
    };
    suit(debut);
    suit(fin);
  }
};

// Rewrites only the part of the line that changed, so the colours of the rest stay.
void remplace_ligne(tampon_texte& t, int ligne, const std::string& ancien, const std::string& nouveau,
                    selection_suivie& sel) {
  if (ancien == nouveau) return;
  const long marge = static_cast<long>(nouveau.size()) - static_cast<long>(ancien.size());
  // An edit that would take the text past longueur_litteral_max is skipped, and the line stays as
  // it was.
  if (t.longueur_texte() + marge > longueur_litteral_max) return;
  // Finds the common prefix, then a common suffix bounded so it never overlaps the prefix; only
  // the middle is replaced. For "a=b" to "a = b", p and s are both 1, and "=" becomes " = ".
  size_t p = 0;
  while (p < ancien.size() && p < nouveau.size() && ancien[p] == nouveau[p]) ++p;
  size_t s = 0;
  while (s < ancien.size() - p && s < nouveau.size() - p &&
         ancien[ancien.size() - 1 - s] == nouveau[nouveau.size() - 1 - s])
    ++s;
  const int debut = t.debut_ligne(ligne) + static_cast<int>(p);
  const int retire = static_cast<int>(ancien.size() - p - s);
  // The buffer's own selection is overwritten to make the edit, so the user's selection survives
  // only through sel.
  t.selectionne(debut, debut + retire);
  t.remplace_selection(std::string_view(nouveau).substr(p, nouveau.size() - p - s), -1);
  sel.decale(debut, retire, static_cast<int>(nouveau.size() - p - s));
}

// Keeps at most two empty lines at the end, and does nothing on texts of two lines or fewer.
// Removing the last line also removes the CR LF before it, so the tracked selection loses the two
// characters before that line's start.
void supprime_lignes_vides_finales(tampon_texte& t, selection_suivie& sel) {
  if (t.nombre_lignes() <= 2) return;
  int vides = 0;
  for (int i = t.nombre_lignes() - 1; i >= 0 && t.texte_ligne(i).empty(); --i) ++vides;
  for (; vides > 2; --vides) {
    const int derniere = t.nombre_lignes() - 1;
    sel.decale(t.debut_ligne(derniere) - 2, 2, 0);
    t.supprime_ligne(derniere);
  }
}

enum class bloc { si, tant_que, pour };

struct mots_ligne {
  bool si = false, alors = false, fin_si = false, tant_que = false, faire = false, fin_tant_que = false;
  bool pour = false, jusqua = false, suivant = false, sinon = false;
};

// The block words of a line, as whole words in any letter case.
mots_ligne mots_de(std::string_view ligne) {
  mots_ligne m;
  ligne = sans_commentaire(ligne);
  size_t i = 0;
  // Words are split only at blanks, so a keyword glued to a separator, as in "IF(a", is not found.
  while (i < ligne.size()) {
    while (i < ligne.size() && blanc(ligne[i])) ++i;
    size_t j = i;
    while (j < ligne.size() && !blanc(ligne[j])) ++j;
    if (j > i) {
      const std::string mot = platform::cp1252_upper(ligne.substr(i, j - i));
      m.si |= mot == "IF";
      m.alors |= mot == "THEN";
      m.fin_si |= mot == "END_IF";
      m.tant_que |= mot == "WHILE";
      m.faire |= mot == "DO";
      m.fin_tant_que |= mot == "END_WHILE";
      m.pour |= mot == "FOR";
      m.jusqua |= mot == "TO";
      m.suivant |= mot == "NEXT";
      m.sinon |= mot == "ELSE";
    }
    i = j;
  }
  return m;
}

// One tab is written per open block on the stack. Comment lines are only coloured and leave the
// stack alone, and other non-code lines are skipped unless they are the caret line. Every line is
// walked, not only the respaced range, because a line's depth depends on all the lines above it.
void indente(tampon_texte& t, const std::vector<classe_ligne>& classes, int caret, selection_suivie& sel) {
  std::vector<bloc> niveaux;
  for (int i = 0; i < t.nombre_lignes() && i < static_cast<int>(classes.size()); ++i) {
    const classe_ligne c = classes[static_cast<size_t>(i)];
    if (c == classe_ligne::commentaire) {
      t.selectionne(t.debut_ligne(i), t.debut_ligne(i) + static_cast<int>(t.texte_ligne(i).size()));
      t.colore_selection(couleurs_litteral.commentaire);
      continue;
    }
    if (c != classe_ligne::code && i != caret) continue;
    const std::string ancien = t.texte_ligne(i);
    const mots_ligne m = mots_de(ancien);
    auto ferme = [&](bloc b) {
      if (!niveaux.empty() && niveaux.back() == b) niveaux.pop_back();
    };
    // A closer pops only when the innermost block is of its kind. A line holding both IF and
    // END_IF changes nothing.
    if (m.fin_si && !m.si) ferme(bloc::si);
    if (m.fin_tant_que && !m.tant_que) ferme(bloc::tant_que);
    if (m.suivant && !m.pour) ferme(bloc::pour);
    // An ELSE inside an IF is written at the IF's depth, then the IF is pushed back so the lines
    // after it stay indented.
    const bool sinon = m.sinon && !m.si && !niveaux.empty() && niveaux.back() == bloc::si;
    if (sinon) niveaux.pop_back();

    size_t debut = 0;
    while (debut < ancien.size() && blanc(ancien[debut])) ++debut;
    std::string nouveau(niveaux.size(), '\t');
    for (size_t k = debut; k < ancien.size(); ++k) nouveau += ancien[k] == '\t' ? ' ' : ancien[k];
    remplace_ligne(t, i, ancien, nouveau, sel);

    if (sinon) niveaux.push_back(bloc::si);
    if (niveaux.size() >= static_cast<size_t>(lignes_litteral_max)) continue;
    // A block opens only when the line has both of its words and not its closer. The push comes
    // after the rewrite, so the opening line keeps the outer depth.
    if (m.si && m.alors && !m.fin_si) niveaux.push_back(bloc::si);
    else if (m.tant_que && m.faire && !m.fin_tant_que) niveaux.push_back(bloc::tant_que);
    else if (m.pour && m.jusqua && !m.suivant) niveaux.push_back(bloc::pour);
  }
}

}  // namespace

// Collapses each run of spaces into one, and leaves tabs as they are: "a   b" becomes "a b".
std::string reduit_blancs(std::string_view ligne) {
  std::string r;
  for (char c : ligne)
    if (!(c == ' ' && !r.empty() && r.back() == ' ')) r += c;
  return r;
}

// Puts one blank on each side of a separator, except "-". No blank goes between the two characters
// of a comparison, around a "." or "#" after an isolated number, or at a line end. For "a=1.5" the
// result is "a = 1.5", and for "a<=b" it is "a <= b".
std::string espace_separateurs(std::string_view ligne) {
  std::string r;
  for (size_t i = 0; i < ligne.size(); ++i) {
    const char c = ligne[i];
    if (c == '-' && i + 1 < ligne.size() && ligne[i + 1] == '-') {
      r.append(ligne.substr(i));  // the comment keeps its own spacing
      break;
    }
    if (!est_separateur(c) || c == '-') {
      r += c;
      continue;
    }
    const bool nombre = (c == '.' || c == '#') && nombre_isole(r);
    const bool second = i > 0 && paire(ligne[i - 1], c);
    const bool premier = i + 1 < ligne.size() && paire(c, ligne[i + 1]);
    const bool fin = i + 1 >= ligne.size() || blanc(ligne[i + 1]) || ligne[i + 1] == '\r';
    if (!nombre && !second && !r.empty() && !blanc(r.back())) r += ' ';
    r += c;
    if (!nombre && !premier && !fin) r += ' ';
  }
  return r;
}

bool met_en_forme(tampon_texte& t, int mode, plage_lignes& plage) {
  const int lignes = t.nombre_lignes();
  // Above lignes_avertissement lines an error is logged; above lignes_refus the text is left as it
  // was and false is returned.
  if (lignes > lignes_avertissement) {
    char titre[160];
    std::snprintf(titre, sizeof titre, "%s %d/%d %s", "The limit of", lignes, lignes_litteral_max,
                  "Instructions on this list is reach...");
    message_journal(titre, "", ERREUR);
    if (lignes > lignes_refus) return false;
  }
  selection_suivie sel;
  t.selection(sel.debut, sel.fin);
  const int caret = t.ligne_caret();
  supprime_lignes_vides_finales(t, sel);

  const int n = t.nombre_lignes();
  plage = mode == 0 ? plage_lignes{caret > 0 ? caret - 1 : 0, caret + 1 < n ? caret + 1 : n - 1}
                    : plage_lignes{0, n - 1};
  t.redessin(false);
  const std::vector<classe_ligne> classes = classe_lignes(t);
  for (int i = plage.premiere; i <= plage.derniere; ++i) {
    const std::string ancien = t.texte_ligne(i);
    std::string nouveau = reduit_blancs(ancien);
    // Only code lines are trimmed, respaced and reduced a second time; the other lines only get
    // their blanks reduced.
    if (classes[static_cast<size_t>(i)] == classe_ligne::code) {
      size_t debut = 0, fin = nouveau.size();
      while (debut < fin && blanc(nouveau[debut])) ++debut;
      while (fin > debut && static_cast<unsigned char>(nouveau[fin - 1]) < '!') --fin;
      nouveau = reduit_blancs(espace_separateurs(nouveau.substr(debut, fin - debut)));
    }
    remplace_ligne(t, i, ancien, nouveau, sel);
  }
  indente(t, classes, caret, sel);
  t.selectionne(sel.debut, sel.fin);
  return true;
}
