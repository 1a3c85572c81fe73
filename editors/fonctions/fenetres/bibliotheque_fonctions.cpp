#include "editors/fonctions/fenetres/bibliotheque_fonctions.h"

#include "editors/fonctions/arbre_blocs.h"
#include "editors/fonctions/fenetres/page_fonction.h"
#include "editors/fonctions/presse_papier_blocs.h"
#include "platform/qt/clipboard.h"
#include "runtime/blocs/evaluateur_blocs.h"
#include "shell/bibliotheque/symboles_bim.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/contenus_bibliotheque.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/projet_ouvert.h"

namespace {

// A library's PAGE IN and PAGE OUT blocks belong to the page they came from: the
// target has its own.
bool connecteur(const bloc_fonction& b) {
  return b.type() == bloc_fonction::type_page_in || b.type() == bloc_fonction::type_page_out;
}

issue_export exporte(bibliotheque& b) {
  page_fonction* page = page_fonction_ouverte();
  if (!page || !projet().bloc) return issue_export::rien_selectionne;
  edition_fonctions& e = page->edition();
  // Copy's work: staged, and on the clipboard; "Select a cell" without a selection.
  const std::vector<uint8_t> octets = copie_blocs(e, table_blocs_projet());
  if (octets.empty()) return issue_export::rien_selectionne;
  platform::set_private_clipboard(nom_format_fonctions, octets);
  std::vector<bloc_fonction> blocs;
  for (const bloc_fonction& t : e.travail) {
    if (t.type() == 0) break;
    blocs.push_back(t);
  }
  return ajoute_blocs(b, blocs) ? issue_export::ajoutee : issue_export::trop_de_variables;
}

std::string refuse(const bibliotheque& b, int cible) {
  std::string raison;
  // Checked whole as a pasted block would be.
  if (!lit_blocs(octets_blocs(b.blocs), raison)) return "Incorrect Functions block";
  int entrees = compte_blocs(table_blocs_projet());
  bool sous_page = false;
  for (const bloc_fonction& bl : b.blocs) {
    if (connecteur(bl)) continue;
    entrees += entrees_bloc(bl.type());
    sous_page = sous_page || bl.type() == bloc_fonction::type_sous_page;
  }
  if (entrees > blocs_max) return "Too many functions...";
  // A third-level page has no room for a sub-page below it.
  return sous_page && !niveau_libre(cible) ? "Too many sub-page levels..." : std::string();
}

void importe(const bibliotheque& b, int cible) {
  bloc_fonction* table = table_blocs_projet();
  if (!table) return;
  int n = compte_blocs(table);
  const int premier = n;
  for (const bloc_fonction& source : b.blocs) {
    if (connecteur(source) || n >= blocs_max) continue;
    table[n] = source;
    table[n].page(static_cast<int16_t>(cible));
    if (source.type() == bloc_fonction::type_sous_page && !cree_sous_page(table, n, cible)) {
      table[n] = bloc_fonction{};
      continue;
    }
    ++n;
  }
  // A link to a cell where the page has no block (its PAGE IN or PAGE OUT among
  // them) is left free.
  for (int i = premier; i < n; ++i) {
    bloc_fonction& bl = table[i];
    if (bl.page() != cible) continue;
    for (int k = 0; k < bloc_fonction::nombre_ports; ++k)
      if (bl.lien(k) != bloc_fonction::port_libre && cherche_bloc_niveau(table, n, cible, bl.lien(k)) < 0)
        bl.lien(k, bloc_fonction::port_libre);
  }
  if (fenetre_principale) fenetre_principale->affiche_vue(VUE_FONCTION_PRINCIPALE);
  if (page_fonction* page = page_fonction_ouverte()) {
    // The chosen page is shown.
    niveau_fonctions niveau;
    niveau.page = cible;
    for (int c : chemin_page(cible))
      if (niveau.profondeur < niveaux_max) niveau.pile[niveau.profondeur++] = c;
    page->edition().niveaux->ecrit(niveau);
    page->edition().nombre_blocs = n;
    page->Paint();
  }
}

}  // namespace

void enregistre_bibliotheque_fonctions() {
  enregistre_piece(FENETRE_BLOCS, {exporte,
                                   [] {
                                     page_fonction* page = page_fonction_ouverte();
                                     return page ? page->edition().niveaux->page() : -1;
                                   },
                                   refuse,
                                   importe});
}
