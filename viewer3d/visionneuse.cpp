/*
 * Keeps the viewer's state in step with a 3D slot, and holds helpers for the command line, the
 * window title and the packed rotation. Panel, mouse and wheel events change the zoom, angles and
 * disks, and once attached they set change. Each tic either pushes the changed values to the slot
 * and asks for a snapshot, or adopts the slot's zoom, rotation and light colour. The window
 * renders when image_due is set and hands the image to livre_image, which clears change once the
 * slot takes it.
 */
#include "viewer3d/visionneuse.h"

#include <QImage>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "viewer3d/capture_3d.h"

namespace {

constexpr int zoom_minimum = 10, zoom_maximum = 10000;

int angle_entier(float a) {
  if (!std::isfinite(a)) return 0;
  // A full modulo first, so that any angle packs into 0..359.
  double r = std::fmod(std::trunc(double(a)), 360.0);
  if (r < 0) r += 360.0;
  return static_cast<int>(r);
}

couleur_3d couleur_lumiere(uint32_t argb) {
  return {float((argb >> 16) & 0xFF) / 255.0f, float((argb >> 8) & 0xFF) / 255.0f, float(argb & 0xFF) / 255.0f};
}

}  // namespace

arguments_dor3d lit_arguments(const std::vector<std::string>& arguments) {
  arguments_dor3d a;
  if (!arguments.empty()) a.modele = arguments[0];
  if (arguments.size() > 1) {
    const std::string& s = arguments[1];
    int n = -1;
    const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The slot must be the whole argument in decimal digits: "3" is taken, while "3x", " 3" and
    // "-1" leave the viewer stand-alone.
    if (erreur == std::errc() && fin == s.data() + s.size() && n >= 0 && n < fiche_3d::nombre) a.slot = n;
  }
  return a;
}

std::string chemin_gif(const std::string& modele) {
  std::filesystem::path p(modele);
  p.replace_extension(".GIF");
  return p.string();
}

std::string titre_visionneuse(const std::string& gif, int slot) {
  return std::filesystem::path(gif).filename().string() + "[" + std::to_string(slot) + "] V12.01";
}

int32_t rotation_paquet(const std::array<float, 3>& a) {
  // Example: angles 30, 270 and 5 pack to 30,270,005; the largest packed value, 359,359,359, fits
  // an int32.
  return angle_entier(a[0]) * 1000000 + angle_entier(a[1]) * 1000 + angle_entier(a[2]);
}

std::array<float, 3> rotation_angles(int32_t r) {
  // Example: 30,270,005 unpacks to 30, 270 and 5 through division by 1,000,000 and remainders by
  // 1,000,000 and 1,000.
  return {float(r / 1000000), float((r % 1000000) / 1000), float(r % 1000)};
}

void visionneuse::attache(fiche_3d fiche) {
  fiche_ = fiche;
  proprietaire_.note(fiche.proprietaire());
  masque = (fiche.indicateurs() & fiche_3d::masque) != 0;
  lumiere_ = static_cast<uint32_t>(fiche.couleur_lumiere());
  // So that the first tick also sets the colour box.
  couleur_echangee_ = -1;
  zoom = fiche.zoom();
  rotation_echangee_ = fiche.rotation();
  angles = rotation_angles(rotation_echangee_);
}

void visionneuse::suit_proprietaire(const uint8_t* registre, int simulateur) {
  if (!fiche_) return;
  // A fresh tracker replaces any earlier one and notes the slot's current owner, which
  // fiche_servie later checks against.
  proprietaire_ = suivi_proprietaire(registre, simulateur);
  proprietaire_.note(fiche_->proprietaire());
}

// Alive, and still its owner's at start-up. A slot released and taken again
// between two ticks never looks free, and a simulator killed or crashed never
// clears the alive flag: then its new owner has started a viewer of its own,
// or nobody will ever end this one. Once let go, the slot stays let go.
bool visionneuse::fiche_servie() {
  lachee_ = lachee_ || !(fiche_->indicateurs() & fiche_3d::vivant) ||
            proprietaire_.verifie(fiche_->proprietaire()) != suivi_proprietaire::present;
  return !lachee_;
}

void visionneuse::montre_disques() {
  if (masque || axe < axe_x || axe > axe_z) return;
  disques[axe - 1] = true;
  // The chosen axis's disk turns on at 0.3 while every other drops to 0.05; disks shown earlier
  // stay shown, so clicking X then Y leaves both visible with Y emphasised.
  for (int i = 0; i < 3; ++i) opacites[i] = i == axe - 1 ? 0.3f : 0.05f;
}

void visionneuse::cache_disques() {
  disques = {false, false, false};
  axe = aucun_axe;
  // Hiding the disks also ends any drag, because deplace needs an axis.
  glisse_ = sans_glisse;
}

void visionneuse::modifie() {
  if (attachee()) change = true;
}

void visionneuse::clic_bouton(int tag) {
  // Tags above axe_z, such as bouton_zoom, hide the disks; aucun_axe selects no axis and shows
  // nothing.
  if (tag > axe_z) {
    cache_disques();
    return;
  }
  axe = tag;
  montre_disques();
}

void visionneuse::double_clic_bouton(int tag) {
  if (tag > axe_z) {
    zoom = 100;
    cache_disques();
  } else if (tag >= axe_x) {
    axe = tag;
    angles[tag - 1] = 0;
    montre_disques();
  }
  modifie();
}

void visionneuse::presse(int x, int y, int genre) {
  if (masque) return;
  glisse_ = genre;
  x0_ = x;
  y0_ = y;
  angles0_ = angles;
}

void visionneuse::deplace(int x, int y) {
  if (glisse_ == sans_glisse || axe < axe_x || axe > axe_z) return;
  // Example: at 0.2 degree per pixel of rightward plus downward movement, a drag of 50 right and
  // 10 down adds 12 degrees to the angle held at the press.
  const float delta = static_cast<float>(double((x - x0_) + (y - y0_)) * 0.2);
  angles[axe - 1] = angles0_[axe - 1] + delta;
  modifie();
}

void visionneuse::molette(int delta, bool ctrl) {
  const int pas = ctrl ? 10 : 1;
  // Only the wheel's sign counts: one step, or ten with Ctrl, clamped to 10..10000.
  zoom = std::clamp(delta < 0 ? zoom - pas : zoom + pas, zoom_minimum, zoom_maximum);
  cache_disques();
  modifie();
}

void visionneuse::change_couleur(uint32_t argb) {
  couleur_boite_ = argb;
  lumiere_ = argb;
  modifie();
}

bool visionneuse::ok() {
  cache_disques();
  modifie();
  return !attachee();
}

bool visionneuse::tic() {
  if (!fiche_) return true;
  fiche_3d& f = *fiche_;
  etat.clear();
  if (!fiche_servie()) return false;
  // Local edits win: the slot receives the zoom, colour and rotation, and the tick returns before
  // reading anything back, so the slot's older values cannot undo them.
  if (change) {
    f.zoom(zoom);
    couleur_echangee_ = static_cast<int32_t>(couleur_boite_);
    f.couleur_lumiere(couleur_echangee_);
    rotation_echangee_ = rotation_paquet(angles);
    f.rotation(rotation_echangee_);
    image_due_ = true;
    return true;
  }
  // A snapshot the simulator has not drawn yet holds the slot: the request waits
  // until it is drawn, as its answer would find no room and be lost.
  const uint32_t drapeaux = f.indicateurs();
  if ((drapeaux & fiche_3d::demande_image) && !(drapeaux & (fiche_3d::image_prete | fiche_3d::image_trop_grande))) {
    f.retire(fiche_3d::demande_image);
    image_due_ = true;
  }
  // The rotation is adopted only when its packed value differs from the last one exchanged, so
  // local fractional angles are not snapped back by their own echo.
  if (f.zoom() != zoom) zoom = f.zoom();
  if (f.rotation() != rotation_echangee_) {
    rotation_echangee_ = f.rotation();
    angles = rotation_angles(rotation_echangee_);
  }
  if (f.couleur_lumiere() != couleur_echangee_) {
    couleur_echangee_ = f.couleur_lumiere();
    couleur_boite_ = lumiere_ = static_cast<uint32_t>(couleur_echangee_);
    couleur_a_montrer_ = true;
  }
  return true;
}

void visionneuse::livre_image(const QImage& vue) {
  // The request clears even when nothing is delivered; if the slot is busy, change stays set, so
  // the next tick pushes again and asks for another snapshot.
  image_due_ = false;
  if (!fiche_ || lachee_) return;
  if (depose_image(*fiche_, vue, rect_visible(vue), change) == depot_image::occupee) return;
  change = false;
  etat = "Dor32";
}

bool visionneuse::peut_fermer() {
  etat = "Close";
  return !fiche_ || !fiche_servie();
}

vue_3d visionneuse::vue(bool avec_disques) const {
  vue_3d v;
  v.echelle = float(zoom) / 100.0f;
  v.angles = angles;
  v.lumiere = couleur_lumiere(lumiere_);
  if (avec_disques && !masque) v.disques = disques;
  v.opacites = opacites;
  return v;
}

std::array<std::string, 4> visionneuse::textes_boutons() const {
  // Angles show truncated toward zero and unwrapped, so a drag below zero shows X=-20; a
  // non-finite angle shows 0.
  auto entier = [](float a) { return std::isfinite(a) ? std::to_string(static_cast<long long>(std::trunc(a))) : "0"; };
  return {"X=" + entier(angles[0]), "Y=" + entier(angles[1]), "Z=" + entier(angles[2]), std::to_string(zoom) + "%"};
}
