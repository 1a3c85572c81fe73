#pragma once
// Objects on page 0 of a fresh project block, their working copies carrying
// their rectangle as zone, as a drawn page leaves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "synoptic/objets/annulation.h"
#include "synoptic/objets/etat_page.h"

struct page_edition_essai {
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  std::unique_ptr<etat_page> etat = std::make_unique<etat_page>();

  objet_graphique& objet(int i, int type, int xa, int ya, int xb, int yb, int groupe = 0) {
    objet_graphique& o = objet_bloc(bloc.get(), 0, i);
    std::memset(o.octets, 0, sizeof o.octets);
    o.type_objet(static_cast<int16_t>(type));
    o.xa(xa);
    o.ya(ya);
    o.xb(xb);
    o.yb(yb);
    o.groupe(static_cast<int16_t>(groupe));
    for (int k = 0; k < objet_graphique::nombre_variables; ++k) o.variable(k).type(K_VIDE);
    objet_ima_dyn& c = etat->copies[i];
    std::memcpy(c.octets, o.octets, objet_graphique::taille);
    c.zone(0, std::min(xa, xb));
    c.zone(1, std::min(ya, yb));
    c.zone(2, std::max(xa, xb));
    c.zone(3, std::max(ya, yb));
    etat->nb_objets = std::max(etat->nb_objets, i + 1);
    return o;
  }
  // The reference snapshot of an operation about to start.
  void instantane() {
    etat->annulation_armee = true;
    empile_annulation(*etat, bloc.get());
  }
  objet_graphique& lu(int i) { return objet_bloc(bloc.get(), 0, i); }
};

inline void coins(const objet_graphique& o, int xa, int ya, int xb, int yb) {
  EXPECT_EQ(o.xa(), xa);
  EXPECT_EQ(o.ya(), ya);
  EXPECT_EQ(o.xb(), xb);
  EXPECT_EQ(o.yb(), yb);
}
