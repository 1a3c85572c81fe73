// The literal editor's text control on a full page (1,615 characters): Validate
// (tidy, colour and compile the whole text) and the tidy of one Enter, which
// re-spaces the caret's lines and re-indents the whole text while the user types.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "editors/litteral/fenetres/litteral.h"
#include "editors/litteral/fenetres/menus_litteral.h"
#include "editors/litteral/fenetres/myeditor.h"
#include "enregistrements/page_litterale.h"
#include "platform/gui_post.h"
#include "runtime/fonctions/table_fonctions.h"
#include "runtime/litteral/compile_litteral.h"
#include "runtime/litteral/litteral_execute.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"

namespace {

// Builds one QApplication for the whole process on first call and returns it after that. The
// offscreen platform is set before construction, so no display is needed. argc and argv are static
// because Qt requires them to stay valid for as long as the application object lives.
QApplication& application() {
  static int argc = 1;
  static char nom[] = "bench_editors";
  static char* argv[] = {nom, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

// A page of If blocks and numeric statements, as long as a page holds.
std::string page_pleine() {
  // Cycles through the five lines of an If block. It stops before a line that would push the text
  // past longueur_texte_max, or at the start of a new If block once the text is over 1500
  // characters. Unless the maximum cuts in first, the text therefore ends on a whole End_If.
  const char* lignes[] = {"If A > 3 Then\r\n", "\tB = A * 3 + C - 1\r\n", "Else\r\n", "\tD = Abs ( C ; 1 ) + A\r\n",
                          "End_If\r\n"};
  std::string texte = "(* Full page *)\r\n";
  for (int k = 0;; ++k) {
    const std::string l = lignes[k % 5];
    if (texte.size() + l.size() > page_litterale::longueur_texte_max || (k % 5 == 0 && texte.size() > 1500)) break;
    texte += l;
  }
  return texte;
}

// Sets up the process-wide project around a block it owns. projet().bloc must point at the block
// before tables_vers_projet, fiche_projet and the page writes use it. The page is filled before
// the window is created and set up on page 0. The destructor first drops the window, then runs the
// tasks it posted, then clears the tables and projet().bloc. All of this runs before the member
// block is freed, so the project never points into freed memory.
struct editeur_banc {
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  std::unique_ptr<litteral> fenetre;
  editeur_banc() {
    application();
    remplit_palette();
    projet().bloc = bloc.get();
    projet().etat = etat_run::edition;
    tables_vers_projet();
    const char* noms[] = {"A", "B", "C", "D"};
    // Names variables 21 to 24 of table 3 A, B, C and D, which are the names the page text uses.
    for (int k = 0; k < 4; ++k) fiche_projet(3, 21 + k).symbole(noms[k]);
    table_fonctions_init();
    litteral_installe();
    page_litterale& p = page_litterale_bloc(projet().bloc, 0);
    p.entete().commentaire(page_litterale::marque);
    p.code(LIGNE_LITTERALE);
    p.texte(page_pleine());
    fenetre = std::make_unique<litteral>(nullptr);
    fenetre->resize(800, 600);
    fenetre->programme_courant = 0;
    fenetre->SetupWindow();
  }
  ~editeur_banc() {
    fenetre.reset();
    platform::run_posted();
    for (auto& t : projet().tables_variables) t = nullptr;
    projet().bloc = nullptr;
  }
};

// Only the Validate command is timed. The GUI tasks it posts run with the timer paused. After the
// loop, a page with no compiled count marks the run as an error instead of reporting a time.
void BM_validation_page_pleine(benchmark::State& state) {
  editeur_banc e;
  for (auto _ : state) {
    e.fenetre->EvCommand(CM_LITT_VALIDER);
    state.PauseTiming();
    platform::run_posted();
    state.ResumeTiming();
  }
  if (page_litterale_bloc(projet().bloc, 0).nombre_compile() <= 0) state.SkipWithError("page not compiled");
  state.counters["characters"] = e.fenetre->editeur()->longueur_texte();
}
BENCHMARK(BM_validation_page_pleine)->Unit(benchmark::kMillisecond);

void BM_entree_page_pleine(benchmark::State& state) {
  editeur_banc e;
  myeditor& t = *e.fenetre->editeur();
  // Places the caret three characters into the line at the middle of the page. Each iteration puts
  // the caret back there and marks the text modified before asking for the caret tidy.
  const int milieu = t.debut_ligne(t.nombre_lignes() / 2) + 3;
  for (auto _ : state) {
    t.selectionne(milieu, milieu);
    t.modifie(true);
    e.fenetre->compile(TIDY_CARET);
  }
  state.counters["lines"] = t.nombre_lignes();
}
BENCHMARK(BM_entree_page_pleine)->Unit(benchmark::kMicrosecond);

}  // namespace
