/*
 * Applies the properties-dialog rules that need no window, as free functions over an object record
 * or one operand. The check-box helpers convert between the three boxes and the options word.
 * `couleurs_suivent_fond` asks `sens_objet` which colours a type uses. `derive_mode` works out the
 * `mode` from which variables are used, and `renomme_mot_dictionnaire` edits one word of the
 * dictionary.
 */
#include "synoptic/proprietes/regles_proprietes.h"

#include <algorithm>

#include "enregistrements/objet_graphique.h"
#include "enregistrements/types_objets.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/palette.h"
#include "synoptic/proprietes/sens_proprietes.h"

namespace {

// A variable slot counts as used when its operand type is not `K_VIDE`.
bool utilisee(const objet_graphique& o, int k) { return o.variable(k).type() != K_VIDE; }
// Operand types up to 6 are the ones taken as naming a variable.
bool nomme_variable(const operande& op) { return op.type() <= 6; }

}  // namespace

cases_options suit_clic_option(cases_options c, case_option cliquee) {
  // From {animation = false, force = true} after a click on Animation, Force is cleared. A click
  // on Force that leaves it checked sets Animation.
  if (cliquee == case_option::animation && !c.animation) c.force = false;
  if (cliquee == case_option::force && c.force) c.animation = true;
  return c;
}

int16_t options_des_cases(const cases_options& c) {
  // Only the three flag bits can be set; every other bit of the word is zero.
  return static_cast<int16_t>((c.animation ? objet_graphique::anime : 0) | (c.force ? objet_graphique::force : 0) |
                              (c.developpeur ? objet_graphique::developpeur : 0));
}

cases_options cases_des_options(int16_t options) {
  return {(options & objet_graphique::anime) != 0, (options & objet_graphique::force) != 0,
          (options & objet_graphique::developpeur) != 0};
}

void couleurs_suivent_fond(objet_graphique& o) {
  const sens_proprietes s = sens_objet(o.type_objet());
  for (int k = 0; k < objet_graphique::nombre_couleurs; ++k)
    if (!s.couleur_utilisee(k)) o.couleur(k, o.couleur_fond());
}

int couleur_champ_variable(const operande& o) {
  if (nomme_variable(o)) return YELLOW;
  if (o.type() >= K_CONST_BIN && o.type() <= K_CONST_REEL) return WHITE;
  return L_GRAY;
}

// A colour whose red or green component is 192 or more gets black text; one with both at 191 or
// less gets white text.
bool texte_noir_sur(uint32_t couleur) { return rouge(couleur) > 191 || vert(couleur) > 191; }

bool derive_mode(objet_graphique& o) {
  // The mode is cleared first, so types in the default branch, and types whose needed variable is
  // unused, end with mode 0.
  o.mode(0);
  const int t = o.type_objet();
  auto exige = [&](int k, int16_t mode) {
    if (!utilisee(o, k)) return false;
    o.mode(mode);
    return true;
  };
  switch (t) {
    // A three-position switch needs variables 0 and 1. If variable 0 is unused, the result is
    // false without `exige` running.
    case OBJ_SWITCH_3P: return utilisee(o, 0) && exige(1, 2);
    case OBJ_ANALOG:
    case OBJ_ANALOGTXT: return exige(0, 0);
    case OBJ_CURSOR: return exige(0, 3);
    case OBJ_BARGRAPHE: return exige(0, 5);
    case OBJ_VALUE_T2: return exige(0, 10);
    case OBJ_LISTBOX1:
    case OBJ_LISTBOX2: return exige(4, 11);
    case OBJ_ROD_CRANK:
      if (o.options() & objet_graphique::anime)
        o.mode(static_cast<int16_t>((utilisee(o, 1) ? 128 : 0) + (utilisee(o, 2) ? 256 : 0) + (utilisee(o, 3) ? 512 : 0)));
      return true;
    case OBJ_LINK:
    case OBJ_LINK_CURVE: o.mode(utilisee(o, 4) ? 128 : 0); return true;
    case OBJ_TABLE_FILL:
    case OBJ_TABLE_VALUE:
    case OBJ_TABLE_SYMB:
    case OBJ_TABLE_BARH:
    case OBJ_TABLE_BARV:
      // Variable 1 is the second one. When it names no variable, all options are cleared and the
      // mode stays 0.
      if (!nomme_variable(o.variable(1))) {
        o.options(0);
        return true;
      }
      o.mode(static_cast<int16_t>((o.options() & objet_graphique::anime) ? 4 : 0));
      return true;
    case OBJ_CUSTOM: o.mode(12); return true;
    default: return true;
  }
}

bool renomme_mot_dictionnaire(int type, std::u16string_view ancien, std::u16string_view nouveau, dictionnaire& d,
                              std::string_view langue) {
  if (type != OBJ_T_FONT_BK && type != OBJ_T_FONT && type != OBJ_T_BK) return false;
  if (ancien.empty() || nouveau.empty() || d.nombre_langues() < 1 || d.nombre_mots() < 1) return false;
  const int langues = std::min<int>(d.nombre_langues(), 5);
  for (int l = 0; l < langues; ++l) {
    if (d.code_langue(l) != langue) continue;
    const int mots = std::min<int>(d.nombre_mots(), dictionnaire::mots_max);
    for (int m = 0; m < mots; ++m) {
      if (d.mot(l, m) != ancien) continue;
      d.mot(l, m, nouveau);
      return true;
    }
    // Only the first language whose code matches is searched. If no word there matches, the result
    // is false without looking further.
    return false;
  }
  return false;
}
