// The French program's synoptic page window: its menus while editing and while
// running, the type chooser and the properties dialog, read in English and in
// French (the walk of tests/shell/fenetres/parcours_francais.h).
#include <cstring>

#include "enregistrements/objet_graphique.h"
#include "enregistrements/types_objets.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/fenetres/enregistre_page_ima.h"
#include "synoptic/fenetres/objets_choix.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/renseigne_obj.h"
#include "synoptic/objets/catalogue_objets.h"
#include "tests/shell/fenetres/parcours_francais.h"

namespace {

// The object catalogue's language is chosen before the base class starts the program, and the page
// window is registered after it. arrete undoes these steps in reverse and goes back to the English
// catalogue for the tests that follow.
class TraductionPage : public parcours_francais::essai_francais {
 public:
  // The French program also has the French object catalogue (its edition).
  void demarre(bool francais) override {
    choisit_langue_objets(francais ? langue_objets::francais : langue_objets::anglais);
    essai_francais::demarre(francais);
    enregistre_page_ima();
  }
  void arrete() override {
    essai_francais::arrete();
    efface_enregistrements_vues();
    choisit_langue_objets(langue_objets::anglais);
  }
};

// Sets the run state before the view is shown, so the window builds the edit or the run menus.
// processEvents lets the view be built before its widget is taken from vues.
QWidget* page(etat_run etat) {
  projet().etat = etat;
  fenetre_principale->show();
  fenetre_principale->affiche_vue(301);
  QApplication::processEvents();
  return fenetre_principale->vues[vue_synoptique].data();
}

const parcours_francais::ouverture ouvertures[] = {
    {"page being edited", [](FenetreTest&) { return page(etat_run::edition); }},
    {"running page", [](FenetreTest&) { return page(etat_run::en_marche); }},
    {"type chooser",
     [](FenetreTest&) -> QWidget* {
       // A static object outlives the lambda, so the dialog keeps a valid pointer. It is zeroed
       // again on each opening, so one walk's changes do not leak into the next.
       static objet_graphique o;
       std::memset(o.octets, 0, sizeof o.octets);
       return new objets_choix(fenetre_principale, &o, 0xFFFFFF);
     }},
    {"properties dialog",
     [](FenetreTest&) -> QWidget* {
       static objet_graphique o;
       std::memset(o.octets, 0, sizeof o.octets);
       o.type_objet(OBJ_VALVE_H_T1);
       // All five operand slots are set to K_VIDE, so the dialog opens with no variable bound.
       for (int k = 0; k < 5; ++k) o.variable(k).type(K_VIDE);
       return new renseigne_obj(fenetre_principale, &o, 0, 0, 0xFFFFFF);
     }},
};

// Each opening is walked in turn, and every English string left on screen is reported as a
// separate failure under the opening's name.
TEST_F(TraductionPage, ThePageWindowShowsNoEnglishTextWithoutFrench) {
  for (const auto& o : ouvertures) {
    SCOPED_TRACE(o.nom);
    for (const std::string& reste : parcours_francais::anglais_restant(*this, o)) ADD_FAILURE() << reste;
  }
}

}  // namespace
