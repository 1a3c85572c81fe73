// A program with a GRAFCET window over a new project, for the tests that need
// two programs on one desktop clipboard. "copie": places a small chart in
// column 1, copies rows 0..4 with the window's Copy, prints "copie <hex>" of
// the copied cells and serves the clipboard until a line comes on its input.
// "colle": pastes with the window's Paste at column 1, row 0 (offset 0) and
// prints "presse-papier <hex>" of the block it read and "page <hex>" of its
// page 0.
#include <poll.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "editors/grafcet/fenetres/menus_grafcet.h"
#include "editors/grafcet/fenetres/page_graphe.h"
#include "enregistrements/fiche_variable.h"
#include "platform/qt/application.h"
#include "platform/qt/clipboard.h"
#include "shell/palette.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"

namespace {

std::string hex(const uint8_t* d, size_t n) {
  static const char chiffres[] = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    s += chiffres[d[i] >> 4];
    s += chiffres[d[i] & 15];
  }
  return s;
}

void place(int x, int y, uint8_t nature, uint8_t masque, uint8_t type, int32_t valeur) {
  case_grafcet& c = case_bloc(projet().bloc, 0, x, y);
  c.nature(nature);
  c.variable().masque(masque);
  c.variable().type(type);
  c.variable().valeur(valeur);
  c.variable().modificateur(0);
}

bool ligne_recue() {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  return poll(&p, 1, 10) > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string mode = argv[1];
  QApplication app(argc, argv);
  platform::install_qt_gui_poster();
  remplit_palette();
  projet().bloc = projet().alloue_bloc();
  remplit_nouveau_projet(projet().bloc, projet().dico, 1);
  tables_vers_projet();
  std::recursive_timed_mutex verrou;
  projet().verrou_dessin = &verrou;
  liaisons_page_graphe().saisie_texte = [](QWidget*, const QString&, char* texte, int n) {
    std::snprintf(texte, static_cast<size_t>(n), "0");
  };
  page_graphe fenetre(nullptr, &verrou);
  fenetre.resize(800, 600);
  fenetre.show();
  app.processEvents();

  if (mode == "copie") {
    place(1, 0, CASE_ETAPE_INITIALE, T_STEP, ETAPE, 2);
    place(1, 1, CASE_TRANSITION, T_BOOL, BIT, 10);
    place(1, 2, CASE_ETAPE, T_STEP, ETAPE, 3);
    place(1, 3, CASE_TRANSITION | CASE_LIEE, T_BOOL, K_CONST_BIN, 1);
    case_bloc(projet().bloc, 0, 1, 3).lien_bas_d(LIEN_ET);
    place(1, 4, CASE_DESTINATION, T_STEP, ETAPE, 2);
    fenetre.etapes.reconstruit(projet().bloc);
    fenetre.selection = {1, 1, 0, 4};
    fenetre.EvCommand(CM_GRF_COPIER);
    std::printf("copie %s\n", hex(adresse_case(projet().bloc, 0, 1, 0), 5 * taille_case_grafcet).c_str());
    std::fflush(stdout);
    // The clipboard's owner answers the other program's requests meanwhile.
    while (!ligne_recue()) app.processEvents();
    return 0;
  }
  if (mode == "colle") {
    const auto bloc = platform::private_clipboard(format_bloc_grafcet);
    std::printf("presse-papier %s\n", bloc ? hex(bloc->data(), bloc->size()).c_str() : "");
    fenetre.selection = selection_cases::cellule(1, 0);
    fenetre.EvCommand(CM_GRF_COLLER);
    std::printf("page %s\n", hex(adresse_case(projet().bloc, 0, 0, 0), taille_page_grafcet).c_str());
    std::fflush(stdout);
    return 0;
  }
  return 2;
}
