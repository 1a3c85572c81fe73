#include "synoptic/fenetres/enregistre_page_ima.h"

#include <QTimer>

#include "runtime/horodatage/enregistreur_hvs.h"
#include "runtime/run/run_en_cours.h"
#include "shell/fenetres/var_dyn.h"
#include "shell/listes/liste_var_dyn.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/projet_ouvert.h"

#include "shell/barre_etat/barre_etat.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/navigateur/etat_vues.h"
#include "synoptic/fenetres/bibliotheque_page_ima.h"
#include "synoptic/fenetres/boites_page.h"
#include "synoptic/fenetres/dessin_courbes.h"
#include "synoptic/fenetres/dessin_cuves_mobiles.h"
#include "synoptic/fenetres/dessin_mecanismes.h"
#include "synoptic/fenetres/dessin_medias.h"
#include "synoptic/fenetres/dessin_panneau.h"
#include "synoptic/fenetres/dessin_robot_lignes.h"
#include "synoptic/fenetres/dessin_tableaux.h"
#include "synoptic/fenetres/dessin_textes.h"
#include "synoptic/fenetres/dessin_vannes.h"
#include "synoptic/fenetres/impression_page.h"
#include "synoptic/fenetres/lance_objet3d.h"
#include "synoptic/fenetres/liaisons_geometrie.h"
#include "synoptic/fenetres/liaisons_medias.h"
#include "synoptic/fenetres/ouverture_page.h"
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/renseigne_obj.h"
#include "synoptic/fenetres/saisie_page.h"
#include "shell/page_var/liaisons_page_var.h"
#include "synoptic/fenetres/service_run_synoptique.h"

void enregistre_page_ima() {
  // The run thread animates the page the window shows.
  enregistre_vue(vue_synoptique, {[](dor32_win& w) { return cree_page_ima(&w); },
                                  [](QWidget* vue, int32_t id, bool nouveau) {
                                    montre_page_ima(vue, id, nouveau);
                                    if (auto* page = dynamic_cast<page_ima*>(vue))
                                      page_synoptique_montree(page->rendu_partage());
                                    suit_zone_vues(fenetre_principale);
                                  }});
  // Stop lets go of a push button the mouse still holds, as a page change does,
  // and takes the value being typed on the page (the list is cancelled), as the
  // page's closing would, but while the run thread still executes what they post.
  // The release touches no window: it is let go even when the display is gone.
  enregistre_avant_arret([] {
    lache_objet_tenu();
    if (!fenetre_principale) return;
    if (auto* page = dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data())) ferme_saisies(*page, 1, 2);
  });
  installe_service_synoptique();
  installe_liaisons_geometrie();
  installe_impression_page();
  installe_lance_objet3d();
  installe_liaisons_medias();
  installe_boites();
  liaisons_page_var().variable_renommee = [](int genre, int indice, const std::string&) {
    renseigne_obj_variable_renommee(genre, indice);
  };
  liaisons_page_ima_t& s = liaisons_page_ima();
  s.aide = [](int page) {
    if (fenetre_principale) fenetre_principale->ouvre_doc_pdf(page);
  };
  // The page's item is found under its group, "Graphics".
  s.selectionne_noeud = [](int page) {
    if (fenetre_principale && fenetre_principale->navigateur_construit)
      fenetre_principale->selectionne_noeud(VUE_GRAPHIQUES, page + 1);
  };
  s.genre_vue_active = [] { return static_cast<int>(vue_active.load()); };
  s.active_synoptique = [] { vue_active = ACTIVE_SYNOPTIQUE; };
  s.ferme_vue = [] {
    page_synoptique_montree(nullptr);
    vue_active = ACTIVE_AUCUNE;
    if (!fenetre_principale) return;
    fenetre_principale->vue_courante = -1;
    fenetre_principale->vues_ouvertes[vue_synoptique] = 2;
    // The window goes away once the event loop runs again: a page asked for
    // before then (Save as, the view that comes back) gets a new window.
    fenetre_principale->vues[vue_synoptique] = nullptr;
    fenetre_principale->ferme_vue(HISTO_SYNOPTIQUE);
  };
  s.dialogue_principal_ouvert = [] { return dialogue_courant != nullptr; };
  // VisuDyn: the chart of the time-stamp file being recorded, else the monitored list.
  s.visudyn = [] {
    if (!fenetre_principale || projet().verrou_actif.load()) return;
    if (run().enregistreur && run().enregistreur->ouvert()) {
      run().pages_affichees[0] = -1;
      QTimer::singleShot(100, fenetre_principale, [] {
        if (fenetre_principale) fenetre_principale->affiche_vue(VUE_CHRONO);
      });
      return;
    }
    liste_dyn_ouvre(*fenetre_principale, LISTE_SURVEILLEES);
  };
  s.liste_surveillee = [] {
    if (fenetre_principale && !projet().verrou_actif.load()) liste_dyn_ouvre(*fenetre_principale, LISTE_SURVEILLEES);
  };
  s.taille_vues = [] {
    return fenetre_principale ? fenetre_principale->rect_vues_ecran().size() : QSize();
  };
  liaisons_barre_etat().grille_visible = [] {
    if (!fenetre_principale || fenetre_principale->vues_ouvertes[vue_synoptique] != 1) return false;
    auto* page = dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data());
    return page && page->isVisible() && page->rendu().grille_visible;
  };
  enregistre_dessins_objets();
  enregistre_bibliotheque_page_ima();
}

void enregistre_dessins_objets() {
  enregistre_dessin_panneaux();
  enregistre_dessin_textes();
  enregistre_dessin_courbes();
  enregistre_dessin_medias();
  enregistre_dessin_robot_lignes();
  enregistre_dessin_tableaux();
  enregistre_dessin_cuves_mobiles();
  enregistre_dessin_mecanismes();
  enregistre_dessin_vannes();
}
