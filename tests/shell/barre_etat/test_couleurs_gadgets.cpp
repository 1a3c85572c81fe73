/*
 * Runs a table through fond_du_gadget, which picks a status-bar gadget's background from its
 * index, text, message colour and a situation_gadgets snapshot. The helpers build snapshots:
 * edition() is the default, marche() a run with processor load, forcing count and late flag,
 * etat() a bare run state, and grille() the grid shown. remplit_palette runs first because the
 * expected colours come from the palette.
 */
#include <gtest/gtest.h>

#include "shell/barre_etat/barre_etat.h"
#include "shell/barre_etat/couleurs_gadgets.h"
#include "shell/palette.h"

namespace {

// One table row; couleur is checked only when fond_propre is false, and only peint is checked when
// peint is false.
struct cas {
  const char* nom;
  int gadget;
  const char* texte;
  int couleur_message;
  situation_gadgets s;
  bool peint, fond_propre;
  COLORREF couleur;
  int delai;
};

situation_gadgets edition() { return {}; }
situation_gadgets marche(float uc, int forcages, bool retard = false) {
  situation_gadgets s;
  s.etat = static_cast<etat_run>(1);
  s.charge_uc = uc;
  s.nombre_forcages = forcages;
  s.cycle_en_retard = retard;
  return s;
}
situation_gadgets etat(int e) {
  situation_gadgets s;
  s.etat = static_cast<etat_run>(e);
  return s;
}
situation_gadgets grille() {
  situation_gadgets s;
  s.grille_visible = true;
  return s;
}

}  // namespace

TEST(CouleursGadgets, BackgroundFollowsTheRun) {
  remplit_palette();
  // Load above 30 percent beats forcing (30.5 yes, 30 no); message colour 12 clears after 3000 ms
  // and 14 after 1500; an empty message keeps its own background.
  const cas table[] = {
      {"state gadget while editing", gadget_etat, "", 7, edition(), true, false, 0xFFFFC0, 0},
      {"state gadget running quietly", gadget_etat, "", 7, marche(10, 0), true, false, 0x00FF00, 0},
      {"state gadget with forced variables", gadget_etat, "", 7, marche(10, 2), true, false, 0x00FFFF, 0},
      {"a busy processor wins over forcing", gadget_etat, "", 7, marche(30.5f, 2), true, false, 0x0080FF, 0},
      {"30 % exactly is not busy", gadget_etat, "", 7, marche(30, 0), true, false, 0x00FF00, 0},
      {"red message stays 3 s", gadget_message, "x", 12, edition(), true, false, 0x0000FF, 3000},
      {"other message stays 1.5 s", gadget_message, "x", 14, edition(), true, false, 0x00FFFF, 1500},
      {"empty message keeps its own background", gadget_message, "", 12, edition(), true, true, 0, 0},
      {"text gadget while editing", gadget_texte, "", 7, edition(), true, true, 0, 0},
      {"text gadget with the synoptic grid shown", gadget_texte, "", 7, grille(), true, false, 0x00FFFF, 0},
      {"late cycle", gadget_texte, "", 7, marche(0, 0, true), true, false, 0x0080FF, 0},
      {"cycle on time", gadget_texte, "", 7, marche(0, 0, false), true, false, 0x00FF00, 0},
      {"nothing painted once the run thread ended", gadget_etat, "", 7, etat(2), false, false, 0, 0},
      {"nothing painted while a stop is asked", gadget_message, "x", 12, etat(6), false, false, 0, 0},
  };
  for (const cas& c : table) {
    fond_gadget f = fond_du_gadget(c.gadget, c.texte, c.couleur_message, c.s);
    EXPECT_EQ(f.peint, c.peint) << c.nom;
    // Unpainted rows skip the colour and delay checks.
    if (!c.peint) continue;
    EXPECT_EQ(f.fond_propre, c.fond_propre) << c.nom;
    if (!c.fond_propre) {
      EXPECT_EQ(f.couleur, c.couleur) << c.nom;
    }
    EXPECT_EQ(f.delai_effacement, c.delai) << c.nom;
  }
}
