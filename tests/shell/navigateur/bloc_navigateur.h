#pragma once
// A new project's block for the navigator tests, with helpers that put an
// object on a page, a cell on a GRAFCET page and a line in a program.
#include <memory>

#include "enregistrements/case_grafcet.h"
#include "enregistrements/ligne_programme.h"
#include "platform/bytes.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "enregistrements/bloc_projet.h"
#include "shell/projet/nouveau_projet.h"
#include "enregistrements/objet_graphique.h"

struct bloc_navigateur {
  std::unique_ptr<uint8_t[]> octets{alloue_bloc_projet()};
  dictionnaire dico;

  bloc_navigateur() { remplit_nouveau_projet(octets.get(), dico, 1); }
  uint8_t* bloc() { return octets.get(); }

  void objet_sur_page(int page, const char* nom) {
    objet_bloc(bloc(), page, 0).type_objet(700);
    platform::put_text(adresse_nom_page_synoptique(bloc(), page), taille_nom_page, nom);
  }
  void programme(int p, const char* nom, const char* commentaire, uint8_t code) {
    platform::put_text(adresse_nom_programme(bloc(), p), taille_nom_page, nom);
    ligne_bloc(bloc(), p, 0).commentaire(commentaire);
    ligne_bloc(bloc(), p, 0).code(code);
  }
  void cellule_grafcet(int page, const char* nom) {
    adresse_case(bloc(), page, 3, 4)[case_grafcet::NATURE] = CASE_ETAPE;
    platform::put_text(adresse_nom_page_grafcet(bloc(), page), taille_nom_page, nom);
  }
};
