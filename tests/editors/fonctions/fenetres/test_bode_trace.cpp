/*
 * Drives the Bode tool of the function editor through its page. A fixture places a pulse source, a
 * first-order lag and a Bode block and links them. It also answers every message box with a chosen
 * reply while recording the box's title and text. Each test opens the page, zooms in on the Bode
 * block, then checks the journal lines, the editing mode, the run flags and the pixels of both the
 * diagram image and the page's surface. The tests cover a full sweep, a sweep stopped by Escape,
 * the refusals and the French texts.
 */
#include "editors/fonctions/fenetres/bode_trace.h"

#include <QTimer>
#include <filesystem>

#include "editors/fonctions/catalogue_blocs.h"
#include "editors/fonctions/fenetres/enregistre_outils_fonction.h"
#include "editors/fonctions/outil_bode.h"
#include "editors/fonctions/textes_fonctions.h"
#include "platform/bytes.h"
#include "platform/qt/message_box.h"
#include "runtime/blocs/travail_bloc.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/fenetres/traductions.h"
#include "tests/editors/fonctions/fenetres/fonction_essai.h"
#include "tests/nom_temporaire.h"

namespace {

// Colours are the COLORREF values that to_colorref returns, with red in the low byte, hence rouge
// is 0x0000FF and bleu 0xFF0000.
constexpr uint32_t noir = 0x000000, blanc = 0xFFFFFF, rouge = 0x0000FF, bleu = 0xFF0000;

// A Wave_Pulse block in cell 4 exciting a first-order lag in cell 8, both read by
// the Bode block in cell 12; the page of 700 x 510 puts the diagram at (30, 80).
class BodeTrace : public FonctionEssai {
 protected:
  void SetUp() override {
    FonctionEssai::SetUp();
    // The folder is emptied and made again so files left by an earlier run cannot change what is
    // saved or read.
    dossier = chemin_temporaire("dor_tests_bode_trace");
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    projet().dossier = dossier.string();
    projet().fichier = "Bode.SIM";
    enregistre_outils_fonction();
    // Every message box is answered here instead of by a dialog: the hook records "title: text"
    // for the tests to check and returns reponse, which a test may change before the next
    // question.
    platform::set_message_box_hook([this](const QString& texte, const QString& titre, unsigned) {
      questions.push_back(titre + ": " + texte);
      return reponse;
    });
    bloc_fonction& g = ajoute(B_PULSATIONS, 4, 0, "Pulse");
    // Operands 0 to 5 of the pulse block; tests below rewrite index 1, index 2 (Omega min) and
    // index 4 before opening the page.
    const float gv[] = {360, 20, 0.15f, 10, 8, 1};
    for (int i = 0; i < 6; ++i) reel(g, i, gv[i]);
    bloc_fonction& s = ajoute(B_ORDRE_1, 8, 0, "Lag");
    reel(s, 0, 0.1f);
    reel(s, 1, 1);
    reel(s, 2, 1e4f);
    reel(s, 3, 1);
    bloc_fonction& b = ajoute(B_BODE, 12, 0, "Bode");
    const float bv[] = {100, 0.0005f, 10, -100, 20.5f, -40.2f};
    for (int i = 0; i < 6; ++i) reel(b, i, bv[i]);
    lie(g, 3, b, 0);
    lie(g, 4, s, 0);
    lie(s, 3, b, 1);
  }
  void TearDown() override {
    // The hook is cleared first because its lambda holds this fixture; left installed, a later
    // message box would push into a destroyed vector.
    platform::set_message_box_hook({});
    FonctionEssai::TearDown();
    std::filesystem::remove_all(dossier);
  }
  static void reel(bloc_fonction& b, int n, float v) {
    // Each operand becomes a real constant holding the float's raw bits.
    b.operande_bloc(n).type(K_CONST_REEL);
    b.operande_bloc(n).valeur(platform::float_bits(v));
  }
  // Zoom In on the Bode block (Enter on its cell, selected afresh).
  void zoom_bode() {
    clic(560, 360);
    clic(260, 60);
    touche(Qt::Key_Return);
  }
  int lignes(const std::string& titre) const {
    int n = 0;
    // The comparison adds 1 for each journal line whose title matches exactly; the text is not
    // looked at.
    for (const ligne_journal_vue& l : journal) n += l.titre == titre;
    return n;
  }
  static uint32_t point(const QImage& i, int x, int y) { return platform::to_colorref(i.pixelColor(x, y)); }
  // Pixels of a colour inside the plot area (the curves; the labels lie outside).
  static int dans_le_trace(const QImage& i, uint32_t couleur) {
    int n = 0;
    // Both bounds are exclusive, so the black frame lines at bode_y_haut, bode_y_bas and the left
    // and right limits are never counted.
    for (int y = bode_y_haut + 1; y < bode_y_bas; ++y)
      for (int x = bode_x_gauche + 1; x < bode_x_droite; ++x) n += point(i, x, y) == couleur;
    return n;
  }

  std::filesystem::path dossier;
  int reponse = platform::IDYES;
  std::vector<QString> questions;
};

}  // namespace

TEST_F(BodeTrace, ZoomInOnTheBodeBlockDrawsTheDiagram) {
  ouvre();
  zoom_bode();
  // Only one question comes before the sweep, the Saturations query, answered IDYES by default.
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "Bode Diagram: Saturations ?");
  EXPECT_EQ(page->edition().mode, MODE_BODE_DIAGRAMME);
  // One OK line per swept frequency: the sweep has 17 points, as the progress text "Bode 1/17" in
  // the Escape test also shows, and none gave a DEF line.
  EXPECT_EQ(lignes("OK -->"), 17);
  EXPECT_EQ(lignes("DEF --->"), 0);
  EXPECT_EQ(journal.back().titre, "Bode function");
  EXPECT_EQ(journal.back().texte, "End");
  // After the sweep the run state is back at rest: no block mode and the frequency-analysis flag
  // down.
  EXPECT_EQ(run().mode_blocs, 0u);
  EXPECT_FALSE(run().analyse_frequence.load());
  // The links hold cells again.
  EXPECT_EQ(B(2).lien(1), 8);

  const QImage& d = page->diagramme;
  // The diagram is a fixed 640 x 350 image; on the 700-wide page that leaves (700 - 640) / 2 = 30
  // pixels each side, the x of 30 where the page puts it.
  ASSERT_EQ(d.size(), QSize(640, 350));
  EXPECT_EQ(point(d, 40, 200), noir) << "the decade line of 0.1";
  EXPECT_EQ(point(d, 320, 200), noir) << "the decade line of 1";
  EXPECT_EQ(point(d, 200, bode_y_haut), noir) << "the level line of 30 degrees and 21 dB";
  EXPECT_EQ(point(d, 200, bode_y_bas), noir);
  EXPECT_EQ(point(d, 20, 5), blanc);
  EXPECT_GT(dans_le_trace(d, rouge), 300) << "the gain curve";
  EXPECT_GT(dans_le_trace(d, bleu), 300) << "the phase curve";
  // At 1 rad/s the lag is at -3 dB and -45 degrees: the curves pass near those levels.
  const int y_gain = bode_y_haut + (21 + 3) * bode_hauteur_trace / 90, y_phase = bode_y_haut + (30 + 45) * 324 / 150;
  // A curve pixel may sit a few rows off the computed level, so a column of nine pixels centred on
  // y is searched.
  auto proche = [&](int x, int y, uint32_t c) {
    for (int dy = -4; dy <= 4; ++dy)
      if (point(d, x, y + dy) == c) return true;
    return false;
  };
  // x 312 lies just left of the decade line of 1 at x 320.
  EXPECT_TRUE(proche(312, y_gain, rouge));
  EXPECT_TRUE(proche(312, y_phase, bleu));

  // The same grid pixel is checked on the page's surface widget, offset by the diagram rectangle
  // the page reports, and the grab is saved in the build folder.
  const QImage vue = page->surface()->grab().toImage();
  const rectangle_entier r = page->rendu().diagramme;
  EXPECT_EQ(vue.pixelColor(r.gauche + 40, r.haut + 200), QColor(Qt::black)) << "the page shows the diagram";
  ASSERT_TRUE(vue.save(QString(DOSSIER_CONSTRUCTION) + "/bode_diagramme.png"));

  // Close goes back to the block page.
  page->menu()->command(CM_FCT_FERMER);
  EXPECT_EQ(page->edition().mode, MODE_BLOCS);
}

TEST_F(BodeTrace, TheWindowStaysAliveDuringTheSweepAndEscStopsIt) {
  // A response that never settles: the sweep would take its whole time.
  reel(B(2), 1, -1);
  reel(B(0), 1, 1e6f);
  ouvre();
  int vus = 0;
  int32_t mode = -1;
  bool analyse = false;
  std::string progres;
  QColor grille;
  int largeur_pendant = 0, surface_pendant = 0;
  // The timer is a child of the page and fires every 20 ms while zoom_bode is still inside the
  // sweep, so its handler sees the page mid-sweep.
  auto* t = new QTimer(page);
  t->setInterval(20);
  QObject::connect(t, &QTimer::timeout, [&] {
    // The first two ticks are let pass so the sweep has started and drawn before the state is
    // sampled.
    if (++vus < 3) return;
    t->stop();
    mode = page->edition().mode;
    analyse = run().analyse_frequence.load();
    progres = lit_gadget(gadget_texte).texte;
    const rectangle_entier r = page->rendu().diagramme;
    grille = page->surface()->grab().toImage().pixelColor(r.gauche + 40, r.haut + 200);
    // The window may be resized: the diagram keeps its place until the sweep ends.
    page->resize(760, 570);
    QApplication::processEvents();
    largeur_pendant = page->rendu().largeur;
    surface_pendant = page->surface()->width();
    // Keys and clicks reach nothing meanwhile.
    touche(Qt::Key_Delete);
    clic(60, 60);
    // Escape comes last, so Delete and the click above are tried while the sweep still runs;
    // Escape then stops it and lets zoom_bode return.
    touche(Qt::Key_Escape);
  });
  t->start();
  zoom_bode();
  EXPECT_EQ(vus, 3);
  EXPECT_EQ(mode, MODE_BODE_BALAYAGE);
  EXPECT_TRUE(analyse);
  // rfind at position 0 checks that the progress text starts with the first of the 17 frequencies,
  // 0.1 rad/s.
  EXPECT_EQ(progres.rfind("Bode 1/17  W(Rd/s)=0.10000", 0), 0u) << progres;
  EXPECT_EQ(grille, QColor(Qt::black)) << "the page repaints the diagram as it grows";
  EXPECT_EQ(nombre(), 3) << "Delete cut nothing";
  EXPECT_EQ(journal.back().texte, "Stopped");
  EXPECT_EQ(page->edition().mode, MODE_BODE_DIAGRAMME);
  EXPECT_FALSE(run().analyse_frequence.load());
  EXPECT_EQ(lit_gadget(gadget_texte).texte, "");
  EXPECT_EQ(surface_pendant, 760);
  // The surface already has the new width 760, but the page's layout keeps 700 until the sweep
  // ends.
  EXPECT_EQ(largeur_pendant, 700);
  EXPECT_EQ(page->rendu().largeur, 760) << "the new size is taken at the sweep's end";
  // Recentred on the 760-wide page: (760 - 640) / 2 = 60.
  EXPECT_EQ(page->rendu().diagramme.gauche, 60);
}

TEST_F(BodeTrace, RefusalsLeaveTheBlockPage) {
  ouvre();
  // Cancel to the question: nothing.
  reponse = platform::IDCANCEL;
  zoom_bode();
  EXPECT_EQ(page->edition().mode, MODE_BLOCS);
  EXPECT_EQ(lignes("Bode function"), 0);
  // With IDNO the tool still goes past the question on to its own checks, as the two errors below
  // show.
  reponse = platform::IDNO;
  // A Summator on input 0.
  B(0).type(B_SOMMATEUR);
  zoom_bode();
  EXPECT_EQ(lignes("Connections Error"), 1);
  EXPECT_EQ(page->edition().mode, MODE_BLOCS);
  // The pulse type is put back so the next refusal comes from Omega min alone.
  B(0).type(B_PULSATIONS);
  // Omega min 0 would never leave its first frequency.
  reel(B(0), 2, 0);
  zoom_bode();
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back().titre, "Bode parameter error");
  EXPECT_EQ(journal.back().texte, "Omega min must be above 0");
  EXPECT_EQ(page->edition().mode, MODE_BLOCS);
  EXPECT_EQ(B(2).lien(1), 8) << "the links are cells again";
}

TEST_F(BodeTrace, TheFrenchTool) {
  ASSERT_TRUE(installe_traductions(":/i18n/"));
  // Function texts are translated in the page's context through Qt; both translators are removed
  // right after the zoom so the checks and later tests are not affected.
  installe_traducteur_fonctions([](const char* t) { return QCoreApplication::translate(contexte_page_fonction, t).toStdString(); });
  reel(B(0), 4, 0.15f);  // one decade
  ouvre();
  zoom_bode();
  retire_traductions();
  installe_traducteur_fonctions(nullptr);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "Diagramme de Bode: Saturations ?");
  // Two journal lines carry the translated title.
  EXPECT_EQ(lignes("Fonction Bode"), 2);
  EXPECT_EQ(journal.back().texte, "Fin");
}
