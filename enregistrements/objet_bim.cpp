/*
 * Converts between the 125-byte library or old-project object record and the 155-byte stored
 * object. The shared first 32 bytes and the five operands are copied raw. The two colours and the
 * five extra colours are copied word by word, and the label is re-encoded between CP-1252 and
 * UTF-16. Only the v7→v8 direction applies the type-701 label rule.
 */
#include "enregistrements/objet_bim.h"

#include <cstring>
#include <string>

#include "platform/text_codec.h"

namespace {
// Because both records start with the same points and words layout, these bytes can be copied with
// memcpy.
constexpr size_t taille_entiers = 32;  // four int32 points then eight int16 words: the same in both records
constexpr int16_t type_valeur = 701;
}  // namespace

void regle_libelle_701(objet_graphique& o) {
  if (o.type_objet() != type_valeur) return;
  // The label is turned into CP-1252 only to search for '.'. Any label without one, an empty label
  // included, becomes "0".
  if (platform::utf16_to_cp1252(o.libelle()).find('.') == std::string::npos) o.libelle(u"0");
}

void objet_v7_vers_v8(const uint8_t* bim, objet_graphique& o) {
  std::memcpy(o.octets, bim, taille_entiers);
  o.couleur_fond(platform::get_u32(bim + objet_bim::COULEUR_FOND));
  o.couleur_trait(platform::get_u32(bim + objet_bim::COULEUR_TRAIT));
  o.libelle(platform::cp1252_to_utf16(platform::get_text(bim + objet_bim::LIBELLE, objet_bim::taille_libelle)));
  // The five operands keep the same byte form in both records and are copied unchanged.
  std::memcpy(o.octets + objet_graphique::VARIABLES, bim + objet_bim::VARIABLES, 5 * operande::taille);
  for (int k = 0; k < 5; ++k) o.couleur(k, platform::get_u32(bim + objet_bim::COULEURS + 4 * k));
  // Runs after the label is set, since it inspects the converted label.
  regle_libelle_701(o);
}

void objet_v8_vers_v7(const objet_graphique& o, uint8_t* bim) {
  std::memcpy(bim, o.octets, taille_entiers);
  platform::put_u32(bim + objet_bim::COULEUR_FOND, o.couleur_fond());
  platform::put_u32(bim + objet_bim::COULEUR_TRAIT, o.couleur_trait());
  // The UTF-16 label is narrowed to CP-1252 before it is written into the 30-byte field.
  platform::put_text(bim + objet_bim::LIBELLE, objet_bim::taille_libelle, platform::utf16_to_cp1252(o.libelle()));
  std::memcpy(bim + objet_bim::VARIABLES, o.octets + objet_graphique::VARIABLES, 5 * operande::taille);
  for (int k = 0; k < 5; ++k) platform::put_u32(bim + objet_bim::COULEURS + 4 * k, o.couleur(k));
}
