/*
 * Routes every close through CloseWindow: Escape counts as Cancel and the close box as OK.
 */
#include "shell/fenetres/dialogue_reglages.h"

#include <QCloseEvent>

#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/projet/projet_ouvert.h"

void dialogue_reglages::CloseWindow(int r) {
  // ferme_ makes any later close a no-op, and nothing closes without a project block.
  if (ferme_ || !projet().bloc) return;
  if (!conclut(r)) return;
  ferme_ = true;
  QDialog::done(r);
  if (fenetre_principale) fenetre_principale->ferme_vue(-1);
}

void dialogue_reglages::reject() { CloseWindow(2); }

void dialogue_reglages::closeEvent(QCloseEvent* ev) {
  ev->ignore();
  if (isVisible()) CloseWindow(1);
}
