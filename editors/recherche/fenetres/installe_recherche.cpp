/*
 * Fills the program search's links, and the list editor's search entry, with window-side code.
 * saisie_recherche passes the current text to the text entry dialog through a fixed buffer and
 * reads it back. The lambdas fetch liaisons_ladder() each time they run instead of capturing it,
 * so they see whatever the list editor has installed by then.
 */
#include "editors/recherche/fenetres/installe_recherche.h"

#include <QApplication>
#include <QCoreApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "editors/ladder/liaisons_ladder.h"
#include "editors/recherche/recherche_programmes.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/navigateur/ids_vues.h"

namespace {

bool saisie_recherche(const char* titre, std::string& texte, int longueur) {
  // The dialog's parent is the window of the focused widget, or the main window when nothing has
  // focus.
  QWidget* parent = QApplication::focusWidget() ? QApplication::focusWidget()->window() : fenetre_principale;
  // The buffer has longueur + 1 zero bytes, so the copied text, cut to longueur, stays terminated.
  std::vector<char> tampon(static_cast<size_t>(longueur) + 1, '\0');
  std::copy_n(texte.data(), std::min(texte.size(), static_cast<size_t>(longueur)), tampon.data());
  saisie_txt d(parent, QCoreApplication::translate("recherche", titre), tampon.data(), longueur + 1, true);
  const int r = d.Execute();
  // The buffer is read back even when the dialog is not accepted; only a result of 1 counts as
  // accepted.
  texte = tampon.data();
  return r == 1;
}

}  // namespace

void installe_recherche_programmes() {
  liaisons_recherche_t& l = liaisons_recherche();
  // Next does not go on with a search made in the previous project.
  enregistre_oubli_projet([] { recherche() = etat_recherche{}; });
  l.saisie = &saisie_recherche;
  l.ouvre_programme = [](int p) {
    if (fenetre_principale) fenetre_principale->affiche_vue(vue_programme(p));
  };
  // The list editor's Search and Next, and what the search asks of it.
  liaisons_ladder_t& ladder = liaisons_ladder();
  ladder.cherche_programmes = [](int commande, int programme, int lignes) {
    return cherche_programmes(commande, mode_recherche::liste, programme, lignes);
  };
  l.ligne_choisie_liste = [] {
    const auto& f = liaisons_ladder().premiere_selection;
    return f ? f() : -1;
  };
  l.selectionne_ligne_liste = [](int ligne) { liaisons_ladder().selectionne_ligne(ligne); };
}
