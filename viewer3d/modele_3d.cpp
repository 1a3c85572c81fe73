/*
 * Reads a model file through Assimp and fits it for display. charge_modele has the importer read
 * through fichiers_modele, triangulate the faces and bake the node transforms in. It then copies
 * each triangle mesh's positions, normals and checked indices, with a material from materiau_de,
 * or from materiau_defaut when the index names no material. normalise runs on a loaded model: it
 * makes every mesh opaque and sets the model node's scale and offset from the meshes' bounds,
 * leaving the vertices untouched.
 */
#include "viewer3d/modele_3d.h"

#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <assimp/Importer.hpp>
#include <cmath>
#include <limits>

#include "viewer3d/fichiers_modele.h"

namespace {

couleur_3d gris(float v) { return {v, v, v}; }

// Reads one colour key and returns the given default when the material lacks it, so each channel
// of a material falls back on its own.
couleur_3d couleur_materiau(const aiMaterial& m, const char* cle, unsigned type, unsigned index, couleur_3d defaut) {
  aiColor3D c;
  if (m.Get(cle, type, index, c) != AI_SUCCESS) return defaut;
  return {c.r, c.g, c.b};
}

// A material counts as absent when it is Assimp's placeholder or has no diffuse colour at all;
// such meshes then get materiau_defaut as a whole, not the per-key defaults of materiau_de.
bool sans_materiau(const aiMaterial& m) {
  aiString nom;
  if (m.Get(AI_MATKEY_NAME, nom) == AI_SUCCESS && std::string(nom.C_Str()) == AI_DEFAULT_MATERIAL_NAME) return true;
  aiColor3D c;
  return m.Get(AI_MATKEY_COLOR_DIFFUSE, c) != AI_SUCCESS;
}

materiau_3d materiau_de(const aiMaterial& m) {
  if (sans_materiau(m)) return materiau_defaut();
  materiau_3d r;
  r.diffus = couleur_materiau(m, AI_MATKEY_COLOR_DIFFUSE, gris(1));
  r.ambiant = couleur_materiau(m, AI_MATKEY_COLOR_AMBIENT, gris(32 / 255.0f));
  r.speculaire = couleur_materiau(m, AI_MATKEY_COLOR_SPECULAR, gris(0));
  r.emissif = couleur_materiau(m, AI_MATKEY_COLOR_EMISSIVE, gris(0));
  // Shininess stays 30 when the key is absent or not finite, and is clamped into 1..128: a file
  // value of 500 becomes 128, and 0 becomes 1.
  float brillance = 30;
  if (m.Get(AI_MATKEY_SHININESS, brillance) == AI_SUCCESS && std::isfinite(brillance))
    r.brillance = std::clamp(brillance, 1.0f, 128.0f);
  return r;
}

}  // namespace

materiau_3d materiau_defaut() {
  materiau_3d m;
  m.diffus = gris(1);
  m.ambiant = gris(0x20 / 255.0f);
  m.speculaire = gris(0x60 / 255.0f);
  m.brillance = 30;
  return m;
}

size_t modele_3d::triangles() const {
  size_t n = 0;
  for (const maillage_3d& m : maillages) n += m.indices.size() / 3;
  return n;
}

std::optional<modele_3d> charge_modele(const std::string& chemin, std::string& erreur) {
  Assimp::Importer importeur;
  // Owned by the importer from here.
  importeur.SetIOHandler(new fichiers_modele);
  // Points and lines are no surfaces: they are dropped.
  importeur.SetPropertyInteger(AI_CONFIG_PP_SBP_REMOVE, aiPrimitiveType_POINT | aiPrimitiveType_LINE);
  const aiScene* scene =
      importeur.ReadFile(chemin, aiProcess_Triangulate | aiProcess_PreTransformVertices | aiProcess_GenNormals |
                                     aiProcess_SortByPType | aiProcess_FindInvalidData);
  // A scene flagged incomplete or lacking a root node is refused as unread, and a failure that
  // comes without a message gets a generic one.
  if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->mRootNode) {
    erreur = importeur.GetErrorString();
    if (erreur.empty()) erreur = "unreadable model";
    return std::nullopt;
  }
  modele_3d modele;
  for (unsigned i = 0; i < scene->mNumMeshes; ++i) {
    const aiMesh& source = *scene->mMeshes[i];
    if (!(source.mPrimitiveTypes & aiPrimitiveType_TRIANGLE) || source.mNumVertices == 0) continue;
    maillage_3d m;
    m.positions.reserve(source.mNumVertices);
    m.normales.reserve(source.mNumVertices);
    for (unsigned v = 0; v < source.mNumVertices; ++v) {
      const aiVector3D& p = source.mVertices[v];
      m.positions.push_back({p.x, p.y, p.z});
      // Normals stay one per position: a missing or non-finite normal becomes +Z rather than
      // dropping the vertex, which would shift every later index.
      aiVector3D n = source.mNormals ? source.mNormals[v] : aiVector3D(0, 0, 1);
      if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z)) n = aiVector3D(0, 0, 1);
      m.normales.push_back({n.x, n.y, n.z});
    }
    for (unsigned f = 0; f < source.mNumFaces; ++f) {
      const aiFace& face = source.mFaces[f];
      if (face.mNumIndices != 3) continue;
      bool valide = true;
      // A face is kept only when all three indices name an existing vertex, so the renderer can
      // index positions without checking them.
      for (unsigned k = 0; k < 3; ++k) valide = valide && face.mIndices[k] < source.mNumVertices;
      if (!valide) continue;
      m.indices.insert(m.indices.end(), face.mIndices, face.mIndices + 3);
    }
    m.materiau = source.mMaterialIndex < scene->mNumMaterials ? materiau_de(*scene->mMaterials[source.mMaterialIndex])
                                                              : materiau_defaut();
    // A mesh whose faces were all rejected is dropped, and if no mesh remains the load fails.
    if (!m.indices.empty()) modele.maillages.push_back(std::move(m));
  }
  if (modele.maillages.empty()) {
    erreur = "no mesh in the model";
    return std::nullopt;
  }
  return modele;
}

void normalise(modele_3d& modele) {
  // Bounds start unbounded: a model lying wholly beyond 9,999 units still fits.
  constexpr float infini = std::numeric_limits<float>::infinity();
  std::array<float, 3> minimum{infini, infini, infini}, maximum{-infini, -infini, -infini};
  bool vu = false;
  for (maillage_3d& m : modele.maillages) {
    m.materiau.opacite = 1;
    if (m.positions.empty()) continue;
    std::array<float, 3> lo = m.positions[0], hi = m.positions[0];
    for (const auto& p : m.positions) {
      for (int a = 0; a < 3; ++a) {
        lo[a] = std::min(lo[a], p[a]);
        hi[a] = std::max(hi[a], p[a]);
      }
    }
    for (int a = 0; a < 3; ++a) {
      // Example: lo -2.3 and hi 2.5 sum to 0.2, which truncates to 0, so c is 0.1 and this mesh
      // counts as spanning -2.4..2.4; lo 0 and hi 4 sum to 4, so c is 0 and it counts as 0..4.
      const float c = std::fabs(std::trunc(lo[a] + hi[a])) < 1 ? (lo[a] + hi[a]) / 2 : 0.0f;
      minimum[a] = std::min(minimum[a], lo[a] - c);
      maximum[a] = std::max(maximum[a], hi[a] - c);
    }
    vu = true;
  }
  // A model without any point, or a single point, keeps its size.
  const float etendue = vu ? std::max({maximum[0] - minimum[0], maximum[1] - minimum[1], maximum[2] - minimum[2]}) : 0;
  if (!(etendue > 0) || !std::isfinite(etendue)) {
    modele.echelle = 1;
    modele.position = {0, 0, 0};
    return;
  }
  // Example: a largest extent of 4 with x bounds 0..4 gives scale 0.25 and offset -(0 + 4) / 2 x
  // 0.25 = -0.5, so x lands in -0.5..0.5.
  const float s = 1 / etendue;
  modele.echelle = s;
  for (int a = 0; a < 3; ++a) modele.position[a] = -(minimum[a] + maximum[a]) / 2 * s;
}
