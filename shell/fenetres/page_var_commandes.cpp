/*
 * Carries out the variables page's commands: clicks on row labels, force boxes, the format list,
 * the clipboard, search, increment and the other buttons, all dispatched by EvCommand from their
 * control id. A handler given a visible row i works on variable etat_.premiere_ligne + i of the
 * kind shown. Paste, cut, insert, delete, increment, print and the prefix command act only while
 * the project is in edition; copy, search, forcing, row clicks and help act in either state. Most
 * handlers change etat_ or the project's variable records, then redraw through affiche_lignes_var
 * or rafraichit_page_var.
 */
#include "shell/fenetres/page_var.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cstring>

#include "enregistrements/page_litterale.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/message_box.h"
#include "platform/qt/tr_text.h"
#include "shell/codec/symboles.h"
#include "shell/codec/symboles_recents.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/imprimante.h"
#include "shell/fenetres/myedt.h"
#include "shell/fenetres/page_var_outils.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/page_var/forcage_page_var.h"
#include "shell/page_var/increment_symbole.h"
#include "shell/page_var/lignes_page_var.h"
#include "shell/page_var/presse_papier_variables.h"
#include "shell/page_var/recherche_variable.h"
#include "shell/page_var/structure_page_var.h"
#include "enregistrements/entete_projet.h"
#include "shell/variables/tables_variables.h"

// The commands of the variables page: row labels, force boxes, format list and
// the command buttons.

namespace {

// The integer row that a click while editing names SYS_COEFF_TEMPS, even though it is reserved.
constexpr int ligne_coeff_temps = 3;

QString tr_(const char* t) { return platform::tr_text("page_var", t); }

}  // namespace

using namespace page_var_outils;

// The clicked variable becomes the last and the chosen symbol before the reserved test, so the
// run-time copy and the picker see even a reserved row.
void page_var::clic_ligne(int i, Qt::KeyboardModifiers m) {
  const int r = etat_.premiere_ligne + i;
  dernier_symbole = {static_cast<uint8_t>(etat_.genre), static_cast<uint16_t>(r), 0};
  symbole_choisi = fiche_projet(etat_.genre, r).symbole();
  if (!ligne_reservee(etat_.genre, r) || en_run()) {
    montre_format(r);
    // Shift extends the selection only while editing; in run a click passes no extension.
    etat_.clic_ligne(r, (m & Qt::ShiftModifier) && en_edition());
    affiche_lignes_var(true);
    // The tab strip takes the focus because it hands every key on to the page.
    onglets_->setFocus();
  } else if (en_edition() && etat_.genre == ENTIER && r == ligne_coeff_temps) {
    fiche_projet(ENTIER, ligne_coeff_temps).symbole("SYS_COEFF_TEMPS");
    affiche_lignes_var(true);
  }
}

// The click selects the row first, so the symbol recorded as recent is the one the picker hands
// back when the page closes.
void page_var::double_clic_ligne(int i) {
  clic_ligne(i, Qt::NoModifier);
  symbole_recent(fiche_projet(etat_.genre, etat_.premiere_ligne + i).symbole());
  ferme_page_var();
}

void page_var::coche(int i) {
  const int r = etat_.premiere_ligne + i;
  // The new state is taken from the box itself, after Qt has already toggled it.
  force_variable(etat_.genre, r, forcages_[i]->checkState() == Qt::Checked, en_run());
}

void page_var::format_choisi(int format) {
  // Only formats 0..3 are applied; -1, sent when the list loses its current item, does nothing.
  // Every selected row of the kind gets the format, including rows scrolled out of view.
  if (format < 0 || format > 3) return;
  for (int r = 0; r < variables_par_type; ++r)
    if (etat_.selection[static_cast<size_t>(r)]) fiche_projet(etat_.genre, r).format(static_cast<uint8_t>(format));
  rafraichit_page_var();
}

void page_var::copie() {
  // In run, copy gives plain text: the last clicked symbol's name, which also becomes the search
  // text for Next. The bounds check keeps an out-of-range last symbol from being read.
  if (en_run()) {
    if (dernier_symbole.type < nombre_types_var && dernier_symbole.indice < variables_par_type) {
      texte_recherche = fiche_projet(dernier_symbole.type, dernier_symbole.indice).symbole();
      platform::set_clipboard_text(texte_recherche);
    }
    return;
  }
  const std::vector<uint8_t> bloc = copie_lignes(etat_);
  // While editing, the selected rows go to the private clipboard format; an empty block leaves the
  // clipboard as it was.
  if (!bloc.empty()) platform::set_private_clipboard(nom_format_variables, bloc);
}

void page_var::colle() {
  const auto bloc = platform::private_clipboard(nom_format_variables);
  if (!bloc) return;
  // The page is redrawn only when colle_lignes reports that it pasted something.
  if (colle_lignes(etat_, *bloc)) affiche_lignes_var(true);
}

void page_var::coupe() {
  const std::vector<uint8_t> bloc = coupe_lignes(etat_);
  if (!bloc.empty()) platform::set_private_clipboard(nom_format_variables, bloc);
  // The redraw happens even when the cut produced no block.
  affiche_lignes_var(true);
}

void page_var::cherche_variable(int commande) {
  // Nothing is searched for when the page is neither the open page nor visible.
  if (!page_var_ouverte() && !isVisible()) return;
  position_variable depart{0, 0};
  // Search, or Next with no text yet, asks for the text and starts from kind 0, row 0; Next with a
  // text starts from the position depart_suivant derives from the rows shown.
  if (commande == id_chercher || texte_recherche.empty()) {
    // One byte more than the longest text and zero-filled, so the strncpy of at most
    // longueur_recherche bytes always leaves a terminator.
    char tampon[longueur_recherche + 1] = {};
    std::strncpy(tampon, texte_recherche.c_str(), longueur_recherche);
    saisie_txt d(this, tr_("Search a string (forcing=F#)"), tampon, sizeof tampon, true);
    // The close box cancels: no search, the former text kept.
    if (d.Execute() != 1) return;
    texte_recherche = tampon;
    if (texte_recherche.empty()) return;
  } else {
    depart = depart_suivant(etat_.genre, etat_.premiere_ligne);
  }
  const auto trouve = ::cherche_variable(texte_recherche, depart.genre, depart.ligne);
  if (!trouve) return;
  // The kind changes before montre_ligne, so the first row is stored for the kind of the hit.
  etat_.genre = trouve->genre;
  montre_ligne(trouve->ligne);
}

void page_var::montre_ligne(int ligne) {
  if (ligne < 0 || ligne >= variables_par_type) return;
  etat_.vide_selection();
  // The first row is capped so the page stays full; for instance, if premiere_ligne_max is 16, row
  // 30 is shown from row 16, with row 30 selected near the bottom.
  etat_.premiere_ligne = std::min(ligne, premiere_ligne_max);
  // The main window remembers the first row of each kind for the next time that kind is shown.
  if (fenetre_principale) fenetre_principale->premieres_lignes[etat_.genre] = etat_.premiere_ligne;
  etat_.selectionne_seule(ligne);
  // Tells the run thread which kind is now on screen.
  genre_page_var_montre = etat_.genre;
  rafraichit_page_var();
}

void page_var::EvCommand(int id, Qt::KeyboardModifiers m) {
  if (arrete()) return;
  // The edition state is read once, so every branch below tests the same value.
  const bool structure = en_edition();
  if (id == 1) {
    // Id 1 (the default button) moves down one cell while editing and does not move in run.
    deplace(en_edition() ? 1 : 0, Qt::NoModifier);
  } else if (id == 2) {
    // Id 2 (cancel) closes the page when no cell has the focus; otherwise it reverts the focused
    // cell to the variable's stored text.
    if (etat_.cellule_focus < 0) {
      ferme_page_var();
      return;
    }
    myedt* e = cellules_[etat_.cellule_focus];
    // Clearing the modified flag keeps the reverted text from being committed when the focus
    // leaves.
    e->modifie = 0;
    const int r = etat_.ligne_de(etat_.cellule_focus);
    const texte_ligne_var t = texte_ligne(etat_.genre, r, projet().bloc && entete(projet().bloc).hexa_es());
    const int col = etat_page_var::colonne(etat_.cellule_focus);
    // Cells are numbered column * lignes_visibles + row: the symbol column shows the symbol
    // converted from code page 1252, column 0 the initial value, any other the current value.
    e->setText(col == COLONNE_SYMBOLE ? qt(t.symbole) : QString::fromStdString(col == 0 ? t.initiale : t.courante));
    if (en_run()) {
      etat_.vide_selection();
      // In run the selection is dropped and the focus moves to the label of the cell's row, taken
      // as the cell number modulo lignes_visibles.
      etiquettes_[etat_.cellule_focus % lignes_visibles]->setFocus();
    }
  } else if (id >= id_etiquette && id < id_etiquette + lignes_visibles) {
    clic_ligne(id - id_etiquette, m);
  } else if (id >= id_forcage && id < id_forcage + lignes_visibles) {
    coche(id - id_forcage);
  } else if (id == id_copier) {
    copie();
  } else if (id == id_coller && structure) {
    colle();
  } else if (id == id_couper && structure) {
    coupe();
  } else if ((id == id_inserer || id == id_supprimer) && structure) {
    if (id == id_inserer ? insere_lignes(etat_) : supprime_lignes(etat_)) affiche_lignes_var(true);
  } else if (id == id_chercher || id == id_suivant) {
    cherche_variable(id);
  } else if (id == id_incrementer && structure) {
    incremente();
  } else if (id == id_imprimer && structure) {
    imprime_page_variables(etat_.genre);
  } else if (id == id_prefixe && structure && (m & Qt::ControlModifier) && (m & Qt::AltModifier)) {
    prefixe_symboles(etat_.genre);
    affiche_lignes_var(true);
  } else if (id == id_aide) {
    // Help opens a document only when a main window exists.
    if (fenetre_principale) fenetre_principale->ouvre_doc_pdf(6);
  }
}

// Increment needs exactly one selected row that is not the last, so row r + 1 exists, and a symbol
// that ends in a number. Any pending cell edit is committed first; the incremented name is then
// typed into row r + 1's symbol cell and committed through the same path.
void page_var::incremente() {
  const int r = etat_.premiere_selectionnee();
  if (etat_.nombre_selectionnees() != 1 || r > variables_par_type - 2) {
    platform::message_box(this, tr_("Select a variable..."), tr_("Increment"), platform::MB_OK);
    return;
  }
  const auto suivant = symbole_incremente(fiche_projet(etat_.genre, r).symbole());
  if (!suivant) {
    platform::message_box(this, tr_("No number on end symbol..."), tr_("Increment"), platform::MB_OK);
    return;
  }
  if (!valide_cellule_var()) return;
  // The next row is brought into view (by one row from the last visible one), so
  // its symbol cell exists; the selected row may have been scrolled away.
  const int suivante = r + 1;
  if (suivante < etat_.premiere_ligne || suivante >= etat_.premiere_ligne + lignes_visibles)
    etat_.premiere_ligne = std::clamp(suivante - (lignes_visibles - 1), 0, premiere_ligne_max);
  // Continuing the example, the symbol cell is COLONNE_SYMBOLE * 16 + (21 - 6), the cell of the
  // bottom visible row.
  const int c = COLONNE_SYMBOLE * lignes_visibles + (r + 1 - etat_.premiere_ligne);
  etat_.cellule_focus = c;
  cellules_[c]->setText(qt(*suivant));
  // Marking the cell as modified is what makes valide_cellule_var commit the new name rather than
  // skip it.
  cellules_[c]->modifie = 1;
  // Only when the name is accepted does the new variable take the source's format, initial and
  // current values and become the selection.
  if (valide_cellule_var()) {
    litteraux_invalide(projet().bloc);
    const fiche_variable& source = fiche_projet(etat_.genre, r);
    fiche_variable& cible = fiche_projet(etat_.genre, r + 1);
    cible.format(source.format());
    cible.initiale(source.initiale());
    cible.courante(source.courante());
    etat_.selectionne_seule(r + 1);
  }
  affiche_lignes_var(true);
}
