#pragma once
// What the type chooser does once a type is picked: the label it proposes, the
// prompt of the text entry or the file dialog's filter, and the size it gives.
#include <cstdint>
#include <string>

#include "synoptic/objets/catalogue_objets.h"

enum class taille_defaut { gardee, courbe_150_50, image_naturelle };
constexpr int32_t largeur_courbe = 150, hauteur_courbe = 50;

struct defaut_type {
  std::string libelle;       // UTF-8
  bool fichier = false;      // a file dialog instead of the text entry
  std::string invite;        // prompt of the text entry, or the filter's description
  std::string motif;         // file pattern ("*.TXT")
  taille_defaut taille = taille_defaut::gardee;
};

// The defaults of a catalogue type in a language build.
defaut_type defaut_pour_type(int code, langue_objets langue);

// The file dialog's title, and the refusal of a name too long for a label.
const char* titre_choix_fichier(langue_objets langue);
constexpr int longueur_max_nom_fichier = 29;
