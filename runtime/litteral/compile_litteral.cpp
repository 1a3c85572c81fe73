/*
 * Compiles the text of one literal page held in a tampon_texte. compile_litteral tidies the chosen
 * line range, splits and classes its tokens, and on Validate also checks the program and generates
 * statements into the run's compiled table for that page. A compilation object carries the buffer,
 * its tokens and the page's compiled lines through every stage, and its faute method keeps only
 * the first fault. The page's compiled count is set to -1 before any work and gets the statement
 * count only when a Validate passes. A failed Validate stores its fault per page, and
 * derniere_faute_litteral reads it back.
 */
#include "runtime/litteral/compile_litteral.h"

#include "enregistrements/page_litterale.h"
#include "runtime/litteral/tampon_texte.h"
#include "platform/bytes.h"
#include "platform/text_codec.h"
#include "runtime/litteral/compilation.h"
#include "runtime/litteral/messages_litteral.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "runtime/litteral/lignes_compilees.h"
#include "runtime/run/run_en_cours.h"

compilation::compilation(tampon_texte& tampon, int mode_compilation)
    : t(tampon), mode(mode_compilation), page(tampon.page()), j(tampon.jetons()), lignes(run().lignes_compilees[page]) {}

// Only the first fault counts, so later calls return at once and the journal line and range stay
// those of the earliest error. A null title records the range without journaling. Example: premier
// 4 and dernier 2 raise dernier to 4, so the range covers token 4 alone.
void compilation::faute(const char* titre, const char* texte, int couleur, int premier, int dernier) {
  if (en_faute) return;
  en_faute = true;
  if (titre != nullptr) {
    message_journal(titre, texte, couleur);
    faute_titre = titre;
    faute_texte = texte != nullptr ? texte : "";
  }
  // A token index outside the list gives an empty range at the end of the text.
  if (premier < 0 || premier >= j.nombre) {
    faute_debut = faute_fin = t.longueur_texte();
    return;
  }
  if (dernier < premier) dernier = premier;
  if (dernier >= j.nombre) dernier = j.nombre - 1;
  faute_debut = jeton(premier).position;
  faute_fin = jeton(dernier).position + jeton(dernier).longueur;
}

// An index out of range gives an empty string. Token text is CP1252 and is converted to UTF-8 for
// the journal.
std::string compilation::texte_utf8(int i) const {
  if (i < 0 || i >= j.nombre) return {};
  return platform::cp1252_to_utf8(j.table[static_cast<size_t>(i)].texte);
}

void compilation::faute_jeton(const char* titre, int i) { faute(titre, texte_utf8(i).c_str(), ERREUR, i, i); }

std::string compilation::nom_programme() const {
  return platform::cp1252_to_utf8(platform::get_text(adresse_nom_programme(projet().bloc, page), taille_nom_page));
}

namespace {

// The compiler runs on the GUI thread only.
faute_litteral fautes_pages[nombre_programmes];

// The compiled statements change: a prepared form of the page is taken again.
void fixe_nombre_compile(int page, int16_t n) {
  page_litterale_bloc(projet().bloc, page).nombre_compile(n);
  formes_oublie_litteral(run().formes, page);
}

}  // namespace

int compile_litteral(tampon_texte& t, int mode) {
  const int page = t.page();
  if (page < 0 || page >= nombre_programmes || projet().bloc == nullptr) return 1;
  // Tidy modes skip an unmodified buffer, but Validate always runs.
  if (mode != VALIDATION && !t.modifie()) return 1;
  // The count drops to -1 first, so a failed or abandoned compilation never leaves the page with
  // the statements of an earlier text.
  fixe_nombre_compile(page, -1);
  if (mode == VALIDATION) fautes_pages[page] = {};

  compilation c(t, mode);
  // When tidying fails, the saved selection is not restored.
  if (!met_en_forme(t, mode, c.plage)) {
    t.redessin(true);
    return 0;
  }
  // The selection and scroll are saved here because tokenising may rewrite lines. They are
  // restored at the end unless a fault selects its own tokens.
  int sel_debut, sel_fin;
  t.selection(sel_debut, sel_fin);
  const int premiere_visible = t.premiere_ligne_visible();

  decoupe_jetons(c);
  classe_jetons(c);
  // Tidy modes return 1 even when tokenising recorded a fault, and that fault is still selected.
  int resultat = 1;
  if (mode == VALIDATION) {
    resultat = 0;
    if (!c.en_faute && verifie_programme(c) && genere_instructions(c)) {
      message_journal(titre_compilation_ok, c.nom_programme().c_str(), CONFIRMATION);
      fixe_nombre_compile(page, static_cast<int16_t>(c.nombre_instructions));
      resultat = 1;
    }
  }
  t.modifie(false);
  // A passed Validate keeps the entry that was cleared before compiling.
  if (mode == VALIDATION && resultat == 0) fautes_pages[page] = {c.faute_titre, c.faute_texte, c.faute_debut, c.faute_fin};
  if (c.en_faute) t.selectionne(c.faute_debut, c.faute_fin);
  else t.selectionne(sel_debut, sel_fin);
  t.defile_vers(premiere_visible);
  t.redessin(true);
  return resultat;
}

// Pages out of range share one empty record.
const faute_litteral& derniere_faute_litteral(int page) {
  static const faute_litteral aucune{};
  return page >= 0 && page < nombre_programmes ? fautes_pages[page] : aucune;
}
