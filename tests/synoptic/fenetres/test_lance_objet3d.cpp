#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/lance_objet3d.h"

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/gui_post.h"
#include "platform/process.h"
#include "platform/qt/message_box.h"
#include "platform/qt/back_buffer.h"
#include "resources/edition.h"
#include "enregistrements/commande.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/fil_run.h"
#include "shared/fiche_3d.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/instances/session_instance.h"
#include "shell/journal/message_journal.h"
#include "shell/menus/commandes.h"
#include "enregistrements/bloc_projet.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/animation/images_3d.h"
#include "synoptic/fenetres/enregistre_page_ima.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/fenetres/outils_page.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/objets/etat_page.h"
#include "synoptic/objets/liste_objets.h"
#include "enregistrements/objet_graphique.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "tests/shell/fenetres/fenetre_test.h"
#include "tests/viewer3d/cube_essai.h"
#include "viewer3d/modele_3d.h"
#include "viewer3d/rasteriseur.h"
#include "viewer3d/visionneuse.h"

namespace {

constexpr int premier_objet = usine::NOMBRE_OBJETS_USINE;
constexpr int x_objet = 340, y_objet = 100;
// The integer variable that turns the model in the running test.
constexpr int entier_rotation = 20;
// The bound of a wait for what a viewer or the run does, in seconds: it only keeps
// a broken run from hanging (a loaded machine is slow to start Dor3D).
constexpr int delai = 30;

// The default plant with OBJ3D objects on page 0, written as a project file with
// the cube beside it; the simulator opens it at start.
class Objets3d : public FenetreTest {
 protected:
  std::vector<std::string> arguments() override {
    std::unique_ptr<uint8_t[]> bloc(alloue_bloc_projet());
    auto dico = std::make_unique<dictionnaire>();
    remplit_projet_defaut(bloc.get(), *dico);
    for (int k = 0; k < objets; ++k) objet3d(bloc.get(), premier_objet + k, libelles.empty() ? u"cube.obj" : libelles[k]);
    const std::vector<uint8_t> image = image_sim(bloc.get(), *dico);
    std::ofstream(dossier / "objets3d.SIM", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
    cube_essai::obj(dossier);
    if (avec_dor3d) std::filesystem::create_symlink(DOR3D_PROGRAMME, dossier / "Dor3D");
    if (dor3d_note) {
      // Writes down the language and the simulator it was given and its arguments, then ends.
      std::ofstream(dossier / "Dor3D")
          << "#!/bin/sh\necho \"$DOR32_LANGUE|$DOR32_SIMULATEUR|$*\" > lance.tmp && mv lance.tmp lance.txt\n";
      std::filesystem::permissions(dossier / "Dor3D", std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    }
    if (dor3d_en_attente) {
      // A viewer that never attaches: it only waits.
      std::ofstream(dossier / "Dor3D") << "#!/bin/sh\nexec sleep 60\n";
      std::filesystem::permissions(dossier / "Dor3D", std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    }
    return {(dossier / "objets3d.SIM").string()};
  }
  void objet3d(uint8_t* bloc, int i, std::u16string_view libelle) {
    objet_graphique& o = objet_bloc(bloc, 0, i);
    std::memset(o.octets, 0, sizeof o.octets);
    o.type_objet(objet_graphique::type_obj3d);
    o.xa(x_objet);
    o.ya(y_objet);
    o.xb(x_objet + 40);
    o.yb(y_objet + 40);
    o.epaisseur(1);
    o.libelle(libelle);
    operandes_defaut_objet(o);
    // A green light, so that the lit cube differs from the white page.
    o.variable(2).valeur(static_cast<int32_t>(0xFF00C000u));
    if (rotation_variable) init_operande(o.variable(1), 2, ENTIER, 0, entier_rotation);
    o.police(-1);
  }
  void TearDown() override {
    // The page window gives this instance's slots back as it closes (a page that
    // Stop opens again comes through the event loop), and the viewers then end.
    EXPECT_TRUE(attend(
        [&] {
          if (fenetre_principale && page()) page()->close();
          return visionneuses_en_cours().empty();
        },
        delai))
        << visionneuses_en_cours().size() << " viewers still run after the page window closed";
    // A failed test leaves no viewer behind it.
    for (int pid : visionneuses_en_cours()) platform::stop_program(pid, 5000);
    // The registry has three slots: each test gives its own back.
    quitte_registre();
    FenetreTest::TearDown();
    efface_enregistrements_vues();
    liaisons_page_ima().lance_objet3d = nullptr;
    liaisons_page_ima().arrete_visionneuses_rendues = nullptr;
    platform::set_boxes_unattended(false);
    // Work posted by later tests waits for run_posted() again.
    platform::set_gui_poster(nullptr);
  }

  // Opens the project (edit state) and page 0 in the real page window.
  page_ima* ouvre_page() {
    enregistre_page_ima();
    fenetre_principale->show();
    QApplication::processEvents();
    fenetre_principale->timers().advance(250);
    EXPECT_EQ(projet().nom, "OBJETS3D.SIM");
    fenetre_principale->affiche_vue(301);
    QApplication::processEvents();
    return page();
  }
  page_ima* page() { return dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data()); }
  // The page's pixel; 0xFFFFFFFF, which no drawn colour is, without a page. The
  // run thread draws under the drawing lock: it is waited for, as a lock not had
  // in time would read as a colour.
  uint32_t pixel(int x, int y) {
    page_ima* p = page();
    if (!p) return 0xFFFFFFFF;
    platform::BackBuffer::Pass passe(*p->rendu().tampon, std::chrono::seconds(delai));
    if (!passe) ADD_FAILURE() << "the page's drawing lock stayed taken for " << delai << " s";
    return passe ? platform::to_colorref(passe.image().pixelColor(x, y)) : 0xFFFFFFFF;
  }
  std::string journal() {
    std::ifstream f(chemin_journal());
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  fiche_3d fiche(int n) { return fiche_3d::dans(zone_3d(), n); }
  // Page 0 open, and the viewer's core in this process on the first object's
  // slot (0), with the cube beside the project as Dor3D shows it.
  void ouvre_page_et_coeur() {
    ASSERT_NE(ouvre_page(), nullptr);
    ASSERT_EQ(objet_bloc(projet().bloc, 0, premier_objet).police(), 0);
    std::string erreur;
    cube = charge_modele((dossier / "cube.obj").string(), erreur);
    ASSERT_TRUE(cube) << erreur;
    normalise(*cube);
    coeur.attache(fiche(0));
  }
  // The core hands its view back through the slot, as Dor3D's clock does.
  void repond() {
    QImage image(1024, 768, QImage::Format_ARGB32);
    rasteriseur r;
    rend_scene(*cube, coeur.vue(false), r, image);
    coeur.livre_image(image);
  }
  // The first OBJ3D object of page 0, -1 when none.
  static int objet3d_page() {
    for (int i = 0; i < compte_objets(projet().bloc, 0); ++i)
      if (objet_bloc(projet().bloc, 0, i).type_objet() == objet_graphique::type_obj3d) return i;
    return -1;
  }
  // The page's 3D object i and the one viewer that serves it, once that viewer
  // follows its slot: it has taken the snapshot request.
  void objet3d_suivi(int& i, int& visionneuse) {
    i = objet3d_page();
    ASSERT_GE(i, 0);
    const int n = objet_bloc(projet().bloc, 0, i).police();
    ASSERT_GE(n, 0);
    // The viewer of a slot given back is asked to end, not waited for.
    ASSERT_TRUE(attend([] { return visionneuses_en_cours().size() == 1u; }, delai))
        << visionneuses_en_cours().size() << " viewers, one of them for a slot given back";
    visionneuse = visionneuses_en_cours()[0];
    ASSERT_TRUE(attend([&] { return !(fiche(n).indicateurs() & fiche_3d::demande_image); }, delai))
        << "the viewer never took the snapshot request of slot " << n;
  }
  // Object i alone selected.
  void selectionne(int i) {
    etat_page& e = page()->rendu().etat;
    std::fill(std::begin(e.marques), std::end(e.marques), 0);
    e.marques[i] = 1;
    e.nb_selection = 1;
  }
  // The page's colour, beside the object.
  uint32_t fond() { return pixel(x_objet + 100, y_objet + 24); }
  // The 3D slots this instance holds.
  int slots_tenus() {
    int n = 0;
    for (int s = 0; s < fiche_3d::nombre; ++s) n += fiche(s).proprietaire() == slot_instance();
    return n;
  }
  // Object i of page 0 holds a live slot of this instance that names it.
  void slot_de_l_objet(int i) {
    const int s = objet_bloc(projet().bloc, 0, i).police();
    ASSERT_GE(s, 0);
    EXPECT_EQ(fiche(s).proprietaire(), slot_instance());
    EXPECT_EQ(fiche(s).page(), 0);
    EXPECT_EQ(fiche(s).objet(), i);
    EXPECT_NE(fiche(s).indicateurs() & fiche_3d::vivant, 0u);
  }
  // The arguments a running viewer was started with.
  static std::vector<std::string> arguments_visionneuse(int pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::vector<std::string> args;
    for (std::string a; std::getline(f, a, '\0');) args.push_back(a);
    return args;
  }

  // Run, until the running page shows.
  void lance_run() {
    fenetre_principale->EvCommand(CM_RUN);
    ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }, delai)) << "the run started";
    ASSERT_TRUE(attend([&] { return page() && page()->installee(); }, delai)) << "the running page set up";
  }
  // Stop, until the edit state is back. A run thread slow to end (a loaded
  // machine) is waited for; Stop then goes on at the main window's next timer,
  // whose clock is the test's. The clock moves that far only: the Run that follows
  // the opening of the project given on the command line is still due on it.
  void arrete_run() {
    fenetre_principale->EvCommand(CM_STOP);
    ASSERT_TRUE(attend([] { return !fil_run_existe(); }, delai)) << "the run thread ended";
    if (projet().etat != etat_run::edition) fenetre_principale->timers().advance(100);
    ASSERT_EQ(projet().etat.load(), etat_run::edition) << "the run stopped\n" << journal();
  }
  // The end of the user's session (a logout), until the program has closed.
  void fin_de_session() {
    fenetre_principale->fin_de_session();
    ASSERT_TRUE(attend([] { return projet().nom.empty() && fenetre_principale == nullptr; }, delai))
        << "the program closed its project and its window";
  }

  int objets = 1;
  std::vector<std::u16string> libelles;
  std::optional<modele_3d> cube;
  visionneuse coeur;
  bool avec_dor3d = false, rotation_variable = false, dor3d_note = false, dor3d_en_attente = false;
};

class DixObjets3d : public Objets3d {
 protected:
  void SetUp() override {
    objets = 12;
    libelles.assign(12, u"cube.obj");
    libelles[0] = u"../cube.obj";
    Objets3d::SetUp();
  }
};

class VisionneuseNotee : public Objets3d {
 protected:
  void SetUp() override {
    dor3d_note = true;
    Objets3d::SetUp();
  }
};

class VisionneuseEnAttente : public Objets3d {
 protected:
  void SetUp() override {
    dor3d_en_attente = true;
    Objets3d::SetUp();
  }
};

// The model turned by the integer variable, with the viewer's core in this process.
class ObjetTourne : public Objets3d {
 protected:
  void SetUp() override {
    rotation_variable = true;
    Objets3d::SetUp();
  }
};

class VisionneuseReelle : public Objets3d {
 protected:
  void SetUp() override {
    avec_dor3d = rotation_variable = true;
    Objets3d::SetUp();
  }
};

}  // namespace

// No Dor3D beside the program here: the slots are taken all the same, as a viewer
// that never answers keeps its slot.
TEST_F(DixObjets3d, EveryObj3dObjectGetsASlotUpToTheTenthAndALabelLeavingTheFolderIsRefused) {
  page_ima* p = ouvre_page();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(zone_3d(), nullptr);
  EXPECT_EQ(objet_bloc(projet().bloc, 0, premier_objet).police(), -1) << "the label names another folder";
  for (int n = 0; n < fiche_3d::nombre; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(objet_bloc(projet().bloc, 0, premier_objet + 1 + n).police(), n);
    EXPECT_EQ(fiche(n).proprietaire(), slot_instance());
    EXPECT_EQ(fiche(n).indicateurs(), fiche_3d::vivant | fiche_3d::demande_image) << "edit state: 5";
    EXPECT_EQ(fiche(n).page(), 0);
    EXPECT_EQ(fiche(n).objet(), premier_objet + 1 + n);
    EXPECT_EQ(fiche(n).zoom(), 100);
    EXPECT_EQ(fiche(n).couleur_lumiere(), static_cast<int32_t>(0xFF00C000u));
  }
  EXPECT_EQ(objet_bloc(projet().bloc, 0, premier_objet + 11).police(), -1) << "the eleventh has none";
  EXPECT_EQ(p->timers().period(timer_objets_3d), 50);
  const std::string lignes = journal();
  EXPECT_NE(lignes.find("Max 10 3D objects"), std::string::npos);
  EXPECT_NE(lignes.find("Not a file of the project folder: ../cube.obj"), std::string::npos);

  // Closing the page window frees this instance's slots.
  p->close();
  QApplication::processEvents();
  for (int n = 0; n < fiche_3d::nombre; ++n) EXPECT_EQ(fiche(n).proprietaire(), -1);
}

// A 3D object created on the page asks for its own slot and viewer.
TEST_F(Objets3d, ACreated3dObjectTakesTheNextFreeSlot) {
  page_ima* p = ouvre_page();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(objet_bloc(projet().bloc, 0, premier_objet).police(), 0);
  liaisons_page_ima().choix_type = [](QWidget*, objet_graphique& o, uint32_t) {
    o.type_objet(objet_graphique::type_obj3d);
    o.libelle(u"cube.obj");
    o.police(-1);
    return 1;
  };
  p->EvCommand(CM_PAGE_CREER);
  liaisons_page_ima().choix_type = nullptr;
  const objet_graphique& cree = objet_bloc(projet().bloc, 0, premier_objet + 1);
  ASSERT_EQ(cree.type_objet(), objet_graphique::type_obj3d);
  EXPECT_EQ(cree.police(), 1);
  EXPECT_EQ(fiche(1).objet(), premier_objet + 1);
  EXPECT_EQ(fiche(1).indicateurs(), fiche_3d::vivant | fiche_3d::demande_image);
  EXPECT_EQ(fiche(1).zoom(), 100) << "the new object's default zoom";
}

// The viewer's core answers through the slot as Dor3D does: flags 0x41, which the
// page window's timer draws and brings back to 0x01.
TEST_F(Objets3d, ASnapshotHandedBackIsDrawnByThePageAndTheFlagsGoBackToAlive) {
  ASSERT_NO_FATAL_FAILURE(ouvre_page_et_coeur());
  page_ima* p = page();
  const int n = 0;
  ASSERT_TRUE(coeur.tic());
  ASSERT_TRUE(coeur.image_due());
  repond();
  ASSERT_EQ(fiche(n).indicateurs(), fiche_3d::vivant | fiche_3d::image_prete);
  EXPECT_EQ(pixel(x_objet + 24, y_objet + 24), fond()) << "no snapshot drawn yet";

  p->timer(timer_objets_3d);
  EXPECT_EQ(fiche(n).indicateurs(), fiche_3d::vivant);
  const uint32_t vert = pixel(x_objet + 24, y_objet + 24);
  EXPECT_EQ(vert & 0xFF, 0x20u) << std::hex << vert;
  EXPECT_GT((vert >> 8) & 0xFF, 0xC0u);
  // The object's zone is the snapshot's: about 48 pixels for a unit cube at 100 %.
  EXPECT_NEAR(objet_bloc(projet().bloc, 0, premier_objet).xb() - x_objet, 50, 3);
}

// The user zooms out in the viewer while the page is edited: the smaller snapshot
// is drawn, and where the larger one lay beyond it is the page again.
TEST_F(Objets3d, ASmallerSnapshotLeavesNothingOfTheLargerOne) {
  ASSERT_NO_FATAL_FAILURE(ouvre_page_et_coeur());
  page_ima* p = page();
  const uint32_t page_vide = fond();
  ASSERT_TRUE(coeur.tic());
  repond();
  p->timer(timer_objets_3d);
  const int large = objet_bloc(projet().bloc, 0, premier_objet).xb();
  std::vector<uint32_t> rangee;
  for (int x = x_objet; x < large; ++x) rangee.push_back(pixel(x, y_objet + 24));

  for (int i = 0; i < 5; ++i) coeur.molette(-1, true);
  ASSERT_TRUE(coeur.tic());
  ASSERT_TRUE(coeur.image_due());
  repond();
  p->timer(timer_objets_3d);
  const int etroit = objet_bloc(projet().bloc, 0, premier_objet).xb();
  ASSERT_LT(etroit, large - 10) << "half the zoom, half the width";
  int vus = 0;
  for (int x = etroit + 4; x < large; ++x) {
    if (rangee[static_cast<size_t>(x - x_objet)] == page_vide) continue;
    ++vus;
    EXPECT_EQ(pixel(x, y_objet + 24), page_vide) << "x " << x - x_objet << " of the larger snapshot is left";
  }
  EXPECT_GT(vus, 0) << "the larger snapshot reached beyond the smaller one";
}

// Newer values (turned 45 degrees about Y) come while an older snapshot waits in
// the slot to be drawn: the request for them outlives the drawing of that
// snapshot, and the viewer answers it once the slot is free again. Before, the
// drawing cleared the request, or the viewer took it and its answer found no
// room, and the page kept the older view.
TEST_F(ObjetTourne, NewerValuesAreShownThoughAnOlderSnapshotWaitedToBeDrawn) {
  ASSERT_NO_FATAL_FAILURE(ouvre_page_et_coeur());
  page_ima* p = page();
  const int n = 0;
  const uint32_t page_vide = fond();
  // The edit state shows the variable's initial value.
  auto tourne = [](int32_t rotation) { fiche_acces(ENTIER, entier_rotation)->initiale(rotation); };
  struct cas {
    const char* nom;
    bool demandee_avant;  // the run's animation asks before the drawing (else the drawing asks)
    bool tic_avant;       // the viewer's clock passes before the drawing
  } const table[] = {
      {"asked by the drawing of the older snapshot", false, false},
      {"asked before that drawing", true, false},
      {"asked before, the viewer's clock passing first", true, true},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    // Face on, drawn, nothing asked: the drawing that writes the new value asks
    // again, and the next round answers it.
    tourne(0);
    fiche(n).pose(fiche_3d::demande_image);
    for (int tour = 0; tour < 2; ++tour) {
      ASSERT_TRUE(coeur.tic());
      if (coeur.image_due()) repond();
      p->timer(timer_objets_3d);
    }
    ASSERT_EQ(fiche(n).indicateurs(), fiche_3d::vivant);

    // The whole page drawn again asks for a snapshot, which the viewer hands
    // back; the values change while it waits to be drawn.
    retrace_page_entiere(*p);
    ASSERT_TRUE(coeur.tic());
    ASSERT_TRUE(coeur.image_due());
    repond();
    ASSERT_EQ(fiche(n).indicateurs(), fiche_3d::vivant | fiche_3d::image_prete);
    tourne(45000);
    if (c.demandee_avant) demande_image_3d(zone_3d(), p->rendu().etat.copies[premier_objet]);
    if (c.tic_avant) {
      ASSERT_TRUE(coeur.tic());
      if (coeur.image_due()) repond();
    }
    p->timer(timer_objets_3d);
    EXPECT_EQ(fiche(n).rotation(), 45000);
    EXPECT_EQ(fiche(n).indicateurs(), fiche_3d::vivant | fiche_3d::demande_image) << "the newer request waits";
    EXPECT_EQ(pixel(x_objet + 57, y_objet + 24), page_vide) << "the older snapshot drawn, face on";

    ASSERT_TRUE(coeur.tic());
    ASSERT_TRUE(coeur.image_due());
    repond();
    p->timer(timer_objets_3d);
    EXPECT_EQ(fiche(n).indicateurs(), fiche_3d::vivant);
    EXPECT_NE(pixel(x_objet + 57, y_objet + 24), page_vide) << "turned 45 degrees about Y, the cube is wider";
  }
}

// The viewer's command line is the model and the slot, as it has always been;
// the language and the process of this program reach it through its environment.
TEST_F(VisionneuseNotee, TheViewerGetsTheModelAndSlotAndThisProgramsLanguageAndProcessInItsEnvironment) {
  ASSERT_NE(ouvre_page(), nullptr);
  ASSERT_EQ(objet_bloc(projet().bloc, 0, premier_objet).police(), 0);
  ASSERT_TRUE(attend([&] { return std::filesystem::exists(dossier / "lance.txt"); }, delai))
      << "the viewer wrote down what it was given";
  std::ifstream lu(dossier / "lance.txt");
  std::string ligne;
  std::getline(lu, ligne);
  EXPECT_EQ(ligne, std::string(edition.langue) + "|" + std::to_string(platform::current_process_id()) + "|" +
                      (dossier / "cube.obj").string() + " 0");
}

// The session's end while running (a logout): Stop sets the page up again in the
// edit state, then the project closes at once. No viewer starts for that page,
// and a viewer started before that has not attached yet (this one never does)
// is ended with the page window, as it would never see its slot given back.
TEST_F(VisionneuseEnAttente, TheSessionsEndStartsNoViewerAndLeavesNoneThatHasNotAttached) {
  ASSERT_NE(ouvre_page(), nullptr);
  int pendant_la_fin = 0;
  liaisons_page_ima().lance_objet3d = [&](int page, int objet) {
    if (lance_objet3d(page, objet) && projet().session_finissante) ++pendant_la_fin;
  };
  ASSERT_NO_FATAL_FAILURE(lance_run());
  // The edit state's viewer is asked to end as its slot is given back.
  ASSERT_TRUE(attend([] { return visionneuses_en_cours().size() == 1u; }, delai))
      << visionneuses_en_cours().size() << " viewers, not the running page's one alone";
  const int visionneuse = visionneuses_en_cours()[0];
  ASSERT_NO_FATAL_FAILURE(fin_de_session());
  EXPECT_EQ(pendant_la_fin, 0) << "a viewer started for the page the Stop set up again";
  EXPECT_TRUE(attend([] { return visionneuses_en_cours().empty(); }, delai))
      << visionneuses_en_cours().size() << " viewers left running";
  EXPECT_FALSE(platform::program_running(visionneuse));
}

// Dor3D itself: started beside the simulator, its snapshot reaches the page, and
// the application's rotation variable turns the model while running.
TEST_F(VisionneuseReelle, TheSimulatorStartsDor3DAndThePageShowsAndTurnsTheModel) {
  page_ima* p = ouvre_page();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(objet_bloc(projet().bloc, 0, premier_objet).police(), 0);
  ASSERT_EQ(visionneuses_en_cours().size(), 1u);
  const auto depart = std::chrono::steady_clock::now();
  const uint32_t page_vide = fond();
  auto cube_visible = [&] { return pixel(x_objet + 24, y_objet + 24) != page_vide; };
  ASSERT_TRUE(attend(cube_visible, delai)) << "the snapshot reached the page";
  const auto premier = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - depart);
  // Recorded, not bounded: a loaded machine takes longer (the benchmarks measure speed).
  RecordProperty("first_snapshot_ms", int(premier.count()));

  // Run: the views are made again, with a viewer of their own (hidden: flags 7).
  fenetre_principale->EvCommand(CM_RUN);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }, delai)) << "the run started";
  ASSERT_TRUE(attend([&] { return page() && page()->installee(); }, delai)) << "the running page set up";
  ASSERT_TRUE(attend([&] { return page() && page()->rendu().page_vue == 0 && cube_visible(); }, delai))
      << "the running page's viewer's snapshot reached the page";
  ASSERT_EQ(page()->rendu().geometrie.echelle, 1.0f);
  const int n = objet_bloc(projet().bloc, 0, premier_objet).police();
  ASSERT_GE(n, 0);
  EXPECT_NE(fiche(n).indicateurs() & fiche_3d::masque, 0u) << "while running: 7, the viewer hidden";
  EXPECT_EQ(page()->timers().period(timer_objets_3d), -1) << "the run cycle follows the slot, not the timer";
  // Square seen face on: nothing 57 pixels right of A.
  EXPECT_EQ(pixel(x_objet + 57, y_objet + 24), page_vide);

  operande rotation{};
  init_operande(rotation, 2, ENTIER, 0, entier_rotation);
  ASSERT_EQ(commande_poste(CMD_ECRIT, &rotation, 45000), 1);
  EXPECT_TRUE(attend([&] { return pixel(x_objet + 57, y_objet + 24) != page_vide; }, delai))
      << "turned 45 degrees about Y, the cube is wider";
  {
    platform::BackBuffer::Pass passe(*page()->rendu().tampon, std::chrono::seconds(delai));
    ASSERT_TRUE(passe) << "the page's drawing lock stayed taken";
    passe.image().copy(0, 0, 460, 220).save(DOSSIER_CONSTRUCTION "/page_objet3d.png");
  }
  ASSERT_NO_FATAL_FAILURE(arrete_run());
}

// The session's end while Dor3D follows the running page: once the program has
// closed, no viewer it started runs, none left alone on its model.
TEST_F(VisionneuseReelle, NoViewerOutlivesTheSessionsEnd) {
  ASSERT_NE(ouvre_page(), nullptr);
  ASSERT_NO_FATAL_FAILURE(lance_run());
  int i = -1, visionneuse = 0;
  ASSERT_NO_FATAL_FAILURE(objet3d_suivi(i, visionneuse));
  ASSERT_NO_FATAL_FAILURE(fin_de_session());
  EXPECT_TRUE(attend([] { return visionneuses_en_cours().empty(); }, delai))
      << visionneuses_en_cours().size() << " viewers left running";
}

// Foreground, Background, Cut then Paste, Change Type and Run give the 3D object
// its viewer again. The viewer of the slot given back ends even when the new one
// takes that very slot at once, before the old one could see it free.
TEST_F(VisionneuseReelle, ACommandThatStartsTheViewerAgainLeavesTheObjectExactlyOneViewer) {
  page_ima* p = ouvre_page();
  ASSERT_NE(p, nullptr);
  liaisons_page_ima().choix_type = [](QWidget*, objet_graphique& o, uint32_t) {
    o.type_objet(objet_graphique::type_obj3d);
    o.libelle(u"cube.obj");
    return 1;
  };
  const std::pair<const char*, std::vector<int>> commandes[] = {
      {"Foreground", {CM_PAGE_PREMIER_PLAN}},
      {"Background", {CM_PAGE_ARRIERE_PLAN}},
      {"Cut then Paste", {CM_PAGE_COUPER, CM_PAGE_COLLER}},
      {"Change Type", {CM_PAGE_CHANGER_TYPE}},
      {"Run", {CM_RUN}},
  };
  for (const auto& [nom, ids] : commandes) {
    SCOPED_TRACE(nom);
    int i = -1, ancienne = 0;
    ASSERT_NO_FATAL_FAILURE(objet3d_suivi(i, ancienne));
    selectionne(i);
    for (int id : ids) id == CM_RUN ? fenetre_principale->EvCommand(id) : page()->EvCommand(id);
    if (ids[0] == CM_RUN) {
      ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }, delai)) << "the run started";
      ASSERT_TRUE(attend([&] { return page() && page()->installee(); }, delai)) << "the running page set up";
    }
    EXPECT_TRUE(attend([] { return visionneuses_en_cours().size() == 1u; }, delai))
        << visionneuses_en_cours().size() << " viewers";
    const std::vector<int> apres = visionneuses_en_cours();
    EXPECT_EQ(std::ranges::find(apres, ancienne), apres.end()) << "the viewer of the slot given back ended";
    const int j = objet3d_page();
    ASSERT_GE(j, 0);
    const int s = objet_bloc(projet().bloc, 0, j).police();
    ASSERT_GE(s, 0);
    EXPECT_EQ(fiche(s).proprietaire(), slot_instance());
    EXPECT_EQ(fiche(s).objet(), j);
    EXPECT_NE(fiche(s).indicateurs() & fiche_3d::vivant, 0u);
  }
  liaisons_page_ima().choix_type = nullptr;
  ASSERT_NO_FATAL_FAILURE(arrete_run());
}

// Undo writes the page back and the 3D slots follow it: undoing a Paste ends the
// copy's viewer and gives its slot back; undoing a Cut gives the object brought
// back a slot and viewer of its own, whose snapshot the page shows again.
TEST_F(VisionneuseReelle, UndoLeavesEach3dObjectOfThePageItsOwnSlotAndOneViewer) {
  page_ima* p = ouvre_page();
  ASSERT_NE(p, nullptr);
  const uint32_t page_vide = fond();
  auto cube_visible = [&] { return pixel(x_objet + 24, y_objet + 24) != page_vide; };
  struct cas {
    const char* nom;
    std::vector<int> ids;
    size_t visionneuses;  // after the command, before the undo
    bool meme_visionneuse;  // the object keeps the viewer it had
  } const table[] = {
      {"Paste", {CM_PAGE_COPIER, CM_PAGE_COLLER}, 2, true},
      {"Cut", {CM_PAGE_COUPER}, 0, false},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    int i = -1, avant = 0;
    ASSERT_NO_FATAL_FAILURE(objet3d_suivi(i, avant));
    ASSERT_TRUE(attend(cube_visible, delai)) << "the viewer's snapshot reached the page";
    selectionne(i);
    for (int id : c.ids) p->EvCommand(id);
    ASSERT_TRUE(attend([&] { return visionneuses_en_cours().size() == c.visionneuses; }, delai))
        << visionneuses_en_cours().size() << " viewers after the command, not " << c.visionneuses;

    p->EvCommand(CM_PAGE_DEFAIRE);
    ASSERT_EQ(objet3d_page(), i) << "the page as it was";
    EXPECT_EQ(compte_objets(projet().bloc, 0), i + 1);
    ASSERT_NO_FATAL_FAILURE(slot_de_l_objet(i));
    EXPECT_EQ(slots_tenus(), 1) << "no slot left to an object the undo took away";
    EXPECT_TRUE(attend([] { return visionneuses_en_cours().size() == 1u; }, delai))
        << visionneuses_en_cours().size() << " viewers";
    if (c.meme_visionneuse && !visionneuses_en_cours().empty()) {
      EXPECT_EQ(visionneuses_en_cours()[0], avant) << "an object the undo left alone keeps its viewer";
    }
    EXPECT_TRUE(attend(cube_visible, delai)) << "the viewer's snapshot is drawn";
  }
}

// The model file changed in the properties dialog: OK ends the old model's viewer
// and starts one on the new model; OK with the same model keeps the viewer; Undo
// brings the old model back with a viewer on it.
TEST_F(VisionneuseReelle, AModelChangedInThePropertiesDialogGetsItsOwnViewerAtOnce) {
  page_ima* p = ouvre_page();
  ASSERT_NE(p, nullptr);
  cube_essai::obj(dossier, "boite.obj");
  std::u16string modele;
  liaisons_page_ima().proprietes = [&modele](QWidget*, objet_graphique& o, int, int, uint32_t) {
    o.libelle(modele);
    return 1;
  };
  struct cas {
    const char* nom;
    int commande;
    std::u16string modele;  // the label the dialog is given, and the model afterwards
    bool meme_visionneuse;
  } const table[] = {
      {"OK, same model", CM_PAGE_PROPRIETES, u"cube.obj", true},
      {"OK, another model", CM_PAGE_PROPRIETES, u"boite.obj", false},
      {"Undo", CM_PAGE_DEFAIRE, u"cube.obj", false},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    int i = -1, avant = 0;
    ASSERT_NO_FATAL_FAILURE(objet3d_suivi(i, avant));
    selectionne(i);
    modele = c.modele;
    p->EvCommand(c.commande);
    const objet_graphique& o = objet_bloc(projet().bloc, 0, i);
    ASSERT_EQ(o.libelle(), c.modele);
    EXPECT_TRUE(attend(
        [&] {
          const std::vector<int> v = visionneuses_en_cours();
          return v.size() == 1u && (v[0] == avant) == c.meme_visionneuse;
        },
        delai))
        << visionneuses_en_cours().size() << " viewers; "
        << (c.meme_visionneuse ? "the viewer kept" : "the old model's viewer ended and a new one started");
    ASSERT_NO_FATAL_FAILURE(slot_de_l_objet(i));
    EXPECT_EQ(slots_tenus(), 1) << "the old model's slot given back";
    if (visionneuses_en_cours().size() == 1u) {
      const std::string chemin = (dossier / std::filesystem::path(c.modele)).string();
      const std::vector<std::string> args = arguments_visionneuse(visionneuses_en_cours()[0]);
      EXPECT_NE(std::ranges::find(args, chemin), args.end()) << "the viewer shows " << chemin;
    }
  }
  liaisons_page_ima().proprietes = nullptr;
}
