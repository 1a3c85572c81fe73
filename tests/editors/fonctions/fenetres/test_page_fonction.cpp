#include "editors/fonctions/fenetres/page_fonction.h"

#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

#include "editors/fonctions/catalogue_blocs.h"
#include "editors/fonctions/fenetres/enregistre_page_fonction.h"
#include "editors/fonctions/geometrie_fonctions.h"
#include "editors/fonctions/textes_fonctions.h"
#include "platform/bytes.h"
#include "runtime/blocs/liens_blocs.h"
#include "shell/fenetres/traductions.h"
#include "shell/rapport/reference_croisee.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "runtime/fenetres/presse_papier_fonctions.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/codec/texte_operande.h"
#include "tests/editors/fonctions/fenetres/fonction_essai.h"

namespace {

constexpr uint32_t noir = 0x000000, blanc = 0xFFFFFF, gris_clair = 0xC0C0C0, gris_fonce = 0x808080,
                   vert_clair = 0x00FF00, magenta = 0xFF00FF, jaune = 0x00FFFF;

class PageFonction : public FonctionEssai {
 protected:
  // A source in cell 8 linked to a lag in cell 13 on the open page, framed by a
  // band around cells (1, 0) and (2, 1).
  void deux_blocs_encadres() {
    ajoute(100, 8);
    ajoute(300, 13);
    lie(B(0), 3, B(1), 0);
    ouvre();
    glisse(145, 45, 355, 255);
    ASSERT_TRUE(page->edition().selection_active);
  }
};

}  // namespace

TEST_F(PageFonction, TheGridAndABlockAtItsPlace) {
  ajoute(100, 4, 0, "Src");
  bloc_fonction& lag = ajoute(300, 8, 0, "Lag");
  lie(B(0), 3, lag, 0);
  B(1).operande_bloc(6).type(K_CONST_BIN);  // a validation operand: the mark "V"
  ouvre();
  ASSERT_TRUE(page->installee());
  const geometrie_fonctions& g = page->rendu().geometrie;
  ASSERT_EQ(g.largeur_cellule, 100);
  ASSERT_EQ(g.hauteur_cellule, 100);
  // The grid lines every 100 pixels from (50, 50); a block fills the middle of its cell.
  EXPECT_EQ(pixel(50, 60), gris_clair);
  EXPECT_EQ(pixel(150, 260), gris_clair);
  EXPECT_EQ(pixel(60, 60), blanc);
  EXPECT_EQ(pixel(75, 100), noir) << "the outline of the block in cell 4, from (75, 75) to (125, 125)";
  EXPECT_EQ(pixel(124, 91), noir);
  EXPECT_EQ(pixel(77, 123), vert_clair) << "a source fills L_GREEN";
  EXPECT_EQ(pixel(74, 100), blanc);
  // Input port 0 of the source has no port; its output 3 is at (121..129, 79..87).
  EXPECT_EQ(pixel(125, 83), magenta) << "linked";
  EXPECT_EQ(pixel(125, 99), gris_fonce) << "free";
  EXPECT_EQ(pixel(71, 83), blanc) << "no input on a source";
  // The lag: blue with a white outline, input port 0 linked, inputs 1 and 2 free.
  EXPECT_EQ(pixel(175, 83), magenta);
  EXPECT_EQ(pixel(175, 99), gris_fonce);
  EXPECT_EQ(pixel(177, 123), 0xFF0000u) << "Systems fill BLUE";
  EXPECT_EQ(pixel(175, 110), blanc) << "and are outlined WHITE";
  // The link: one straight segment of the source's colour from (129, 83) to (171, 83).
  EXPECT_EQ(pixel(150, 83), vert_clair);
  EXPECT_EQ(pixel(150, 84), vert_clair) << "two pixels wide";
  EXPECT_EQ(pixel(140, 90), blanc);
}

TEST_F(PageFonction, LinkingAndUnlinkingWithTheMouse) {
  ajoute(100, 4);
  ajoute(300, 8);
  ouvre();
  // Output 3 of the block in cell 4 to input 1 of the block in cell 8.
  glisse(125, 83, 175, 99);
  EXPECT_EQ(B(0).lien(3), 8);
  EXPECT_EQ(B(0).port_lie(3), 1);
  EXPECT_EQ(B(1).lien(1), 4);
  EXPECT_EQ(B(1).port_lie(1), 3);
  EXPECT_EQ(pixel(175, 99), magenta) << "the page is drawn again";
  EXPECT_EQ(pixel(125, 83), magenta);

  // From an output to another output: nothing.
  glisse(125, 99, 225, 83);
  EXPECT_EQ(B(0).lien(4), -1);

  // Hovering over a linked port lights both ends of its link.
  souris(QEvent::MouseMove, 300, 300, Qt::NoButton);
  souris(QEvent::MouseMove, 175, 99, Qt::NoButton);
  EXPECT_EQ(pixel(175, 99), jaune);
  EXPECT_EQ(pixel(125, 83), jaune);

  // A press on the linked port released on it: the link goes at both ends.
  glisse(175, 99, 176, 100);
  EXPECT_EQ(B(0).lien(3), -1);
  EXPECT_EQ(B(1).lien(1), -1);
  EXPECT_EQ(pixel(175, 99), gris_fonce);
  EXPECT_EQ(pixel(140, 83), blanc);
}

TEST_F(PageFonction, ABandFrameMovesItsBlocksAndTheKeysCopyAndPaste) {
  deux_blocs_encadres();
  EXPECT_EQ(page->edition().cadre.premiere_colonne, 1);
  EXPECT_EQ(page->edition().cadre.derniere_rangee, 1);
  EXPECT_EQ(pixel(150, 60), noir) << "the frame's grid in black";

  // Ctrl+C, a click on cell (3, 2) and Ctrl+V: a copy lands there, the link with it.
  touche(Qt::Key_C, Qt::ControlModifier);
  ASSERT_TRUE(octets_presse_papier_fonctions());
  EXPECT_EQ(octets_presse_papier_fonctions()->size(), 2u * 238u);
  clic(380, 280);
  touche(Qt::Key_V, Qt::ControlModifier);
  const int a = en(4 + 3 * 4 + 2), b = en(4 + 4 * 4 + 3);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_EQ(B(a).lien(3), 23);

  // Dragging the frame (pressed inside it) moves its blocks by the cells crossed.
  glisse(145, 45, 355, 255);
  glisse(160, 60, 160, 160);
  EXPECT_EQ(en(8), -1);
  EXPECT_EQ(en(13), -1);
  const int s = en(9), l = en(14);
  ASSERT_GE(s, 0);
  ASSERT_GE(l, 0);
  EXPECT_EQ(B(s).lien(3), 14);
  EXPECT_EQ(B(l).lien(0), 9);
  EXPECT_EQ(pixel(275, 283), magenta) << "drawn at its new place";
  EXPECT_FALSE(page->edition().selection_active);

  // Dropped where it does not fit, the group goes back where it was.
  glisse(145, 145, 355, 355);
  glisse(160, 160, 660, 160);
  EXPECT_GE(en(9), 0);
  EXPECT_GE(en(14), 0);
  EXPECT_TRUE(journal_a("Incorrect Zone"));

  // Delete cuts the frame.
  glisse(145, 145, 355, 355);
  touche(Qt::Key_Delete);
  EXPECT_EQ(nombre(), 2);
}

// Mend: a move dragged with the mouse and refused where it lands leaves the
// blocks where they were, with their links (a third-level page whose Sub Page
// block came from a damaged file: it has no level left to land with).
TEST_F(PageFonction, ARefusedMoveLeavesTheBlocksWhereTheyWere) {
  constexpr int32_t troisieme = (5 * 32 + 6) * 32 + 7;
  bloc_fonction& integrateur = ajoute(200, 8, troisieme);
  ajoute(bloc_fonction::type_sous_page, 9, troisieme);
  bloc_fonction& sortie = ajoute(602, 20, troisieme);
  lie(integrateur, 3, sortie, 0);
  const std::vector<uint8_t> avant(reinterpret_cast<uint8_t*>(table()),
                                   reinterpret_cast<uint8_t*>(table()) + taille_blocs_fonction);
  ouvre();
  page->edition().niveaux->ecrit(niveau_fonctions{troisieme, 3, {5, 6, 7}});
  page->Paint();
  glisse(145, 45, 255, 255);
  ASSERT_TRUE(page->edition().selection_active);
  glisse(160, 60, 360, 60);
  EXPECT_TRUE(journal_a("Too many sub-page levels..."));
  EXPECT_TRUE(std::equal(avant.begin(), avant.end(), reinterpret_cast<uint8_t*>(table())));
  EXPECT_EQ(pixel(177, 223), 0x0080FFu) << "the Sub Page block drawn again in its cell";
}

TEST_F(PageFonction, CreateInformThroughTheChooserAndZoomIntoASubPage) {
  std::vector<int16_t> types{500, 300};
  liaisons_page_fonction().fonction_choix = [&](QWidget*, bloc_fonction& b) {
    b.type(types.front());
    types.erase(types.begin());
    return true;
  };
  int proprietes = 0;
  liaisons_page_fonction().renseigne_fct = [&](QWidget*, bloc_fonction& b) {
    ++proprietes;
    std::string t = "0.2";
    texte_operande(t, b.operande_bloc(0));
    return true;
  };
  ouvre();
  // A double click on an empty cell creates there.
  souris(QEvent::MouseButtonPress, 160, 160);
  souris(QEvent::MouseButtonRelease, 160, 160);
  souris(QEvent::MouseButtonDblClick, 160, 160);
  souris(QEvent::MouseButtonRelease, 160, 160);
  ASSERT_EQ(nombre(), 3);
  EXPECT_EQ(B(0).type(), 500);
  EXPECT_EQ(B(0).cellule(), 9);
  EXPECT_EQ(B(0).libelle(), "Sub Page");
  EXPECT_EQ(B(1).page(), 9);
  EXPECT_EQ(proprietes, 1);
  EXPECT_EQ(pixel(177, 223), 0x0080FFu) << "Organization fills ORANGE";

  // Enter on the selected block goes down into it: PAGE IN and PAGE OUT in the margins.
  clic(160, 160);
  touche(Qt::Key_Return);
  EXPECT_EQ(page->edition().niveaux->page(), 9);
  EXPECT_EQ(lit_gadget(gadget_etat).texte, "Main Fct ->Sub Page");
  EXPECT_EQ(pixel(25, 83), gris_fonce) << "PAGE IN, its output ports at the right edge";
  EXPECT_EQ(pixel(21, 83), noir);
  EXPECT_EQ(pixel(675, 99), gris_fonce) << "PAGE OUT, its input ports at the left edge";
  // F2 on a cell of the sub-page creates there, on page 9.
  clic(60, 60);
  touche(Qt::Key_F2);
  ASSERT_EQ(nombre(), 4);
  EXPECT_EQ(B(3).page(), 9);
  EXPECT_EQ(B(3).cellule(), 4);
  // Esc goes back up; the cell of the Sub Page block is selected again.
  touche(Qt::Key_Escape);
  EXPECT_EQ(page->edition().niveaux->page(), 0);
  EXPECT_EQ(pixel(150, 160), noir) << "the cell (1, 1) selected";
  EXPECT_EQ(lit_gadget(gadget_etat).texte, "Main Fct ");
}

TEST_F(PageFonction, TheRightButtonMenuAndTheTimePeriodEntry) {
  ajoute(300, 4);
  std::vector<int> vus;
  liaisons_page_fonction().menu_contextuel = [&](const std::vector<std::pair<int, QString>>& articles) {
    for (const auto& a : articles) vus.push_back(a.first);
    return static_cast<int>(CM_FCT_POP_CREER);
  };
  int proprietes = 0;
  liaisons_page_fonction().renseigne_fct = [&](QWidget*, bloc_fonction&) { return ++proprietes > 0; };
  liaisons_page_fonction().saisie_texte = [](QWidget*, const QString& titre, std::string& texte, int longueur) {
    EXPECT_EQ(titre, "Period Value...");
    EXPECT_EQ(longueur, 7);
    texte = "0.5";
    return true;
  };
  ouvre();
  souris(QEvent::MouseButtonPress, 60, 60, Qt::RightButton);
  EXPECT_EQ(vus, (std::vector<int>{20000, 20001, 20002, 0, 20004, 20005, 0, 20003}));
  EXPECT_EQ(proprietes, 1) << "Create/Inform of the pop-up opens the block's properties";
  page->menu()->command(CM_FCT_PERIODE);
  EXPECT_EQ(B(0).operande_bloc(0).type(), K_CONST_REEL);
  // A Copy without any selection says so.
  page->edition().cadre = {};
  page->menu()->command(CM_FCT_COPIER);
  EXPECT_TRUE(journal_a("Select a cell"));
}

TEST_F(PageFonction, MenusAndTextsOfBothBuilds) {
  ouvre();
  ASSERT_TRUE(page->menu());
  EXPECT_EQ(page->menu()->resource(), "MENU_F1");
  ASSERT_EQ(page->menu()->top().size(), 5u);
  EXPECT_EQ(page->menu()->top()[2]->text(), "&Blocks");
  EXPECT_EQ(page->menu()->action(CM_FCT_COUPER)->text(), "C&ut[Ctrl][X]/[Del]");
  delete page;
  page = nullptr;

  // The French program: its menus, its journal lines and its block names.
  struct francais {
    francais() {
      EXPECT_TRUE(installe_traductions(":/i18n/"));
      enregistre_page_fonction();
      choisit_langue_blocs(langue_blocs::francais);
    }
    ~francais() {
      retire_traductions();
      installe_traducteur_fonctions(nullptr);
      choisit_langue_blocs(langue_blocs::anglais);
      efface_enregistrements_vues();
    }
  } fr;
  liaisons_page_fonction().fonction_choix = [](QWidget*, bloc_fonction& b) {
    b.type(300);
    return true;
  };
  ouvre();
  EXPECT_EQ(page->menu()->top()[2]->text(), "&Blocs");
  EXPECT_EQ(page->menu()->action(CM_FCT_COUPER)->text(), "Co&uper[Ctrl][X]/[Suppr]");
  EXPECT_EQ(page->menu()->action(CM_FCT_CREER)->text(), QString::fromUtf8("&Créer/Renseigner"));
  page->menu()->command(CM_FCT_CREER);
  EXPECT_TRUE(journal_a("Sélectionner une cellule"));
  clic(60, 60);
  page->menu()->command(CM_FCT_CREER);
  ASSERT_EQ(nombre(), 1);
  EXPECT_EQ(B(0).libelle(), "Ordre_1");
  EXPECT_EQ(lit_gadget(gadget_etat).texte, "Fct Principale ");
}

TEST_F(PageFonction, TheArrowKeysMoveTheSelectedCell) {
  ouvre();
  clic(160, 160);
  EXPECT_EQ(page->edition().selection.premiere_colonne, 1);
  touche(Qt::Key_Right);
  touche(Qt::Key_Down);
  EXPECT_TRUE(page->edition().selection.unique());
  EXPECT_EQ(page->edition().selection.premiere_colonne, 2);
  EXPECT_EQ(page->edition().selection.premiere_rangee, 2);
  EXPECT_EQ(pixel(250, 260), noir) << "its grid in black";
  EXPECT_EQ(pixel(150, 160), gris_clair) << "the previous cell's grid grey again";
}

TEST_F(PageFonction, TheBodeModesKeepTheDiagramAndTheWindow) {
  ajoute(300, 4);
  ouvre();
  // The sweep running: no close, no editing.
  page->edition().mode = MODE_BODE_BALAYAGE;
  EXPECT_FALSE(page->CanClose());
  clic(60, 60);
  EXPECT_FALSE(page->edition().selection.existe());
  touche(Qt::Key_Delete);
  EXPECT_EQ(nombre(), 1);
  // The diagram shown: the window shows it; Close goes back to the blocks.
  page->edition().mode = MODE_BODE_DIAGRAMME;
  page->diagramme = QImage(640, 350, QImage::Format_RGB32);
  page->diagramme.fill(Qt::blue);
  const QImage vue = page->surface()->grab().toImage();
  const rectangle_entier d = page->rendu().diagramme;
  EXPECT_EQ(vue.pixelColor(d.gauche + 10, d.haut + 10), QColor(Qt::blue));
  page->menu()->command(CM_FCT_FERMER);
  EXPECT_EQ(page->edition().mode, MODE_BLOCS);
  EXPECT_TRUE(page->isVisible()) << "the window stays";
  EXPECT_EQ(page->surface()->grab().toImage().pixelColor(77, 123), QColor(0, 0, 255)) << "the blocks again";
}

TEST_F(PageFonction, TheCrossReferenceReportReadsTheBlocksInTheirOrderWhileThePageIsOpen) {
  enregistre_page_fonction();
  ajoute(300, 12);
  ajoute(100, 4);
  liaisons_rapport().blocs_a_jour();
  EXPECT_EQ(B(0).cellule(), 12) << "no function page open: the table is left as it is";
  ouvre();
  liaisons_rapport().blocs_a_jour();
  EXPECT_EQ(B(0).cellule(), 4);
  EXPECT_EQ(B(1).cellule(), 12);
  liaisons_rapport().blocs_a_jour = nullptr;
  installe_traducteur_fonctions(nullptr);
  efface_enregistrements_vues();
}

TEST_F(PageFonction, WithoutTheChooserOfTheDialogsATreeOfTheCatalogueGivesTheType) {
  ouvre();
  clic(160, 160);
  QStringList groupes;
  QTimer::singleShot(0, [&] {
    auto* arbre = QApplication::activeModalWidget() ? QApplication::activeModalWidget()->findChild<QTreeWidget*>() : nullptr;
    if (!arbre) return;
    for (int i = 0; i < arbre->topLevelItemCount(); ++i) groupes << arbre->topLevelItem(i)->text(0);
    arbre->setCurrentItem(arbre->topLevelItem(2));  // a group: nothing
    arbre->setCurrentItem(arbre->topLevelItem(2)->child(0));
  });
  page->menu()->command(CM_FCT_CREER);
  EXPECT_EQ(groupes, QStringList({"Sources", "Circuits", "Systems", "Logicals", "Organization", "Outputs"}));
  ASSERT_EQ(nombre(), 1);
  EXPECT_EQ(B(0).type(), 300);
  EXPECT_EQ(B(0).libelle(), "Order_1");
  EXPECT_EQ(B(0).cellule(), 9);
}

// The sixteenth block brings the warning once; repaints never show it.
TEST_F(PageFonction, TheLimitOfSixteenBlocksIsSaidOnceAndNeverByAPaint) {
  for (int i = 0; i < 15; ++i) ajoute(200, 4 + i);
  liaisons_page_fonction().fonction_choix = [](QWidget*, bloc_fonction& b) {
    b.type(300);
    return true;
  };
  liaisons_page_fonction().renseigne_fct = [](QWidget*, bloc_fonction&) { return true; };
  ouvre();
  QApplication::processEvents();
  EXPECT_TRUE(boites.empty()) << "15 blocks: no warning";
  clic(560, 360);  // cell (5, 3)
  touche(Qt::Key_F2);
  ASSERT_EQ(nombre(), 16);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].titre, "Function Editor");
  EXPECT_EQ(boites[0].texte, "The Limit of 16 functions is reach...");
  page->Paint();
  page->Paint();
  touche(Qt::Key_F2);  // the block's properties: the table stays full
  EXPECT_EQ(boites.size(), 1u);

  // Opened on a full table: said once when the window is up.
  page->CanClose();
  delete page;
  page = nullptr;
  ouvre();
  QApplication::processEvents();
  page->Paint();
  EXPECT_EQ(boites.size(), 2u);
}

// While running, Copy takes the frame's blocks with their links as cells; Paste
// changes nothing the run is working on and says so.
TEST_F(PageFonction, WhileRunningCopyWorksAndPasteIsRefusedWithAJournalLine) {
  deux_blocs_encadres();
  liens_resout(table(), nombre());
  run().liens_indices = true;
  projet().etat = etat_run::en_marche;
  const std::vector<uint8_t> avant(reinterpret_cast<uint8_t*>(table()),
                                   reinterpret_cast<uint8_t*>(table()) + taille_blocs_fonction);
  touche(Qt::Key_C, Qt::ControlModifier);
  const std::optional<std::vector<uint8_t>> o = octets_presse_papier_fonctions();
  ASSERT_TRUE(o);
  ASSERT_EQ(o->size(), 2u * 238u);
  EXPECT_EQ(platform::get_i16(o->data() + 88 + 2 * 3), 13) << "a cell, not the block index 1";
  touche(Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(journal_a("Paste refused: the application is running"));
  EXPECT_TRUE(std::equal(avant.begin(), avant.end(), reinterpret_cast<uint8_t*>(table())));
  projet().etat = etat_run::edition;
  run().liens_indices = false;
}

// Mend: the page closed while a move is dragged (Ctrl+F9's Run, the session's
// end) put its blocks back where they were; the table lost them before.
TEST_F(PageFonction, ClosingDuringAMovePutsItsBlocksBack) {
  deux_blocs_encadres();
  souris(QEvent::MouseButtonPress, 160, 60);
  souris(QEvent::MouseMove, 260, 160);
  ASSERT_EQ(nombre(), 0) << "the move cut its blocks";
  QPointer<page_fonction> fenetre(page);
  page->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(fenetre.isNull()) << "the page closed";
  page = nullptr;
  const int s = en(8), l = en(13);
  ASSERT_GE(s, 0);
  ASSERT_GE(l, 0);
  EXPECT_EQ(nombre(), 2);
  EXPECT_EQ(B(s).lien(3), 13);
  EXPECT_EQ(B(l).lien(0), 8);
}
