#include "editors/fonctions/edition_fonctions.h"

#include "editors/fonctions/presse_papier_blocs.h"
#include "runtime/blocs/liens_blocs.h"
#include "runtime/run/run_en_cours.h"
#include "shell/codec/texte_operande.h"
#include "shell/palette.h"
#include "tests/editors/fonctions/table_essai.h"

namespace {

class EditionFonctions : public TableEssai {
 protected:
  // Dialogs answered by the test: the chooser picks `type_choisi`, the
  // properties dialog and the entry dialog answer `accepte`.
  dialogues_fonctions dialogues() {
    dialogues_fonctions d;
    d.choix = [this](bloc_fonction& b) {
      ++choix_ouverts;
      b.type(type_choisi);
      return type_choisi >= 100;
    };
    d.proprietes = [this](bloc_fonction& b) {
      ++proprietes_ouvertes;
      reselection_vue = e.reselection;
      if (modifie) modifie(b);
      return accepte;
    };
    d.saisie = [this](const std::string& titre, std::string& texte, int longueur) {
      titre_saisie = titre;
      texte_propose = texte;
      longueur_saisie = longueur;
      texte = texte_saisi;
      return accepte;
    };
    d.sauve_projet = [this] {
      ++sauvegardes;
      return true;
    };
    d.bode = [this](int bloc) { bode_sur = bloc; };
    return d;
  }
  // Linked blocks in cells 8 and 13 and an unlinked one in cell 20.
  void trois_blocs() {
    bloc_fonction& a = ajoute(100, 8);
    bloc_fonction& b = ajoute(300, 13);
    ajoute(602, 20);
    lie(a, 3, b, 0);
  }

  int16_t type_choisi = 300;
  bool accepte = true;
  std::function<void(bloc_fonction&)> modifie;
  int choix_ouverts = 0, proprietes_ouvertes = 0, sauvegardes = 0, bode_sur = -1;
  bool reselection_vue = false;
  std::string titre_saisie, texte_propose, texte_saisi;
  int longueur_saisie = 0;
};

}  // namespace

TEST_F(EditionFonctions, APortPressAndReleaseLinksBothEndsAndAPressOnTheLinkRemovesIt) {
  ajoute(100, 4);
  ajoute(300, 8);
  // Output 3 of the block in cell 4 (its circle at (121..129, 79..87)) to input 1
  // of the block in cell 8 (at (171..179, 95..103)).
  ASSERT_TRUE(presse_port(e, table(), D_GRAY, 125, 83));
  EXPECT_EQ(e.etat_lien, SOURIS_PORT_LIBRE);
  EXPECT_TRUE(relache_port(e, table(), D_GRAY, 175, 99));
  EXPECT_EQ(B(0).lien(3), 8);
  EXPECT_EQ(B(0).port_lie(3), 1);
  EXPECT_EQ(B(1).lien(1), 4);
  EXPECT_EQ(B(1).port_lie(1), 3);
  EXPECT_EQ(e.etat_lien, SOURIS_SANS_LIEN);

  // Releasing on another output port, or on a linked port, makes nothing.
  ASSERT_TRUE(presse_port(e, table(), D_GRAY, 125, 99));
  EXPECT_FALSE(relache_port(e, table(), D_GRAY, 225, 83));
  ASSERT_TRUE(presse_port(e, table(), D_GRAY, 125, 99));
  EXPECT_FALSE(relache_port(e, table(), MAGENTA, 175, 99));
  EXPECT_EQ(B(0).lien(4), -1);

  // A press on the linked port released on another place keeps the link; on the same port removes it.
  ASSERT_TRUE(presse_port(e, table(), MAGENTA, 175, 99));
  EXPECT_EQ(e.etat_lien, SOURIS_PORT_LIE);
  EXPECT_FALSE(relache_port(e, table(), MAGENTA, 125, 83));
  EXPECT_EQ(B(1).lien(1), 4);
  ASSERT_TRUE(presse_port(e, table(), YELLOW, 175, 99));
  EXPECT_TRUE(relache_port(e, table(), YELLOW, 175, 99));
  EXPECT_EQ(B(0).lien(3), -1);
  EXPECT_EQ(B(1).lien(1), -1);
  // No block under the press: nothing starts.
  EXPECT_FALSE(presse_port(e, table(), D_GRAY, 375, 283));
  EXPECT_FALSE(presse_port(e, table(), L_GREEN, 125, 83));
}

TEST_F(EditionFonctions, ThreeCopiedBlocksMakeA714ByteBlock) {
  trois_blocs();
  ajoute_sous_page(5);  // its PAGE IN and PAGE OUT are never copied alone
  cadre(0, 6, 0, 3);
  const std::vector<uint8_t> o = copie_blocs(e, table());
  EXPECT_EQ(o.size(), 4u * 238u);
  cadre(1, 4, 0, 3);
  EXPECT_EQ(copie_blocs(e, table()).size(), 714u);
  EXPECT_EQ(e.travail[0].cellule(), 8);
  EXPECT_EQ(e.travail[3].type(), 0) << "the staged list ends after the copy";
  // Without a frame: "Select a cell" and an empty block.
  e.cadre = {};
  EXPECT_TRUE(copie_blocs(e, table()).empty());
  EXPECT_TRUE(journal_a("Select a cell"));
}

TEST_F(EditionFonctions, PastedBlocksShiftWithTheirLink) {
  trois_blocs();
  cadre(1, 2, 0, 1);
  const std::vector<uint8_t> o = copie_blocs(e, table());
  ASSERT_EQ(o.size(), 2u * 238u);
  // Onto a page of their own, with its top-left cell on cell 4.
  ajoute_sous_page(27);
  ASSERT_TRUE(e.niveaux->entre_cellule(27));
  choisit(0, 0);
  ASSERT_TRUE(colle_blocs(e, table(), o));
  const int32_t page = 27;
  const int a = en(4, page), b = en(9, page);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_EQ(B(a).lien(3), 9);
  EXPECT_EQ(B(a).port_lie(3), 0);
  EXPECT_EQ(B(b).lien(0), 4);
  EXPECT_EQ(B(b).port_lie(0), 3);
  EXPECT_EQ(nombre(), 3 + 3 + 2);
}

TEST_F(EditionFonctions, APasteOfOneBlockLinkedOutsideRelinksOnlyAFreePortOfItsOwnPage) {
  trois_blocs();
  cadre(2, 2, 1, 1);  // the lag in cell 13, linked from the source in cell 8
  const std::vector<uint8_t> o = copie_blocs(e, table());
  choisit(4, 3);
  ASSERT_TRUE(colle_blocs(e, table(), o));
  const int copie = en(4 + 4 * 4 + 3);
  ASSERT_GE(copie, 0);
  EXPECT_EQ(B(copie).lien(0), -1) << "the source's output is taken by the original";
  EXPECT_EQ(B(0).lien(3), 13);
}

TEST_F(EditionFonctions, APasteOverTheGridOrOnABlockIsAnIncorrectZone) {
  trois_blocs();
  cadre(1, 2, 0, 1);
  const std::vector<uint8_t> o = copie_blocs(e, table());
  choisit(5, 0);
  EXPECT_FALSE(colle_blocs(e, table(), o)) << "two columns wide from column 5";
  EXPECT_TRUE(journal_a("Incorrect Zone"));
  journal.clear();
  choisit(3, 2);  // columns 3..4, rows 2..3: free
  EXPECT_TRUE(colle_blocs(e, table(), o));
  journal.clear();
  choisit(4, 0);
  EXPECT_FALSE(colle_blocs(e, table(), o)) << "the Out_Base stands in cell 20";
  EXPECT_TRUE(journal_a("Incorrect Zone"));
  EXPECT_EQ(nombre(), 5);
  // Without a single cell selected.
  e.selection = {0, 1, 0, 0};
  EXPECT_FALSE(colle_blocs(e, table(), o));
  EXPECT_TRUE(journal_a("Select a cell"));
}

TEST_F(EditionFonctions, AMoveOntoOccupiedCellsGoesBackAndRemakesItsOutsideLinks) {
  trois_blocs();
  bloc_fonction& sortie = B(2);
  lie(B(1), 3, sortie, 0);  // the lag feeds the Out_Base of cell 20
  cadre(1, 2, 0, 1);
  std::vector<uint8_t> o;
  ASSERT_TRUE(coupe_blocs(e, table(), o));
  EXPECT_EQ(nombre(), 1);
  EXPECT_EQ(B(0).lien(0), -1) << "the cut frees the far end";
  choisit(4, 0);  // onto the Out_Base
  EXPECT_TRUE(termine_deplacement(e, table()));
  EXPECT_TRUE(journal_a("Incorrect Zone"));
  EXPECT_EQ(nombre(), 3);
  const int source = en(8), lag = en(13), out = en(20);
  ASSERT_GE(source, 0);
  ASSERT_GE(lag, 0);
  EXPECT_EQ(B(source).lien(3), 13);
  EXPECT_EQ(B(lag).lien(3), 20);
  EXPECT_EQ(B(out).lien(0), 13) << "the link to the block outside is made again";
  EXPECT_EQ(B(out).port_lie(0), 3);

  // A free place: the group lands there, its links with it.
  cadre(1, 2, 0, 1);
  ASSERT_TRUE(coupe_blocs(e, table(), o));
  choisit(0, 2);
  EXPECT_TRUE(termine_deplacement(e, table()));
  EXPECT_GE(en(6), 0);
  EXPECT_GE(en(11), 0);
  EXPECT_EQ(B(en(6)).lien(3), 11);
  EXPECT_EQ(B(en(11)).lien(3), 20);
  EXPECT_EQ(B(en(20)).lien(0), 11);
}

// A gesture left without its release (the page closing, a save): a move's blocks
// go back into their own entries while the table is as the cut left it, onto
// their own cells otherwise, with their links; a port press is forgotten.
TEST_F(EditionFonctions, AGestureLeftPutsAMovesBlocksBackAndForgetsAPortPress) {
  trois_blocs();
  const std::vector<bloc_fonction> avant(table(), table() + blocs_max);
  for (const bool changee : {false, true}) {
    SCOPED_TRACE(changee ? "a block added since the cut" : "the table as the cut left it");
    std::copy(avant.begin(), avant.end(), table());
    cadre(1, 2, 0, 1);
    std::vector<uint8_t> o;
    ASSERT_TRUE(coupe_blocs(e, table(), o));
    e.deplacement = e.glisse = true;
    if (changee) ajoute(200, 4);
    choisit(3, 3);  // under the pointer, not where the blocks were
    EXPECT_TRUE(abandonne_geste(e, table()));
    EXPECT_FALSE(e.deplacement);
    EXPECT_FALSE(e.glisse);
    const int source = en(8), lag = en(13);
    ASSERT_GE(source, 0);
    ASSERT_GE(lag, 0);
    EXPECT_EQ(B(source).lien(3), 13);
    EXPECT_EQ(B(lag).lien(0), 8);
    EXPECT_EQ(nombre(), changee ? 4 : 3);
    if (!changee)
      for (int i = 0; i < blocs_max; ++i)
        EXPECT_EQ(std::memcmp(B(i).octets, avant[static_cast<size_t>(i)].octets, bloc_fonction::taille), 0) << i;
  }
  e.etat_lien = SOURIS_PORT_LIBRE;
  e.lien_index = 0;
  EXPECT_FALSE(abandonne_geste(e, table())) << "a port press changes no block";
  EXPECT_EQ(e.etat_lien, SOURIS_SANS_LIEN);
}

TEST_F(EditionFonctions, CuttingASubPageTakesItsConnectorsUnlessItsPageHoldsBlocks) {
  ajoute_sous_page(5);
  ajoute(200, 8);
  cadre(0, 0, 1, 1);
  std::vector<uint8_t> o;
  ASSERT_TRUE(coupe_blocs(e, table(), o));
  EXPECT_EQ(nombre(), 1);
  EXPECT_EQ(B(0).cellule(), 8);

  ajoute_sous_page(5);
  ajoute(300, 10, 5);
  cadre(0, 1, 0, 3);
  EXPECT_FALSE(coupe_blocs(e, table(), o));
  EXPECT_TRUE(journal_a("Sub-page is not empty..."));
  EXPECT_EQ(nombre(), 5) << "nothing is removed";
  EXPECT_FALSE(e.selection_active);
}

TEST_F(EditionFonctions, CreateThroughTheChooserAndTheProperties) {
  choisit(2, 1);
  type_choisi = 300;
  ASSERT_TRUE(cree_renseigne_bloc(e, table(), dialogues()));
  EXPECT_EQ(nombre(), 1);
  EXPECT_EQ(B(0).type(), 300);
  EXPECT_EQ(B(0).cellule(), 13);
  EXPECT_EQ(B(0).libelle(), "Order_1");
  EXPECT_EQ(B(0).operande_bloc(0).type(), K_VIDE);
  EXPECT_TRUE(reselection_vue);
  EXPECT_FALSE(e.reselection);

  // On the occupied cell the properties only, and Cancel keeps the block.
  accepte = false;
  modifie = [](bloc_fonction& b) { b.libelle("changed"); };
  EXPECT_FALSE(cree_renseigne_bloc(e, table(), dialogues()));
  EXPECT_EQ(choix_ouverts, 1);
  EXPECT_EQ(B(0).libelle(), "Order_1");
  accepte = true;
  EXPECT_TRUE(cree_renseigne_bloc(e, table(), dialogues()));
  EXPECT_EQ(B(0).libelle(), "changed");

  // A cancelled chooser creates nothing; a Sub Page brings its sub-page.
  modifie = nullptr;
  choisit(0, 0);
  type_choisi = 0;
  EXPECT_FALSE(cree_renseigne_bloc(e, table(), dialogues()));
  type_choisi = 500;
  EXPECT_TRUE(cree_renseigne_bloc(e, table(), dialogues()));
  EXPECT_EQ(nombre(), 4);
  EXPECT_EQ(B(2).type(), bloc_fonction::type_page_in);
  EXPECT_EQ(B(2).page(), 4);

  // Several cells, or the margin: "Select a cell".
  e.selection = {0, 1, 0, 0};
  EXPECT_FALSE(cree_renseigne_bloc(e, table(), dialogues()));
  choisit(6, 0);
  EXPECT_FALSE(cree_renseigne_bloc(e, table(), dialogues()));
  EXPECT_TRUE(journal_a("Select a cell"));
}

// Mend: the limit counts what is added, once, before anything is added.
TEST_F(EditionFonctions, SixteenEntriesAtMostCountingWhatIsAdded) {
  for (int i = 0; i < 14; ++i) ajoute(200, 4 + i);
  choisit(5, 3);
  type_choisi = 500;
  EXPECT_FALSE(cree_renseigne_bloc(e, table(), dialogues())) << "a Sub Page takes three entries";
  EXPECT_TRUE(journal_a("Too many functions..."));
  EXPECT_EQ(proprietes_ouvertes, 0);
  EXPECT_EQ(nombre(), 14);

  // A paste of three blocks onto 14: refused whole.
  cadre(0, 0, 0, 2);
  const std::vector<uint8_t> o = copie_blocs(e, table());
  ASSERT_EQ(o.size(), 3u * 238u);
  choisit(5, 0);
  journal.clear();
  EXPECT_FALSE(colle_blocs(e, table(), o));
  EXPECT_TRUE(journal_a("Too many functions..."));
  EXPECT_EQ(nombre(), 14);

  type_choisi = 300;
  EXPECT_TRUE(cree_renseigne_bloc(e, table(), dialogues()));
  EXPECT_TRUE(cree_renseigne_bloc(e, table(), dialogues())) << "the same cell: its properties";
  choisit(5, 1);
  EXPECT_TRUE(cree_renseigne_bloc(e, table(), dialogues()));
  EXPECT_EQ(nombre(), 16);
  choisit(5, 2);
  journal.clear();
  EXPECT_FALSE(cree_renseigne_bloc(e, table(), dialogues()));
  EXPECT_TRUE(journal_a("Too many functions..."));
  EXPECT_EQ(choix_ouverts, 3) << "a full table does not open the chooser";
}

TEST_F(EditionFonctions, ZoomInAndOutMoveThroughTheLevels) {
  ajoute_sous_page(9);
  choisit(1, 1);
  ASSERT_TRUE(zoom_avant(e, table(), dialogues()));
  EXPECT_EQ(e.niveaux->page(), 9);
  EXPECT_FALSE(e.selection.existe());
  ajoute_sous_page(27, 9);
  choisit(5, 3);
  ASSERT_TRUE(zoom_avant(e, table(), dialogues()));
  ajoute_sous_page(4, 315);
  choisit(0, 0);
  ASSERT_TRUE(zoom_avant(e, table(), dialogues()));
  EXPECT_EQ(e.niveaux->page(), 10084);
  EXPECT_EQ(e.niveaux->lit().profondeur, 3);
  // On the third level a Sub Page block opens its properties instead.
  ajoute(bloc_fonction::type_sous_page, 5, 10084);
  choisit(0, 1);
  EXPECT_TRUE(zoom_avant(e, table(), dialogues()));
  EXPECT_EQ(proprietes_ouvertes, 1);
  EXPECT_EQ(e.niveaux->page(), 10084);

  ASSERT_TRUE(zoom_arriere(e));
  EXPECT_EQ(e.niveaux->page(), 315);
  EXPECT_TRUE(e.reselection);
  EXPECT_EQ(e.dernier_point[0], 60) << "the cell of the Sub Page block left (4) is selected again";
  EXPECT_EQ(e.dernier_point[1], 60);
  ASSERT_TRUE(zoom_arriere(e));
  ASSERT_TRUE(zoom_arriere(e));
  EXPECT_EQ(e.niveaux->page(), 0);
  EXPECT_EQ(e.dernier_point[0], 1 * 100 + 50 + 10);
  EXPECT_EQ(e.dernier_point[1], 1 * 100 + 50 + 10);
  EXPECT_FALSE(zoom_arriere(e));
  // An empty selection names no block.
  e.selection = {};
  EXPECT_FALSE(zoom_avant(e, table(), dialogues()));
  EXPECT_TRUE(journal_a("Select a cell"));
}

TEST_F(EditionFonctions, ZoomInOnABodeBlockRunsTheToolWithLinksResolved) {
  ajoute(107, 4);
  bloc_fonction& bode = ajoute(604, 8);
  lie(B(0), 3, bode, 0);
  int lien_vu = 99;
  dialogues_fonctions d = dialogues();
  d.bode = [&](int i) {
    bode_sur = i;
    lien_vu = B(i).lien(0);
  };
  choisit(1, 0);
  EXPECT_TRUE(zoom_avant(e, table(), d));
  EXPECT_EQ(sauvegardes, 1);
  EXPECT_EQ(bode_sur, 1);
  EXPECT_EQ(lien_vu, 0) << "the tool sees block indexes";
  EXPECT_EQ(B(1).lien(0), 4) << "cells again afterwards";
}

TEST_F(EditionFonctions, TimePeriodOfAPageAndThePagesBelowIt) {
  ajoute(300, 4);
  ajoute_sous_page(5);
  ajoute(200, 8, 5);
  ajoute(107, 12, 5);
  ajoute_sous_page(16, 5);
  ajoute(201, 4, id_sous_page(5, 16));
  constante(B(3), 0, 0.2f);
  ASSERT_TRUE(e.niveaux->entre_cellule(5));
  texte_saisi = "0.5";
  ASSERT_TRUE(commande_periode(e, table(), dialogues()));
  EXPECT_EQ(titre_saisie, "Period Value...");
  EXPECT_EQ(longueur_saisie, 7);
  EXPECT_EQ(texte_propose, "") << "the first concerned block is PAGE IN of page 5";
  for (int i = 0; i < nombre(); ++i) {
    const bloc_fonction& b = B(i);
    const bool concerne = page_sous(b.page(), 5) && b.type() != 107;
    if (concerne) EXPECT_FLOAT_EQ(reel(b.operande_bloc(0)), 0.5f) << i;
    else EXPECT_NE(b.operande_bloc(0).type(), K_CONST_REEL) << i;
  }
  EXPECT_EQ(B(0).operande_bloc(0).type(), K_VIDE) << "the parent page keeps its periods";

  // Mend: a period not above 0 is refused and changes nothing.
  for (const char* t : {"0", "-1.5", ""}) {
    texte_saisi = t;
    EXPECT_FALSE(commande_periode(e, table(), dialogues())) << t;
  }
  accepte = false;
  texte_saisi = "2.0";
  EXPECT_FALSE(commande_periode(e, table(), dialogues()));
  EXPECT_FLOAT_EQ(reel(B(3).operande_bloc(0)), 0.5f);
}

TEST_F(EditionFonctions, SaturationOfThePageShown) {
  ajoute(107, 4);
  ajoute(300, 5);
  ajoute(602, 6);
  ajoute(603, 7);
  ajoute(300, 4, 3);
  texte_saisi = "5.0";
  ASSERT_TRUE(commande_saturation(e, table(), dialogues()));
  EXPECT_EQ(titre_saisie, "Stauration Value...");
  EXPECT_EQ(texte_propose, "1000000000.0");
  EXPECT_EQ(longueur_saisie, 15);
  EXPECT_EQ(B(0).operande_bloc(2).type(), K_VIDE);
  EXPECT_FLOAT_EQ(reel(B(1).operande_bloc(2)), 5.0f);
  EXPECT_FLOAT_EQ(reel(B(2).operande_bloc(2)), 5.0f);
  EXPECT_EQ(B(3).operande_bloc(2).type(), K_VIDE);
  EXPECT_EQ(B(4).operande_bloc(2).type(), K_VIDE) << "another page";
}

TEST_F(EditionFonctions, NothingIsEditedOutsideTheBlockPageMode) {
  ajoute(300, 4);
  e.mode = MODE_BODE_DIAGRAMME;
  choisit(0, 0);
  cadre(0, 0, 0, 0);
  std::vector<uint8_t> o;
  EXPECT_FALSE(cree_renseigne_bloc(e, table(), dialogues()));
  EXPECT_FALSE(coupe_blocs(e, table(), o));
  EXPECT_FALSE(zoom_avant(e, table(), dialogues()));
  EXPECT_FALSE(commande_saturation(e, table(), dialogues()));
  EXPECT_EQ(nombre(), 1);
}

// Mend: a clipboard block is checked whole and refused whole.
TEST_F(EditionFonctions, AForeignClipboardBlockIsRefusedWhole) {
  trois_blocs();
  cadre(1, 2, 0, 1);
  const std::vector<uint8_t> bon = copie_blocs(e, table());
  struct cas {
    const char* quoi;
    std::function<void(std::vector<uint8_t>&)> abime;
  } cas_[] = {
      {"a short record", [](std::vector<uint8_t>& o) { o.pop_back(); }},
      {"17 records", [](std::vector<uint8_t>& o) { o.resize(17 * 238); }},
      {"a type outside the catalogue", [](std::vector<uint8_t>& o) { platform::put_i16(&o[238 + 20], 699); }},
      {"a type 0", [](std::vector<uint8_t>& o) { platform::put_i16(&o[238 + 20], 0); }},
      {"a cell past 28", [](std::vector<uint8_t>& o) { o[24] = 29; }},
      {"a link to cell 40", [](std::vector<uint8_t>& o) { platform::put_i16(&o[88 + 2 * 3], 40); }},
      {"a far port 6", [](std::vector<uint8_t>& o) { o[100 + 3] = 6; }},
  };
  for (const cas& c : cas_) {
    std::vector<uint8_t> o = bon;
    c.abime(o);
    std::string raison;
    EXPECT_FALSE(lit_blocs(o, raison)) << c.quoi;
    EXPECT_FALSE(raison.empty()) << c.quoi;
    choisit(0, 3);
    journal.clear();
    EXPECT_FALSE(colle_blocs(e, table(), o)) << c.quoi;
    EXPECT_TRUE(journal_a("Function blocks refused")) << c.quoi;
    EXPECT_EQ(nombre(), 3) << c.quoi;
  }
  std::string raison;
  EXPECT_TRUE(lit_blocs(bon, raison));
}

// Mend: a move cuts first; whatever refuses the landing, the blocks go back
// where they were, in their entries, with their links at both ends.
TEST_F(EditionFonctions, ARefusedMovePutsTheBlocksBackWithTheirLinks) {
  // A third-level page (cells 5, 6, 7 down from the main page) whose Sub Page
  // block came from a damaged file: it can never land anywhere.
  constexpr int32_t troisieme = (5 * 32 + 6) * 32 + 7;
  e.niveaux->ecrit(niveau_fonctions{troisieme, 3, {5, 6, 7}});
  bloc_fonction& integrateur = ajoute(200, 8, troisieme);
  ajoute(bloc_fonction::type_sous_page, 9, troisieme);
  bloc_fonction& sortie = ajoute(602, 20, troisieme);
  lie(integrateur, 3, sortie, 0);
  const std::vector<bloc_fonction> avant(table(), table() + blocs_max);

  cadre(1, 1, 0, 1);
  std::vector<uint8_t> o;
  ASSERT_TRUE(coupe_blocs(e, table(), o));
  ASSERT_EQ(nombre(), 1);
  choisit(3, 2);  // a free place
  termine_deplacement(e, table());
  EXPECT_TRUE(journal_a("Too many sub-page levels..."));
  ASSERT_EQ(nombre(), 3) << "the blocks are back";
  for (int i = 0; i < blocs_max; ++i)
    EXPECT_EQ(std::memcmp(B(i).octets, avant[static_cast<size_t>(i)].octets, bloc_fonction::taille), 0) << "entry " << i;
}

TEST_F(EditionFonctions, AMoveThatWouldPassSixteenEntriesPutsTheBlocksBack) {
  // A Sub Page block whose connectors are missing: its landing needs two entries more.
  for (int i = 0; i < 15; ++i) ajoute(200, 4 + i);
  ajoute(bloc_fonction::type_sous_page, 27);
  const std::vector<bloc_fonction> plein(table(), table() + blocs_max);
  cadre(5, 5, 3, 3);
  std::vector<uint8_t> o;
  ASSERT_TRUE(coupe_blocs(e, table(), o));
  choisit(5, 3);
  journal.clear();
  termine_deplacement(e, table());
  EXPECT_TRUE(journal_a("Too many functions..."));
  ASSERT_EQ(nombre(), 16);
  for (int i = 0; i < blocs_max; ++i)
    EXPECT_EQ(std::memcmp(B(i).octets, plein[static_cast<size_t>(i)].octets, bloc_fonction::taille), 0) << "entry " << i;
}

// The page's PAGE OUT goes with a frame that reaches its column; a paste puts
// the other blocks down and leaves the connectors to the page they land on.
TEST_F(EditionFonctions, AFrameReachingColumnSixCopiesThePageOut) {
  ajoute_sous_page(9);
  e.niveaux->entre_cellule(9);
  bloc_fonction& dernier = ajoute(300, 24, 9);  // column 5, row 0
  const int sortie = en(bloc_fonction::cellule_page_out, 9);
  ASSERT_GE(sortie, 0);
  lie(dernier, 3, B(sortie), 0);

  cadre(4, 6, 0, 3);
  std::vector<uint8_t> o = copie_blocs(e, table());
  ASSERT_EQ(o.size(), 2u * 238u);
  EXPECT_EQ(e.travail[0].type(), bloc_fonction::type_page_out) << "in table order";
  EXPECT_EQ(e.travail[1].type(), 300);
  cadre(4, 5, 0, 3);
  EXPECT_EQ(copie_blocs(e, table()).size(), 238u) << "short of column 6: the block alone";

  choisit(0, 0);
  ASSERT_TRUE(colle_blocs(e, table(), o));
  EXPECT_EQ(nombre(), 5) << "the block, not a second PAGE OUT";
  const int colle = en(4, 9);
  ASSERT_GE(colle, 0);
  EXPECT_EQ(B(colle).lien(3), bloc_fonction::port_libre) << "the page's PAGE OUT is linked already";
  EXPECT_EQ(B(en(bloc_fonction::cellule_page_out, 9)).lien(0), 24);
}

// While running the links hold block indexes: Copy gives them back as cells and
// leaves the table as the run has it.
TEST_F(EditionFonctions, CopyWhileRunningGivesTheLinksAsCells) {
  trois_blocs();
  liens_resout(table(), nombre());
  run().liens_indices = true;
  const std::vector<bloc_fonction> avant(table(), table() + blocs_max);
  cadre(1, 2, 0, 1);
  const std::vector<uint8_t> o = copie_blocs(e, table());
  run().liens_indices = false;
  ASSERT_EQ(o.size(), 2u * 238u);
  EXPECT_EQ(platform::get_i16(&o[88 + 2 * 3]), 13) << "the source's output to cell 13";
  EXPECT_EQ(platform::get_i16(&o[238 + 88]), 8) << "the lag's input from cell 8";
  for (int i = 0; i < blocs_max; ++i)
    EXPECT_EQ(std::memcmp(B(i).octets, avant[static_cast<size_t>(i)].octets, bloc_fonction::taille), 0);
}
