#pragma once
// The viewer's one window: the panel of 120 pixels (X, Y, Z and zoom buttons,
// the light colour, OK and the status label) and the 1024 x 768 view. It only
// forwards events to the viewer's state and shows what the rasteriser draws.
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "viewer3d/modele_3d.h"
#include "viewer3d/rasteriseur.h"
#include "viewer3d/visionneuse.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

class fenetre_dor3d : public QWidget {
 public:
  static constexpr int largeur_panneau = 120, largeur_vue = 1024, hauteur_vue = 768;

  // `etat` is already attached to its slot when the viewer has one.
  fenetre_dor3d(modele_3d modele, visionneuse etat, std::string chemin_gif, int slot);

  // Shown as the start asks: minimised when attached, not at all in hidden mode.
  void montre_au_demarrage();
  // The 50 ms clock (a timer calls it when attached).
  void tic();

  visionneuse& etat() { return etat_; }
  const QImage& image_vue() const { return image_; }
  QWidget* vue() const { return vue_; }
  QPushButton* bouton(int tag) const;
  QComboBox* boite_couleur() const { return couleur_; }
  QLabel* etiquette() const { return comm_; }

  // Called once the window has accepted to close.
  std::function<void()> fermee;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  friend class vue_dor3d;
  void construit_panneau();
  void rafraichit();
  void ecrit_textes();
  void montre_couleur();
  void prend_image();
  void enregistre_gif_seul();

  modele_3d modele_;
  visionneuse etat_;
  std::string chemin_gif_;
  rasteriseur rasteriseur_;
  QImage image_, capture_;
  std::optional<vue_3d> vue_rendue_;
  QWidget* vue_ = nullptr;
  std::array<QPushButton*, 4> boutons_{};
  QPushButton* ok_ = nullptr;
  QComboBox* couleur_ = nullptr;
  QLabel* comm_ = nullptr;
  QTimer* horloge_ = nullptr;
  // A snapshot that could not be written: the label says so until the next save
  // or until the viewer's state (`etat_avant_erreur_` then) changes.
  QString erreur_;
  std::string etat_avant_erreur_;
};
