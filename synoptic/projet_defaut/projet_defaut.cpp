/*
 * Builds the default plant project in memory and writes it out. remplit_projet_defaut lays
 * new-project defaults, then each part writer fills the block through one shared redaction_projet;
 * ecrit_projet_defaut fills a fresh block and saves its image_sim form.
 */
#include "synoptic/projet_defaut/projet_defaut.h"

#include <memory>

#include "platform/files.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/nouveau_projet.h"
#include "synoptic/projet_defaut/parties_usine.h"
#include "synoptic/projet_defaut/redaction_projet.h"

bool remplit_projet_defaut(uint8_t* bloc, dictionnaire& dico, std::string* faute) {
  remplit_nouveau_projet(bloc, dico, 1);
  redaction_projet r(bloc);
  // Variables first: every other part names them.
  variables_usine(r);
  programmes_usine(r);
  grafcet_usine(r);
  blocs_usine(r);
  pages_usine(r);
  dictionnaire_usine(r, dico);
  if (faute) *faute = r.faute();
  return r.reussie();
}

bool ecrit_projet_defaut(const std::string& chemin, std::string* faute) {
  // The trailing () zero-fills the block, which remplit_projet_defaut expects.
  std::unique_ptr<uint8_t[]> bloc(new uint8_t[taille_bloc_projet]());
  auto dico = std::make_unique<dictionnaire>();
  // On a refused text, nothing is written.
  if (!remplit_projet_defaut(bloc.get(), *dico, faute)) return false;
  const std::vector<uint8_t> image = image_sim(bloc.get(), *dico);
  return platform::write_file_atomic(chemin, image.data(), image.size()) == platform::WriteResult::done;
}
