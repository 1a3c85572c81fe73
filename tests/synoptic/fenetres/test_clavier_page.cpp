/*
 * Drives the edit page's keyboard and mouse wheel. A table sends each key, one at a time, to a new
 * page of two valves with the first one selected: the key's answer is queued for any text entry it
 * opens, the row's preparation runs, then the key, then the check. The other tests scroll with
 * Home, End and the arrows when nothing is selected, send system keys to the journal, and scroll
 * and zoom with the wheel. While the run is going, scrolling also raises a redraw request for the
 * run thread. The fixture copies each journal message into `journal` for its checks.
 */
#include "synoptic/fenetres/clavier_page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "edition_page_essai.h"
#include "enregistrements/couleurs_pages.h"
#include "enregistrements/entete_projet.h"
#include "platform/timers.h"
#include "shell/demarrage/timers_principaux.h"
#include "shell/journal/message_journal.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/run_en_cours.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/fenetres/commandes_objets_page.h"
#include "synoptic/objets/liste_objets.h"
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "tests/nom_temporaire.h"

using namespace essai_edition;

namespace {

// A timer set that starts nothing: it records each armed id with its period in `armes`, so a row
// can read which timer a key armed, and `kill` erases the entry.
struct minuterie_essai : platform::TimerSet {
  std::map<int, int> armes;
  void arm(int id, int ms) override { armes[id] = ms; }
  void kill(int id) override { armes.erase(id); }
};

// The hook set in SetUp captures this fixture, so TearDown removes it, and the help hook a row may
// install, before the base teardown.
struct clavier : page_editee {
  std::vector<std::string> journal;
  void SetUp() override {
    page_editee::SetUp();
    installe_temoin_journal([this](const char* t, const char*, int) { journal.emplace_back(t); });
  }
  void TearDown() override {
    installe_temoin_journal(nullptr);
    liaisons_page_ima().aide = nullptr;
    page_editee::TearDown();
  }
};

}  // namespace

// Each key of the edit state's table on a page of two valves, the first one
// selected: what the key changes.
TEST_F(clavier, EveryKeyOfTheTableOnASelectedObject) {
  // One key of the table: its name for SCOPED_TRACE, the key and modifiers, the queued answer or
  // null, what to prepare after the first valve is selected, and what to check after the key.
  struct ligne {
    const char* touche;
    int cle;
    Qt::KeyboardModifiers m;
    const char* reponse;  // the text entry's answer, when the key asks one
    std::function<void(clavier&, page_ima&)> avant;
    std::function<void(clavier&, page_ima&)> attendu;
  };
  // The preparation or check for rows that need none.
  auto rien = [](clavier&, page_ima&) {};
  const Qt::KeyboardModifiers sans = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier,
                              alt = Qt::AltModifier, pave = Qt::KeypadModifier;
  // The N row creates its text file here; the folder is removed once every row has run.
  const std::filesystem::path dossier = chemin_temporaire("clavier_page_texte");
  std::filesystem::create_directories(dossier);
  const ligne table[] = {
      {"Backspace: Modify Value", Qt::Key_Backspace, sans, "15",
       [](clavier& t, page_ima&) {
         // Points the valve's first variable at integer 22, so Backspace edits that variable's
         // initial value.
         t.lu(0).variable(0).type(ENTIER);
         t.lu(0).variable(0).valeur(22);
       },
       [](clavier& t, page_ima&) {
         EXPECT_EQ(fiche_projet(ENTIER, 22).initiale(), 15);
         // The entry offered the initial value that the loop resets to 0 before each row.
         EXPECT_EQ(t.propose, "0");
       }},
      {"Esc: nothing selected", Qt::Key_Escape, sans, nullptr, rien,
       [](clavier& t, page_ima&) { EXPECT_EQ(t.etat().nb_selection, 0); }},
      {"Space: the text orientation", Qt::Key_Space, sans, nullptr, rien,
       [](clavier& t, page_ima&) { EXPECT_EQ(t.lu(0).police() & 0x0F00, 0x0100); }},
      {"PgUp: a thicker pen", Qt::Key_PageUp, sans, nullptr, rien,
       [](clavier& t, page_ima&) { EXPECT_EQ(t.lu(0).epaisseur(), 2); }},
      {"PgDn: no pen", Qt::Key_PageDown, sans, nullptr, rien,
       [](clavier& t, page_ima&) { EXPECT_EQ(t.lu(0).style_trait(), 5); }},
      {"Ctrl+Insert: Copy", Qt::Key_Insert, ctrl, nullptr, rien,
       [](clavier&, page_ima&) { EXPECT_TRUE(objets_au_presse_papier()); }},
      {"Shift+Insert: Paste", Qt::Key_Insert, shift, nullptr,
       [](clavier&, page_ima& p) { p.EvCommand(555); },
       [](clavier& t, page_ima&) { EXPECT_EQ(t.lu(2).xa(), 105); }},
      {"Delete: Cut", Qt::Key_Delete, sans, nullptr, rien,
       [](clavier&, page_ima&) { EXPECT_EQ(compte_objets(projet().bloc, 0), 1); }},
      {"A: Left", Qt::Key_A, sans, "50", rien, [](clavier& t, page_ima&) {
         // Left takes the answer 50 as the new xa and keeps the width of 40: 100..140 becomes
         // 50..90.
         EXPECT_EQ(t.lu(0).xa(), 50);
         EXPECT_EQ(t.lu(0).xb(), 90);
       }},
      {"Ctrl+A: Select all", Qt::Key_A, ctrl, nullptr, rien,
       [](clavier& t, page_ima&) { EXPECT_EQ(t.etat().nb_selection, 2); }},
      {"B: Background", Qt::Key_B, sans, nullptr, [](clavier&, page_ima& p) { clic(p, 220, 115); },
       [](clavier& t, page_ima&) { EXPECT_EQ(t.lu(0).xa(), 200); }},
      {"Ctrl+C: Copy", Qt::Key_C, ctrl, nullptr, rien,
       [](clavier&, page_ima&) { EXPECT_TRUE(objets_au_presse_papier()); }},
      {"D: Dissociate", Qt::Key_D, sans, nullptr, [](clavier& t, page_ima& p) {
         // Puts the valve in group 4, redraws and clicks it again, so D has a group to dissolve.
         t.lu(0).groupe(4);
         p.montre_page(0);
         clic(p, 120, 115);
       },
       [](clavier& t, page_ima&) { EXPECT_EQ(t.lu(0).groupe(), 0); }},
      {"Ctrl+D: Duplicate", Qt::Key_D, ctrl, nullptr, rien,
       [](clavier& t, page_ima&) { EXPECT_EQ(t.lu(2).xa(), 105); }},
      {"Ctrl+F: Search", Qt::Key_F, ctrl, "VALVE", rien, [](clavier& t, page_ima&) {
         EXPECT_EQ(t.demande, "Search a string");
         EXPECT_EQ(t.etat().marques[0], 1);
         // The search marks the first valve and logs its frame, 100,100 to 140,130.
         EXPECT_EQ(t.journal.back(), "Trouvé a(100,100) b(140,130)");
       }},
      {"G: Group", Qt::Key_G, sans, nullptr, rien,
       [](clavier& t, page_ima&) { EXPECT_EQ(t.lu(2).type_objet(), 50); }},
      {"Ctrl+I: Duplicate+Increment", Qt::Key_I, ctrl, nullptr,
       [](clavier& t, page_ima&) { t.lu(0).libelle(u"V1"); },
       [](clavier& t, page_ima&) { EXPECT_EQ(t.lu(2).libelle(), u"V2"); }},
      {"Ctrl+J: Duplicate+Next", Qt::Key_J, ctrl, nullptr, rien,
       [](clavier& t, page_ima&) { EXPECT_EQ(t.lu(2).type_objet(), 104); }},
      {"L: the screen format", Qt::Key_L, sans, nullptr, rien,
       [](clavier&, page_ima&) { EXPECT_EQ(entete(projet().bloc).limites_ecran(), 1); }},
      {"M: magnetism", Qt::Key_M, sans, nullptr, rien,
       [](clavier&, page_ima& p) { EXPECT_TRUE(p.rendu().magnetisme); }},
      {"N: Modify Text", Qt::Key_N, sans, nullptr, [&](clavier& t, page_ima&) {
         // The label names a file in the project folder. VISUAL names `true`, so the editor the
         // key starts returns at once and leaves the file as the key wrote it.
         projet().dossier = dossier.string();
         t.lu(0).libelle(u"NOTE.TXT");
         setenv("VISUAL", "true", 1);
       },
       [&](clavier&, page_ima&) {
         std::ifstream f(dossier / "NOTE.TXT");
         std::string ligne;
         std::getline(f, ligne);
         EXPECT_EQ(ligne, "Votre texte...");
       }},
      {"O: Foreground", Qt::Key_O, sans, nullptr, rien,
       [](clavier& t, page_ima&) { EXPECT_EQ(t.lu(1).xa(), 100); }},
      {"R: Rotate Group", Qt::Key_R, sans, "180", [](clavier&, page_ima& p) {
         // Selects both valves and groups them, so R turns the group as one.
         touche(p, Qt::Key_A, Qt::ControlModifier);
         touche(p, Qt::Key_G);
       },
       [](clavier& t, page_ima&) {
         EXPECT_EQ(t.demande, "Angle(°)");
         // The group's frame spans 100..240 with its centre at 170, so a half turn moves valve 1's
         // right edge, 140, to 2·170−140 = 200.
         EXPECT_NEAR(t.lu(0).xa(), 200, 1) << "a half turn about the frame's centre swaps the valves";
       }},
      {"T: Top", Qt::Key_T, sans, "60", rien, [](clavier& t, page_ima&) { EXPECT_EQ(t.lu(0).ya(), 60); }},
      {"V: Format Value", Qt::Key_V, sans, "000.0", [](clavier& t, page_ima&) { t.lu(0).type_objet(701); },
       [](clavier& t, page_ima&) { EXPECT_EQ(t.lu(0).libelle(), u"000.0"); }},
      {"Ctrl+V: Paste", Qt::Key_V, ctrl, nullptr, [](clavier&, page_ima& p) { p.EvCommand(555); },
       [](clavier&, page_ima&) { EXPECT_EQ(compte_objets(projet().bloc, 0), 3); }},
      {"Ctrl+W: Paste object only", Qt::Key_W, ctrl, nullptr, [](clavier&, page_ima& p) { p.EvCommand(555); },
       [](clavier&, page_ima&) { EXPECT_EQ(compte_objets(projet().bloc, 0), 3); }},
      {"X: Size X", Qt::Key_X, sans, "80", rien, [](clavier& t, page_ima&) { EXPECT_EQ(t.lu(0).xb(), 180); }},
      {"Ctrl+X: Cut", Qt::Key_X, ctrl, nullptr, rien,
       [](clavier&, page_ima&) { EXPECT_EQ(compte_objets(projet().bloc, 0), 1); }},
      {"Y: Size Y", Qt::Key_Y, sans, "70", rien, [](clavier& t, page_ima&) { EXPECT_EQ(t.lu(0).yb(), 170); }},
      {"Z: Size X and Y", Qt::Key_Z, sans, "33", rien, [](clavier& t, page_ima&) {
         // Z sets both sizes from xa and ya: 100+33 = 133.
         EXPECT_EQ(t.lu(0).xb(), 133);
         EXPECT_EQ(t.lu(0).yb(), 133);
       }},
      {"Ctrl+Z: Undo", Qt::Key_Z, ctrl, nullptr, [](clavier&, page_ima& p) { touche(p, Qt::Key_Delete); },
       [](clavier&, page_ima&) { EXPECT_EQ(compte_objets(projet().bloc, 0), 2); }},
      {"keypad +: zoom", Qt::Key_Plus, pave, nullptr, rien,
       [](clavier&, page_ima& p) { EXPECT_EQ(p.rendu().geometrie.zoom, 110); }},
      {"keypad -: zoom", Qt::Key_Minus, pave, nullptr, rien,
       [](clavier&, page_ima& p) { EXPECT_EQ(p.rendu().geometrie.zoom, 90); }},
      {"F1: the manual at page 10", Qt::Key_F1, sans, nullptr,
       [](clavier& t, page_ima&) { liaisons_page_ima().aide = [&t](int n) { t.propose = std::to_string(n); }; },
       [](clavier& t, page_ima&) { EXPECT_EQ(t.propose, "10"); }},
      {"F3: Search next", Qt::Key_F3, sans, "VALVE", [](clavier&, page_ima& p) { touche(p, Qt::Key_F, Qt::ControlModifier); },
       [](clavier& t, page_ima&) { EXPECT_EQ(t.etat().marques[1], 1); }},
      {"F5: black and white", Qt::Key_F5, sans, nullptr, rien,
       [](clavier&, page_ima&) { EXPECT_EQ(couleurs_des_pages(projet().bloc).fond(0), 0u); }},
      {"Ctrl+F9: Run", Qt::Key_F9, ctrl, nullptr, rien,
       [](clavier&, page_ima&) {
         // Ctrl+F9 arms timer 35000 with a 100 ms period in the recording timer set.
         EXPECT_EQ(static_cast<minuterie_essai*>(minuterie_principale)->armes[35000], 100);
       }},
      {"Right: moves", Qt::Key_Right, sans, nullptr, rien, [](clavier& t, page_ima&) {
         // Right moves both points by one pixel. With Ctrl only point B moves, and with Shift+Down
         // only point A moves.
         EXPECT_EQ(t.lu(0).xa(), 101);
         EXPECT_EQ(t.lu(0).xb(), 141);
       }},
      {"Ctrl+Right: point B", Qt::Key_Right, ctrl, nullptr, rien, [](clavier& t, page_ima&) {
         EXPECT_EQ(t.lu(0).xa(), 100);
         EXPECT_EQ(t.lu(0).xb(), 141);
       }},
      {"Shift+Down: point A", Qt::Key_Down, shift, nullptr, rien, [](clavier& t, page_ima&) {
         EXPECT_EQ(t.lu(0).ya(), 101);
         EXPECT_EQ(t.lu(0).yb(), 130);
       }},
      {"Alt+Right: a system key, written in the journal", Qt::Key_Right, alt, nullptr, rien,
       [](clavier& t, page_ima&) { EXPECT_EQ(t.lu(0).xa(), 100); }},
      {"Alt+Q: a system key, written in the journal", Qt::Key_Q, alt, nullptr, rien,
       [](clavier& t, page_ima&) { EXPECT_EQ(t.journal.back(), "SYS= 81"); }},
  };
  // Installed again for each row after the page opens and removed again at the end of the row, so
  // no later test sees it.
  minuterie_essai minuterie;
  for (const ligne& l : table) {
    SCOPED_TRACE(l.touche);
    QGuiApplication::clipboard()->clear();
    // Each row works on a window that has just been opened, so what one key changed does not carry
    // into the next row.
    page_essai essai_ligne;
    std::swap(essai.fenetre, essai_ligne.fenetre);
    // Two valves of type 104, 40 by 30 pixels each, 100 pixels apart. Both take the green fill
    // that the pixel checks look for.
    essai.objet(0, 104, 100, 100, 140, 130).libelle(u"VALVE 1");
    essai.objet(1, 104, 200, 100, 240, 130).libelle(u"VALVE 2");
    for (int k : {0, 1}) lu(k).couleur_fond(vert);
    // Backspace's row sets this initial value to 15, so every row starts again from 0.
    fiche_projet(ENTIER, 22).initiale(0);
    page_ima& p = essai.ouvre();
    minuterie_principale = &minuterie;
    // A click at 120,115 falls inside the first valve, and the assert checks that it is selected.
    clic(p, 120, 115);
    ASSERT_EQ(etat().marques[0], 1);
    demande.clear();
    propose.clear();
    // Queued before `avant`, so the search a row starts in `avant` (F3's) takes the same answer.
    if (l.reponse) repond(l.reponse);
    l.avant(*this, p);
    // Cleared after `avant`, so `journal.back()` holds a message from the key under test only.
    journal.clear();
    touche(p, l.cle, l.m);
    l.attendu(*this, p);
    // Undoes what the row may have set: the text entry hook, the timer set, the window, the
    // project folder and VISUAL.
    liaisons_page_ima().saisie_texte = nullptr;
    minuterie_principale = nullptr;
    p.CanClose();
    delete essai.fenetre;
    essai.fenetre = nullptr;
    projet().dossier.clear();
    unsetenv("VISUAL");
  }
  std::filesystem::remove_all(dossier);
}

TEST_F(clavier, HomeEndAndTheArrowsScrollWithoutASelection) {
  // An object at 700..740 lies outside the 400×300 window, so the page overflows and End has
  // somewhere to go.
  essai.objet(0, 104, 700, 500, 740, 540);
  page_ima& p = essai.ouvre(400, 300);
  rendu_page& r = p.rendu();
  const int32_t debordement[2] = {r.debordement[0], r.debordement[1]};
  ASSERT_GT(debordement[0], 0);
  touche(p, Qt::Key_End);
  EXPECT_EQ(r.defilement[0], debordement[0]) << "as far as the objects reach";
  EXPECT_EQ(r.defilement[1], debordement[1]);
  // A point two pixels inside the object's far corner, moved by the scroll, must still show the
  // object's green.
  EXPECT_EQ(essai.pixel(738 - debordement[0], 538 - debordement[1]), vert);
  touche(p, Qt::Key_End);
  EXPECT_EQ(r.defilement[0], debordement[0]) << "End again stays there";
  touche(p, Qt::Key_Home);
  EXPECT_EQ(r.defilement[0], 0);
  touche(p, Qt::Key_Right, Qt::ShiftModifier);
  touche(p, Qt::Key_Down);
  // Shift+Right scrolls 10 pixels across, while Down alone scrolls 1 pixel.
  EXPECT_EQ(r.defilement[0], 10);
  EXPECT_EQ(r.defilement[1], 1);
  touche(p, Qt::Key_Left, Qt::ShiftModifier);
  touche(p, Qt::Key_Left, Qt::ShiftModifier);
  // The second Shift+Left would reach −10 but stops at 0.
  EXPECT_EQ(r.defilement[0], 0) << "never negative";

  // While running the arrows scroll whatever is selected, and the run thread is asked to redraw.
  clic(p, 5, 5);
  projet().etat = etat_run::en_marche;
  // Reset first, so the check sees only the request raised by this key.
  r.etat.demande_retrace = 0;
  touche(p, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(r.defilement[0], 10);
  EXPECT_GT(r.etat.demande_retrace.load(), 0);
  projet().etat = etat_run::edition;
}

// Alt alone, F10 and the keys held with Alt are system keys: written in the
// journal, while running too unless the run's keyboard takes them (F10).
TEST_F(clavier, SystemKeysAreWrittenInTheJournalWhileEditingAndRunning) {
  page_ima& p = essai.ouvre(400, 300);
  for (bool marche : {false, true}) {
    projet().etat = marche ? etat_run::en_marche : etat_run::edition;
    // Emptied so that `index_poste` counts only the keys sent on this pass.
    file_commandes_vide();
    journal.clear();
    // Alt alone is logged as 18, F10 as 121 and Alt+Q as 81.
    touche(p, Qt::Key_Alt, Qt::AltModifier);
    touche(p, Qt::Key_F10);
    touche(p, Qt::Key_Q, Qt::AltModifier);
    if (marche) {
      EXPECT_EQ(journal, (std::vector<std::string>{"SYS= 18", "SYS= 81"}));
      EXPECT_EQ(run().file_commandes.index_poste.load(), 1) << "F10 goes to the run as its function key";
    } else {
      EXPECT_EQ(journal, (std::vector<std::string>{"SYS= 18", "SYS= 121", "SYS= 81"}));
    }
  }
  // Emptied again, together with the state reset, so later tests start with no queued command.
  file_commandes_vide();
  projet().etat = etat_run::edition;
}

TEST_F(clavier, TheWheelScrollsAndCtrlZooms) {
  essai.objet(0, 104, 100, 100, 140, 130);
  page_ima& p = essai.ouvre();
  rendu_page& r = p.rendu();
  // A notch is 120; −120 scrolls 40 pixels right, and Shift turns the scroll vertical, so −240
  // gives 80.
  roulette(p, -120);
  EXPECT_EQ(r.defilement[0], 40) << "one notch towards the user: 40 pixels right";
  // With the scroll at 40, window x 62 shows page x 102, inside the green valve.
  EXPECT_EQ(essai.pixel(62, 115), vert);
  roulette(p, -240, Qt::ShiftModifier);
  EXPECT_EQ(r.defilement[1], 80);
  // +360 would bring the scroll to −80, but it stops at 0.
  roulette(p, 360);
  EXPECT_EQ(r.defilement[0], 0) << "never negative";
  // With Ctrl each notch changes the zoom by 10: 100 becomes 110, then two notches back give 90.
  roulette(p, 120, Qt::ControlModifier);
  EXPECT_EQ(r.geometrie.zoom, 110);
  roulette(p, -120, Qt::ControlModifier);
  roulette(p, -120, Qt::ControlModifier);
  EXPECT_EQ(r.geometrie.zoom, 90);

  // While running the wheel scrolls too, and the run thread is asked to redraw.
  projet().etat = etat_run::en_marche;
  // Cleared so the check sees only the wheel's request to the run thread.
  r.etat.demande_retrace = 0;
  roulette(p, -120);
  EXPECT_EQ(r.defilement[0], 40);
  EXPECT_GT(r.etat.demande_retrace.load(), 0);
  // Home brings the scroll back to 0 while running too.
  touche(p, Qt::Key_Home);
  EXPECT_EQ(r.defilement[0], 0);
  projet().etat = etat_run::edition;
}
