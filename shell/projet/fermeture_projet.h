#pragma once
// Closing a project: the Close command, and the closing that Run and Stop use.

// Menu command 502 "&Close": the project saved and closed, the registry left.
// At the end of the user's session a failed save closes without asking.
void ferme_session(bool fin_de_session = false);
// Saves the project, closes every view and the navigator, empties the project
// name and version text. False when a view refused or the save failed (from
// Close, unless the user chose to close anyway or the session is ending).
bool ferme_projet(bool depuis_fermeture, bool fin_de_session = false);
// False when an open view has a dialog of its own open; with `fermer`, every
// open view is told to close.
bool ferme_vues(bool fermer);
