// A function-block page built in the program through its commands and its
// mouse, saved, opened again and run: the run thread computes what the
// equations of the blocks give and draws the page, its values and a curve.
#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "editors/fonctions/arbre_blocs.h"
#include "editors/fonctions/fenetres/enregistre_page_fonction.h"
#include "editors/fonctions/fenetres/page_fonction.h"
#include "enregistrements/entete_projet.h"
#include "enregistrements/fiche_variable.h"
#include "enregistrements/liste_surveillance.h"
#include "platform/bytes.h"
#include "platform/qt/file_dialog.h"
#include "runtime/blocs/evaluateur_blocs.h"
#include "runtime/run/base_temps.h"
#include "runtime/run/run_en_cours.h"
#include "runtime/run/services_run.h"
#include "shell/codec/texte_operande.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/menus/commandes.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "tests/shell/fenetres/fenetre_test.h"
#include "tests/runtime/run/horloge_pas_a_pas.h"
#include "tests/shell/fenetres/noms_isoles.h"

namespace {

using namespace std::chrono_literals;

// COLORREF values, red in the low byte: light green and yellow (red plus green).
constexpr uint32_t vert_clair = 0x00FF00, jaune = 0x00FFFF;

// Runs the whole program on a project file it writes itself. It drives the function page with real
// mouse events and menu commands, and gives the run thread its cycles through a step clock.
class FonctionsBoutABout : public FenetreTest {
 protected:
  noms_isoles_test noms{"fct"};

  // Builds a fresh project image with a 100 ms period, one real variable named NIVEAU and a watch
  // list holding it. It writes the image as Blocs.SIM in the test folder and returns that path as
  // the program's only argument, so the program starts with that project open.
  std::vector<std::string> arguments() override {
    std::vector<uint8_t> bloc(taille_bloc_projet, 0);
    dictionnaire dico;
    remplit_nouveau_projet(bloc.data(), dico, 1);
    entete_projet& e = entete(bloc.data());
    e.periode(100);
    e.horodatage(0);
    e.scenario(4);
    e.initialisation(0);
    // The real variable NIVEAU, monitored.
    reinterpret_cast<fiche_variable*>(adresse_variable(bloc.data(), REEL, 0))->symbole("NIVEAU");
    surveillance(bloc.data()).nombre(1);
    surveillance(bloc.data()).type(0, REEL);
    surveillance(bloc.data()).index(0, 0);
    const std::vector<uint8_t> image = image_sim(bloc.data(), dico);
    std::ofstream(dossier / "Blocs.SIM", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return {(dossier / "Blocs.SIM").string()};
  }
  void SetUp() override {
    // Saved before the base set-up so TearDown can put back the services this test overrides.
    services_avant = services;
    FenetreTest::SetUp();
    // No wait at the end of a run during the test; TearDown puts back 500.
    run().attente_fin_ms = 0;
    donne_verrou_dessin();
    enregistre_page_fonction();
    // The chooser gives the next type asked for, the properties dialog types the
    // texts of the block's fields as the user would.
    services_fonction().fonction_choix = [this](QWidget*, bloc_fonction& b) {
      b.type(prochain_type);
      return true;
    };
    // For the block's type, each (operand index, text) pair in champs is parsed into that operand
    // as typed text, and a negative result fails the test. A type absent from champs gets an empty
    // list from operator[] and keeps its defaults.
    services_fonction().renseigne_fct = [this](QWidget*, bloc_fonction& b) {
      for (const auto& [champ, texte] : champs[b.type()]) {
        std::string t = texte;
        EXPECT_GE(texte_operande(t, b.operande_bloc(champ)), 0) << texte;
      }
      return true;
    };
  }
  void TearDown() override {
    // A test that fails mid-run still has the run stopped before the clock is removed and the base
    // teardown runs.
    if (projet().etat == etat_run::en_marche) fenetre_principale->EvCommand(CM_STOP);
    installe_horloge(nullptr);
    run().attente_fin_ms = 500;
    platform::set_file_dialog_hook({});
    FenetreTest::TearDown();
    efface_enregistrements_vues();
    services_fonction() = {};
    services = services_avant;
  }

  page_fonction* page() { return dynamic_cast<page_fonction*>(fenetre_principale->vues[vue_fonctions].data()); }
  const geometrie_fonctions& g() { return page()->rendu().geometrie; }
  // Cells and ports are hit at the centre of their rectangles in the page's current geometry, so
  // the points follow any layout change.
  QPoint centre_cellule(int colonne, int rangee) {
    const rectangle_entier r = rect_cellule(g(), colonne, rangee);
    return {(r.gauche + r.droite) / 2, (r.haut + r.bas) / 2};
  }
  QPoint centre_port(int cellule, int port) {
    const rectangle_entier r = rect_port(g(), cellule, port);
    return {(r.gauche + r.droite) / 2, (r.haut + r.bas) / 2};
  }
  // Events go straight to the surface widget; a release carries no buttons held, any other event
  // carries the given button.
  void souris(QEvent::Type genre, QPoint p, Qt::MouseButton bouton = Qt::LeftButton) {
    const QPointF f(p);
    QMouseEvent m(genre, f, page()->surface()->mapToGlobal(f), bouton,
                  genre == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(bouton), Qt::NoModifier);
    QApplication::sendEvent(page()->surface(), &m);
  }
  void clic(QPoint p) {
    souris(QEvent::MouseButtonPress, p);
    souris(QEvent::MouseButtonRelease, p);
  }
  void cree(int colonne, int rangee, int16_t type) {
    clic(centre_cellule(colonne, rangee));
    prochain_type = type;
    page()->menu()->command(CM_FCT_CREER);
  }
  // A link is a press on the source port, a move with no button to the midpoint, then a release on
  // the target port.
  void lie(int cellule_source, int sortie, int cellule_cible, int entree) {
    const QPoint a = centre_port(cellule_source, sortie), b = centre_port(cellule_cible, entree);
    souris(QEvent::MouseButtonPress, a);
    souris(QEvent::MouseMove, (a + b) / 2, Qt::NoButton);
    souris(QEvent::MouseButtonRelease, b);
  }
  // Table index of the block at this cell of this page, or -1 when none is there. Cells count as 4
  // + 4 * column + row, so cell 8 is column 1, row 0 and cell 13 is column 2, row 1.
  static int en(int cellule, int32_t page = 0) {
    return cherche_bloc_niveau(table_blocs_projet(), compte_blocs(table_blocs_projet()), page, cellule);
  }
  // Lets n more cycles run and waits until they have.
  void cycles(int n) {
    // The program's cycle counter must reach the clock's count plus one, which happens once the
    // last permitted cycle is complete; only then are its drawings looked at.
    const int avant = horloge.cycles();
    horloge.autorise(n);
    ASSERT_TRUE(attend([&] { return horloge.cycles() == avant + n; }));
    // The last cycle's drawings reach the window.
    ASSERT_TRUE(attend([&] { return run().cycle_programmes.compteur_cycles == static_cast<uint32_t>(horloge.cycles() + 1); }));
    // Several passes let work posted by the run thread reach the window.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  uint32_t pixel(int x, int y) {
    // Reads the back buffer under a pass that waits up to 500 ms. If no pass is had, 0xFFFFFFFF is
    // returned, which matches no colour tested since COLORREF values keep the top byte zero.
    platform::BackBuffer::Pass passe(*page()->rendu().tampon, 500ms);
    return passe ? platform::to_colorref(passe.image().pixelColor(x, y)) : 0xFFFFFFFF;
  }
  void photo(const char* nom) {
    QApplication::processEvents();
    const QString chemin = QString::fromUtf8(DOSSIER_CONSTRUCTION) + "/" + nom;
    EXPECT_TRUE(page()->grab().save(chemin)) << chemin.toStdString();
  }

  services_run services_avant;
  horloge_pas_a_pas horloge;
  int16_t prochain_type = 0;
  // Operand texts per block type: 100 is the ramp source, 500 the Sub Page, 300 the Order_1, 602
  // the Out_Base (its operand 6 names NIVEAU, the variable it writes) and 600 the Curve.
  std::map<int, std::vector<std::pair<int, std::string>>> champs{
      // A ramp from 0 to 10 in 10 s: the block's time, up to 10 s.
      {100, {{0, "0.1"}, {1, "0.0"}, {2, "10.0"}, {3, "0.0"}, {4, "10.0"}, {5, "1.0"}}},
      {500, {{0, "0.1"}, {1, "1.0"}, {2, "1000.0"}}},
      // Gain 2, time constant 1 s.
      {300, {{0, "0.1"}, {1, "2.0"}, {2, "1000.0"}, {3, "1.0"}, {5, "0.0"}}},
      {602, {{0, "0.1"}, {1, "1.0"}, {2, "1000.0"}, {6, "NIVEAU"}}},
      {600, {{0, "0.1"}, {1, "1.0"}, {2, "10.0"}}},
  };
};

}  // namespace

TEST_F(FonctionsBoutABout, APageBuiltSavedOpenedAgainAndRunGivesTheEquationsValues) {
  // Advancing the window's timers lets the start-up work run before the project is checked.
  fenetre_principale->timers().advance(250);
  ASSERT_EQ(projet().nom, "BLOCS.SIM") << "the start-up project is open";
  cadre->resize(1300, 900);
  cadre->show();
  fenetre_principale->show();
  QApplication::processEvents();

  // The navigator's "Function" item: view 701 through the dispatcher.
  fenetre_principale->affiche_vue(VUE_FONCTION_PRINCIPALE);
  QApplication::processEvents();
  ASSERT_NE(page(), nullptr);
  ASSERT_TRUE(page()->installee());
  EXPECT_EQ(fenetre_principale->vues_ouvertes[vue_fonctions], 1);

  // The main page: a source, a Sub Page, an Out_Base and a Curve.
  cree(0, 0, 100);
  cree(1, 0, 500);
  cree(2, 0, 602);
  cree(2, 1, 600);
  lie(4, 3, 8, 0);
  lie(8, 3, 12, 0);
  lie(8, 4, 13, 0);
  // The sub-page: PAGE IN, an Order_1, PAGE OUT.
  clic(centre_cellule(1, 0));
  page()->menu()->command(CM_FCT_ZOOM_AVANT);
  // Zoom In on the Sub Page in cell 8 opens page 8. There cell 0 is the PAGE IN end and cell 28
  // the PAGE OUT end, with the Order_1 made in cell 4 between them.
  ASSERT_EQ(page()->edition().niveaux->page(), 8);
  cree(0, 0, 300);
  lie(0, 3, 4, 0);
  lie(4, 3, 28, 0);
  lie(4, 4, 28, 1);
  page()->menu()->command(CM_FCT_ZOOM_ARRIERE);
  // Four blocks on the main page plus PAGE IN, the Order_1 and PAGE OUT on the sub-page make 7.
  ASSERT_EQ(compte_blocs(table_blocs_projet()), 7);
  const bloc_fonction& ordre_1 = table_blocs_projet()[en(4, 8)];
  // While editing, links hold cell numbers, not table indexes.
  EXPECT_EQ(ordre_1.lien(0), 0);
  EXPECT_EQ(ordre_1.lien(3), 28);
  EXPECT_EQ(table_blocs_projet()[en(8)].lien(4), 13);

  // Saved, closed, opened again.
  fenetre_principale->menu(MENU_STP)->command(CM_ENREGISTRER);
  fenetre_principale->menu(MENU_STP)->command(CM_FERMER);
  ASSERT_TRUE(projet().nom.empty());
  EXPECT_EQ(page(), nullptr);
  const QString chemin = QString::fromStdString((dossier / "Blocs.SIM").string());
  // The open dialog is replaced by a hook that returns the saved file, so CM_OUVRIR reads it back
  // with no user input.
  platform::set_file_dialog_hook([&](const QString&, const QString&) { return chemin; });
  fenetre_principale->menu(MENU_INI)->command(CM_OUVRIR);
  ASSERT_EQ(projet().nom, "BLOCS.SIM");
  ASSERT_EQ(compte_blocs(table_blocs_projet()), 7);
  const int lag = en(4, 8);
  ASSERT_GE(en(4), 0);
  ASSERT_GE(lag, 0);
  EXPECT_EQ(table_blocs_projet()[lag].lien(3), 28) << "the links came back from the file";

  // Run on the test's clock: the run thread waits for each cycle's permit.
  installe_horloge(&horloge);
  fenetre_principale->EvCommand(CM_RUN);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  ASSERT_NE(page(), nullptr) << "Run shows the function page";
  // Run sorted the table: each Sub Page block followed by its page.
  const bloc_fonction* t = table_blocs_projet();
  // Expected (page, cell) pairs in table order: the source, the Sub Page, then page 8's PAGE IN,
  // Order_1 and PAGE OUT, then the Out_Base and the Curve.
  const std::vector<std::pair<int, int>> ordre{{0, 4}, {0, 8}, {8, 0}, {8, 4}, {8, 28}, {0, 12}, {0, 13}};
  for (size_t i = 0; i < ordre.size(); ++i) {
    EXPECT_EQ(t[i].page(), ordre[i].first) << i;
    EXPECT_EQ(t[i].cellule(), ordre[i].second) << i;
  }
  // Counts every permitted cycle, each evaluating the blocks once; the total drives the reference
  // computation below.
  int evaluations = 0;
  cycles(12);
  evaluations += 12;
  ASSERT_EQ(run().pages_affichees[ACTIVE_FONCTIONS], 0) << "the run thread drew the main page";
  const rectangle_entier valeur = rect_valeur_sortie(g(), 8, 0);
  EXPECT_EQ(pixel(valeur.gauche + 1, valeur.bas - 2), jaune) << "the Sub Page block's first output value";
  photo("fonctions_en_marche.png");

  // The Curve block's curve.
  souris(QEvent::MouseButtonDblClick, centre_cellule(2, 1));
  // A double click on the Curve block makes it the curve shown, by table index; the right click
  // below sets it back to -1.
  EXPECT_EQ(run().courbe_montree, en(13));
  cycles(20);
  evaluations += 20;
  const rectangle_entier d = page()->rendu().diagramme;
  int points = 0;
  // The scan stays inside the diagram, clear of its borders, and counts the curve's light green
  // pixels.
  for (int y = d.haut + 75; y <= d.haut + 275; ++y)
    for (int x = d.gauche + 71; x < d.gauche + 570; ++x) points += pixel(x, y) == vert_clair;
  EXPECT_GE(points, 15) << "the curve of the Sub Page's second output";
  photo("fonctions_courbe.png");
  souris(QEvent::MouseButtonPress, centre_cellule(3, 3), Qt::RightButton);
  EXPECT_EQ(run().courbe_montree, -1);

  // Into the sub-page while running.
  souris(QEvent::MouseButtonPress, centre_cellule(1, 0));
  cycles(8);
  evaluations += 8;
  EXPECT_EQ(run().pages_affichees[ACTIVE_FONCTIONS], 8);
  photo("fonctions_sous_page_en_marche.png");

  fenetre_principale->EvCommand(CM_STOP);
  ASSERT_EQ(projet().etat.load(), etat_run::edition);

  // The equations, evaluation by evaluation: the first cycle of a run has no
  // elapsed time, the second 101 ms (the cycle's wait ends one millisecond past
  // its period), every later one 100 ms.
  const bloc_fonction* b = table_blocs_projet();
  // Reference model of the blocks: temps_source is the ramp's time and value, x_precedent is the
  // Order_1's input from the step before, and y is its output.
  float temps_source = 0, x_precedent = 0, y = 0;
  for (int k = 1; k <= evaluations; ++k) {
    // The zero-time first cycle changes no state, so the loop starts with the 101 ms cycle; the 40
    // evaluations give 0.101 + 39 * 0.1 = 4.001 s.
    const float dt = k == 1 ? 0.101f : 0.1f;
    temps_source += dt;
    const float x = temps_source;
    const float a = std::exp(-dt / 1.0f);
    // The Order_1 moves its output a fraction 1 - exp(-dt / 1 s) of the way towards gain 2 times
    // the previous input. For example, at k = 2, a is about 0.905 and y about 0.095 * 2 * 0.101,
    // roughly 0.019.
    y = (1 - a) * 2.0f * x_precedent + a * y;
    x_precedent = x;
  }
  EXPECT_NEAR(b[en(4)].etat_2(), temps_source, 1e-4) << "the source's time";
  EXPECT_NEAR(b[en(4)].port(3, 4), temps_source, 1e-4) << "the ramp";
  // Guards that the lag has moved well off zero, so the comparisons below tell a real response
  // from none.
  ASSERT_GT(y, 3.0f);
  EXPECT_NEAR(b[en(4, 8)].port(3, 4), y, 1e-4) << "the Order_1";
  EXPECT_NEAR(b[en(8)].port(3, 4), y, 1e-4) << "through PAGE OUT to the Sub Page's outputs";
  EXPECT_NEAR(platform::bits_float(fiche_acces(REEL, 0)->courante()), y, 1e-4) << "NIVEAU, written by the Out_Base";
}
