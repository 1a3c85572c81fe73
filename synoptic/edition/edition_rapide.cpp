/*
 * Serves the quick edits. parcourt_selection scans the marked objects once, finding the reference
 * for the prompts and applying the toggles. invite_de turns that reference into the prompt for one
 * command. applique_rapide applies the confirmed entry to the ungrouped marked objects.
 */
#include "synoptic/edition/edition_rapide.h"

#include <algorithm>

#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "synoptic/objets/annulation.h"
#include "synoptic/objets/etat_page.h"
#include "enregistrements/types_objets.h"

namespace {

int nombre(const etat_page& e) { return std::clamp<int>(e.nb_objets, 0, objets_par_page); }

bool page_valide(const etat_page& e) { return e.page >= 0 && e.page < nombre_pages_synoptique; }

// The types whose label is a value format.
bool montre_valeur(int type) { return type == OBJ_SURFACE || type == OBJ_VALUE_T1 || type == OBJ_VALUE_T2 || type == OBJ_MEASURE; }

}  // namespace

reference_rapide parcourt_selection(etat_page& e, uint8_t* bloc, int commande) {
  reference_rapide r;
  if (!bloc || !page_valide(e)) return r;
  for (int i = 0; i < nombre(e); ++i) {
    if (e.marques[i] == 0) continue;
    objet_graphique& o = objet_bloc(bloc, e.page, i);
    if (r.premier < 0) r.premier = i;
    // Starting from 9999 on both axes, an object replaces the reference only when it is strictly
    // left of and above it. One that is lower but further left does not, and types 0 and below are
    // never taken.
    if (o.type_objet() > 0 && o.xa() < r.xa && o.ya() < r.ya) {
      r.trouvee = true;
      r.xa = o.xa();
      r.ya = o.ya();
      r.largeur = o.xb() - o.xa();
      r.hauteur = o.yb() - o.ya();
      r.libelle = platform::utf16_to_cp1252(o.libelle());
    }
    if (commande == rapide_developpeur) {
      // When bit 4 is set, it is cleared together with every bit above the lowest two. When it is
      // clear, it is set and the other bits are kept.
      o.options(static_cast<int16_t>(o.options() & 4 ? o.options() & 3 : o.options() | 4));
    } else if (commande == rapide_plus_epais) {
      o.epaisseur(static_cast<int16_t>(o.epaisseur() + 1));
    } else if (commande == rapide_moins_epais) {
      // The width never goes below 0, and dropping to 0 or below also sets pen style 5.
      const int v = o.epaisseur() - 1;
      o.epaisseur(static_cast<int16_t>(std::max(v, 0)));
      if (v < 1) o.style_trait(5);
    }
  }
  return r;
}

invite_rapide invite_de(int commande, const reference_rapide& r) {
  switch (commande) {
    case rapide_gauche: return {"Pos X(Point A)", std::to_string(r.xa)};
    case rapide_haut: return {"Pos Y(Point A)", std::to_string(r.ya)};
    case rapide_largeur: return {"Size X", std::to_string(r.largeur)};
    case rapide_hauteur: return {"Size Y", std::to_string(r.hauteur)};
    // The single size entry proposes the current width.
    case rapide_taille: return {"X&Y Size", std::to_string(r.largeur)};
    case rapide_format: return {"Format Value", r.libelle};
    default: return {"", ""};
  }
}

bool applique_rapide(etat_page& e, uint8_t* bloc, int commande, std::string_view texte) {
  // Only 20020 to 20025 pass, the format command 20024 among them.
  if (!bloc || !page_valide(e) || commande < rapide_gauche || commande > rapide_taille) return false;
  const int32_t v = platform::leading_int(texte);
  // leading_int gives 0 both for "0" and for text that is no number, so 0 is accepted only when
  // the text starts with '0'. The format entry skips this check.
  if (commande != rapide_format && v == 0 && (texte.empty() || texte.front() != '0')) return false;
  // The flag is armed around the loop, so the repeated empile_annulation calls make the one undo
  // snapshot the header describes; it is cleared afterwards.
  e.annulation_armee = true;
  for (int i = 0; i < nombre(e); ++i) {
    objet_graphique& o = objet_bloc(bloc, e.page, i);
    // Frames and group members are skipped, because both carry a group number.
    if (e.marques[i] == 0 || o.groupe() != 0) continue;
    empile_annulation(e, bloc);
    switch (commande) {
      case rapide_gauche:
        // Point B moves by the same amount so the width stays: xa 10, xb 60 and v 30 give xb 80.
        o.xb(o.xb() + v - o.xa());
        o.xa(v);
        break;
      case rapide_haut:
        o.yb(o.yb() + v - o.ya());
        o.ya(v);
        break;
      case rapide_largeur: o.xb(o.xa() + v); break;
      case rapide_hauteur: o.yb(o.ya() + v); break;
      case rapide_taille:
        o.xb(o.xa() + v);
        o.yb(o.ya() + v);
        break;
      default:
        // Only the value-showing types take the text as their label.
        if (montre_valeur(o.type_objet())) o.libelle(platform::cp1252_to_utf16(texte));
        break;
    }
  }
  e.annulation_armee = false;
  return true;
}
