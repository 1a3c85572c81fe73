/*
 * Renders a model and the axis disks for one view through the software rasteriser. Each mesh
 * vertex is scaled and offset by the model node and the zoom, rotated, lit in eye space and stored
 * once per mesh. Each index triple is then clipped against the near plane, projected and drawn
 * one-sided. The disks come last, unlit and translucent, so they blend over the depth the model
 * already wrote.
 */
#include "viewer3d/scene_3d.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "viewer3d/rasteriseur.h"

namespace {

using vec3 = std::array<float, 3>;
using mat3 = std::array<vec3, 3>;  // rows

// Geometry nearer than this eye distance is cut away, which keeps 1 / distance bounded.
constexpr float plan_proche = 0.5f;
constexpr float rayon_disque = 0.75f;
constexpr int segments_disque = 32;

vec3 normalise(vec3 v) {
  const float n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  return n > 0 ? vec3{v[0] / n, v[1] / n, v[2] / n} : vec3{0, 0, 1};
}
float scalaire(const vec3& a, const vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Towards the light, in eye space; and the half vector of the specular term.
const vec3 vers_lumiere = normalise({-0.4f, 0.6f, 1.0f});
// With the eye taken along +Z, the half vector is the light direction plus (0, 0, 1), normalised.
const vec3 demi_vecteur = normalise({vers_lumiere[0], vers_lumiere[1], vers_lumiere[2] + 1.0f});

// The product is row by column, so applique(produit(a, b), v) applies b first, then a.
mat3 produit(const mat3& a, const mat3& b) {
  mat3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
  return r;
}

vec3 applique(const mat3& m, const vec3& v) { return {scalaire(m[0], v), scalaire(m[1], v), scalaire(m[2], v)}; }

mat3 rotation(int axe, float degres) {
  const double t = double(degres) * std::numbers::pi / 180.0;
  const float c = float(std::cos(t)), s = float(std::sin(t));
  switch (axe) {
    case 0: return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
    case 1: return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
    default: return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
  }
}

// A corner in eye space with its colour, before projection.
struct sommet_oeil {
  vec3 p;
  float r, g, b;
};

struct projection {
  float cx, cy, focale;
  sommet_ecran operator()(const sommet_oeil& s) const {
    // The camera sits at z = distance_camera looking towards -z, so the origin is 20 units away;
    // screen y is flipped because image rows grow downwards.
    const float distance = distance_camera - s.p[2];
    const float inverse = 1.0f / distance;
    return {cx + s.p[0] * focale * inverse, cy - s.p[1] * focale * inverse, inverse, s.r, s.g, s.b};
  }
};

sommet_oeil entre(const sommet_oeil& a, const sommet_oeil& b, float t) {
  auto m = [t](float u, float v) { return u + (v - u) * t; };
  return {{m(a.p[0], b.p[0]), m(a.p[1], b.p[1]), m(a.p[2], b.p[2])}, m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// The triangle cut by the near plane: 0, 1 or 2 triangles handed to `dessine`.
template <class F>
void coupe_plan_proche(const sommet_oeil (&t)[3], F&& dessine) {
  // Example: corners at distances 1, 1 and 0.2 leave two kept corners and two cut points, drawn as
  // two triangles; one corner in front gives one triangle, and none gives nothing.
  auto devant = [](const sommet_oeil& s) { return distance_camera - s.p[2] >= plan_proche; };
  if (devant(t[0]) && devant(t[1]) && devant(t[2])) return dessine(t[0], t[1], t[2]);
  sommet_oeil polygone[4];
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    const sommet_oeil& a = t[i];
    const sommet_oeil& b = t[(i + 1) % 3];
    const bool da = devant(a), db = devant(b);
    if (da) polygone[n++] = a;
    if (da != db) {
      // da and db differ here, so za and zb have opposite signs and za - zb is never zero: za 1
      // and zb -3 cut at t = 0.25.
      const float za = distance_camera - a.p[2] - plan_proche, zb = distance_camera - b.p[2] - plan_proche;
      polygone[n++] = entre(a, b, za / (za - zb));
    }
  }
  // The fan from the first kept point preserves the triangle's winding, so back-face culling still
  // sees the same side.
  for (int i = 1; i + 1 < n; ++i) dessine(polygone[0], polygone[i], polygone[i + 1]);
}

couleur_3d eclaire(const materiau_3d& m, const vec3& n, const couleur_3d& lumiere) {
  const float diffus = std::max(0.0f, scalaire(n, vers_lumiere));
  const float ns = std::max(0.0f, scalaire(n, demi_vecteur));
  // Ambient and emissive are added without being scaled by the light, and no channel is clamped
  // here; the rasteriser clamps each channel to 0..1 when writing.
  const float speculaire = ns > 0 ? std::pow(ns, m.brillance) : 0.0f;
  auto canal = [&](float e, float a, float d, float s, float l) { return e + a + l * (d * diffus + s * speculaire); };
  return {canal(m.emissif.r, m.ambiant.r, m.diffus.r, m.speculaire.r, lumiere.r),
          canal(m.emissif.g, m.ambiant.g, m.diffus.g, m.speculaire.g, lumiere.g),
          canal(m.emissif.b, m.ambiant.b, m.diffus.b, m.speculaire.b, lumiere.b)};
}

}  // namespace

void rend_scene(const modele_3d& modele, const vue_3d& vue, rasteriseur& r, QImage& cible) {
  r.commence(cible);
  // The focal length is in pixels: a 768-pixel-high view gives 384 / tan(22.5°) ≈ 927, so one unit
  // at the origin's depth spans about 46 pixels.
  const projection projette{cible.width() / 2.0f, cible.height() / 2.0f,
                            cible.height() / 2.0f /
                                float(std::tan(double(champ_vertical_degres) / 2 * std::numbers::pi / 180.0))};
  // The product is Rz x Ry x Rx, so the X rotation applies first, then Y, then Z.
  const mat3 tourne = produit(rotation(2, vue.angles[2]), produit(rotation(1, vue.angles[1]), rotation(0, vue.angles[0])));
  // Model coordinates become (p x echelle + position) x zoom, folded into one scale and one
  // offset.
  const float s = vue.echelle * modele.echelle;
  vec3 decalage;
  for (int a = 0; a < 3; ++a) decalage[a] = vue.echelle * modele.position[a];
  auto dessine = [&](const sommet_oeil& a, const sommet_oeil& b, const sommet_oeil& c) {
    r.triangle(projette(a), projette(b), projette(c), false);
  };

  std::vector<sommet_oeil> sommets;
  for (const maillage_3d& m : modele.maillages) {
    // One buffer serves every mesh, and each vertex is transformed and lit once however many
    // triangles share it.
    sommets.resize(m.positions.size());
    for (size_t i = 0; i < m.positions.size(); ++i) {
      const vec3& p = m.positions[i];
      const vec3 pos = applique(tourne, {p[0] * s + decalage[0], p[1] * s + decalage[1], p[2] * s + decalage[2]});
      // Normals are rotated but not scaled; normalising them again absorbs float drift.
      const couleur_3d c = eclaire(m.materiau, normalise(applique(tourne, m.normales[i])), vue.lumiere);
      sommets[i] = {pos, c.r, c.g, c.b};
    }
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      const sommet_oeil tri[3] = {sommets[m.indices[t]], sommets[m.indices[t + 1]], sommets[m.indices[t + 2]]};
      coupe_plan_proche(tri, dessine);
    }
  }

  // The disks: emissive blue, green and red over the 0x202020 ambient.
  const couleur_3d couleurs[3] = {{0.125f, 0.125f, 1}, {0.125f, 1, 0.125f}, {1, 0.125f, 0.125f}};
  for (int axe = 0; axe < 3; ++axe) {
    if (!vue.disques[axe]) continue;
    const couleur_3d& c = couleurs[axe];
    auto point = [&](float u, float v) {
      vec3 q{0, 0, 0};
      // The disk lies in the plane of the other two axes: for X (axe 0) its points use Y and Z, so
      // it stands across the X axis.
      q[(axe + 1) % 3] = u;
      q[(axe + 2) % 3] = v;
      // Disk points are scaled only by the zoom, not by the model node, so a disk's radius is 0.75
      // x zoom / 100 whatever the model's size.
      return sommet_oeil{applique(tourne, {q[0] * vue.echelle, q[1] * vue.echelle, q[2] * vue.echelle}), c.r, c.g, c.b};
    };
    const float opacite = vue.opacites[axe];
    auto translucide = [&](const sommet_oeil& a, const sommet_oeil& b, const sommet_oeil& d) {
      r.triangle_translucide(projette(a), projette(b), projette(d), opacite);
    };
    const sommet_oeil centre = point(0, 0);
    for (int k = 0; k < segments_disque; ++k) {
      const double t0 = 2 * std::numbers::pi * k / segments_disque, t1 = 2 * std::numbers::pi * (k + 1) / segments_disque;
      const sommet_oeil tri[3] = {centre, point(rayon_disque * float(std::cos(t0)), rayon_disque * float(std::sin(t0))),
                                  point(rayon_disque * float(std::cos(t1)), rayon_disque * float(std::sin(t1)))};
      coupe_plan_proche(tri, translucide);
    }
  }
}
