/*
 * Reserves the first free slot of the 3D block for one object and builds the viewer's command from
 * the project's model file. The slot is filled in before its flags, and the command carries the
 * model path and slot number as the viewer's arguments.
 */
#include "synoptic/animation/lancement_3d.h"

#include "shared/fiche_3d.h"
#include "synoptic/dessin/fichier_texte_objet.h"

int reserve_fiche_3d(uint8_t* bloc, int32_t instance, int page, int objet, bool edition,
                     const valeurs_objet3d& valeurs) {
  if (!bloc) return -1;
  for (int n = 0; n < fiche_3d::nombre; ++n) {
    fiche_3d f = fiche_3d::dans(bloc, n);
    // An owner of -1 marks a free slot; a slot owned by any instance, this one included, is
    // skipped.
    if (f.proprietaire() != -1) continue;
    f.page(static_cast<int16_t>(page));
    f.objet(static_cast<int16_t>(objet));
    f.proprietaire(instance);
    f.zoom(valeurs.zoom);
    f.rotation(valeurs.rotation);
    f.couleur_lumiere(valeurs.couleur);
    // Last, so that a viewer finds its values once it sees the slot alive.
    f.indicateurs(edition ? fiche_3d::vivant | fiche_3d::demande_image
                          : fiche_3d::vivant | fiche_3d::masque | fiche_3d::demande_image);
    // Only the first free slot is taken; a full block returns -1.
    return n;
  }
  return -1;
}

commande_visionneuse commande_objet3d(const std::string& dossier_programme, const std::string& dossier_projet,
                                      std::string_view libelle_ansi, int slot) {
  const std::string modele = chemin_fichier_objet(dossier_projet, libelle_ansi);
  // With no model path the command is empty, so nothing is launched.
  if (modele.empty()) return {};
  // The slot number is passed as decimal text after the model path.
  return {dossier_programme + "/" + nom_programme_3d, {modele, std::to_string(slot)}};
}
