#pragma once
// A command ring of the tests: records what the clicks post, with a room that a
// test can shrink, and ten pulse places.
#include <gtest/gtest.h>

#include <vector>

#include "synoptic/commandes/clics_run.h"
#include "synoptic/commandes/puits_commandes.h"
#include "tests/synoptic/animation/objet_essai.h"

struct file_essai : puits_commandes {
  std::vector<commande_clic> postees;
  std::vector<impulsion_clic> impulsions;
  size_t place = 8;

  resultat_poste poste(std::span<const commande_clic> s, const impulsion_clic* p) override {
    if (s.size() > place) return resultat_poste::refuse;
    if (p && impulsions.size() >= 10) return resultat_poste::impulsions_pleines;
    if (p) impulsions.push_back(*p);
    postees.insert(postees.end(), s.begin(), s.end());
    place -= s.size();
    return resultat_poste::poste;
  }
  // The codes, variable indexes and values posted, in order.
  std::vector<std::tuple<int, int, int32_t>> liste() const {
    std::vector<std::tuple<int, int, int32_t>> l;
    for (const commande_clic& c : postees) l.emplace_back(c.code, c.variable.valeur(), c.valeur);
    return l;
  }
};

class ClicEssai : public ObjetEssai {
 protected:
  file_essai file;
  maintien_objet maintien;
  contexte_clic clic{file, maintien};

  // An object of type t and mode m over the zone (l, t, r, b) = its corners.
  objet_ima_dyn objet_zone(int16_t type, int16_t mode, int32_t l, int32_t t, int32_t r, int32_t b) {
    objet_ima_dyn c = objet(type, l, t, r, b);
    c.mode(mode);
    c.zone(0, l); c.zone(1, t); c.zone(2, r); c.zone(3, b);
    return c;
  }
  using L = std::vector<std::tuple<int, int, int32_t>>;
  static constexpr int v1 = premier_entier, v2 = premier_entier + 1;
};
