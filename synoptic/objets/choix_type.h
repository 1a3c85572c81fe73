#pragma once
// The new object once a type has been picked in the chooser.
#include <optional>
#include <string>

#include "synoptic/objets/catalogue_objets.h"
#include "synoptic/objets/defauts_types.h"

struct objet_graphique;

// Stores the type, the proposed label and the size of the type into the record;
// returns the defaults, whose prompt or file filter the chooser shows next.
defaut_type applique_type(objet_graphique& objet, int code, langue_objets langue);

struct taille_image {
  int32_t largeur, hauteur;
};

// The file the user accepted (a path, either separator). Its bare name becomes
// the label; a name over 29 characters is refused with a journal line and the
// result is false. An image or GIF object takes the image's natural size when
// it is known, and no cache entry yet; a 3D object no slot yet.
bool accepte_fichier(objet_graphique& objet, std::u16string_view chemin, std::optional<taille_image> taille);
