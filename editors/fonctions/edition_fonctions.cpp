/*
 * Carries out the function-page commands on the caller's block table, where records of type 100
 * and up are blocks and each linked port holds the cell of the block at its other end and that
 * block's port number (block indexes instead while a run has resolved them). Creating a block,
 * copying and the port gestures work on the table directly. A cut copies the selection into the
 * working records, deletes it and keeps the table as it was before and after. A move's landing or
 * an abandoned gesture uses those two copies to put the table back when nothing changed it in
 * between. Most commands first recount the table with compte_blocs rather than trust nombre_blocs.
 */
#include "editors/fonctions/edition_fonctions.h"

#include <algorithm>
#include <cstring>

#include "editors/fonctions/arbre_blocs.h"
#include "editors/fonctions/catalogue_blocs.h"
#include "editors/fonctions/ordre_blocs.h"
#include "editors/fonctions/presse_papier_blocs.h"
#include "editors/fonctions/textes_fonctions.h"
#include "platform/bytes.h"
#include "platform/text_codec.h"
#include "runtime/blocs/liens_blocs.h"
#include "runtime/run/run_en_cours.h"
#include "shell/codec/texte_operande.h"
#include "shell/journal/message_journal.h"
#include "shell/palette.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/operandes_defaut.h"

namespace {

// Texts handed to refus_fonctions when a command is refused.
constexpr const char* texte_selectionner = "Select a cell";
constexpr const char* texte_trop_de_blocs = "Too many functions...";
constexpr const char* texte_zone = "Incorrect Zone";
constexpr const char* texte_sous_page_pleine = "Sub-page is not empty...";
constexpr const char* texte_trop_de_niveaux = "Too many sub-page levels...";

// The page shown is the one the shared niveaux object is on, so every lookup below follows the
// sub-page the user has entered.
int32_t page_de(const edition_fonctions& e) { return e.niveaux->page(); }

bool dans_selection(const selection_cellules& s, const bloc_fonction& b) {
  return s.contient(colonne_cellule(b.cellule()), rangee_cellule(b.cellule()));
}

bool connecteur(const bloc_fonction& b) {
  return b.type() == bloc_fonction::type_page_in || b.type() == bloc_fonction::type_page_out;
}

// A walk of a selection on the main page also takes away the blocks of the main
// page that stand outside the grid (a PAGE IN or PAGE OUT out of place).
void purge_principale(edition_fonctions& e, bloc_fonction* table) {
  // Only the main page is swept; on a sub-page the walk leaves the table alone.
  if (page_de(e) != page_principale) return;
  bool marque = false;
  for (int i = 0; i < e.nombre_blocs; ++i) {
    bloc_fonction& b = table[i];
    // Type 100 and up tells a block from a group record or the zero terminator.
    if (b.type() >= 100 && b.page() == page_principale && !cellule_grille(b.cellule())) {
      b.type(bloc_fonction::type_supprime);
      marque = true;
    }
  }
  // compacte_blocs closes the gaps the deleted records leave and gives the new count.
  if (marque) e.nombre_blocs = compacte_blocs(table);
}

// The blocks of the page shown inside a selection, in table order; the
// connectors of a sub-page go only with their Sub Page block.
std::vector<int> blocs_selectionnes(const edition_fonctions& e, const bloc_fonction* table, const selection_cellules& s) {
  std::vector<int> indices;
  const int32_t page = page_de(e);
  for (int i = 0; i < e.nombre_blocs; ++i) {
    const bloc_fonction& b = table[i];
    // Connectors are left out, so a cut or delete never takes a page's own PAGE IN or PAGE OUT
    // without the Sub Page block that owns them.
    if (b.type() >= 100 && b.page() == page && !connecteur(b) && dans_selection(s, b)) indices.push_back(i);
  }
  return indices;
}

// What Copy takes: the selection's blocks, and the page's PAGE OUT when the
// frame reaches its column, in table order.
std::vector<int> blocs_copies(const edition_fonctions& e, const bloc_fonction* table, const selection_cellules& s) {
  std::vector<int> indices;
  const int32_t page = page_de(e);
  // A frame running past the last grid column reaches the column where PAGE OUT stands; PAGE IN is
  // never copied.
  const bool page_out = s.derniere_colonne >= colonnes_page;
  for (int i = 0; i < e.nombre_blocs; ++i) {
    const bloc_fonction& b = table[i];
    if (b.type() < 100 || b.page() != page) continue;
    if (connecteur(b) ? page_out && b.type() == bloc_fonction::type_page_out : dans_selection(s, b)) indices.push_back(i);
  }
  return indices;
}

// Frees the far end of a link, but only when that end still points back at `cellule`, so a port
// since relinked elsewhere is kept; a free link (negative) or an out-of-range port number does
// nothing.
void libere_bout(bloc_fonction* table, int nombre, int32_t page, int cellule, int lien, int port) {
  if (lien < 0 || port >= bloc_fonction::nombre_ports) return;
  const int j = cherche_bloc_niveau(table, nombre, page, lien);
  if (j >= 0 && table[j].lien(port) == cellule) table[j].lien(port, bloc_fonction::port_libre);
}

// Deletes the blocks of the selection, refused whole when a Sub Page block's
// page holds blocks; true when something was deleted.
bool supprime_selection(edition_fonctions& e, bloc_fonction* table) {
  // The first loop only checks, so a refusal leaves the table untouched rather than half deleted.
  const std::vector<int> indices = blocs_selectionnes(e, table, e.selection);
  if (indices.empty()) return false;
  const int32_t page = page_de(e);
  for (int i : indices) {
    const bloc_fonction& b = table[i];
    if (b.type() == bloc_fonction::type_sous_page &&
        cherche_bloc_niveau(table, e.nombre_blocs, id_sous_page(page, b.cellule()), cle_bloc_interieur) >= 0) {
      refus_fonctions(texte_sous_page_pleine);
      return false;
    }
  }
  for (int i : indices) {
    bloc_fonction& b = table[i];
    for (int p = 0; p < bloc_fonction::nombre_ports; ++p) {
      const int lien = b.lien(p);
      if (lien == bloc_fonction::port_libre) continue;
      // Links between two blocks both being deleted need no repair; only ends in blocks that stay
      // are freed.
      const int j = cherche_bloc_niveau(table, e.nombre_blocs, page, lien);
      if (j >= 0 && std::find(indices.begin(), indices.end(), j) == indices.end())
        libere_bout(table, e.nombre_blocs, page, b.cellule(), lien, b.port_lie(p));
    }
    if (b.type() == bloc_fonction::type_sous_page) {
      const int32_t sous_page = id_sous_page(page, b.cellule());
      // The Sub Page block's own connectors live on its page and go with it, which the first pass
      // allows only when that page holds no other blocks.
      for (int j = 0; j < e.nombre_blocs; ++j)
        if (table[j].page() == sous_page && connecteur(table[j])) table[j].type(bloc_fonction::type_supprime);
    }
  }
  // Records are marked only after all links are repaired, then removed in one compaction.
  for (int i : indices) table[i].type(bloc_fonction::type_supprime);
  e.nombre_blocs = compacte_blocs(table);
  return true;
}

// A cell splits as column cellule / 4 and row cellule % 4 (cell 13 is column 3, row 1). The
// starting bounds make an empty box whose minimum exceeds its maximum, so it contains no cell.
struct boite_cellules {
  int colonne_min = 99, colonne_max = -99, rangee_min = 99, rangee_max = -99;
  bool contient(int cellule) const {
    const int c = cellule / 4, r = cellule % 4;
    return c >= colonne_min && c <= colonne_max && r >= rangee_min && r <= rangee_max;
  }
};

boite_cellules boite_de(std::span<const bloc_fonction> blocs) {
  boite_cellules b;
  for (const bloc_fonction& x : blocs) {
    b.colonne_min = std::min(b.colonne_min, x.cellule() / 4);
    b.colonne_max = std::max(b.colonne_max, x.cellule() / 4);
    b.rangee_min = std::min(b.rangee_min, x.cellule() % 4);
    b.rangee_max = std::max(b.rangee_max, x.cellule() % 4);
  }
  return b;
}

bool zone_libre(const edition_fonctions& e, const bloc_fonction* table, const boite_cellules& b, int colonne, int rangee) {
  const int derniere_colonne = colonne + b.colonne_max - b.colonne_min;
  const int derniere_rangee = rangee + b.rangee_max - b.rangee_min;
  if (colonne < 0 || rangee < 0 || derniere_colonne >= colonnes_page || derniere_rangee >= rangees_page) return false;
  for (int c = colonne; c <= derniere_colonne; ++c)
    for (int r = rangee; r <= derniere_rangee; ++r)
      if (cherche_bloc_niveau(table, e.nombre_blocs, page_de(e), bloc_fonction::cellule_de(c, r)) >= 0) return false;
  return true;
}

bool meme_bloc(const bloc_fonction& a, const bloc_fonction& b) {
  // Records are compared byte for byte, ports and operands included.
  return std::memcmp(a.octets, b.octets, sizeof a.octets) == 0;
}

// The table as it was before the last cut, when it is still as the cut left it.
bool remet_avant_coupe(edition_fonctions& e, bloc_fonction* table) {
  const size_t n = blocs_max;
  // Both copies must be full tables and the present table must match the after-cut copy in every
  // record; any later edit makes the restore impossible.
  const bool intacte = e.avant_coupe.size() == n && e.apres_coupe.size() == n &&
                       std::equal(table, table + blocs_max, e.apres_coupe.begin(), meme_bloc);
  if (!intacte) return false;
  std::copy(e.avant_coupe.begin(), e.avant_coupe.end(), table);
  // The restored table's count is rebuilt from its records, not kept from the cut.
  e.nombre_blocs = compte_blocs(table);
  return true;
}

// Puts records on the page shown with their top-left cell at (colonne, rangee).
// A move that cannot land there goes back to where its blocks came from.
bool place_blocs(edition_fonctions& e, bloc_fonction* table, std::vector<bloc_fonction> blocs, int colonne, int rangee,
                 bool deplacement) {
  const boite_cellules boite = boite_de(blocs);
  const int32_t page = page_de(e);
  if (!zone_libre(e, table, boite, colonne, rangee)) {
    refus_fonctions(texte_zone);
    if (!deplacement) return false;
    if (remet_avant_coupe(e, table)) return true;
    // presse_port codes a cell as 4 + 4 × column + row, so cellule / 4 is one more than the grid
    // column, and colonne_min - 1 is the column the blocks came from.
    colonne = boite.colonne_min - 1;
    rangee = boite.rangee_min;
  }
  int ajout = 0;
  bool sous_page = false;
  for (const bloc_fonction& b : blocs) {
    // The room needed is what entrees_bloc gives for each type, not one record per block.
    ajout += entrees_bloc(b.type());
    sous_page = sous_page || b.type() == bloc_fonction::type_sous_page;
  }
  if (e.nombre_blocs + ajout > blocs_max) {
    refus_fonctions(texte_trop_de_blocs);
    return deplacement && remet_avant_coupe(e, table);
  }
  if (sous_page && !niveau_libre(page)) {
    refus_fonctions(texte_trop_de_niveaux);
    return deplacement && remet_avant_coupe(e, table);
  }
  // The shift that takes the box's top-left cell to the target: a box whose top-left cell is 13
  // placed where cellule_de gives 21 shifts by 8, so a block at 14 lands at 22.
  const int decalage = bloc_fonction::cellule_de(colonne, rangee) - (4 * boite.colonne_min + boite.rangee_min);
  auto pose = [&](int cellule) {
    // A cell inside the box may be empty among the records; a link to it is freed below rather
    // than pointed at nothing.
    for (const bloc_fonction& b : blocs)
      if (b.cellule() == cellule) return true;
    return false;
  };
  for (bloc_fonction& b : blocs) {
    const bool meme_page = b.page() == page;
    const int cellule = b.cellule() + decalage;
    for (int p = 0; p < bloc_fonction::nombre_ports; ++p) {
      const int lien = b.lien(p);
      if (lien == bloc_fonction::port_libre) continue;
      if (boite.contient(lien)) {
        b.lien(p, static_cast<int16_t>(pose(lien) ? lien + decalage : bloc_fonction::port_libre));
        continue;
      }
      // A block of this page that stayed where it was takes the link again when its port is free.
      const int q = b.port_lie(p);
      const int j = meme_page ? cherche_bloc_niveau(table, e.nombre_blocs, page, lien) : -1;
      // The staying block's port q must exist, run the opposite way (an input facing an output)
      // and be free; otherwise this record's port is freed, so no link ends up one-sided.
      if (j >= 0 && q < bloc_fonction::nombre_ports && (q < 3) != (p < 3) && table[j].lien(q) == bloc_fonction::port_libre) {
        // The staying block learns the new cell, since this record's cell changes below while its
        // own link to the unmoved block stays valid.
        table[j].lien(q, static_cast<int16_t>(cellule));
        table[j].port_lie(q, static_cast<uint8_t>(p));
      } else {
        b.lien(p, bloc_fonction::port_libre);
      }
    }
  }
  for (bloc_fonction& b : blocs) {
    b.page(static_cast<int16_t>(page));
    b.cellule(static_cast<uint8_t>(b.cellule() + decalage));
    int n = e.nombre_blocs;
    // The room check above guarantees table[n] is within blocs_max.
    table[n] = b;
    if (b.type() == bloc_fonction::type_sous_page) cree_sous_page(table, n, page);
    e.nombre_blocs = n + 1;
  }
  return true;
}

// A page has its own PAGE IN and PAGE OUT: a copied one lands nowhere (the
// links to it are made again with the page's own when its port is free).
void sans_connecteurs(std::vector<bloc_fonction>& blocs) {
  // What the header calls `deplacement` is place_blocs' last argument: colle_blocs passes false
  // and termine_deplacement passes true.
  std::erase_if(blocs, [](const bloc_fonction& b) { return connecteur(b); });
}

}  // namespace

int bloc_de_cellule(const edition_fonctions& e, const bloc_fonction* table, int cellule) {
  return cherche_bloc_niveau(table, e.nombre_blocs, page_de(e), cellule);
}

bool cree_renseigne_bloc(edition_fonctions& e, bloc_fonction* table, const dialogues_fonctions& d) {
  // Only on the block page, not while the Bode sweep or diagram is shown.
  if (e.mode != MODE_BLOCS) return false;
  e.nombre_blocs = compte_blocs(table);
  const selection_cellules& s = e.selection;
  // The selection must be one cell inside the grid; a frame over several cells or over the
  // connector column is refused.
  if (!s.unique() || s.premiere_colonne >= colonnes_page || s.premiere_rangee >= rangees_page) {
    refus_fonctions(texte_selectionner);
    return false;
  }
  purge_principale(e, table);
  const int32_t page = page_de(e);
  const uint8_t cellule = bloc_fonction::cellule_de(s.premiere_colonne, s.premiere_rangee);
  const int i = bloc_de_cellule(e, table, cellule);
  bloc_fonction travail{};
  int place = i;
  if (i < 0) {
    if (e.nombre_blocs >= blocs_max) {
      refus_fonctions(texte_trop_de_blocs);
      return false;
    }
    // A closed chooser, a missing one or a non-block type ends the command without a message.
    if (!d.choix || !d.choix(travail) || travail.type() < 100) return false;
    const int16_t type = travail.type();
    if (e.nombre_blocs + entrees_bloc(type) > blocs_max) {
      refus_fonctions(texte_trop_de_blocs);
      return false;
    }
    if (type == bloc_fonction::type_sous_page && !niveau_libre(page)) {
      refus_fonctions(texte_trop_de_niveaux);
      return false;
    }
    // The chooser's label is saved before init_bloc_fonction and put back after, so the record
    // ends with it; a block given no label takes its catalogue name, turned from UTF-8 into
    // CP1252.
    const std::string libelle = travail.libelle();
    init_bloc_fonction(travail, static_cast<int16_t>(page), cellule);
    travail.libelle(libelle.empty() ? platform::utf8_to_cp1252(nom_bloc(type)) : libelle);
    place = e.nombre_blocs;
  } else {
    travail = table[i];
  }
  // reselection stays set while the dialog runs and is cleared once it returns, whatever the
  // answer.
  e.reselection = true;
  // Without its dialog a block keeps what it has (a new one its defaults).
  const bool accepte = d.proprietes ? d.proprietes(travail) : true;
  e.reselection = false;
  if (!accepte) return false;
  table[place] = travail;
  // A new block is appended only after OK, so a cancelled dialog leaves no trace in the table.
  if (place == e.nombre_blocs) {
    int n = e.nombre_blocs;
    if (travail.type() == bloc_fonction::type_sous_page) cree_sous_page(table, n, page);
    e.nombre_blocs = n + 1;
  }
  return true;
}

std::vector<uint8_t> copie_blocs(edition_fonctions& e, bloc_fonction* table) {
  // The working records are zeroed first; termine_deplacement stops at the first record below type
  // 100, so the zeros end the list.
  for (bloc_fonction& t : e.travail) std::memset(t.octets, 0, sizeof t.octets);
  e.nombre_blocs = compte_blocs(table);
  if (!e.cadre.existe()) {
    refus_fonctions(texte_selectionner);
    return {};
  }
  e.selection = e.cadre;
  // While running the table is the run's: it is read, never tidied, and its
  // links hold block indexes, which the copy gives back as cells. The run's
  // values (ports, states) stay behind.
  const bool en_marche = run().liens_indices.load();
  if (!en_marche) purge_principale(e, table);
  const std::vector<int> indices = blocs_copies(e, table, e.selection);
  // k indexes e.travail, which has enregistrements_travail entries, while n is capped at
  // blocs_max.
  const size_t n = std::min<size_t>(indices.size(), blocs_max);
  for (size_t k = 0; k < n; ++k) {
    const bloc_fonction& source = table[indices[k]];
    bloc_fonction& copie = e.travail[k];
    if (!en_marche) {
      copie = source;
      continue;
    }
    // Only the leading PORTS bytes of a running block are taken; the rest of the zeroed record
    // stays zero.
    std::memcpy(copie.octets, source.octets, bloc_fonction::PORTS);
    for (int p = 0; p < bloc_fonction::nombre_ports; ++p) {
      const int l = copie.lien(p);
      // A link that names an index within the table is turned back into that block's cell; other
      // values pass through.
      if (l >= 0 && l < e.nombre_blocs) copie.lien(p, table[l].cellule());
    }
  }
  return octets_blocs(std::span<const bloc_fonction>(e.travail, n));
}

bool coupe_blocs(edition_fonctions& e, bloc_fonction* table, std::vector<uint8_t>& octets) {
  // The snapshots are cleared first, so a cut that fails leaves none for a later move to restore
  // from.
  e.avant_coupe.clear();
  e.apres_coupe.clear();
  if (e.mode != MODE_BLOCS) return false;
  octets = copie_blocs(e, table);
  // The whole table, past nombre_blocs too, is kept, matching the full-size copies
  // remet_avant_coupe checks.
  std::vector<bloc_fonction> avant(table, table + blocs_max);
  if (octets.empty() || !supprime_selection(e, table)) {
    // An empty copy (no frame) or a deletion refused for a non-empty Sub Page ends the cut and
    // drops the selection.
    e.selection_active = false;
    return false;
  }
  e.avant_coupe = std::move(avant);
  e.apres_coupe.assign(table, table + blocs_max);
  return true;
}

bool colle_blocs(edition_fonctions& e, bloc_fonction* table, std::span<const uint8_t> octets) {
  // An empty block is what a copy without selection leaves.
  if (octets.empty()) return false;
  std::string raison;
  std::optional<std::vector<bloc_fonction>> blocs = lit_blocs(octets, raison);
  if (!blocs) {
    // lit_blocs fills `raison` with why the bytes were rejected; it goes to the journal as an
    // error.
    message_journal(tr_fct("Function blocks refused").c_str(), raison.c_str(), ERREUR);
    return false;
  }
  e.nombre_blocs = compte_blocs(table);
  if (!e.selection.unique()) {
    refus_fonctions(texte_selectionner);
    return false;
  }
  for (bloc_fonction& b : e.travail) std::memset(b.octets, 0, sizeof b.octets);
  // The working records get every parsed record, connectors included, before the list to place
  // loses them.
  std::copy(blocs->begin(), blocs->end(), e.travail);
  sans_connecteurs(*blocs);
  if (blocs->empty()) return false;
  // As a paste, an occupied or out-of-page target is refused outright instead of falling back.
  return place_blocs(e, table, std::move(*blocs), e.selection.premiere_colonne, e.selection.premiere_rangee, false);
}

bool termine_deplacement(edition_fonctions& e, bloc_fonction* table) {
  e.nombre_blocs = compte_blocs(table);
  std::vector<bloc_fonction> blocs;
  for (const bloc_fonction& b : e.travail) {
    if (b.type() < 100) break;
    blocs.push_back(b);
  }
  sans_connecteurs(blocs);
  if (blocs.empty()) return false;
  const boite_cellules boite = boite_de(blocs);
  // Without a single selected cell the blocks go back to their own cells (see the column note in
  // place_blocs).
  int colonne = boite.colonne_min - 1, rangee = boite.rangee_min;
  if (e.selection.unique()) {
    colonne = e.selection.premiere_colonne;
    rangee = e.selection.premiere_rangee;
  }
  const bool pose = place_blocs(e, table, std::move(blocs), colonne, rangee, true);
  // The snapshots serve one landing only; a later failure cannot restore a table from before this
  // move.
  e.avant_coupe.clear();
  e.apres_coupe.clear();
  return pose;
}

bool abandonne_geste(edition_fonctions& e, bloc_fonction* table) {
  // Any pending port press is dropped whether or not a move was under way.
  e.etat_lien = SOURIS_SANS_LIEN;
  if (!e.deplacement) return false;
  e.deplacement = e.glisse = e.selection_active = false;
  if (remet_avant_coupe(e, table)) return true;
  // Changed since the cut: the blocks land on the cells they came from.
  e.selection = {};
  return termine_deplacement(e, table);
}

bool zoom_avant(edition_fonctions& e, bloc_fonction* table, const dialogues_fonctions& d) {
  if (e.mode != MODE_BLOCS) return false;
  e.nombre_blocs = compte_blocs(table);
  if (!e.selection.existe()) {
    refus_fonctions(texte_selectionner);
    return false;
  }
  purge_principale(e, table);
  int dernier = -1;
  const int32_t page = page_de(e);
  for (int i = 0; i < e.nombre_blocs; ++i)
    if (table[i].page() == page && dans_selection(e.selection, table[i])) dernier = i;
  if (dernier < 0) return false;
  const bloc_fonction& b = table[dernier];
  // entre_cellule moves the shared niveaux into the sub-page; the old page's selection no longer
  // applies there.
  if (b.type() == bloc_fonction::type_sous_page && e.niveaux->entre_cellule(b.cellule())) {
    e.glisse = e.reselection = e.selection_active = false;
    e.selection = {};
    return true;
  }
  if (b.type() == B_BODE) {
    const uint8_t cellule = b.cellule();
    // The table is ordered before and after the save; the Bode block is then found again by its
    // cell, since ordering can change its index.
    blocs_ordonne(table, e.nombre_blocs);
    if (d.sauve_projet) d.sauve_projet();
    blocs_ordonne(table, e.nombre_blocs);
    liens_resout(table, e.nombre_blocs);
    // Links hold block indexes while the flag is set, which copie_blocs reads back as cells; both
    // are undone once the Bode tool returns.
    run().liens_indices = true;
    const int bode = bloc_de_cellule(e, table, cellule);
    if (bode >= 0 && d.bode) d.bode(bode);
    liens_restaure(table, e.nombre_blocs);
    run().liens_indices = false;
    return true;
  }
  // Any other block goes to Create/Inform, which refuses a selection of more than one cell.
  return cree_renseigne_bloc(e, table, d);
}

bool zoom_arriere(edition_fonctions& e) {
  if (e.mode != MODE_BLOCS) return false;
  // remonte gives the cell of the Sub Page block in the parent page, or a negative value at the
  // top page.
  const int c = e.niveaux->remonte();
  if (c < 0) return false;
  const geometrie_fonctions& g = e.geometrie;
  e.etat_lien = SOURIS_SANS_LIEN;
  // The point is set 10 pixels inside that cell, so the next paint reselects it: cell 13 gives
  // column 2 ((13 - 4) / 4) and row 1.
  e.dernier_point[0] = (c - 4) / 4 * g.largeur_cellule + g.decalage_x + 10;
  e.dernier_point[1] = (c % 4) * g.hauteur_cellule + g.decalage_y + 10;
  e.reselection = true;
  e.glisse = e.selection_active = false;
  return true;
}

bool commande_periode(edition_fonctions& e, bloc_fonction* table, const dialogues_fonctions& d) {
  if (e.mode != MODE_BLOCS || !d.saisie) return false;
  e.nombre_blocs = compte_blocs(table);
  const int32_t page = page_de(e);
  std::vector<int> concernes;
  for (int i = 0; i < e.nombre_blocs; ++i) {
    const bloc_fonction& b = table[i];
    // page_sous takes in the page shown and those below it; Pulsations and Bode blocks keep their
    // operand 0.
    if (page_sous(b.page(), page) && b.type() != B_PULSATIONS && b.type() != B_BODE) concernes.push_back(i);
  }
  if (concernes.empty()) return false;
  // The entry opens on the first concerned block's current period, limited to 7 characters.
  std::string texte = operande_texte(table[concernes[0]].operande_bloc(0));
  if (!d.saisie(tr_fct("Period Value..."), texte, 7)) return false;
  // The rule of the properties dialog: a period above 0.
  operande essai = table[concernes[0]].operande_bloc(0);
  std::string t = texte;
  if (texte_operande(t, essai) < 0) return false;
  if (!(platform::bits_float(valeur_operande(essai)) > 0.0f)) {
    message_journal(tr_fct("Period Value...").c_str(), tr_fct("The period must be above 0").c_str(), ERREUR);
    return false;
  }
  for (int i : concernes) {
    // Each block gets its own copy of the entered text; the first that fails to parse stops the
    // loop, with true still returned.
    t = texte;
    if (texte_operande(t, table[i].operande_bloc(0)) < 0) break;
  }
  return true;
}

bool commande_saturation(edition_fonctions& e, bloc_fonction* table, const dialogues_fonctions& d) {
  if (e.mode != MODE_BLOCS || !d.saisie) return false;
  e.nombre_blocs = compte_blocs(table);
  std::string texte = "1000000000.0";
  // Up to 15 characters; only the page shown is changed, not the pages below it.
  if (!d.saisie(tr_fct("Stauration Value..."), texte, 15)) return false;
  const int32_t page = page_de(e);
  bool change = false;
  for (int i = 0; i < e.nombre_blocs; ++i) {
    bloc_fonction& b = table[i];
    // Types 200 through 602 take the value in operand 2.
    if (b.page() != page || b.type() <= 199 || b.type() > 602) continue;
    std::string t = texte;
    if (texte_operande(t, b.operande_bloc(2)) < 0) break;
    change = true;
  }
  return change;
}

bool couleur_port(int indice_palette) {
  return indice_palette == D_GRAY || indice_palette == MAGENTA || indice_palette == YELLOW;
}

bool presse_port(edition_fonctions& e, const bloc_fonction* table, int indice_palette, int x, int y) {
  if (!couleur_port(indice_palette)) return false;
  e.nombre_blocs = compte_blocs(table);
  const case_grille c = cellule_sous_point(e.geometrie, x, y, true);
  const int cellule = 4 + c.colonne * 4 + c.rangee;
  const int i = bloc_de_cellule(e, table, cellule);
  if (i < 0) return false;
  // The grey of a free port starts a link; the other two colours start an unlink.
  e.etat_lien = indice_palette == D_GRAY ? SOURIS_PORT_LIBRE : SOURIS_PORT_LIE;
  e.lien_cellule = cellule;
  e.lien_port = port_sous_point(e.geometrie, c, x, y);
  e.lien_index = i;
  // Clearing glisse keeps the press from being tracked as a selection drag.
  e.glisse = false;
  return true;
}

bool relache_port(edition_fonctions& e, bloc_fonction* table, int indice_palette, int x, int y) {
  const int etat = e.etat_lien;
  // The state is cleared first, so every release ends the gesture whatever follows.
  e.etat_lien = SOURIS_SANS_LIEN;
  // The remembered index is checked against the count, which may have shrunk since the press.
  if (etat == SOURIS_SANS_LIEN || e.lien_index < 0 || e.lien_index >= e.nombre_blocs) return false;
  const case_grille c = cellule_sous_point(e.geometrie, x, y, true);
  const int cellule = 4 + c.colonne * 4 + c.rangee;
  const int port = port_sous_point(e.geometrie, c, x, y);
  const int j = bloc_de_cellule(e, table, cellule);
  const int p1 = e.lien_port;
  bloc_fonction& a = table[e.lien_index];
  // A link needs the release on a grey port of a block, running the opposite way from the pressed
  // port, with both ports still free.
  if (indice_palette == D_GRAY && etat == SOURIS_PORT_LIBRE && j >= 0 && (port < 3) != (p1 < 3)) {
    bloc_fonction& b = table[j];
    if (b.lien(port) != bloc_fonction::port_libre || a.lien(p1) != bloc_fonction::port_libre) return false;
    // Both ends are written, each naming the other's cell and port, so either end can free the
    // pair later.
    b.lien(port, static_cast<int16_t>(e.lien_cellule));
    b.port_lie(port, static_cast<uint8_t>(p1));
    a.lien(p1, static_cast<int16_t>(cellule));
    a.port_lie(p1, static_cast<uint8_t>(port));
    return true;
  }
  // An unlink needs the release on the very port pressed; the far end is freed first, using the
  // link before it is cleared.
  if ((indice_palette == MAGENTA || indice_palette == YELLOW) && etat == SOURIS_PORT_LIE && port == p1 &&
      cellule == e.lien_cellule) {
    libere_bout(table, e.nombre_blocs, page_de(e), e.lien_cellule, a.lien(p1), a.port_lie(p1));
    a.lien(p1, bloc_fonction::port_libre);
    return true;
  }
  return false;
}
