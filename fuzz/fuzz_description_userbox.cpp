// libFuzzer target of the faceplate description reader: any text is read or
// refused, every text it keeps stays within its bound, and each control read is
// prepared, valued and placed as the faceplate shows it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "synoptic/boites_dialogue/description_userbox.h"
#include "synoptic/boites_dialogue/mise_en_page_userbox.h"
#include "synoptic/boites_dialogue/valeurs_userbox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  description_userbox d;
  const std::string_view texte(reinterpret_cast<const char*>(data), size);
  const resultat_description r = lit_description(texte, "FUZZ.TXT", d);
  if (r == resultat_description::absente) std::abort();
  if (r == resultat_description::illisible) {
    if (!d.controles.empty()) std::abort();
    return 0;
  }
  if (d.controles.size() > controles_max || d.entete.titre.size() > longueur_titre) std::abort();

  // The operands of an object of each data type, at values near their limits.
  operandes_userbox o;
  o.types = {OPER_BOOLEEN, OPER_ENTIER, OPER_REEL, OPER_AUTRE, OPER_REEL};
  o.entiers = {1, 2147483647, -3, 0, -2147483647 - 1};
  o.reels = {1.0f, 2147483647.0f, -3.5f, 0.0f, -1e30f};
  couleurs_userbox couleurs;
  cadre_placement cadre{0, 0, 1920, 1040, 100, 80, 1.5, 10, 10, 60, 40, 900};
  place_userbox(d.entete, cadre);
  for (const controle_userbox& c : d.controles) {
    for (const std::string& t : c.textes)
      if (t.size() > longueur_texte_controle) std::abort();
    if (c.minimum.size() > longueur_limite || c.maximum.size() > longueur_limite) std::abort();
    controle_prepare p;
    p.d = c;
    prepare_controle(p, o);
    calcule_valeur(p, o, couleurs);
    visible(p, o);
    actif(p, o);
    textes_de_liste(c);
    const rect_userbox zone = place_controle(c, d.entete);
    const double minimum = p.en_double(p.minimum), maximum = p.en_double(p.maximum);
    barre_remplie(zone, p.en_double(p.courante), minimum, maximum);
    dessin_echelle(zone, c.alignement, p.en_double(p.courante), minimum, maximum);
    axe_echelle(zone, c.alignement);
  }
  return 0;
}
