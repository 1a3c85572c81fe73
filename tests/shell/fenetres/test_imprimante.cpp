/*
 * Exercises the print service by printing into PDF files through impression_pdf, then reading back
 * each page's extracted text and rendered image: variable listings, instruction lists with a
 * ladder frame, literal text, stretched images, synoptic, grafcet and block pages. The fixture
 * fills a new project, names it PLANT.SIM and records every journal line, so tests can check both
 * the page and what was announced. h and p, the height and line pitch of the W/60 listing font,
 * place listing line n at oy + n * p. Other tests cover a cancelled dialog, an output that cannot
 * be written, requests from another thread, the variables page's button, reports and the French
 * translations.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <thread>

#include "enregistrements/bloc_fonction.h"
#include "enregistrements/ligne_programme.h"
#include "fenetre_test.h"
#include "impression_essai.h"
#include "platform/qt/dc.h"
#include "platform/qt/gdi_font.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dossier_choix.h"
#include "shell/fenetres/imprimante.h"
#include "shell/fenetres/page_var.h"
#include "shell/fenetres/enregistre_page_var.h"
#include "shell/fenetres/rapport_impression.h"
#include "shell/fenetres/traductions.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"

namespace {

using namespace page_pdf;

// Counts only pixels close to black in the half-open rectangle [gauche, droite) x [haut, bas), so
// coloured areas such as the blue fill add nothing to the count.
int noirs(const QImage& page, int gauche, int haut, int droite, int bas) {
  int n = 0;
  for (int y = haut; y < bas; ++y)
    for (int x = gauche; x < droite; ++x)
      if (proche(page.pixelColor(x, y), Qt::black)) ++n;
  return n;
}

// The text height of a listing font (W / 60 and W / 100 cell heights).
int hauteur_texte(int cellule) {
  // The 10 x 10 image only gives the Dc a surface to measure on; the extent of "ABCDE" depends on
  // the font, not on the image size.
  QImage i(10, 10, QImage::Format_RGB32);
  platform::Dc dc(i);
  dc.select_font(platform::make_font("Arial", cellule));
  return dc.text_extent(std::string_view("ABCDE")).height();
}

// One journal line as the hook receives it; the defaulted == lets journalise look for an exact
// title, text and colour with std::find.
struct ligne_journal_vue {
  std::string titre, texte;
  int couleur;
  bool operator==(const ligne_journal_vue&) const = default;
};

class Imprimante : public FenetreTest {
 protected:
  // The base SetUp runs first because the project, dossier and W come from it; the journal hook is
  // installed before any test prints.
  void SetUp() override {
    FenetreTest::SetUp();
    installe_temoin_journal([this](const char* t, const char* x, int c) { journal.push_back({t, x, c}); });
    remplit_nouveau_projet(projet().bloc, dico, 1);
    tables_vers_projet();
    projet().dossier = dossier.string();
    projet().fichier = "Plant.SIM";
    projet().nom = "PLANT.SIM";
    h = hauteur_texte(W / 60);
    p = h + 10;
  }
  void TearDown() override {
    // Removes the hook before the base teardown, since the hook captures this fixture.
    installe_temoin_journal(nullptr);
    FenetreTest::TearDown();
  }
  std::filesystem::path pdf(const char* nom) { return dossier / nom; }
  bool journalise(const ligne_journal_vue& l) const { return std::find(journal.begin(), journal.end(), l) != journal.end(); }

  std::vector<ligne_journal_vue> journal;

  dictionnaire dico;
  int h = 0, p = 0;
};

}  // namespace

TEST_F(Imprimante, TheMainWindowMakesTheServiceEvenWithoutAPrinter) {
  ASSERT_NE(service_impression(), nullptr) << "printing to a PDF file needs no printer";
  EXPECT_TRUE(service_impression()->travail().valid());
  EXPECT_TRUE(boites.empty()) << "no Printer Error";
}

TEST_F(Imprimante, VariablesOfAKindUnderTheirHeader) {
  fiche_projet(ENTREE, 3).symbole("START");
  fiche_projet(ENTREE, 7).symbole("STOP");
  impression_pdf sortie(pdf("variables.pdf"));
  imprime_page_variables(ENTREE);
  ASSERT_TRUE(sortie.existe());
  EXPECT_TRUE(sortie.paysage);
  EXPECT_EQ(sortie.pages(), 1);
  const std::string texte = sortie.texte(1);
  EXPECT_NE(texte.find("PLANT.SIM(1) DataBase[Inputs]"), std::string::npos) << texte;
  EXPECT_NE(texte.find("O3"), std::string::npos);
  EXPECT_NE(texte.find("STOP"), std::string::npos);
  const QImage page = sortie.image(1);
  ASSERT_GE(page.width(), W);
  // The header on line 0, the first variable on line 2, lines 1 and 3.. between empty.
  EXPECT_GT(encre(page, ox, oy, ox + 300, oy + h), 50);
  EXPECT_EQ(encre(page, 0, oy + h + 2, W, oy + 2 * p - 2), 0);
  EXPECT_GT(encre(page, ox, oy + 2 * p, ox + 40, oy + 2 * p + h), 10) << "the address O3";
  // w8, the advance of eight letters in the listing font, is where the symbol column is expected,
  // so the stretch from ox + 60 to just before it must stay blank.
  const int w8 = QFontMetrics(platform::make_font("Arial", W / 60).qfont).horizontalAdvance("ABCDEFGH");
  EXPECT_EQ(encre(page, ox + 60, oy + 2 * p, ox + w8 - 2, oy + 2 * p + h), 0);
  EXPECT_GT(encre(page, ox + w8, oy + 2 * p, ox + w8 + 80, oy + 2 * p + h), 10) << "the symbol START";
  EXPECT_EQ(encre(page, 0, oy + 4 * p, W, H), 0);
  // Announced in the journal and in the information box.
  const std::string annonce = sortie.chemin().string();
  EXPECT_TRUE(journalise({annonce, "Printing DataBase[Inputs]", AVIS}));
  ASSERT_NE(service_impression()->boite(), nullptr);
  EXPECT_EQ(service_impression()->boite()->windowTitle().toStdString(), annonce);
  EXPECT_EQ(service_impression()->boite()->texte()->text(), QString("Printing DataBase[Inputs]"));
  sortie.garde("impression_variables");
}

// The page counter starts at 1 in each document, and a listing longer than a
// page goes on under the next number.
TEST_F(Imprimante, ALongListingBreaksAndEachDocumentCountsFromOne) {
  // Every bit gets a symbol, so the listing has more lines than one page can hold.
  for (int i = 0; i < variables_par_type; ++i) fiche_projet(BIT, i).symbole("BIT_" + std::to_string(i));
  impression_pdf sortie(pdf("bits.pdf"));
  imprime_page_variables(BIT);
  ASSERT_EQ(sortie.pages(), 2);
  EXPECT_NE(sortie.texte(1).find("PLANT.SIM(1) DataBase[Bits]"), std::string::npos);
  EXPECT_NE(sortie.texte(2).find("PLANT.SIM(2) DataBase[Bits]"), std::string::npos);
  int par_page = 0;
  for (int ligne = 2; (ligne + 4) * p <= H; ++ligne) ++par_page;
  EXPECT_NE(sortie.texte(2).find("BIT_" + std::to_string(par_page)), std::string::npos) << "the page goes on";
  // A second print into the same output is a new document, so its first page reads (1) again
  // rather than (3).
  imprime_page_variables(BIT);
  EXPECT_NE(sortie.texte(1).find("PLANT.SIM(1) DataBase[Bits]"), std::string::npos) << "a new document";
}

TEST_F(Imprimante, InstructionListWithItsLadderFrame) {
  ligne_programme& l = ligne_bloc(projet().bloc, 0, 0);
  // A counter line with a comment and ten empty operands, followed by an end line, gives the
  // listing one box to draw.
  l.code(LIGNE_COMPTEUR);
  l.commentaire("Parts");
  for (int k = 0; k < 10; ++k) l.operande_ligne(k).type(K_VIDE);
  ligne_bloc(projet().bloc, 0, 1).code(LIGNE_FIN);
  impression_pdf sortie(pdf("liste.pdf"));
  imprime_page_liste("Main", 0, 2);
  ASSERT_EQ(sortie.pages(), 1);
  EXPECT_NE(sortie.texte(1).find("PLANT.SIM(1) Ladder[Main]"), std::string::npos);
  EXPECT_NE(sortie.texte(1).find("(*Parts*)"), std::string::npos);
  const QImage page = sortie.image(1);
  // The counter's box from line 3 to line 7, from W/3 to 2W/3 of the page.
  const int L = 3, gauche = ox + W / 3, droite = ox + 2 * W / 3, haut = oy + L * p, bas = oy + (L + 4) * p;
  EXPECT_GT(encre(page, gauche - 1, haut + 3, gauche + 2, bas - 3), 4 * p - 12) << "left side";
  EXPECT_GT(encre(page, droite - 2, haut + 3, droite + 1, bas - 3), 4 * p - 12) << "right side";
  EXPECT_GT(encre(page, gauche + 5, bas - 2, droite - 5, bas + 1), W / 3 - 20) << "bottom side";
  // The counter's first text on its top side, written with a white background as a label on it.
  EXPECT_GT(encre(page, gauche + 5, haut - 1, gauche + 40, haut + 2), 25);
  EXPECT_GT(encre(page, ox - 1, haut + 3, ox + 2, bas - 3), 4 * p - 12) << "the left rail";
  sortie.garde("impression_liste");
}

TEST_F(Imprimante, LiteralLinesIndentedByTheirTabs) {
  impression_pdf sortie(pdf("litteral.pdf"));
  imprime_page_litterale("Main", {"(*** Program Main ***)", "If A Then", "\t\tB := 1;", "End_If;"});
  ASSERT_EQ(sortie.pages(), 1);
  EXPECT_NE(sortie.texte(1).find("PLANT.SIM(1) Litteral[Main]"), std::string::npos);
  const QImage page = sortie.image(1);
  // Literal pages use the smaller W/100 font, with the same 10-pixel gap between lines.
  const int hl = hauteur_texte(W / 100), pl = hl + 10;
  EXPECT_GT(encre(page, ox, oy + 2 * pl, ox + 200, oy + 2 * pl + hl), 20) << "the first line";
  // Line 4, two tabs in: nothing before 2W/25.
  EXPECT_EQ(encre(page, 0, oy + 4 * pl, ox + 2 * W / 25 - 1, oy + 4 * pl + hl), 0);
  EXPECT_GT(encre(page, ox + 2 * W / 25, oy + 4 * pl, ox + 2 * W / 25 + 60, oy + 4 * pl + hl), 10);
  sortie.garde("impression_litteral");
}

TEST_F(Imprimante, ImagesStretchedAndASynopticPageKeepsItsProportions) {
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Only the image's top-left quarter is blue, so its position on the page shows how the image was
  // scaled.
  QPainter(&image).fillRect(0, 0, 100, 50, Qt::blue);
  {
    impression_pdf sortie(pdf("image.pdf"));
    imprime_page_image("Functions", "Actual Curve", image);
    EXPECT_EQ(sortie.texte(1).find("PLANT.SIM"), std::string::npos) << "no header";
    const QImage page = sortie.image(1);
    // Over the whole printable page: the blue quarter is its top-left quarter.
    const int vx = W - W / 20, vy = H - H / 20;
    EXPECT_TRUE(proche(page.pixelColor(ox + vx / 4, oy + vy / 4), Qt::blue));
    EXPECT_TRUE(proche(page.pixelColor(ox + 3 * vx / 4, oy + 3 * vy / 4), Qt::white));
    sortie.garde("impression_image");
  }
  impression_pdf sortie(pdf("synoptique.pdf"));
  imprime_page_synoptique("Plant", image, QSize(200, 100), QSize(200, 100));
  const QImage page = sortie.image(1);
  // One scale for both axes: 1067 / 200 across, so the page ends at half its height.
  const double echelle = (W - W / 20) / 200.0;
  EXPECT_TRUE(proche(page.pixelColor(ox + int(150 * echelle), oy + int(75 * echelle)), Qt::white));
  EXPECT_TRUE(proche(page.pixelColor(ox + int(80 * echelle), oy + int(40 * echelle)), Qt::blue));
  // With one scale the image is 100 * echelle high, so everything more than 3 pixels below it is
  // blank.
  EXPECT_EQ(encre(page, 0, oy + int(100 * echelle) + 3, W, H), 0) << "nothing below the page's image";
  // The header was written into the image (11 pixels high), so it is scaled with it.
  EXPECT_GT(noirs(page, ox, oy, ox + int(100 * echelle), oy + int(14 * echelle)), 500);
  // This band lies inside the blue quarter, below the header: black there would mean the header
  // was drawn outside the image.
  EXPECT_EQ(noirs(page, ox, oy + int(16 * echelle), ox + int(100 * echelle), oy + int(50 * echelle)), 0);
  sortie.garde("impression_synoptique");
}

TEST_F(Imprimante, GrafcetAndBlockPagesStretchTheWindowsDrawing) {
  // A window of 260 x 200 whose cells are 10 pixels: cell (3, 2) drawn as a box.
  impression_pdf sortie(pdf("grafcet.pdf"));
  std::vector<std::pair<int, int>> ordre;
  // The callback gets each 10-pixel cell of the 260 x 200 window; only cell (3, 2) draws, a 10 x
  // 10 box.
  imprime_page_grafcet("Sequence", QSize(260, 200), [&](platform::Dc& dc, int x, int y) {
    ordre.emplace_back(x, y);
    if (x == 3 && y == 2) dc.rectangle(30, 20, 40, 30);
  });
  // 260 / 10 columns times 200 / 10 rows.
  ASSERT_EQ(ordre.size(), 26u * 20u);
  EXPECT_EQ(ordre.front(), std::make_pair(25, 0)) << "right to left, each column down";
  EXPECT_EQ(ordre.back(), std::make_pair(0, 19));
  EXPECT_NE(sortie.texte(1).find("PLANT.SIM(1) Grafcet[Sequence]"), std::string::npos);
  QImage page = sortie.image(1);
  // Unlike the synoptic page, each axis has its own scale, so the 10 x 10 box becomes a rectangle.
  const double ex = (W - W / 20) / 260.0, ey = (H - H / 20) / 200.0;
  const int l = ox + int(30 * ex), t = oy + int(20 * ey), r = ox + int(40 * ex), b = oy + int(30 * ey);
  EXPECT_GT(encre(page, l - 1, t + 3, l + 2, b - 3), b - t - 10) << "the box's left side, stretched";
  EXPECT_EQ(encre(page, l + 4, t + 4, r - 4, b - 4), 0);
  // Blocks: only those of the page level asked for.
  auto& b0 = *reinterpret_cast<bloc_fonction*>(adresse_bloc_fonction(projet().bloc, 0));
  auto& b1 = *reinterpret_cast<bloc_fonction*>(adresse_bloc_fonction(projet().bloc, 1));
  b0.type(100);
  b0.page(0);
  b1.type(100);
  b1.page(9);
  std::vector<int> dessines;
  impression_pdf blocs(pdf("blocs.pdf"));
  imprime_page_blocs("Main->Tank", 9, 2, QSize(600, 400), [&](platform::Dc& dc, int bloc) {
    dessines.push_back(bloc);
    dc.rectangle(100, 100, 200, 150);
  });
  EXPECT_EQ(dessines, std::vector<int>{1});
  EXPECT_NE(blocs.texte(1).find("PLANT.SIM(1) Functions[Main->Tank]"), std::string::npos);
  page = blocs.image(1);
  // The block's frame at x = 100, y = 100 in a 600 x 400 window, scaled to the printable area per
  // axis with integer division.
  const int gauche = ox + 100 * (W - W / 20) / 600, haut = oy + 100 * (H - H / 20) / 400;
  EXPECT_GT(encre(page, gauche - 1, haut + 3, gauche + 2, haut + 60), 50) << "the frame, at the window's scale";
}

TEST_F(Imprimante, CancelPrintsNothingAndAFileThatCannotBeWrittenSaysSo) {
  {
    // The false answers the print dialog by cancelling: the dialog is shown once, yet no file, box
    // or information box follows.
    impression_pdf annule(pdf("annule.pdf"), false);
    imprime_page_variables(SORTIE);
    EXPECT_EQ(annule.dialogues, 1);
    EXPECT_FALSE(annule.existe());
    EXPECT_TRUE(boites.empty()) << "a cancelled dialog shows nothing";
    EXPECT_EQ(service_impression()->boite(), nullptr);
  }
  // The folder "absent" is never created, so this file cannot be written.
  impression_pdf impossible(dossier / "absent" / "x.pdf");
  // The test sets the mask, then checks that a failed start clears it to 0 as well as showing the
  // box.
  projet().masque_impression = 0x02;
  EXPECT_FALSE(service_impression()->debut_impression());
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, "Problem...");
  EXPECT_EQ(boites[0].titre, "Printing");
  EXPECT_EQ(projet().masque_impression, 0);
}

// A page asked for by another thread is printed by the GUI thread once it gets
// there; the asking thread never waits for it.
TEST_F(Imprimante, ARequestFromAnotherThreadIsPosted) {
  impression_pdf sortie(pdf("poste.pdf"));
  QImage image(64, 32, QImage::Format_RGB32);
  image.fill(Qt::red);
  // The other thread returns before anything is printed: no dialog and no file until the GUI
  // thread's event loop runs, which attend lets happen.
  std::thread autre([&] { imprime_page_image("Graphics", "Actual Curve", image); });
  autre.join();
  EXPECT_FALSE(sortie.existe());
  EXPECT_EQ(sortie.dialogues, 0);
  ASSERT_TRUE(attend([&] { return sortie.existe(); }));
  EXPECT_EQ(sortie.pages(), 1);
}

TEST_F(Imprimante, TheVariablesPagesPrintButtonPrintsItsKind) {
  // Registers the variables page so affiche_vue can build it.
  enregistre_page_var();
  fiche_projet(ENTIER, 4).symbole("LEVEL");
  // VUE_VARIABLES + 1 + ENTIER selects the integers' page, whose print button must print that
  // kind.
  fenetre_principale->affiche_vue(VUE_VARIABLES + 1 + ENTIER);
  auto* page = dynamic_cast<page_var*>(fenetre_principale->vues[vue_variables].data());
  ASSERT_NE(page, nullptr);
  impression_pdf sortie(pdf("page_var.pdf"));
  page->bouton(page_var::id_imprimer)->click();
  ASSERT_TRUE(sortie.existe());
  EXPECT_NE(sortie.texte(1).find("PLANT.SIM(1) DataBase[Integers]"), std::string::npos);
  EXPECT_NE(sortie.texte(1).find("LEVEL"), std::string::npos);
}

// A report of the variables: one page for each kind from inputs to reals that
// has a named variable, in one document.
TEST_F(Imprimante, AReportPrintsTheNamedKindsInOneDocument) {
  enregistre_rapport_impression();
  // Clears every symbol from inputs to reals, so only the two named below make a kind printable.
  for (int genre = ENTREE; genre <= REEL; ++genre)
    for (int i = 0; i < variables_par_type; ++i) fiche_projet(genre, i).symbole("");
  fiche_projet(ENTREE, 0).symbole("START");
  fiche_projet(REEL, 31).symbole("FLOW");
  impression_pdf sortie(pdf("rapport.pdf"));
  // Answers the report dialog ahead of time, before the view opens it.
  repond_rapport(1);
  fenetre_principale->affiche_vue(VUE_RAPPORT);
  EXPECT_EQ(sortie.dialogues, 1);
  ASSERT_EQ(sortie.pages(), 2);
  EXPECT_NE(sortie.texte(1).find("PLANT.SIM(1) DataBase[Inputs]"), std::string::npos);
  EXPECT_NE(sortie.texte(2).find("PLANT.SIM(2) DataBase[Reals]"), std::string::npos);
  // After the report the mask is cleared and the document closed.
  EXPECT_EQ(projet().masque_impression, 0);
  EXPECT_FALSE(service_impression()->document_ouvert());
}

TEST_F(Imprimante, AReportWithoutADocumentIsAbortedInTheJournal) {
  enregistre_rapport_impression();
  // The print dialog is cancelled, so the report has no document and is aborted.
  impression_pdf annule(pdf("annule.pdf"), false);
  repond_rapport(1);
  fenetre_principale->affiche_vue(VUE_RAPPORT);
  EXPECT_TRUE(journalise({"No printer selected", "Operation aborted", ERREUR}));
  EXPECT_EQ(projet().masque_impression, 0);
}

TEST_F(Imprimante, TheFrenchBuildPrintsAndAnnouncesInFrench) {
  // Loads the translations from the resources; retire_traductions at the end keeps later tests in
  // English.
  ASSERT_TRUE(installe_traductions(":/i18n/"));
  fiche_projet(SORTIE, 2).symbole("LAMPE");
  impression_pdf sortie(pdf("francais.pdf"));
  imprime_page_variables(SORTIE);
  EXPECT_NE(sortie.texte(1).find("PLANT.SIM(1) Base de données[Sorties]"), std::string::npos) << sortie.texte(1);
  ASSERT_NE(service_impression()->boite(), nullptr);
  EXPECT_EQ(service_impression()->boite()->texte()->text(), QString::fromUtf8("Impression Base de données[Sorties]"));
  // The error box of an output that cannot be written is translated as well.
  impression_pdf impossible(dossier / "absent" / "x.pdf");
  imprime_page_variables(SORTIE);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, QString::fromUtf8("Problème..."));
  EXPECT_EQ(boites[0].titre, "Impression");
  retire_traductions();
}
