/*
 * Chooses each status gadget's background from the run state. Transition states paint nothing. In
 * edit mode the gadgets use a fixed colour or their own background. In run, the state gadget warns
 * by CPU load first and then by forcings, and the text gadget warns of a late cycle.
 */
#include "shell/barre_etat/couleurs_gadgets.h"

#include "shell/barre_etat/barre_etat.h"
#include "shell/palette.h"
#include "shell/demarrage/programme_en_cours.h"

fond_gadget fond_du_gadget(int gadget, const std::string& texte, int couleur_message,
                           const situation_gadgets& s) {
  fond_gadget f;
  if (en_transition(s.etat)) {
    f.peint = false;
    return f;
  }
  const bool en_edition = s.etat == etat_run::edition;
  auto couleur = [&](int index) {
    // The palette index is masked with taille_palette - 1.
    f.couleur = programme().palette[index & (taille_palette - 1)];
  };
  switch (gadget) {
    case gadget_etat:
      if (en_edition) {
        f.couleur = couleur_etat_edition;
      } else if (s.charge_uc > 30.0f) {
        couleur(ORANGE);
      } else if (s.nombre_forcages != 0) {
        couleur(YELLOW);
      } else {
        couleur(L_GREEN);
      }
      break;
    case gadget_message:
      if (!texte.empty()) {
        couleur(couleur_message);
        // A red message is cleared after 3000 ms, any other after 1500.
        f.delai_effacement = couleur_message == RED ? 3000 : 1500;
      } else {
        f.fond_propre = true;
      }
      break;
    default:
      if (en_edition) {
        if (s.grille_visible) couleur(YELLOW);
        else f.fond_propre = true;
      } else {
        couleur(s.cycle_en_retard ? ORANGE : L_GREEN);
      }
      break;
  }
  return f;
}
