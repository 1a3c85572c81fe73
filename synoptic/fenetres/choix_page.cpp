/*
 * Runs each of the page editor's choosers through its dialog's own static `choisit`, with the
 * page's `dialogue_ouvert` set for as long as the dialog is open. The four entry points only
 * forward their in/out arguments through a capturing lambda to `pendant_dialogue`, which returns
 * the dialog's result unchanged.
 */
#include "synoptic/fenetres/choix_page.h"

#include "shell/fenetres/col_choix.h"
#include "shell/fenetres/grille_choix.h"
#include "shell/fenetres/police_choix.h"
#include "shell/fenetres/style_choix.h"
#include "synoptic/fenetres/page_ima.h"

namespace {

// The window refuses to close while one of its choosers runs.
template <class F>
int pendant_dialogue(page_ima& page, F choisit) {
  // The marker stored here is the page itself, unlike `choisit_type` in the editing commands,
  // which stores the chooser object.
  page.dialogue_ouvert = &page;
  const int r = choisit();
  page.dialogue_ouvert = nullptr;
  return r;
}

}  // namespace

int choisit_couleurs_page(page_ima& page, uint32_t& a, uint32_t& b, bool deux_couleurs, uint32_t& changements) {
  return pendant_dialogue(page, [&] { return col_choix::choisit(&page, a, b, deux_couleurs, nullptr, changements); });
}

int choisit_style_page(page_ima& page, uint32_t couleur_page, uint32_t couleur_trait, uint32_t couleur_fond,
                       int16_t& epaisseur, int16_t& style_trait, int16_t& style_fond, uint32_t& changements) {
  return pendant_dialogue(page, [&] {
    return style_choix::choisit(&page, couleur_page, couleur_trait, couleur_fond, epaisseur, style_trait, style_fond,
                                changements);
  });
}

int choisit_police_page(page_ima& page, uint16_t& mot_police, uint16_t& masque) {
  return pendant_dialogue(page, [&] { return police_choix::choisit(&page, mot_police, masque); });
}

int choisit_grille_page(page_ima& page, uint32_t& couleur_grille, uint32_t couleur_fond, uint16_t& mot_grille,
                        int& drapeaux) {
  return pendant_dialogue(page, [&] { return grille_choix::choisit(&page, couleur_grille, couleur_fond, mot_grille, drapeaux); });
}
