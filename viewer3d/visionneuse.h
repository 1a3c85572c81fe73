#pragma once
// The viewer's state and what the user and the clock do to it, without any
// widget: the window forwards its events here and draws what it is told. When
// attached to a slot of "Tandoril 3D", the clock follows the simulator's values
// and hands snapshots back; alone, the OK button saves the snapshot as a GIF.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared/fiche_3d.h"
#include "shared/proprietaire_fiche.h"
#include "viewer3d/scene_3d.h"

class QImage;

// The command line: the model path, then optionally the slot; a slot outside 0..9
// (or none) means stand-alone.
struct arguments_dor3d {
  std::string modele;
  int slot = -1;
};
arguments_dor3d lit_arguments(const std::vector<std::string>& arguments);
// The model path with its extension changed to ".GIF".
std::string chemin_gif(const std::string& modele);
// "pump.GIF[3] V12.01".
std::string titre_visionneuse(const std::string& chemin_gif, int slot);

// X x 1,000,000 + Y x 1,000 + Z, each angle truncated and brought into 0..359.
int32_t rotation_paquet(const std::array<float, 3>& angles);
// The packed rotation back into angles (integer division, remainder with the sign of r).
std::array<float, 3> rotation_angles(int32_t r);

// Axes and buttons by the tags of the panel.
enum : int { aucun_axe = 0, axe_x = 1, axe_y = 2, axe_z = 3, bouton_zoom = 10 };
enum : int { sans_glisse = 0, glisse_vue = 1, glisse_disque = 2 };

class visionneuse {
 public:
  // Stand-alone until attached.
  visionneuse() = default;
  // Start-up on a slot: the hidden flag, the light colour, the zoom and the rotation.
  void attache(fiche_3d fiche);
  // Once attached: the slot's owner is the simulator that started this program
  // (`simulateur`, 0 when unknown), else the process the registry ("Tandoril
  // Exchange", null when not mapped) names for its instance now.
  void suit_proprietaire(const uint8_t* registre, int simulateur = 0);
  bool attachee() const { return fiche_.has_value(); }

  // The panel.
  void clic_bouton(int tag);
  void double_clic_bouton(int tag);
  // The mouse on the view (glisse_vue) or on a disk (glisse_disque); any button.
  void presse(int x, int y, int genre);
  void deplace(int x, int y);
  void relache() { glisse_ = sans_glisse; }
  void molette(int delta, bool ctrl);
  void change_couleur(uint32_t argb);
  // The OK button, and a click on the colour box: true when a snapshot is to be saved (alone).
  bool ok();

  // The 50 ms clock: false when the slot is no longer this viewer's (the viewer
  // ends): released, or its owner gone or replaced. It is then never touched again.
  bool tic();
  // Whether the clock asked for a snapshot; taking it clears the request.
  bool image_due() const { return image_due_; }
  // Hands the view (rendered without the disks) to the slot.
  void livre_image(const QImage& vue);
  // Closing the window is refused while the slot is alive and still this viewer's.
  bool peut_fermer();

  vue_3d vue(bool avec_disques = true) const;
  std::array<std::string, 4> textes_boutons() const;  // X, Y, Z, zoom
  uint32_t couleur_boite() const { return couleur_boite_; }
  // Set when the clock took a colour from the slot: the colour box follows.
  bool couleur_a_montrer() {
    const bool c = couleur_a_montrer_;
    couleur_a_montrer_ = false;
    return c;
  }

  int zoom = 500;
  std::array<float, 3> angles{0, 0, 0};
  int axe = aucun_axe;
  std::array<bool, 3> disques{false, false, false};
  std::array<float, 3> opacites{0.3f, 0.3f, 0.3f};
  bool masque = false;
  bool change = false;
  // "Local" at start, "" on every tick, "Dor32" once a snapshot went, "Close".
  std::string etat = "Local";

 private:
  void montre_disques();
  void cache_disques();
  void modifie();
  bool fiche_servie();

  std::optional<fiche_3d> fiche_;
  suivi_proprietaire proprietaire_;  // the slot's owner at start-up
  bool lachee_ = false;
  uint32_t couleur_boite_ = 0xFFFFFFFFu;
  uint32_t lumiere_ = 0xFFFFFFFFu;
  int32_t couleur_echangee_ = 0x00FFFFFF;
  int32_t rotation_echangee_ = 0;
  int glisse_ = sans_glisse;
  int x0_ = 0, y0_ = 0;
  std::array<float, 3> angles0_{};
  bool image_due_ = false;
  bool couleur_a_montrer_ = false;
};
