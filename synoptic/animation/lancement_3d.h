#pragma once
// What the launch of a 3D viewer writes into "Tandoril 3D": the first free slot
// taken for one OBJ3D object of this instance, and the viewer's arguments.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Values the page hands the viewer first: variables 1, 2 and 3 of the object.
struct valeurs_objet3d {
  int32_t zoom = 100, rotation = 0, couleur = -1;
};

// The first slot whose owner is -1 becomes this instance's for object `objet` of
// page `page`, with flags 5 (alive, snapshot asked for) in the edit state and 7
// (hidden too) otherwise. The slot number, -1 when none is free or no block is mapped.
int reserve_fiche_3d(uint8_t* bloc, int32_t instance, int page, int objet, bool edition,
                     const valeurs_objet3d& valeurs);

// The viewer beside the simulator and its argument vector: the model file that the
// label names in the project folder, then the slot. Empty when the label is not the
// bare name of a file there (no other folder is ever reached through a label).
struct commande_visionneuse {
  std::string programme;
  std::vector<std::string> arguments;
};
commande_visionneuse commande_objet3d(const std::string& dossier_programme, const std::string& dossier_projet,
                                      std::string_view libelle_ansi, int slot);

constexpr const char* nom_programme_3d = "Dor3D";
