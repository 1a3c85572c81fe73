// The program started without a project runs the demo plant its build wrote
// beside it: START fills the tank on the page, the button shows the trends. The
// screenshots of both pages are left in the build folder, one pair per language.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <csignal>
#include <initializer_list>
#include <thread>
#include <utility>

#include "enregistrements/bloc_projet.h"
#include "enregistrements/entete_projet.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/qt/back_buffer.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/journal/message_journal.h"
#include "shell/menus/commandes.h"
#include "shell/projet/fichier_sim.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "tests/programmes/programme_lance.h"
#include "tests/shell/journal/releve_journal.h"

using namespace usine;

namespace {

class UsineDemo : public ProgrammeLance {
 protected:
  void SetUp() override {
    dossier = dossier_demo("usine_demo_" + langue());
    demarre(dossier);
  }
  void TearDown() override {
    platform::set_modifiers(false, false, false);
    ProgrammeLance::TearDown();
    std::filesystem::remove_all(dossier);
  }
  static float reel(int i) { return platform::bits_float(fiche_acces(REEL, i)->courante()); }
  static int32_t valeur(int type, int i) { return fiche_acces(type, i)->courante(); }
  // The page's back buffer as the run thread left it.
  QImage tampon() {
    platform::BackBuffer::Pass passe(*page()->rendu().tampon, std::chrono::milliseconds(500));
    return passe ? passe.image().copy() : QImage();
  }
  // Colour value 0x00BBGGRR of one of its pixels.
  uint32_t pixel(int x, int y) { return platform::to_colorref(tampon().pixelColor(x, y)); }
  static bool active(int etape) { return (valeur(ETAPE, etape) & 0xFF) != 0; }
  // The middle of an object of the shown page, in the page's own coordinates.
  QPointF centre(int objet) {
    const objet_ima_dyn& c = page()->rendu().etat.copies[objet];
    const float e = page()->rendu().geometrie.echelle;
    return QPointF((c.zone(0) + c.zone(2)) / 2 / e, (c.zone(1) + c.zone(3)) / 2 / e);
  }
  // A case of a table on a program of its own (the first case takes SetUp's): its
  // start's two steps, `entre_deux` between them, then its run on the plant's page.
  void commence_cas(bool& premier, const std::function<void()>& entre_deux = {}) {
    if (!premier) {
      TearDown();
      SetUp();
    }
    premier = false;
    fenetre_principale->timers().advance(250);
    ASSERT_EQ(projet().nom, nom_projet_defaut);
    if (entre_deux) entre_deux();
    fenetre_principale->timers().advance(250);
    ASSERT_TRUE(attend([this] { return projet().etat == etat_run::en_marche && page() && run().pages_affichees[0] == 0; }));
  }
  // A press and a release of a mouse button in the middle of an object of the shown page.
  void clique(int objet, const std::function<bool()>& pendant_appui, Qt::MouseButton bouton = Qt::LeftButton) {
    const QPointF p = centre(objet);
    for (QEvent::Type genre : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent m(genre, p, page()->surface()->mapToGlobal(p), bouton,
                    genre == QEvent::MouseButtonRelease ? Qt::NoButton : bouton, Qt::NoModifier);
      envoie_a_la_page(m);
      if (genre == QEvent::MouseButtonPress) {
        EXPECT_TRUE(attend(pendant_appui)) << "held while the button is down";
      }
    }
  }
  // A click on the set point, then the keys `avant` (Home, Delete...), then `texte`
  // typed as a user types it (the field opens on the value shown); the field
  // stays open.
  QLineEdit* commence_consigne(const QString& texte, std::initializer_list<Qt::Key> avant = {}) {
    clique(OBJET_CONSIGNE, [this] { return page()->saisie_en_cours != nullptr; });
    auto* champ = qobject_cast<QLineEdit*>(page()->saisie_en_cours.data());
    EXPECT_NE(champ, nullptr) << "a field opens on the set point";
    if (!champ) return nullptr;
    for (Qt::Key k : avant) {
      QKeyEvent touche(QEvent::KeyPress, k, Qt::NoModifier);
      QApplication::sendEvent(champ, &touche);
    }
    for (QChar c : texte) {
      QKeyEvent touche(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(champ, &touche);
    }
    return champ;
  }
  // The same, then Enter.
  void tape_consigne(const QString& texte, std::initializer_list<Qt::Key> avant = {}) {
    QLineEdit* champ = commence_consigne(texte, avant);
    ASSERT_NE(champ, nullptr);
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(champ, &entree);
    EXPECT_EQ(page()->saisie_en_cours, nullptr) << "Enter closes the field";
  }
  // Lets some cycles of the run go by: its clock in tenths of a second moves by `n`.
  void laisse_passer(int n) {
    const int32_t depuis = valeur(ENTIER, 0);
    ASSERT_TRUE(attend([&] { return valeur(ENTIER, 0) >= depuis + n; }));
  }
  void capture(const std::string& nom) {
    // The status bar shows the run's time and figures once a second.
    fenetre_principale->timers().advance(1000);
    QApplication::processEvents();
    const std::string chemin = std::string(DOSSIER_CONSTRUCTION) + "/" + nom + "_" + langue() + ".png";
    EXPECT_TRUE(cadre->grab().save(QString::fromStdString(chemin)));
  }

  // A press and a release 1 ms apart in the middle of an object, as a touchpad tap
  // or a quick click gives them: both reach the run before its next cycle (the
  // run thread waits for the drawing the test holds).
  void clic_court(int objet) {
    const QPointF p = centre(objet);
    platform::BackBuffer::Pass passe(*page()->rendu().tampon, std::chrono::seconds(60));
    ASSERT_TRUE(passe) << "the page's drawing never let go";
    QMouseEvent appui(QEvent::MouseButtonPress, p, page()->surface()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(page()->surface(), &appui);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QMouseEvent relache(QEvent::MouseButtonRelease, p, page()->surface()->mapToGlobal(p), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page()->surface(), &relache);
  }

  // A button of the mouse in the middle of an object, with the keys `touches` down.
  void souris(QEvent::Type genre, QPointF p, Qt::KeyboardModifiers touches = Qt::NoModifier) {
    QMouseEvent m(genre, p, page()->surface()->mapToGlobal(p), Qt::LeftButton,
                  genre == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, touches);
    envoie_a_la_page(m);
  }
  // A key pressed or let up on the page, as the keyboard gives it.
  void touche(QEvent::Type genre, int cle, Qt::KeyboardModifiers touches = Qt::NoModifier) {
    QKeyEvent k(genre, cle, touches);
    QApplication::sendEvent(page(), &k);
  }
  // START as the saved project holds it: its value and its forcing.
  std::pair<int32_t, int> marche_sauvee() {
    std::unique_ptr<uint8_t[]> relu(alloue_bloc_projet());
    dictionnaire dico;
    uint8_t verrou = 0;
    const auto image = platform::read_file((dossier / nom_projet_defaut).string());
    EXPECT_TRUE(image && lit_image_sim(*image, relu.get(), dico, &verrou)) << "the saved project reads";
    if (!image) return {-1, -1};
    const auto* entrees =
        reinterpret_cast<const fiche_variable*>(relu.get() + offset_tables_variables + ENTREE * taille_table_variables);
    return {entrees[BOUTON_MARCHE].courante(), entrees[BOUTON_MARCHE].forcage()};
  }

  std::filesystem::path dossier;
};

}  // namespace

// A push button is never left held or forced by the user's own clicks: START held
// while the run stops (Stop from the menu, Esc twice, the end of the session) and
// let go after, let go with Alt or Alt+Shift down, or clicked with keys between
// faster than the cycles take them (the test holds the page's drawing, which the
// run thread waits for, so that the ring fills): START ends let go and unforced,
// in the table Stop leaves and in the saved project.
TEST_F(UsineDemo, APushButtonIsNeverLeftHeldOrForcedByTheUsersClicks) {
  enum class maniere { stop, echap, alt, alt_shift, file_pleine, clic_court_stop, fin_de_session };
  const struct {
    const char* nom;
    maniere m;
  } cas[] = {
      {"held while Stop is chosen, let go after", maniere::stop},
      {"held while Esc twice stops the run, let go after", maniere::echap},
      {"let go with Alt down", maniere::alt},
      {"let go with Alt+Shift down", maniere::alt_shift},
      {"quick clicks and keys faster than the cycles", maniere::file_pleine},
      {"a quick click, then Stop at once", maniere::clic_court_stop},
      {"held at the end of the session (SIGTERM)", maniere::fin_de_session},
  };
  bool premier = true;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_NO_FATAL_FAILURE(commence_cas(premier));
    ASSERT_TRUE(attend_page_tracee(PAGE_USINE));
    const QPointF marche = centre(OBJET_BOUTON_MARCHE);
    auto laisse = [] { return valeur(ENTREE, BOUTON_MARCHE) == 0 && fiche_acces(ENTREE, BOUTON_MARCHE)->forcage() == 0; };

    if (c.m == maniere::file_pleine) {
      {
        // Five keys, then START pressed (the ring keeps a place for its release),
        // keys the ring refuses, START let go, then two quick clicks and a key eight times.
        platform::BackBuffer::Pass passe(*page()->rendu().tampon, std::chrono::seconds(60));
        ASSERT_TRUE(passe) << "the page's drawing never let go";
        auto f1 = [this] {
          touche(QEvent::KeyPress, Qt::Key_F1);
          touche(QEvent::KeyRelease, Qt::Key_F1);
        };
        for (int k = 0; k < 5; ++k) f1();
        souris(QEvent::MouseButtonPress, marche);
        for (int k = 0; k < 3; ++k) f1();
        souris(QEvent::MouseButtonRelease, marche);
        for (int tour = 0; tour < 8; ++tour) {
          for (int clic = 0; clic < 2; ++clic) {
            souris(QEvent::MouseButtonPress, marche);
            souris(QEvent::MouseButtonRelease, marche);
          }
          f1();
        }
      }
      EXPECT_TRUE(attend([&] { return valeur(BIT, EN_MARCHE) == 1 && laisse(); }))
          << "the plant took START, which is let go: START " << valeur(ENTREE, BOUTON_MARCHE) << " forced "
          << int(fiche_acces(ENTREE, BOUTON_MARCHE)->forcage()) << ", RUNNING " << valeur(BIT, EN_MARCHE);
    } else if (c.m == maniere::clic_court_stop) {
      clic_court(OBJET_BOUTON_MARCHE);
    } else {
      souris(QEvent::MouseButtonPress, marche);
      ASSERT_TRUE(attend([] { return valeur(ENTREE, BOUTON_MARCHE) == 1 && fiche_acces(ENTREE, BOUTON_MARCHE)->forcage() == 1; }))
          << "START held: " << valeur(ENTREE, BOUTON_MARCHE) << " forced " << int(fiche_acces(ENTREE, BOUTON_MARCHE)->forcage())
          << ", keys down: Alt " << platform::key_down(platform::VK_MENU) << " Shift " << platform::key_down(platform::VK_SHIFT);
    }
    if (c.m == maniere::alt || c.m == maniere::alt_shift) {
      // The keys go down over the page (Alt+Tab away, say), then the mouse button
      // comes up. A modifier key's event carries the keys as they were before it, as
      // the display gives them.
      const bool shift = c.m == maniere::alt_shift;
      const Qt::KeyboardModifiers touches = shift ? Qt::AltModifier | Qt::ShiftModifier : Qt::AltModifier;
      touche(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
      if (shift) touche(QEvent::KeyPress, Qt::Key_Shift, Qt::AltModifier);
      ASSERT_TRUE(platform::key_down(platform::VK_MENU)) << "Alt down";
      ASSERT_EQ(platform::key_down(platform::VK_SHIFT), shift);
      souris(QEvent::MouseButtonRelease, marche, touches);
      if (shift) touche(QEvent::KeyRelease, Qt::Key_Shift, touches);
      touche(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
      EXPECT_FALSE(platform::key_down(platform::VK_MENU)) << "Alt up";
      EXPECT_TRUE(attend(laisse)) << "START " << valeur(ENTREE, BOUTON_MARCHE) << " forced "
                                  << int(fiche_acces(ENTREE, BOUTON_MARCHE)->forcage());
    }

    if (c.m == maniere::fin_de_session) {
      std::raise(SIGTERM);
      ASSERT_TRUE(attend([] { return fenetre_principale == nullptr; })) << "the program closed";
    } else {
      if (c.m == maniere::echap) {
        touche(QEvent::KeyPress, Qt::Key_Escape);
        touche(QEvent::KeyPress, Qt::Key_Escape);
      } else {
        fenetre_principale->menu(MENU_RUN)->command(CM_STOP);
      }
      ASSERT_TRUE(attend_horloge_en_marche([] { return projet().etat == etat_run::edition; })) << "stopped";
      // The mouse button comes up once the run has stopped.
      if ((c.m == maniere::stop || c.m == maniere::echap) && page()) souris(QEvent::MouseButtonRelease, marche);
      EXPECT_EQ(valeur(ENTREE, BOUTON_MARCHE), 0) << "in the table Stop leaves";
      EXPECT_EQ(fiche_acces(ENTREE, BOUTON_MARCHE)->forcage(), 0);
      EXPECT_EQ(projet().nombre_forcages.load(), 0);
    }
    SCOPED_TRACE("the saved project");
    EXPECT_EQ(marche_sauvee(), std::make_pair(int32_t{0}, 0));
  }
}

// A click shorter than a cycle of the plant's program still reaches it: START
// starts the filling, and Trends >> (taken when it is let go) shows the trends.
TEST_F(UsineDemo, AClickShorterThanACycleReachesThePlant) {
  fenetre_principale->timers().advance(250);
  ASSERT_EQ(projet().nom, nom_projet_defaut);
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([this] { return projet().etat == etat_run::en_marche && page() && run().pages_affichees[0] == 0; }));
  ASSERT_TRUE(attend_page_tracee(PAGE_USINE));
  ASSERT_TRUE(active(ATTENTE));

  clic_court(OBJET_BOUTON_MARCHE);
  EXPECT_TRUE(attend([] { return active(REMPLISSAGE); })) << "FILLING; RUNNING " << valeur(BIT, EN_MARCHE);
  EXPECT_TRUE(attend([] { return valeur(ENTREE, BOUTON_MARCHE) == 0 && fiche_acces(ENTREE, BOUTON_MARCHE)->forcage() == 0; }))
      << "START is let go and left unforced";

  clic_court(OBJET_VERS_COURBES);
  EXPECT_TRUE(attend([this] { return page() && run().pages_affichees[0] == PAGE_COURBES; })) << "the trends page shows";
  EXPECT_EQ(projet().nombre_forcages.load(), 0);
}

TEST_F(UsineDemo, StartFillsTheTankOnThePageAndTheTrendsFollow) {
  fenetre_principale->timers().advance(250);
  ASSERT_EQ(projet().nom, nom_projet_defaut) << "the default project beside the program is open";
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([this] { return projet().etat == etat_run::en_marche && page() && run().pages_affichees[0] == 0; }))
      << "it runs on its first page";
  // Each program shows the demo in its own language, the French one with the French
  // words of the project's dictionary, without the user choosing Dictionary > [FRA].
  const std::u16string pompe = francais() ? u"Pompe" : u"Pump";
  EXPECT_TRUE(attend([&] { return page()->rendu().etat.copies[OBJET_TEXTE_POMPE].libelle() == pompe; }))
      << "the page shows the labels of the program's language";
  EXPECT_EQ(programme().langue, francais() ? "FRA" : "ENG");
  // A faster time base keeps the test short; the plant and its pictures are the same.
  fiche_projet(ENTIER, 3).courante(400);

  // START held, as the user holds it, until the plant has taken it.
  clique(OBJET_BOUTON_MARCHE, [] { return valeur(ENTREE, BOUTON_MARCHE) == 1 && valeur(BIT, EN_MARCHE) == 1; });
  ASSERT_TRUE(attend([] { return valeur(BIT, EN_MARCHE) == 1 && valeur(SORTIE, POMPE) == 1 && reel(NIVEAU) > 45.0f; }))
      << "the level rises while the pump runs: RUNNING " << valeur(BIT, EN_MARCHE) << ", PUMP " << valeur(SORTIE, POMPE)
      << ", level " << reel(NIVEAU) << ", run time " << valeur(ENTIER, 0);
  // The run takes the release in a cycle of its own, which may come after the level rose.
  EXPECT_TRUE(attend([] { return valeur(ENTREE, BOUTON_MARCHE) == 0; })) << "the push button lets go of START";
  // What the page shows: the pump running, the inlet valve open, liquid in the
  // tank, the filling step lit.
  fiche_projet(ENTIER, 3).courante(0);
  capture("demo_plant");
  EXPECT_TRUE(attend([this] { return pixel(96, 175) == 0x00C000u; })) << "the pump is green";
  EXPECT_EQ(pixel(216, 177), 0x00C000u) << "the inlet valve is open";
  EXPECT_EQ(pixel(400, 430), 0xFF9400u) << "water in the tank";
  EXPECT_EQ(pixel(400, 300), 0xFFFFFFu) << "above the level";
  EXPECT_EQ(pixel(165, 56), 0x80FF80u) << "FILLING lit";

  fiche_projet(ENTIER, 3).courante(400);
  clique(OBJET_VERS_COURBES, [] { return valeur(BIT, VOIR_COURBES) == 1; });
  ASSERT_TRUE(attend([this] { return page() && run().pages_affichees[0] == PAGE_COURBES; })) << "the trends page shows";
  ASSERT_TRUE(attend([] { return valeur(SORTIE, CHAUFFAGE) == 1 && reel(TEMPERATURE) > 40.0f; }));
  fiche_projet(ENTIER, 3).courante(0);
  capture("demo_trends");
  // The three curves are drawn from the trend buffer: their colours are on the plot.
  EXPECT_TRUE(attend([this] {
    const QImage image = tampon();
    bool niveau = false, temperature = false;
    for (int x = 71; x < 820; ++x)
      for (int y = 61; y < 400; ++y) {
        const uint32_t c = platform::to_colorref(image.pixelColor(x, y));
        niveau |= c == 0xFF9400u;
        temperature |= c == 0x0000FFu;
      }
    return niveau && temperature;
  })) << "blue and red curves on the plot";
}

// The set point typed on the page, as the guides tell the user: a value of 20 to
// 90 degrees is written and forced (the status bar counts it) and the heating holds
// the liquid at it; one outside is refused with "Unauthorized value..." and writes
// nothing; the other mouse button on the set point unforces it, which keeps it.
TEST_F(UsineDemo, ASetPointTypedOnThePageIsTheOneTheHeatingHolds) {
  // The journal lines come from the run thread too.
  releve_journal journal;
  journal.installe();
  const auto refusees = [&journal] {
    return journal.compte_si([](const appel_journal& a) { return a.titre == "Unauthorized value..."; });
  };
  struct retire_temoin {
    ~retire_temoin() { installe_temoin_journal(nullptr); }
  } retire;
  fenetre_principale->timers().advance(250);
  ASSERT_EQ(projet().nom, nom_projet_defaut);
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([this] { return projet().etat == etat_run::en_marche && page() && run().pages_affichees[0] == 0; }));
  ASSERT_TRUE(attend_page_tracee(PAGE_USINE));
  QCoreApplication::processEvents();
  ASSERT_FLOAT_EQ(reel(CONSIGNE), consigne_initiale);

  // Typed over the 60.0 shown, 50 replaces it (it made 60.050 after it).
  tape_consigne("50");
  EXPECT_TRUE(attend([] { return reel(CONSIGNE) == 50.0f; })) << "the typed value replaces the one shown";
  EXPECT_EQ(fiche_acces(REEL, CONSIGNE)->forcage(), 1) << "written and forced";
  // The keys still edit the value shown: Home, Delete and 4 make 40.0 of 50.0.
  tape_consigne("4", {Qt::Key_Home, Qt::Key_Delete});
  EXPECT_TRUE(attend([] { return reel(CONSIGNE) == 40.0f; })) << reel(CONSIGNE);

  tape_consigne("35");
  EXPECT_TRUE(attend([] { return reel(CONSIGNE) == 35.0f; })) << "the typed set point is written";
  EXPECT_EQ(fiche_acces(REEL, CONSIGNE)->forcage(), 1) << "and forced";
  EXPECT_EQ(refusees(), 0u);
  const std::string figures = figures_du_run();
  EXPECT_NE(figures.find("[F1]"), std::string::npos) << "status bar: \"" << figures << '"';

  // Above the range, and 0 below it: refused, nothing written.
  for (const char* hors : {"95", "0"}) {
    SCOPED_TRACE(hors);
    const size_t avant = refusees();
    tape_consigne(hors);
    EXPECT_EQ(refusees(), avant + 1) << "\"Unauthorized value...\" in the journal";
    laisse_passer(3);
    EXPECT_EQ(reel(CONSIGNE), 35.0f);
  }

  // The other button unforces it; no program writes the set point, so it stays.
  clique(OBJET_CONSIGNE, [] { return fiche_acces(REEL, CONSIGNE)->forcage() == 0; }, Qt::RightButton);
  EXPECT_EQ(projet().nombre_forcages.load(), 0);
  laisse_passer(3);
  EXPECT_EQ(reel(CONSIGNE), 35.0f);

  // A batch, faster: the heating brings the liquid to 35 degrees, not to 60, and
  // holds it there the five seconds before the drain.
  fiche_projet(ENTIER, 3).courante(400);
  clique(OBJET_BOUTON_MARCHE, [] { return valeur(ENTREE, BOUTON_MARCHE) == 1 && valeur(BIT, EN_MARCHE) == 1; });
  float maxi = 0.0f;
  ASSERT_TRUE(attend(
      [&] {
        maxi = std::max(maxi, reel(TEMPERATURE));
        return active(VIDANGE);
      },
      180))
      << "the batch reaches the drain; temperature " << reel(TEMPERATURE);
  EXPECT_NEAR(reel(TEMPERATURE), 35.0f, 1.5f) << "held at the typed set point";
  EXPECT_LT(maxi, 37.0f);
}

// A set point typed in place and not confirmed yet when the run ends: each end of
// the run takes it, as the pointer leaving the field does, and it lands written
// and forced before the run thread ends: in the table Stop leaves, in the saved
// project, and at the next Run, which counts it forced (and, when the project
// does not go back to its initial values at Run, holds the typed value).
TEST_F(UsineDemo, ASetPointStillBeingTypedWhenTheRunEndsIsKeptForced) {
  enum class ensuite { rien, run, run_sans_init, fermeture };
  const struct {
    const char* nom;
    bool fin_de_session;
    ensuite apres;
  } cas[] = {
      {"Stop from the menu", false, ensuite::rien},
      {"Stop, then Run again", false, ensuite::run},
      {"Stop, then Run again without going back to the initial values", false, ensuite::run_sans_init},
      {"Stop, then Close", false, ensuite::fermeture},
      {"the end of the session (SIGTERM)", true, ensuite::rien},
  };
  constexpr float tapee = 47.5f;
  bool premier = true;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_NO_FATAL_FAILURE(commence_cas(premier, [&] {
      if (c.apres == ensuite::run_sans_init) entete(projet().bloc).initialisation(0);
    }));

    ASSERT_TRUE(attend_page_tracee(PAGE_USINE));
    QCoreApplication::processEvents();
    ASSERT_NE(commence_consigne("47.5"), nullptr);
    laisse_passer(2);
    ASSERT_NE(page()->saisie_en_cours, nullptr) << "the field is still open";
    ASSERT_FLOAT_EQ(reel(CONSIGNE), consigne_initiale) << "nothing taken yet";

    if (c.fin_de_session) {
      std::raise(SIGTERM);
      ASSERT_TRUE(attend([] { return fenetre_principale == nullptr; })) << "the program closed";
    } else {
      fenetre_principale->menu(MENU_RUN)->command(CM_STOP);
      ASSERT_TRUE(attend_horloge_en_marche([] { return projet().etat == etat_run::edition; })) << "stopped";
      EXPECT_FLOAT_EQ(reel(CONSIGNE), tapee) << "written";
      EXPECT_EQ(fiche_acces(REEL, CONSIGNE)->forcage(), 1) << "and forced";
      EXPECT_EQ(projet().nombre_forcages.load(), 1);
    }

    if (c.apres == ensuite::fermeture) {
      fenetre_principale->menu(MENU_STP)->command(CM_FERMER);
      ASSERT_TRUE(attend([] { return projet().nom.empty(); })) << "closed";
    }
    {
      SCOPED_TRACE("the saved project");
      std::unique_ptr<uint8_t[]> relu(alloue_bloc_projet());
      dictionnaire dico;
      uint8_t verrou = 0;
      const auto image = platform::read_file((dossier / nom_projet_defaut).string());
      ASSERT_TRUE(image && lit_image_sim(*image, relu.get(), dico, &verrou));
      const auto* reels =
          reinterpret_cast<const fiche_variable*>(relu.get() + offset_tables_variables + REEL * taille_table_variables);
      EXPECT_FLOAT_EQ(platform::bits_float(reels[CONSIGNE].courante()), tapee);
      EXPECT_EQ(reels[CONSIGNE].forcage(), 1);
    }

    if (c.apres == ensuite::run || c.apres == ensuite::run_sans_init) {
      fenetre_principale->menu(MENU_STP)->command(CM_RUN);
      ASSERT_TRUE(attend([this] { return projet().etat == etat_run::en_marche && page(); }));
      EXPECT_EQ(fiche_acces(REEL, CONSIGNE)->forcage(), 1) << "still forced";
      const std::string figures = figures_du_run();
      EXPECT_NE(figures.find("[F1]"), std::string::npos) << "status bar: \"" << figures << '"';
      if (c.apres == ensuite::run_sans_init) {
        EXPECT_FLOAT_EQ(reel(CONSIGNE), tapee) << "the typed value holds";
      }
    }
  }
}
