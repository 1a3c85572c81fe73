/*
 * Builds, dissolves and refits group frames on the shown page. A frame is an object of the frame
 * type whose group number, above 0, its members share. Its rectangle is the members' extent
 * widened by 5 pixels. groupe_selection first dissolves the groups among the marked objects, then
 * gives them a free number and appends a frame after the last object. dissocie_selection marks
 * frames for removal and lets compacte_objets close the gaps.
 */
#include "synoptic/edition/groupes.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "shell/projet/projet_ouvert.h"
#include "shell/variables/operandes_defaut.h"
#include "synoptic/edition/deplace_selection.h"
#include "synoptic/edition/pose_objets.h"
#include "synoptic/objets/annulation.h"
#include "synoptic/objets/etat_page.h"
#include "synoptic/objets/liste_objets.h"

namespace {

constexpr int marge_cadre = 5;

int nombre(const etat_page& e) { return std::clamp<int>(e.nb_objets, 0, objets_par_page); }
bool page_valide(const etat_page& e) { return e.page >= 0 && e.page < nombre_pages_synoptique; }
bool cadre(const objet_graphique& o) { return o.type_objet() == objet_graphique::type_cadre_groupe; }

}  // namespace

int numero_groupe_libre(const etat_page& e, const uint8_t* bloc) {
  return bloc && page_valide(e) ? numero_groupe_libre(bloc, e.page) : 0;
}

// Only frames with an index in [premier, fin) are refitted, each against every object on the page.
void ajuste_cadres_groupes(etat_page& e, uint8_t* bloc, int premier, int fin) {
  if (!bloc || !page_valide(e)) return;
  const int n = nombre(e);
  for (int f = std::max(premier, 0); f < std::min(fin, n); ++f) {
    objet_graphique& c = objet_bloc(bloc, e.page, f);
    if (!cadre(c) || c.groupe() <= 0) continue;
    // Both corners of each member count, so a member drawn from (50, 40) to (20, 80) contributes x
    // 20 to 50 and y 40 to 80.
    int32_t gauche = 9999, haut = 9999, droite = 0, bas = 0;
    bool membre = false;
    for (int i = 0; i < n; ++i) {
      const objet_graphique& m = objet_bloc(bloc, e.page, i);
      if (i == f || m.groupe() != c.groupe()) continue;
      membre = true;
      gauche = std::min({gauche, m.xa(), m.xb()});
      haut = std::min({haut, m.ya(), m.yb()});
      droite = std::max({droite, m.xa(), m.xb()});
      bas = std::max({bas, m.ya(), m.yb()});
    }
    // A frame with no member is left where it is.
    if (!membre) continue;
    // Members spanning x 20 to 120 give a frame from 15 to 125.
    c.xa(gauche - marge_cadre);
    c.ya(haut - marge_cadre);
    c.xb(droite + marge_cadre);
    c.yb(bas + marge_cadre);
  }
}

void ajuste_tous_cadres(etat_page& e, uint8_t* bloc) { ajuste_cadres_groupes(e, bloc, 0, objets_par_page); }

int dissocie_selection(etat_page& e, uint8_t* bloc, const contexte_3d& slots_3d, bool annulation) {
  if (!bloc || !page_valide(e)) return 0;
  // The undo calls are armed only when the caller asks, and the flag is cleared after the loop.
  e.annulation_armee = annulation;
  const int n = compte_objets(e, bloc);
  for (int i = 0; i < n; ++i) {
    if (e.marques[i] == 0) continue;
    empile_annulation(e, bloc);
    objet_graphique& o = objet_bloc(bloc, e.page, i);
    // A frame is set to type -1 and group -1 and unmarked for removal. Its members just leave the
    // group and stay selected.
    if (cadre(o)) {
      o.groupe(-1);
      o.type_objet(-1);
      e.marques[i] = 0;
    } else {
      o.groupe(0);
    }
    // This keeps the working copy's group in step with the stored object.
    e.copies[i].groupe(o.groupe());
  }
  e.annulation_armee = false;
  // After compaction the marks are recounted over the resulting object count.
  compacte_objets(e, bloc, slots_3d);
  int selectionnes = 0;
  for (int i = 0; i < nombre(e); ++i) selectionnes += e.marques[i] != 0;
  e.nb_selection = selectionnes;
  return selectionnes;
}

int groupe_selection(etat_page& e, uint8_t* bloc, const contexte_3d& slots_3d, const reglage_groupe& r,
                     bool annulation) {
  if (!bloc || !page_valide(e)) return -1;
  // The call is refused when the page is full, the object limit is reached or no group number is
  // free.
  if (page_pleine(e) || compte_objets(e, bloc) >= limite_objets || numero_groupe_libre(e, bloc) == 0) return -1;
  // Dissolving first flattens any groups in the selection into plain members of the new group, and
  // the free number is looked up again afterwards.
  dissocie_selection(e, bloc, slots_3d, annulation);
  e.nb_selection = 0;
  const int g = numero_groupe_libre(e, bloc);
  const int c = nombre(e);
  if (g == 0 || c >= limite_objets) return -1;
  // The extent comes from the working copies' zones and is then shifted by the scroll offsets in
  // the settings.
  int32_t gauche = INT32_MAX, haut = INT32_MAX, droite = INT32_MIN, bas = INT32_MIN;
  for (int i = 0; i < c; ++i) {
    if (e.marques[i] == 0) continue;
    const objet_ima_dyn& z = e.copies[i];
    gauche = std::min(gauche, z.zone(0));
    haut = std::min(haut, z.zone(1));
    droite = std::max(droite, z.zone(2));
    bas = std::max(bas, z.zone(3));
    ++e.nb_selection;
    objet_bloc(bloc, e.page, i).groupe(static_cast<int16_t>(g));
    e.copies[i].groupe(static_cast<int16_t>(g));
  }
  if (e.nb_selection == 0) return -1;
  // The frame takes slot c, just after the last object, and is zeroed before its fields are set.
  objet_graphique& f = objet_bloc(bloc, e.page, c);
  std::memset(f.octets, 0, sizeof f.octets);
  f.type_objet(objet_graphique::type_cadre_groupe);
  f.groupe(static_cast<int16_t>(g));
  const std::string libelle = r.mot_groupe + " " + std::to_string(g);
  // Each byte of the text becomes one UTF-16 unit.
  f.libelle(std::u16string(libelle.begin(), libelle.end()));
  int32_t xa = gauche + r.defilement_x, ya = haut + r.defilement_y;
  int32_t xb = droite + r.defilement_x, yb = bas + r.defilement_y;
  if (r.magnetisme) {
    // With magnetism the frame grows by 2 on each side before its corners snap: a left edge of 13
    // with step 5 becomes 11, then 10.
    xa -= 2, ya -= 2, xb += 2, yb += 2;
    aimante_point(xa, ya, r.pas_magnetisme);
    aimante_point(xb, yb, r.pas_magnetisme);
  }
  f.xa(xa);
  f.ya(ya);
  f.xb(xb);
  f.yb(yb);
  operandes_defaut_objet(f);
  // This keeps the working copy equal to the stored frame.
  std::memcpy(e.copies[c].octets, f.octets, objet_graphique::taille);
  e.marques[c] = 1;
  e.nb_objets = c + 1;
  ++e.nb_selection;
  // The project's per-page count follows nb_objets, and the frame's index is returned.
  projet().nb_objets_page[e.page] = static_cast<int16_t>(e.nb_objets);
  return c;
}
