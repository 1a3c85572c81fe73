/*
 * Applies the chooser's pick to a new object record: applique_type stores the type, the proposed
 * label and, for curve types, a fixed size, then returns the defaults. accepte_fichier runs later,
 * once a file is accepted, and takes that file's bare name as the label.
 */
#include "synoptic/objets/choix_type.h"

#include "shell/journal/message_journal.h"
#include "platform/text_codec.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/types_objets.h"

defaut_type applique_type(objet_graphique& o, int code, langue_objets langue) {
  defaut_type d = defaut_pour_type(code, langue);
  o.type_objet(static_cast<int16_t>(code));
  o.libelle(platform::utf8_to_utf16(d.libelle));
  // Only the curve sizing moves the far corner, measured from the top-left corner: with xa 10 and
  // ya 20, xb becomes 160 and yb 70.
  if (d.taille == taille_defaut::courbe_150_50) {
    o.xb(o.xa() + largeur_courbe);
    o.yb(o.ya() + hauteur_courbe);
  }
  return d;
}

bool accepte_fichier(objet_graphique& o, std::u16string_view chemin, std::optional<taille_image> taille) {
  // Either separator counts, and the last one wins; a path with no separator is used whole as the
  // name.
  const size_t sep = chemin.find_last_of(u"\\/");
  const std::u16string_view nom = sep == std::u16string_view::npos ? chemin : chemin.substr(sep + 1);
  if (nom.size() > static_cast<size_t>(longueur_max_nom_fichier)) {
    message_journal("Filename too long (max 29 car)", "", ERREUR);
    return false;
  }
  o.libelle(nom);
  const int16_t type = o.type_objet();
  // A police of -1 leaves the object with no cache entry or 3D slot; only images and GIFs are
  // resized, and only when the size is known.
  if (type == OBJ_IMAGE || type == OBJ_GIF) {
    o.police(-1);
    if (taille) {
      o.xb(o.xa() + taille->largeur);
      o.yb(o.ya() + taille->hauteur);
    }
  } else if (type == objet_graphique::type_obj3d) {
    o.police(-1);
  }
  return true;
}
