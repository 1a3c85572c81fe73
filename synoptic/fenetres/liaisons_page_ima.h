#pragma once
// What the synoptic page window and its drawing ask of other windows: the main
// window, the navigator, the dynamic list, the faceplates, the 3D and video
// viewers, the sound player. The main program installs them when it registers
// the page window; a link not installed yet does nothing.
#include <QSize>
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "shell/liaisons/liaison.h"

class QWidget;
struct contexte_animation;
struct objet_graphique;
struct objet_ima_dyn;

struct liaisons_page_ima_t {
  static constexpr const char* table = "liaisons_page_ima";
  using fil = fil_liaison;
  using besoin = besoin_liaison;

  // GUI thread: the manual at a page.
  liaison<void(int page_manuel)> aide{table, "aide", fil::graphique, besoin::requise};
  // GUI thread: the dynamic list, or the chart of a time-stamp file (VisuDyn).
  liaison<void()> visudyn{table, "visudyn", fil::graphique, besoin::requise};
  // GUI thread: the dynamic list of the monitored variables (the other button on
  // an empty place of a running page).
  liaison<void()> liste_surveillee{table, "liste_surveillee", fil::graphique, besoin::requise};
  // GUI thread: a faceplate opened (1) or closed (0) for an object.
  liaison<void(int objet, int ouvre)> boite{table, "boite", fil::graphique, besoin::requise};
  // GUI thread: the faceplates close (the page changed or closes).
  liaison<void()> ferme_widgets{table, "ferme_widgets", fil::graphique, besoin::requise};
  // GUI thread: the navigator's item of page p (0..15) selected.
  liaison<void(int page)> selectionne_noeud{table, "selectionne_noeud", fil::graphique, besoin::requise};
  // GUI thread: the kind of the view in front (0 the page window, -1 none).
  liaison<int()> genre_vue_active{table, "genre_vue_active", fil::graphique, besoin::requise};
  // GUI thread: the active view kind becomes the page window.
  liaison<void()> active_synoptique{table, "active_synoptique", fil::graphique, besoin::requise};
  // GUI thread: the view dispatcher is told the page window closed.
  liaison<void()> ferme_vue{table, "ferme_vue", fil::graphique, besoin::requise};
  // GUI thread: the 3D viewer of an OBJ3D object started.
  liaison<void(int page, int objet)> lance_objet3d{table, "lance_objet3d", fil::graphique, besoin::requise};
  // GUI thread: the 3D viewers of the slots this instance gave back end, those
  // that have not attached yet (and so would never see their slot free) included.
  liaison<void()> arrete_visionneuses_rendues{table, "arrete_visionneuses_rendues", fil::graphique,
                                              besoin::requise};
  // GUI thread: the main window runs a modal dialog.
  liaison<bool()> dialogue_principal_ouvert{table, "dialogue_principal_ouvert", fil::graphique, besoin::requise};
  // GUI thread: the view area's size, for the fit of a page to its screen format;
  // without it, the page window's own size.
  liaison<QSize()> taille_vues{table, "taille_vues", fil::graphique, besoin::requise};
  // GUI thread: the type chooser on a new object (1: the object is ready);
  // without it, the chooser dialog (tests answer in its place).
  liaison<int(QWidget* parent, objet_graphique& objet, uint32_t couleur_page)> choix_type{table, "choix_type",
                                                                                          fil::graphique,
                                                                                          besoin::facultative};
  // GUI thread: the properties dialog on a working copy of object `indice` of
  // page `page` (1: accepted, the copy holds the new properties); without it,
  // the dialog (tests answer in its place).
  liaison<int(QWidget* parent, objet_graphique& objet, int page, int indice, uint32_t couleur_page)> proprietes{
      table, "proprietes", fil::graphique, besoin::facultative};
  // GUI thread: the text entry, caption and 8-bit text in and out (at most n - 1
  // characters); 1 when confirmed. Without it, the entry dialog (tests answer in
  // its place).
  liaison<int(QWidget* parent, const char* titre, char* texte, int n)> saisie_texte{table, "saisie_texte",
                                                                                    fil::graphique,
                                                                                    besoin::facultative};

  // Drawing and animation, on the thread that draws (the run thread while
  // running, the GUI thread otherwise); each only posts or hands over its work.
  // The wave file of a SOUND object played without waiting.
  liaison<void(const std::string& chemin)> joue_son{table, "joue_son", fil::appelant, besoin::requise};
  // The time of day texts show, and CURVE_AUTO and CURVE_PC start from; local
  // time without them (tests install a fixed one).
  liaison<platform::SystemTime()> heure_textes{table, "heure_textes", fil::appelant, besoin::facultative};
  liaison<platform::SystemTime()> heure_courbes{table, "heure_courbes", fil::appelant, besoin::facultative};
};

liaisons_page_ima_t& liaisons_page_ima();

// What an animation context asks of the program: the video viewers' exchange
// and the faceplates' refresh.
void lie_contexte_animation(contexte_animation& contexte);
