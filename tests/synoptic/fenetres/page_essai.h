#pragma once
// A project block with a few objects on page 0 and a page window over it, for
// the window tests of the page rendering.
#include <QApplication>
#include <cstring>
#include <memory>

#include "platform/gui_post.h"
#include "platform/qt/application.h"
#include "platform/qt/back_buffer.h"
#include "shell/projet/projet_ouvert.h"
// Declared here: shell/palette.h and the object bitmaps name their colours alike.
void remplit_palette();
#include "enregistrements/bloc_projet.h"
#include "enregistrements/couleurs_pages.h"
#include "enregistrements/entete_projet.h"
#include "synoptic/fenetres/page_ima.h"
#include "enregistrements/objet_graphique.h"

struct page_essai {
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  page_ima* fenetre = nullptr;

  page_essai() {
    platform::install_qt_gui_poster();
    remplit_palette();
    projet().bloc = bloc.get();
    projet().etat = etat_run::edition;
    couleurs_des_pages(projet().bloc).fond(0, 0xFFFFFF);
    couleurs_des_pages(projet().bloc).trait(0x0000FF);
  }
  ~page_essai() {
    if (fenetre) {
      fenetre->CanClose();
      delete fenetre;
    }
    projet_neuf();
    mode_animation = 0;
    format_ecran_page = -1;
    // Work posted by later tests waits for run_posted() again, as those tests expect.
    platform::set_gui_poster(nullptr);
  }

  objet_graphique& objet(int i, int type, int xa, int ya, int xb, int yb, uint32_t trait = 0x000000,
                         uint32_t fond = 0x00FF00, int16_t style_fond = 6) {
    objet_graphique& o = objet_bloc(projet().bloc, 0, i);
    std::memset(o.octets, 0, sizeof o.octets);
    o.type_objet(static_cast<int16_t>(type));
    o.xa(xa);
    o.ya(ya);
    o.xb(xb);
    o.yb(yb);
    o.epaisseur(1);
    o.style_fond(style_fond);
    o.couleur_trait(trait);
    o.couleur_fond(fond);
    for (int k = 0; k < 5; ++k) o.variable(k).type(128);
    return o;
  }

  // Opens the window on page 0 at w x h of client area.
  page_ima& ouvre(int w = 400, int h = 300) {
    fenetre = new page_ima(nullptr, nullptr);
    fenetre->resize(w, h + 30);
    fenetre->show();
    QApplication::processEvents();
    fenetre->SetupWindow();
    fenetre->montre_page(0);
    QApplication::processEvents();
    return *fenetre;
  }

  uint32_t pixel(int x, int y) {
    platform::BackBuffer::Pass passe(*fenetre->rendu().tampon, std::chrono::milliseconds(500));
    if (!passe) return 0xFFFFFFFF;
    return platform::to_colorref(passe.image().pixelColor(x, y));
  }
};
