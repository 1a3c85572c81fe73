/*
 * Searches the project's programs for a text, from a given program onward, in literal texts and in
 * list lines, and replaces within literal texts. Search, Replace and Next share one static
 * etat_recherche: the text, the replacement, the starting program and the position in the literal.
 * The windows are reached only through the liaisons_recherche_t callbacks, which ask for text,
 * open a program, read or select in the literal editor, and select a list line. remplace_tous
 * works directly on the block and marks each changed page for compilation.
 */
#include "editors/recherche/recherche_programmes.h"

#include <algorithm>

#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"
#include "platform/bytes.h"
#include "platform/text_codec.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/codec/texte_operande.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/projet_ouvert.h"
#include "platform/tr_text.h"

// A function-local static, created on first call and shared by every caller for the rest of the
// run.
etat_recherche& recherche() {
  static etat_recherche e;
  return e;
}

liaisons_recherche_t& liaisons_recherche() {
  static liaisons_recherche_t liaisons;
  return liaisons;
}

namespace {
// Made at start, so the registry lists these links before anything calls them.
[[maybe_unused]] const liaisons_recherche_t& amorce = liaisons_recherche();
}  // namespace

void texte_recherche_depuis(std::string_view selection) {
  recherche().texte = std::string(selection.substr(0, std::min(selection.size(), longueur_recherche_max)));
}

namespace {

// A cancelled dialog or an empty answer returns false. The answer is cut to longueur_recherche_max
// even though the dialog accepts longueur_saisie_recherche characters.
bool demande(const char* titre, std::string& texte) {
  if (!liaisons_recherche().saisie(titre, texte, longueur_saisie_recherche)) return false;
  if (texte.size() > longueur_recherche_max) texte.resize(longueur_recherche_max);
  return !texte.empty();
}

// An empty slot whose commentary does not begin with "L" would bring up the
// language chooser: the search never opens one.
bool ouvrable(uint8_t* bloc, int p) {
  const ligne_programme& l0 = ligne_bloc(bloc, p, 0);
  return l0.code() != LIGNE_FIN || l0.commentaire().substr(0, 1) == "L";
}

void ouvre(int p) {
  liaisons_recherche().ouvre_programme(p);
}

}  // namespace

int lignes_utilisees(uint8_t* bloc, int programme) {
  for (int j = lignes_par_programme - 1; j >= 0; --j)
    if (ligne_bloc(bloc, programme, j).code() == LIGNE_FIN) return j + 1;
  return lignes_par_programme;
}

int cherche_ligne_liste(uint8_t* bloc, int programme, int debut, int nombre_lignes, std::string_view texte) {
  // The loop stops before line min(nombre_lignes, lignes_par_programme) - 1, or earlier at the
  // first LIGNE_FIN. A commentary match counts for any line, and commentary lines skip the operand
  // check.
  const int fin = std::min(nombre_lignes, lignes_par_programme) - 1;
  for (int j = std::max(debut, 0); j < fin; ++j) {
    const ligne_programme& l = ligne_bloc(bloc, programme, j);
    if (l.code() == LIGNE_FIN) break;
    if (cherche_texte(texte, l.commentaire()) > 0) return j;
    if (l.code() == LIGNE_COMMENTAIRE) continue;
    for (int k = 0; k < ligne_programme::nombre_operandes; ++k)
      if (cherche_texte(texte, operande_texte(l.operande_ligne(k))) > 0) return j;
  }
  return -1;
}

int cherche_litteral(std::string_view texte, std::string_view motif, int depuis) {
  // Both sides are uppercased in Windows-1252, so the match ignores case. Example: "a:=b" searched
  // for "B" from 0 gives 3.
  if (motif.empty() || depuis < 0 || static_cast<size_t>(depuis) > texte.size()) return -1;
  const std::string t = platform::cp1252_upper(texte), m = platform::cp1252_upper(motif);
  const size_t p = t.find(m, static_cast<size_t>(depuis));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int cherche_programmes(int commande, mode_recherche mode, int programme, int nombre_lignes) {
  uint8_t* bloc = projet().bloc;
  if (!bloc || programme < 0 || programme >= nombre_programmes) return -1;
  etat_recherche& e = recherche();
  liaisons_recherche_t& l = liaisons_recherche();
  // Next keeps the starting program it found unless none is set, so the final reopening returns to
  // where Search began.
  if (commande == CM_CHERCHER || commande == CM_REMPLACER || e.programme_depart < 0) e.programme_depart = programme;
  // A literal search resumes at the end of the selection, so Next does not find the same
  // occurrence again.
  if (mode == mode_recherche::litteral) e.position_litteral = l.fin_selection_litteral();
  else e.position_litteral = nombre_lignes;

  // Next with no text yet asks for it as Search does. The replacement is cleared only when the
  // text was empty.
  if (commande == CM_CHERCHER || commande == CM_REMPLACER || e.texte.empty()) {
    if (e.texte.empty()) e.remplacement.clear();
    if (!demande("Search a string", e.texte)) return -1;
    if (commande == CM_REMPLACER && !demande("Replace by ", e.remplacement)) return -1;
  }

  int ligne_depart = 0;
  if (mode == mode_recherche::liste && commande == CM_SUIVANT && l.ligne_choisie_liste) {
    const int choisie = l.ligne_choisie_liste();
    if (choisie >= 0) ligne_depart = choisie + 1;
  }

  bool autre_ouvert = false;
  // Programs before `programme` are never searched; the search does not wrap around to the first
  // program.
  for (int p = programme; p < nombre_programmes; ++p) {
    const uint8_t code = ligne_bloc(bloc, p, 0).code();
    if (code == LIGNE_FIN) continue;
    const bool litteral = code == LIGNE_LITTERALE;
    // The calling editor already shows its program; any other is opened first.
    const bool montre = p == programme && litteral == (mode == mode_recherche::litteral);
    if (litteral) {
      if (!montre) {
        ouvre(p);
        autre_ouvert = true;
      }
      // When the texte_litteral link is set, its text is searched; otherwise the slot's stored
      // text is used.
      const std::string texte = l.texte_litteral ? l.texte_litteral() : page_litterale_bloc(bloc, p).texte();
      const int trouve = cherche_litteral(texte, e.texte, montre ? e.position_litteral : 0);
      if (trouve < 0) continue;
      l.selectionne_litteral(trouve, trouve + static_cast<int>(e.texte.size()));
      // Only the found occurrence is replaced, and Replace returns at once, so each call changes
      // at most one place.
      if (!e.remplacement.empty()) l.remplace_litteral(e.remplacement);
      return p;
    }
    // With a replacement set, list programs are skipped, because replacing works only on literal
    // texts.
    if (!e.remplacement.empty()) continue;
    if (!montre) {
      ouvre(p);
      autre_ouvert = true;
    }
    const int ligne = cherche_ligne_liste(bloc, p, montre ? ligne_depart : 0,
                                          montre ? nombre_lignes : lignes_utilisees(bloc, p), e.texte);
    if (ligne < 0) continue;
    l.selectionne_ligne_liste(ligne);
    return p;
  }
  // Nothing more: the program where the search began is shown again.
  if ((autre_ouvert || programme != e.programme_depart) && ouvrable(bloc, e.programme_depart)) ouvre(e.programme_depart);
  return -1;
}

namespace {

// Every occurrence in a literal text, any case, "?" taken as itself as the
// literal search takes it (the Function group writes "?1", "?2"... there).
bool remplace_dans_litteral(std::string& texte, std::string_view motif, std::string_view remplacement) {
  // An empty replacement changes nothing and reports false.
  if (motif.empty() || remplacement.empty()) return false;
  bool fait = false;
  int p = 0;
  while ((p = cherche_litteral(texte, motif, p)) >= 0) {
    texte.replace(static_cast<size_t>(p), motif.size(), remplacement);
    // The search resumes after the inserted text, so a replacement that contains the motif is not
    // matched again. Example: "a" becomes "aa" and the next search starts at 2.
    p += static_cast<int>(remplacement.size());
    fait = true;
  }
  return fait;
}

}  // namespace

// Returns the number of pages changed; a page whose result would be too long is logged and left as
// it was.
int remplace_tous(uint8_t* bloc, std::string_view motif, std::string_view remplacement) {
  int changes = 0;
  for (int p = 0; p < nombre_programmes; ++p) {
    page_litterale& page = page_litterale_bloc(bloc, p);
    if (page.code() != LIGNE_LITTERALE) continue;
    std::string texte = page.texte();
    if (!remplace_dans_litteral(texte, motif, remplacement)) continue;
    // The limit is checked on the copy, before anything is written to the page.
    if (texte.size() > page_litterale::longueur_texte_max) {
      const std::string nom = platform::cp1252_to_utf8(platform::get_text(adresse_nom_programme(bloc, p), taille_nom_page));
      message_journal(nom.c_str(), UI_TEXT("messages", "Replace All refused: the text would pass 1615 characters"), ERREUR);
      continue;
    }
    page.texte(texte);
    page.longueur_texte(static_cast<int16_t>(texte.size()));
    // Lines are counted as line feeds plus one, so "A\r\nB" counts as 2.
    page.nombre_lignes(static_cast<int16_t>(std::count(texte.begin(), texte.end(), '\n') + 1));
    page.nombre_compile(-1);
    ++changes;
  }
  return changes;
}
