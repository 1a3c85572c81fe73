#include "synoptic/fenetres/animation_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "runtime/fonctions/table_fonctions.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/programme_execute.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"
#include "synoptic/commandes/clics_run.h"
#include "synoptic/fenetres/rendu_page.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "tests/synoptic/fenetres/page_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

namespace {

// The run thread's side of the clicks: the commands wait for the next cycle,
// which executes the click edit of a boolean (inverted and its forcing inverted)
// and the click without forcing (inverted and unforced), as the engine does.
struct file_cycle : puits_commandes {
  std::vector<commande_clic> attente;
  resultat_poste poste(std::span<const commande_clic> s, const impulsion_clic*) override {
    attente.insert(attente.end(), s.begin(), s.end());
    return resultat_poste::poste;
  }
  void execute() {
    for (const commande_clic& c : attente) {
      fiche_variable* f = fiche_acces(c.variable.type(), c.variable.valeur());
      if (!f || !type_booleen(c.variable.type())) continue;
      if (c.code == CLIC_EDITE || c.code == CLIC_LIBRE) {
        f->courante(f->courante() ? 0 : 1);
        f->forcage(c.code == CLIC_EDITE && !f->forcage() ? 1 : 0);
      }
    }
    attente.clear();
  }
};

class AnimationPage : public ::testing::Test {
 protected:
  void SetUp() override {
    auto dico = std::make_unique<dictionnaire>();
    remplit_projet_defaut(essai.bloc.get(), *dico);
    tables_vers_projet();
    installe_animation_synoptique();
    table_fonctions_init();
    run().cycle_programmes.tache_enregistree = true;
    essai.ouvre(880, 580);
    projet().etat = etat_run::en_marche;
    mode_animation = 3;
    service.demarre(projet().bloc, 11);
    page = std::make_unique<page_animee_ima>(essai.fenetre->rendu_partage());
    service.redessin(*page, projet().bloc, 0);
  }
  void TearDown() override {
    liaisons_rendu().anime_objet = nullptr;
    run_neuf();
    projet_neuf();
  }

  // One cycle: commands, the main program, the animation, the change detection.
  void cycle() {
    file.execute();
    programme_execute(0);
    contexte_animation contexte;
    contexte.etat = static_cast<etat_run>(1);
    service.anime(page.get(), projet().bloc, 0, 100, contexte, [] { return 0u; });
    for (int t = 0; t < nombre_types_var; ++t)
      for (int i = 0; i < 32; ++i) fiche_projet(t, i).precedente(fiche_projet(t, i).courante());
  }

  page_essai essai;
  service_synoptique service;
  std::unique_ptr<page_animee_ima> page;
  file_cycle file;
  maintien_objet maintien;
  contexte_clic clic{file, maintien};
};

// The selector is a switch: a click inverts CONTINUOUS and forces it. START is a
// push button: held while pressed, it latches RUNNING, which lights the RUN lamp.
TEST_F(AnimationPage, ASwitchTogglesItsVariableAndThePushButtonLightsTheLampInTheNextCycle) {
  using namespace usine;
  cycle();
  const uint32_t eteinte = essai.pixel(620, 378);
  EXPECT_EQ(fiche_projet(SORTIE, LAMPE_MARCHE).courante(), 0);
  const objet_ima_dyn& selecteur = essai.fenetre->rendu().etat.copies[OBJET_SELECTEUR];
  EXPECT_EQ(clic_run(clic, selecteur, OBJET_SELECTEUR, 825, 466, 1), suite_clic::rien);
  EXPECT_EQ(fiche_projet(ENTREE, SELECTEUR_CONTINU).courante(), 0) << "nothing changes before the cycle";
  cycle();
  EXPECT_EQ(fiche_projet(ENTREE, SELECTEUR_CONTINU).courante(), 1);
  EXPECT_EQ(fiche_projet(ENTREE, SELECTEUR_CONTINU).forcage(), 1);

  // The push button: held while pressed, back at its release; the latch keeps the lamp lit.
  const objet_ima_dyn& bouton = essai.fenetre->rendu().etat.copies[OBJET_BOUTON_MARCHE];
  clic_run(clic, bouton, OBJET_BOUTON_MARCHE, 645, 466, 1);
  cycle();
  EXPECT_EQ(fiche_projet(ENTREE, BOUTON_MARCHE).courante(), 1);
  EXPECT_EQ(fiche_projet(BIT, EN_MARCHE).courante(), 1);
  EXPECT_EQ(fiche_projet(SORTIE, LAMPE_MARCHE).courante(), 1);
  relache_objet(clic);
  cycle();
  EXPECT_EQ(fiche_projet(ENTREE, BOUTON_MARCHE).courante(), 0);
  EXPECT_EQ(fiche_projet(ENTREE, BOUTON_MARCHE).forcage(), 0);
  EXPECT_EQ(fiche_projet(SORTIE, LAMPE_MARCHE).courante(), 1);
  EXPECT_EQ(eteinte, 0x606060u) << "colour 1 of the lamp";
  EXPECT_EQ(essai.pixel(620, 378), 0x00C000u) << "colour 2 of the lamp";
  EXPECT_EQ(essai.fenetre->rendu().etat.copies[OBJET_LAMPE_MARCHE].couleur_fond(), 0x00C000u);
}

}  // namespace
