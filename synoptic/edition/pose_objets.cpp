/*
 * Places whole objects after the shown page's last object. First it checks that there is room,
 * including a group frame and a free group number when there are several objects. Then it takes
 * one undo snapshot, clears the selection and writes each object with its group number. The frame
 * is written last, spanning the objects' bounds plus the margin. Finally the working copies, the
 * counts and the project's count for the page are brought up to date.
 */
#include "synoptic/edition/pose_objets.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "enregistrements/objet_graphique.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/operandes_defaut.h"
#include "synoptic/objets/annulation.h"
#include "synoptic/objets/etat_page.h"
#include "synoptic/objets/liste_objets.h"

namespace {
constexpr int groupe_max = 127;
constexpr int marge_cadre = 5;
}  // namespace

int numero_groupe_libre(const uint8_t* bloc, int page) {
  bool pris[groupe_max + 1] = {};
  const int n = compte_objets(bloc, page);
  for (int i = 0; i < n; ++i) {
    const int g = objet_bloc(const_cast<uint8_t*>(bloc), page, i).groupe();
    // Numbers outside 1..127, such as 0 (no group) or -1 (marked for removal), take nothing.
    if (g > 0 && g <= groupe_max) pris[g] = true;
  }
  for (int g = 1; g <= groupe_max; ++g)
    if (!pris[g]) return g;
  return 0;
}

// For example, 1 object needs 1 slot, while 3 objects need 4 (the frame added).
int places_necessaires(int nombre_objets) { return nombre_objets + (nombre_objets > 1 ? 1 : 0); }

int pose_objets(etat_page& e, uint8_t* bloc, const std::vector<objet_graphique>& objets, std::string_view mot_groupe) {
  if (!bloc || e.page < 0 || e.page >= nombre_pages_synoptique || objets.empty()) return -1;
  const int c = compte_objets(e, bloc);
  const bool groupe = objets.size() > 1;
  const int n = groupe ? numero_groupe_libre(bloc, e.page) : 0;
  // Nothing is written or snapshotted unless every slot and a group number are available.
  if (c + places_necessaires(static_cast<int>(objets.size())) > limite_objets || (groupe && n == 0)) return -1;

  // The flag is set only around this one call, so the paste yields a single undo snapshot.
  e.annulation_armee = true;
  empile_annulation(e, bloc);
  e.annulation_armee = false;
  for (int32_t& m : e.marques) m = 0;
  // The sentinels are replaced by the first object's corners. Both xa/xb and ya/yb are taken, so
  // reversed corners still give the true bounds.
  int gauche = 1 << 30, haut = 1 << 30, droite = -(1 << 30), bas = -(1 << 30);
  int s = c;
  for (const objet_graphique& source : objets) {
    objet_graphique o = source;
    if (groupe) o.groupe(static_cast<int16_t>(n));
    if (o.type_objet() == objet_graphique::type_obj3d) o.police(-1);  // its viewer comes with the window
    gauche = std::min({gauche, o.xa(), o.xb()});
    droite = std::max({droite, o.xa(), o.xb()});
    haut = std::min({haut, o.ya(), o.yb()});
    bas = std::max({bas, o.ya(), o.yb()});
    std::memcpy(objet_bloc(bloc, e.page, s).octets, o.octets, objet_graphique::taille);
    e.marques[s++] = 1;
  }
  if (groupe) {
    objet_graphique cadre{};
    cadre.type_objet(objet_graphique::type_cadre_groupe);
    cadre.groupe(static_cast<int16_t>(n));
    const std::string libelle = std::string(mot_groupe) + " " + std::to_string(n);
    cadre.libelle(std::u16string(libelle.begin(), libelle.end()));
    cadre.xa(gauche - marge_cadre);
    cadre.ya(haut - marge_cadre);
    cadre.xb(droite + marge_cadre);
    cadre.yb(bas + marge_cadre);
    // The frame starts from the default operands of its type.
    operandes_defaut_objet(cadre);
    std::memcpy(objet_bloc(bloc, e.page, s).octets, cadre.octets, objet_graphique::taille);
    e.marques[s++] = 1;
  }
  e.nb_objets = s;
  e.nb_selection = s - c;
  // Working copies are refreshed only for the new slots, c..s-1.
  for (int i = c; i < s; ++i) std::memcpy(e.copies[i].octets, objet_bloc(bloc, e.page, i).octets, objet_graphique::taille);
  projet().nb_objets_page[e.page] = static_cast<int16_t>(s);
  return c;
}
