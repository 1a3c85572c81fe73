// The French program's chart window, its list dialog and its boxes, read in
// English and in French (the walk of tests/shell/fenetres/parcours_francais.h).
#include <filesystem>

#include "enregistrements/liste_surveillance.h"
#include "platform/gui_post.h"
#include "runtime/fenetres/horodateur.h"
#include "runtime/fenetres/listevar.h"
#include "runtime/horodatage/enregistreur_hvs.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/journal/horloge.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"
#include "tests/shell/fenetres/parcours_francais.h"

namespace {

// Prepares the data for the chart window: NIVEAU is integer index 3 and is watched in slot 0, and
// the clock is fixed on 14 March 2026. One recording is made by the recorder into the project
// folder.
class TraductionHorodateur : public parcours_francais::essai_francais {
 public:
  void demarre(bool francais) override {
    essai_francais::demarre(francais);
    efface_enregistrements_vues();
    enregistre_horodateur();
    remplit_nouveau_projet(projet().bloc, dico_, 1);
    tables_vers_projet();
    fiche_projet(ENTIER, 3).symbole("NIVEAU");
    liste_surveillance& s = surveillance(projet().bloc);
    s.type(0, ENTIER);
    s.index(0, 3);
    s.nombre(1);
    projet().dossier = dossier.string();
    projet().fichier = "T.sim";
    projet().nom = "T.SIM";
    platform::SystemTime jour;
    jour.year = 2026;
    jour.month = 3;
    jour.day = 14;
    fixe_horloge(jour);
    enregistreur_hvs r({dossier.string(), "T.sim", 1, [] { return date_heure{2026, 3, 6, 14, 10, 0, 0, 0}; }});
    // The recorder starts a run with NIVEAU at 7, advances its time by 500, writes one record with
    // 9 on channel 0, ends the cycle and closes. run_posted then runs the work it posted to the
    // GUI queue, so the files exist before the window opens.
    r.horodate_demarre(DEMARRAGE_RUN, std::vector<variable_surveillee>{{ENTIER, 3, "NIVEAU", 7, 0}});
    r.temps_hvs += 500;
    r.horodate_enreg(0, 9, 0);
    r.fin_cycle();
    r.termine();
    platform::run_posted();
    fenetre_principale->resize(1200, 800);
    fenetre_principale->place_vues();
    fenetre_principale->show();
  }
  void arrete() override {
    // Clearing the registrations and the project name leaves no open project for the next test.
    efface_enregistrements_vues();
    projet().nom.clear();
    essai_francais::arrete();
  }

 private:
  dictionnaire dico_;
};

// Events are processed so the view is built before it is looked up; the result is null if the
// chart slot does not hold a horodateur.
horodateur* chart() {
  fenetre_principale->affiche_vue(VUE_CHRONO);
  QApplication::processEvents();
  return dynamic_cast<horodateur*>(fenetre_principale->vues[vue_chrono].data());
}

const parcours_francais::ouverture ouvertures[] = {
    {"chart window", [](FenetreTest&) -> QWidget* { return chart(); }},
    {"monitored-variable list",
     [](FenetreTest&) -> QWidget* {
       horodateur* h = chart();
       if (!h) return nullptr;
       // Parented to the main window, so Qt deletes the dialog with it.
       auto* d = new listevar(*h, fenetre_principale);
       d->show();
       return d;
     }},
    {"export that cannot be written",
     [](FenetreTest&) -> QWidget* {
       horodateur* h = chart();
       if (!h) return nullptr;
       // A directory named like the day's export file, dated from the fixed clock, makes the
       // export unable to write it. The error box it raises is then what the walk reads, and the
       // export state must fall back to none.
       std::filesystem::create_directories(projet().dossier + "/T_2026-03-14.TXT");
       h->EvCommand(CM_HORO_EXPORT_JOUR);
       EXPECT_EQ(h->etat_export, EXPORT_AUCUN);
       return nullptr;
     }},
};

TEST_F(TraductionHorodateur, TheChartShowsNoEnglishTextWithoutFrench) {
  // Each opening is walked, and every English text left in the French program is reported as its
  // own failure under the opening's name.
  for (const auto& o : ouvertures) {
    SCOPED_TRACE(o.nom);
    for (const std::string& reste : parcours_francais::anglais_restant(*this, o)) ADD_FAILURE() << reste;
  }
}

}  // namespace
