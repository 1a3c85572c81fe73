// The French program's scenario window, read in English and in French (the walk
// of tests/shell/fenetres/parcours_francais.h).
#include "runtime/fenetres/scenario.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "tests/shell/fenetres/parcours_francais.h"

namespace {

// Sets up only what the scenario window needs: its view registered and a fresh project with a
// folder and names, without symbols or tables.
class TraductionScenario : public parcours_francais::essai_francais {
 public:
  void demarre(bool francais) override {
    essai_francais::demarre(francais);
    efface_enregistrements_vues();
    enregistre_scenario();
    remplit_nouveau_projet(projet().bloc, dico_, 1);
    projet().dossier = dossier.string();
    projet().fichier = "T.sim";
    projet().nom = "T.SIM";
  }
  // Clearing the project name before the base teardown leaves no project open for the next test.
  void arrete() override {
    efface_enregistrements_vues();
    projet().nom.clear();
    essai_francais::arrete();
  }

 private:
  dictionnaire dico_;
};

// The one opening shows the window through the main window and returns its scenario slot; no
// dialog of it is opened.
const parcours_francais::ouverture ouvertures[] = {
    {"scenario window",
     [](FenetreTest&) -> QWidget* {
       fenetre_principale->affiche_vue(VUE_SCENARIO);
       return fenetre_principale->vues[vue_scenario].data();
     }},
};

TEST_F(TraductionScenario, TheScenarioWindowShowsNoEnglishTextWithoutFrench) {
  for (const auto& o : ouvertures) {
    SCOPED_TRACE(o.nom);
    // Each English text left in the French program becomes its own failure.
    for (const std::string& reste : parcours_francais::anglais_restant(*this, o)) ADD_FAILURE() << reste;
  }
}

}  // namespace
