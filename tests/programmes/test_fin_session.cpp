// The end of the user's session (SIGHUP, SIGTERM) while the program waits for an
// external editor that a press in the navigator started: the wait ends first,
// then the program saves, closes and ends, never under the handler of the press.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <thread>
#include <typeinfo>
#include <unistd.h>

#include "editors/fonctions/arbre_blocs.h"
#include "editors/fonctions/edition_fonctions.h"
#include "editors/fonctions/fenetres/fonction_choix.h"
#include "editors/fonctions/fenetres/page_fonction.h"
#include "editors/fonctions/fenetres/pid_rens.h"
#include "editors/fonctions/fenetres/renseigne_fct.h"
#include "editors/grafcet/fenetres/grf_rens.h"
#include "editors/grafcet/fenetres/page_graphe.h"
#include "editors/grafcet/geometrie_grafcet.h"
#include "editors/ladder/fenetres/lad_instr.h"
#include "editors/ladder/fenetres/liste_ladder.h"
#include "editors/ladder/fenetres/maliste.h"
#include "editors/litteral/fenetres/litteral.h"
#include "editors/litteral/modeles_litteral.h"
#include "editors/recherche/recherche_programmes.h"
#include "enregistrements/bloc_fonction.h"
#include "enregistrements/bloc_projet.h"
#include "enregistrements/case_grafcet.h"
#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/qt/message_box.h"
#include "platform/qt/text_editor.h"
#include "runtime/blocs/evaluateur_blocs.h"
#include "runtime/blocs/travail_bloc.h"
#include "runtime/run/liaisons_run.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/fenetres/cnf_app.h"
#include "shell/fenetres/cnf_exch.h"
#include "shell/fenetres/page_var.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/menus/commandes.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/fenetres/objets_choix.h"
#include "synoptic/fenetres/renseigne_obj.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/navigateur.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/nouveau_projet.h"
#include "tests/programmes/programme_lance.h"
#include "tests/shell/variable_gardee.h"

namespace fs = std::filesystem;

namespace {

class FinSession : public ProgrammeLance {
 protected:
  void SetUp() override {
    dossier = fs::temp_directory_path() / ("fin_session_" + langue());
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    // The start-up project when none is given.
    std::unique_ptr<uint8_t[]> bloc(alloue_bloc_projet());
    dictionnaire dico;
    remplit_nouveau_projet(bloc.get(), dico, 1);
    const std::vector<uint8_t> image = image_sim(bloc.get(), dico);
    std::ofstream(dossier / "EV0_APPELS.SIM", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    // A graphical editor that notes its file, then stays open until the test ends
    // (ten seconds at most).
    const fs::path editeur = dossier / "kate";
    std::ofstream(editeur) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (dossier / "vu").string() << "'\nn=0\nwhile [ ! -e '"
                           << (dossier / "fin").string() << "' ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done\n";
    fs::permissions(editeur, fs::perms::owner_all);
    ::setenv("VISUAL", editeur.c_str(), 1);
    ::unsetenv("EDITOR");
    ::unsetenv("DOR32_EDITOR_TERMINAL");
    demarre(dossier);
    // Opened 250 ms after the start; Run, 250 ms later, is not let come.
    fenetre_principale->timers().advance(250);
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    std::ofstream(dossier / "fin");
    ProgrammeLance::TearDown();
    fs::remove_all(dossier);
  }
  // A press of the left button on a navigator item; returns once its handler has.
  void appuie(int32_t id) {
    QPointer<navigateur> nav = fenetre_principale->navigateur;
    ASSERT_TRUE(nav);
    QTreeWidgetItem* item = nav->item_de(id);
    ASSERT_TRUE(item) << id;
    nav->scrollToItem(item);
    const QPoint p = nav->visualItemRect(item).center();
    QMouseEvent appui(QEvent::MouseButtonPress, p, nav->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(nav->viewport(), &appui);
  }
  static bool attente_visible() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String(platform::editor_wait_name) && w->isVisible()) return true;
    return false;
  }
  std::string journal() const {
    std::ifstream j(dossier / "TANDORIL.LOG");
    return {std::istreambuf_iterator<char>(j), {}};
  }

  fs::path dossier;
  variable_gardee visual{"VISUAL"}, editor{"EDITOR"}, terminal{"DOR32_EDITOR_TERMINAL"};
};

}  // namespace

// Messages (the journal) and a Network preference (read back once edited) are
// both waited for; a logout or a shutdown then ends the program as it does at
// any other moment.
TEST_F(FinSession, TheEndOfTheSessionWhileAnEditorIsWaitedForEndsTheWaitThenCloses) {
  const struct {
    int signal;
    int32_t item;
  } cas[] = {{SIGHUP, VUE_MESSAGES}, {SIGTERM, 2302}};
  bool premier = true;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.item);
    if (!premier) {
      // The program of the first round has ended: a new one on the same project.
      TearDown();
      SetUp();
    }
    premier = false;
    ASSERT_EQ(projet().nom, "EV0_APPELS.SIM");
    bool attendu = false;
    QTimer minuterie;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
      if (!attente_visible() || !fs::exists(dossier / "vu")) return;
      attendu = true;
      minuterie.stop();
      std::raise(c.signal);
    });
    minuterie.start(10);
    appuie(c.item);
    EXPECT_TRUE(attendu) << "the editor was waited for";
    EXPECT_EQ(platform::editor_waits(), 0);
    ASSERT_TRUE(attend([] { return projet().nom.empty() && fenetre_principale == nullptr; }))
        << "the program closed its project and its window";
    const std::string j = journal();
    EXPECT_NE(j.find("Session end"), std::string::npos) << j;
    EXPECT_NE(j.find("Closing Project"), std::string::npos) << j;
  }
}

namespace {

// One dialog of a chain: what opens it (returning once it has closed), and how
// it is known once it is in front.
struct dialogue_ouvert {
  std::function<void()> ouvre;
  std::function<bool(QWidget*)> est;
};

template <class D>
std::function<bool(QWidget*)> de_type() {
  return [](QWidget* w) { return w && w->isVisible() && dynamic_cast<D*>(w) != nullptr; };
}

// The demo plant, stopped or running, with every window the program registers.
class FinSessionDialogue : public ProgrammeLance {
 protected:
  void lance(bool en_marche) {
    dossier = dossier_demo("fin_session_dialogue_" + langue());
    demarre(dossier);
    fenetre_principale->timers().advance(250);
    ASSERT_EQ(projet().nom, nom_projet_defaut);
    if (en_marche) {
      fenetre_principale->timers().advance(250);
      ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
      // The run thread's first drawing of the chart Run showed closes an instruction
      // dialog open by then, as it does for the user; the user sees the chart drawn first.
      ASSERT_TRUE(attend([] { return run().demandes_redessin[ACTIVE_GRAFCET].load() <= 0; }))
          << "the run never drew the chart";
    }
    // A change made after the last save, which the end of the session must keep.
    platform::put_text(adresse_nom_page_grafcet(projet().bloc, 7), taille_nom_page, "Ending");
  }
  void TearDown() override {
    platform::set_boxes_unattended(false);
    ProgrammeLance::TearDown();
    std::filesystem::remove_all(dossier);
  }
  std::string journal() const {
    std::ifstream j(dossier / "TANDORIL.LOG");
    return {std::istreambuf_iterator<char>(j), {}};
  }
  static int fois(const std::string& texte, const std::string& mot) {
    int n = 0;
    for (size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + 1)) ++n;
    return n;
  }
  // Opens the chain of dialogs, each from the one before it, and sends `signal`
  // once the last is in front; returns once the first opener has returned.
  bool ouvre_puis_signal(const std::vector<dialogue_ouvert>& chaine, int signal) {
    bool leve = false;
    vus.clear();
    std::vector<std::unique_ptr<QTimer>> minuteries;
    for (size_t i = 1; i <= chaine.size(); ++i) {
      auto t = std::make_unique<QTimer>();
      t->setInterval(5);
      QTimer* brut = t.get();
      QObject::connect(brut, &QTimer::timeout, [this, &chaine, &leve, i, brut, signal] {
        QWidget* devant = QApplication::activeModalWidget();
        if (devant && (vus.empty() || vus.back() != devant)) vus.push_back(devant);
        if (!chaine[i - 1].est(devant)) return;
        brut->stop();
        if (i < chaine.size()) {
          chaine[i].ouvre();
        } else {
          leve = true;
          std::raise(signal);
        }
      });
      t->start();
      minuteries.push_back(std::move(t));
    }
    // A dialog other than the one awaited, or one still open long after the
    // signal, is cancelled, so that the test fails instead of waiting for a click.
    QTimer garde;
    int secondes = 0;
    QObject::connect(&garde, &QTimer::timeout, [&leve, &secondes] {
      QWidget* devant = QApplication::activeModalWidget();
      if (!devant || ++secondes < 10) return;
      ADD_FAILURE() << (leve ? "a dialog is still open after the end of the session: "
                             : "unexpected dialog in front: ")
                    << typeid(*devant).name();
      if (auto* d = qobject_cast<QDialog*>(devant)) d->reject();
      else devant->close();
    });
    garde.start(1000);
    chaine[0].ouvre();
    return leve;
  }
  // What ouvre_puis_signal saw, for a failure's message.
  std::string constat() const {
    std::string t = "run state " + std::to_string(numero(projet().etat.load())) + ", dialogs in front:";
    for (const QPointer<QWidget>& w : vus) t += w ? std::string(" ") + typeid(*w).name() : std::string(" (gone)");
    for (const QString& b : boites) t += "\nmessage box answered: " + b.toStdString();
    return t + "\n" + journal();
  }
  // The view window of kind `genre` once view `id` is shown.
  template <class V>
  static V* vue(int32_t id, int genre) {
    fenetre_principale->affiche_vue(id);
    QCoreApplication::processEvents();
    return dynamic_cast<V*>(fenetre_principale->vues[genre].data());
  }
  // A press and release of the left button on object `i` of the page shown.
  void clique_objet(int i) {
    page_ima* p = page();
    const objet_ima_dyn& c = p->rendu().etat.copies[i];
    const float e = p->rendu().geometrie.echelle;
    const QPointF point((c.zone(0) + c.zone(2)) / 2 / e, (c.zone(1) + c.zone(3)) / 2 / e);
    for (QEvent::Type genre : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent m(genre, point, p->surface()->mapToGlobal(point), Qt::LeftButton,
                    genre == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(p->surface(), &m);
    }
  }
  // The blocks of shared memory this test program made that are still there.
  static std::vector<std::string> blocs_restants() {
    std::vector<std::string> noms;
    const std::string debut = "dor32-" + std::to_string(::getuid()) + "-" + std::getenv("DOR32_KERNEL_PREFIX");
    for (const auto& e : fs::directory_iterator("/dev/shm"))
      if (e.path().filename().string().rfind(debut, 0) == 0) noms.push_back(e.path().filename().string());
    return noms;
  }

  fs::path dossier;
  std::vector<QPointer<QWidget>> vus;
};

// The instruction list "Interlocks" with its line `ligne` selected, then Enter.
void modifie_ligne(int ligne) {
  fenetre_principale->affiche_vue(vue_programme(usine::PROGRAMME_VERROUILLAGES));
  QCoreApplication::processEvents();
  auto* l = dynamic_cast<liste_ladder*>(fenetre_principale->vues[vue_liste].data());
  ASSERT_NE(l, nullptr);
  l->liste()->setCurrentRow(ligne);
  QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(l->liste(), &entree);
}

}  // namespace

// A logout or a shutdown with a modal dialog of the program open, stopped and
// running: the dialogs close, the code that opened each one goes on to its end,
// and only then the run stops, the project is saved as Close saves it, the
// registry is left, the blocks go, and the window closes, once.
TEST_F(FinSessionDialogue, TheEndOfTheSessionClosesTheOpenDialogsThenStopsSavesAndCloses) {
  const auto fonctions = [](int genre_cellule) {
    return [genre_cellule] {
      auto* f = FinSessionDialogue::vue<page_fonction>(VUE_FONCTION_PRINCIPALE, vue_fonctions);
      ASSERT_NE(f, nullptr);
      // The PID's cell, or the first empty one.
      const bloc_fonction* table = table_blocs_projet();
      int cellule = -1;
      for (int c = 0; c < colonnes_page * rangees_page && cellule < 0; ++c) {
        bool pleine = false;
        for (int b = 0; b < blocs_max; ++b)
          if (table[b].type() >= 100 && table[b].page() == 0 &&
              table[b].cellule() == bloc_fonction::cellule_de(c % colonnes_page, c / colonnes_page)) {
            pleine = true;
            if (genre_cellule == 1 && table[b].type() == B_PID_MIXTE) cellule = c;
          }
        if (genre_cellule == 0 && !pleine) cellule = c;
      }
      ASSERT_GE(cellule, 0);
      selection_cellules& s = f->edition().selection;
      s.premiere_colonne = s.derniere_colonne = cellule % colonnes_page;
      s.premiere_rangee = s.derniere_rangee = cellule / colonnes_page;
      f->EvCommand(CM_FCT_CREER);
    };
  };
  const auto grafcet = [] {
    auto* g = FinSessionDialogue::vue<page_graphe>(vue_page_grafcet(0), vue_grafcet);
    ASSERT_NE(g, nullptr);
    for (int r = 0; r < rangees_grafcet; ++r)
      for (int c = 0; c < colonnes_grafcet; ++c)
        if (case_bloc(projet().bloc, 0, c, r).nature() & CASE_ETAPE) {
          const geometrie_grafcet& geo = g->geometrie();
          return g->double_clic({gauche_colonne(geo, c) + geo.cote / 2, haut_rangee(geo, r) + geo.cote / 2});
        }
    ADD_FAILURE() << "no step on the chart";
  };
  auto page_usine = [this] {
    fenetre_principale->affiche_vue(vue_page_synoptique(usine::PAGE_USINE));
    QCoreApplication::processEvents();
    return page();
  };
  const auto proprietes = [this, page_usine] {
    page_ima* p = page_usine();
    ASSERT_NE(p, nullptr);
    clique_objet(0);
    p->EvCommand(CM_PAGE_PROPRIETES);
  };
  // A Bode sweep (its own loop, no dialog): a Wave_Pulse block exciting a
  // first-order lag, both read by a Bode block, in free cells of the main page.
  const auto bode = [] {
    bloc_fonction* table = table_blocs_projet();
    std::vector<uint8_t> libres;
    for (int c = 0; c < colonnes_page; ++c)
      for (int r = 0; r < rangees_page; ++r) {
        const uint8_t cellule = bloc_fonction::cellule_de(c, r);
        bool pleine = false;
        for (int b = 0; b < blocs_max; ++b) pleine |= table[b].type() >= 100 && table[b].page() == 0 && table[b].cellule() == cellule;
        if (!pleine) libres.push_back(cellule);
      }
    ASSERT_GE(libres.size(), 3u);
    int n = compte_blocs(table);
    const auto ajoute = [&](int16_t type, uint8_t cellule, std::initializer_list<float> valeurs) -> bloc_fonction& {
      bloc_fonction& b = table[n++];
      b = bloc_fonction{};
      b.type(type);
      init_bloc_fonction(b, 0, cellule);
      b.libelle("B" + std::to_string(cellule));
      int i = 0;
      for (float v : valeurs) {
        b.operande_bloc(i).type(K_CONST_REEL);
        b.operande_bloc(i++).valeur(platform::float_bits(v));
      }
      return b;
    };
    const auto lie = [](bloc_fonction& a, int sortie, bloc_fonction& b, int entree) {
      a.lien(sortie, b.cellule());
      a.port_lie(sortie, static_cast<uint8_t>(entree));
      b.lien(entree, a.cellule());
      b.port_lie(entree, static_cast<uint8_t>(sortie));
    };
    bloc_fonction& g = ajoute(B_PULSATIONS, libres[0], {360, 20, 0.15f, 10, 8, 1});
    bloc_fonction& l = ajoute(B_ORDRE_1, libres[1], {0.1f, 1, 1e4f, 1});
    bloc_fonction& b = ajoute(B_BODE, libres[2], {100, 0.0005f, 10, -100, 20.5f, -40.2f});
    lie(g, 3, b, 0);
    lie(g, 4, l, 0);
    lie(l, 3, b, 1);
    auto* f = FinSessionDialogue::vue<page_fonction>(VUE_FONCTION_PRINCIPALE, vue_fonctions);
    ASSERT_NE(f, nullptr);
    selection_cellules& s = f->edition().selection;
    s.premiere_colonne = s.derniere_colonne = (libres[2] - 4) / 4;
    s.premiere_rangee = s.derniere_rangee = (libres[2] - 4) % 4;
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f, &entree);
  };
  const auto balayage = [](QWidget*) {
    auto* f = dynamic_cast<page_fonction*>(fenetre_principale->vues[vue_fonctions].data());
    return f && f->edition().mode == MODE_BODE_BALAYAGE;
  };
  const auto cherche_litteral = [] {
    auto* l = FinSessionDialogue::vue<litteral>(vue_programme(usine::PROGRAMME_MODELE), vue_litteral);
    ASSERT_NE(l, nullptr);
    l->EvCommand(CM_CHERCHER);
  };
  const auto boite = [] {
    platform::set_message_box_hook({});
    fenetre_principale->EvCommand(CM_A_PROPOS);
  };
  const auto picker_instruction = [] {
    lad_instr* d = lad_instr_ouvert();
    ASSERT_NE(d, nullptr);
    d->clic_legende(0);
  };
  const struct {
    const char* nom;
    bool en_marche;
    std::vector<dialogue_ouvert> chaine;
  } cas[] = {
      {"instruction", false, {{[] { modifie_ligne(4); }, de_type<lad_instr>()}}},
      {"instruction, then its variable picker", false,
       {{[] { modifie_ligne(4); }, de_type<lad_instr>()}, {picker_instruction, de_type<page_var>()}}},
      {"literal program's variable picker", false,
       {{[] {
          auto* l = FinSessionDialogue::vue<litteral>(vue_programme(usine::PROGRAMME_MODELE), vue_litteral);
          ASSERT_NE(l, nullptr);
          l->EvCommand(CM_INSERE_VARIABLE);
        },
         de_type<page_var>()}}},
      {"literal program's search", false, {{cherche_litteral, de_type<saisie_txt>()}}},
      {"GRAFCET step", false, {{grafcet, de_type<grf_rens>()}}},
      {"function block", false, {{fonctions(1), de_type<renseigne_fct>()}}},
      {"function block, then its PID variables", false,
       {{fonctions(1), de_type<renseigne_fct>()},
        {[] { dynamic_cast<renseigne_fct*>(QApplication::activeModalWidget())->bouton_vi()->click(); },
         de_type<pid_rens>()}}},
      {"function catalogue", false, {{fonctions(0), de_type<fonction_choix>()}}},
      {"Bode sweep", false, {{bode, balayage}}},
      {"object properties", false, {{proprietes, de_type<renseigne_obj>()}}},
      {"object properties, then a variable picker", false,
       {{proprietes, de_type<renseigne_obj>()},
        {[] { dynamic_cast<renseigne_obj*>(QApplication::activeModalWidget())->clic_legende_variable(0); },
         de_type<page_var>()}}},
      {"object catalogue", false,
       {{[page_usine] {
          page_ima* p = page_usine();
          ASSERT_NE(p, nullptr);
          p->EvCommand(CM_PAGE_CREER);
        },
         de_type<objets_choix>()}}},
      {"application configuration", false,
       {{[] { fenetre_principale->affiche_vue(VUE_APPLICATION); }, de_type<cnf_app>()}}},
      {"exchange configuration", false,
       {{[] { fenetre_principale->affiche_vue(VUE_ECHANGES); }, de_type<cnf_exch>()}}},
      {"message box", false, {{boite, de_type<QMessageBox>()}}},
      {"instruction", true, {{[] { modifie_ligne(4); }, de_type<lad_instr>()}}},
      {"literal program's search", true, {{cherche_litteral, de_type<saisie_txt>()}}},
      {"priority", true, {{[] { fenetre_principale->EvCommand(CM_PRIORITE); }, de_type<saisie_txt>()}}},
      {"application configuration", true,
       {{[] { fenetre_principale->affiche_vue(VUE_APPLICATION); }, de_type<cnf_app>()}}},
      {"exchange configuration", true,
       {{[] { fenetre_principale->affiche_vue(VUE_ECHANGES); }, de_type<cnf_exch>()}}},
      {"message box of the run", true,
       {{[] {
          platform::set_message_box_hook({});
          liaisons_run().ecriture_refusee("/plein/Essai.DAT", "No space left on device");
          // The box comes from a post; it is served here.
          for (int i = 0; i < 500 && fenetre_principale && projet().etat == etat_run::en_marche; ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
          }
        },
         de_type<QMessageBox>()}}},
  };
  bool premier = true;
  int rang = 0;
  for (const auto& c : cas) {
    // A shutdown, a logout or Ctrl+C in the terminal, in turn.
    const int signaux[] = {SIGTERM, SIGHUP, SIGINT};
    const int signal = signaux[rang++ % 3];
    {
      SCOPED_TRACE(std::string(c.nom) + (c.en_marche ? ", running" : ", stopped") + ", signal " + std::to_string(signal));
      if (!premier) {
        TearDown();
        SetUp();
      }
      premier = false;
      lance(c.en_marche);
      if (HasFatalFailure()) return;
      EXPECT_TRUE(ouvre_puis_signal(c.chaine, signal)) << "the dialogs opened; " << constat();
      if (!attend([] { return fenetre_principale == nullptr; })) {
        ADD_FAILURE() << "the program did not close its window";
        continue;
      }
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
      EXPECT_TRUE(projet().nom.empty());
      EXPECT_EQ(projet().etat.load(), etat_run::edition);
      EXPECT_FALSE(fil_run_existe());
      EXPECT_EQ(slot_instance(), -1) << "the registry was left";
      for (const auto& b : blocs_restants()) ADD_FAILURE() << "block left: " << b;
      const std::string j = journal();
      EXPECT_EQ(fois(j, "Session end"), 1) << j;
      EXPECT_EQ(fois(j, "Closing Project"), 1) << j;
      std::unique_ptr<uint8_t[]> relu(alloue_bloc_projet());
      dictionnaire dico;
      uint8_t verrou = 0;
      const auto image = platform::read_file((dossier / nom_projet_defaut).string());
      ASSERT_TRUE(image && lit_image_sim(*image, relu.get(), dico, &verrou));
      EXPECT_EQ(platform::get_text(adresse_nom_page_grafcet(relu.get(), 7), taille_nom_page), "Ending")
          << "saved as Close saves";
    }
  }
}
