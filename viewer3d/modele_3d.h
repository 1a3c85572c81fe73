#pragma once
// A model as the viewer draws it: triangle meshes with their material, loaded
// from an ASE, DAE or OBJ file, and the node that fits it into a unit cube.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct couleur_3d {
  float r = 0, g = 0, b = 0;
};

struct materiau_3d {
  couleur_3d diffus, ambiant, speculaire, emissif;
  float brillance = 30;
  float opacite = 1;
};

// The material of meshes that have none: diffuse white, ambient 0x202020,
// specular 0x606060, shininess 30.
materiau_3d materiau_defaut();

struct maillage_3d {
  std::vector<std::array<float, 3>> positions, normales;  // one normal per position
  std::vector<uint32_t> indices;                          // three per triangle
  materiau_3d materiau;
};

struct modele_3d {
  std::vector<maillage_3d> maillages;
  // The model node: model coordinates x echelle + position.
  float echelle = 1;
  std::array<float, 3> position{0, 0, 0};

  size_t triangles() const;
};

// The file's meshes, their node transforms applied, triangulated and with normals
// (flat where the file has none). Nullopt and the importer's message when the file
// cannot be read or holds no mesh.
std::optional<modele_3d> charge_modele(const std::string& chemin, std::string& erreur);

// Every mesh becomes opaque, and the model node scales and moves the model so that
// it fits a unit cube centred on the origin. Per mesh and axis, a mesh whose bounds
// nearly cancel (|trunc(lo + hi)| < 1) counts as centred on its own middle.
void normalise(modele_3d& modele);
