// The GRAFCET window's editing commands: clipboard, cell properties, tools,
// Check, Renumber and printing.
#include <QCoreApplication>
#include <cstring>

#include "platform/tr_text.h"
#include "editors/grafcet/fenetres/grf_rens.h"
#include "editors/grafcet/fenetres/page_graphe.h"
#include "editors/grafcet/renumerote_etapes.h"
#include "platform/numbers.h"
#include "platform/qt/clipboard.h"
#include "runtime/grafcet/controle_grafcet.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/projet_ouvert.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate("page_graphe", t); }

}  // namespace

// "0" is the default answer; the 5-byte buffer lets the entry return at most 4 characters.
int32_t page_graphe::demande_nombre(const char* titre) {
  char texte[5] = "0";
  // When the link is set it replaces the dialog; either way texte holds the answer afterwards.
  if (liaisons_page_graphe().saisie_texte) {
    liaisons_page_graphe().saisie_texte(this, tr_(titre), texte, sizeof texte);
  } else {
    saisie_txt entree(this, tr_(titre), texte, sizeof texte, false);
    entree.Execute();
  }
  // The buffer is terminated again whatever the entry wrote, so leading_int reads at most these 5
  // bytes.
  texte[sizeof texte - 1] = 0;
  return platform::leading_int(texte);
}

void page_graphe::copie_cellules() {
  if (selection.vide() || !projet().bloc) return;
  // The cells are copied into tampon and also put on the clipboard in its private format;
  // bloc_copie records the copied range.
  copie_cases(projet().bloc, page(), selection, tampon);
  bloc_copie = selection;
  platform::set_private_clipboard(format_bloc_grafcet, tampon.octets);
}

void page_graphe::coupe_cellules() {
  if (!edition() || selection.vide() || !projet().bloc) return;
  copie_cellules();
  if (drapeau_deplacement) {
    // For a move, the whole page and its step numbers are saved before the cells are emptied, so
    // remet_cellules can restore both.
    std::memcpy(avant_deplacement.octets, adresse_case(projet().bloc, page(), 0, 0), sizeof avant_deplacement.octets);
    etapes_avant_deplacement = etapes;
  }
  // The bounds are clamped to the grid, so a selection that runs past an edge empties only the
  // cells that exist.
  for (int x = std::max(0, selection.premiere_colonne); x <= std::min(colonnes_grafcet - 1, selection.derniere_colonne); ++x)
    for (int y = std::max(0, selection.premiere_rangee); y <= std::min(rangees_grafcet - 1, selection.derniere_rangee); ++y)
      init_cellule(case_bloc(projet().bloc, page(), x, y), CASE_VIDE, etapes);
  peint();
}

void page_graphe::colle_cellules() {
  // A failed paste during a move puts the cut cells back; outside a move remet_deplacement does
  // nothing.
  if (!colle_bloc()) remet_deplacement();
}

bool page_graphe::colle_bloc() {
  if (!edition() || !projet().bloc) return false;
  // A moved block is the one its cut took, whatever the clipboard holds now.
  if (!drapeau_deplacement) {
    const auto donnees = platform::private_clipboard(format_bloc_grafcet);
    if (!donnees) return false;
    // A block from elsewhere is taken whole or not at all.
    if (verifie_bloc(*donnees) != defaut_bloc_grafcet::aucun) {
      message_journal("Grafcet", "Incorrect Clipboard Block", ERREUR);
      return false;
    }
    // The data overwrites tampon only after the check, so a rejected block leaves the last copy
    // untouched.
    std::memcpy(tampon.octets, donnees->data(), sizeof tampon.octets);
  }
  const selection_cases bornes = bornes_bloc(tampon);
  if (bornes.vide()) {
    message_journal("Grafcet", UI_TEXT("messages", "Empty Clipboard Block"), ERREUR);
    return false;
  }
  bloc_copie = bornes;
  int32_t colonne, rangee;
  // The target is the single selected cell; otherwise, with a block pending, the block's own
  // origin; otherwise the paste is refused.
  if (selection.unique()) {
    colonne = selection.premiere_colonne;
    rangee = selection.premiere_rangee;
  } else if (drapeau_bloc) {
    colonne = bornes.premiere_colonne;
    rangee = bornes.premiere_rangee;
  } else {
    message_journal("Grafcet", UI_TEXT("messages", "Paste: select the cell where the block goes"), ERREUR);
    return false;
  }
  // A moved block dropped on occupied cells falls back to its own origin when that is free. The
  // cut emptied the origin, so a block cut from (2,3) lands at (2,3) again.
  if (!zone_libre(projet().bloc, page(), bornes, colonne, rangee)) {
    // A moved block dropped on occupied cells goes back to where it was.
    if (!drapeau_deplacement || !zone_libre(projet().bloc, page(), bornes, bornes.premiere_colonne, bornes.premiere_rangee)) {
      message_journal("Grafcet", "Incorrect Grafcet Zone", ERREUR);
      return false;
    }
    colonne = bornes.premiere_colonne;
    rangee = bornes.premiere_rangee;
  }
  // A move keeps its step numbers unchanged; a fresh paste asks for a number offset and passes it
  // to colle_cases.
  const int32_t decalage = drapeau_deplacement ? 0 : demande_nombre("Numbers offset");
  if (colle_cases(projet().bloc, page(), tampon, bornes, colonne, rangee, decalage, etapes) !=
      issue_collage::colle) {
    message_journal("Grafcet", "Step number outside 0..31", ERREUR);
    return false;
  }
  peint();
  return true;
}

bool page_graphe::remet_cellules() {
  if (!drapeau_deplacement) return false;
  // The flags are cleared first, so a later call finds no move and returns false.
  drapeau_deplacement = drapeau_presse = 0;
  if (projet().bloc) {
    // The whole page is restored from the snapshot coupe_cellules took, which undoes the cut.
    std::memcpy(adresse_case(projet().bloc, page(), 0, 0), avant_deplacement.octets, sizeof avant_deplacement.octets);
    etapes = etapes_avant_deplacement;
  }
  return true;
}

void page_graphe::remet_deplacement() {
  if (remet_cellules()) peint();
}

void page_graphe::garde_edition() {
  // With the display gone the loop never runs again: nothing is drawn then.
  if (remet_cellules()) QMetaObject::invokeMethod(this, [this] { peint(); }, Qt::QueuedConnection);
}

void page_graphe::proprietes_cellule() {
  if (!edition() || !projet().bloc) return;
  if (!selection.unique()) {
    message_journal("Select a cell", "", ERREUR);
    return;
  }
  case_grafcet& cellule = case_bloc(projet().bloc, page(), selection.premiere_colonne, selection.premiere_rangee);
  // The dialog edits a copy; the cell is written only when the dialog returns 1.
  case_grafcet copie = cellule;
  if (outil == OUTIL_SELECTION) {
    if (cellule.nature() == CASE_VIDE) return;
  } else if (outil_place_cellule(outil)) {
    if (cellule.nature() != CASE_VIDE) return;
    if (!init_cellule(copie, genre_outil(outil), etapes)) {
      message_journal("Grafcet", "Step Overflow", ERREUR);
      return;
    }
  } else {
    return;
  }
  drapeau_dialogue = 1;
  grf_rens d(this, copie, etapes);
  // dialogue_ is set while the modal dialog runs, so montre_page keeps the current page and
  // CanClose refuses.
  dialogue_ = &d;
  const int r = d.Execute();
  dialogue_ = nullptr;
  if (r == 1) {
    cellule = copie;
    grafcet_redessine(true);
  }
  drapeau_dialogue = 0;
  // The dialog covered the window: it is painted again.
  peint();
}

void page_graphe::applique_outil(const selection_cases& s) {
  if (!projet().bloc || s.vide()) return;
  if (outil == OUTIL_LIEN_BAS) {
    if (lien_bas(case_bloc(projet().bloc, page(), s.premiere_colonne, s.premiere_rangee))) grafcet_redessine(true);
    return;
  }
  if (outil != OUTIL_ET && outil != OUTIL_OU) return;
  const clic_cellule clic{s.premiere_colonne, s.premiere_rangee};
  // AND and OR take two clicks: a negative column means no first click is stored yet, and the
  // second click links the two cells.
  if (premier_clic.colonne < 0) {
    premier_clic = clic;
    return;
  }
  const clic_cellule premier = premier_clic;
  // The first click is reset before the link is tried, so a failed link starts over from a new
  // first click.
  premier_clic = clic_cellule{};
  if (!liaison_et_ou(projet().bloc, page(), outil, premier, clic)) {
    message_journal("Incorrect selections..", "", ERREUR);
    return;
  }
  grafcet_redessine(true);
}

void page_graphe::verifie_grafcet() {
  if (!edition() || !projet().bloc) return;
  remet_deplacement();
  drapeau_deplacement = drapeau_bloc = drapeau_presse = 0;
  bloc_copie.efface();
  grafcet_redessine(true);
  const resultat_controle r = verifie_structure(projet().bloc, page());
  // The cell that stopped the check is outlined, on another page when that
  // page is shown.
  faute_a_montrer = r.cellule;
  // The fault's cell is outlined now when its page is shown; otherwise faute_a_montrer waits for
  // montre_page.
  montre_faute();
}

void page_graphe::montre_faute() {
  // A fault is outlined only when its page is shown in the edit state; it is then cleared, so it
  // is outlined once.
  if (faute_a_montrer.page < 0 || faute_a_montrer.page != page() || !edition()) return;
  const position_case f = faute_a_montrer;
  faute_a_montrer = position_case{};
  // The cell's top-left pixel is turned back into a point for curseur_cellule.
  curseur_cellule({gauche_colonne(rendu_->geometrie, f.colonne), haut_rangee(rendu_->geometrie, f.rangee)});
  // drapeau_bloc keeps the grid drawn again on later repaints.
  drapeau_bloc = 1;
}

void page_graphe::renumerote_etapes() {
  if (!edition() || selection.vide() || !projet().bloc) return;
  const selection_cases s = selection;
  // A non-number answer gives 0 as the origin.
  const int32_t origine = demande_nombre("Number(s) origin");
  ::renumerote_etapes(page(), s, origine, etapes);
  peint();
}

void page_graphe::imprime_grafcet() {
  if (!projet().bloc) return;
  // Printing starts only if the page has at least one non-empty cell; an empty page prints
  // nothing.
  for (int x = 0; x < colonnes_grafcet; ++x)
    for (int y = 0; y < rangees_grafcet; ++y)
      if (case_lue(projet().bloc, page(), x, y).nature() != CASE_VIDE) {
        liaisons_page_graphe().impression(*this);
        return;
      }
}
