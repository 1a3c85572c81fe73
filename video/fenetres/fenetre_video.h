#pragma once
// The viewer's one window: always on top, borderless unless asked otherwise,
// the picture filling it with 2-pixel margins and a track bar below it when
// shown. It lends itself and its player to the viewer's behaviour.
#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/media_player.h"
#include "video/visionneuse.h"

class QSlider;

class fenetre_video : public QWidget, public fenetre_visionneuse {
  Q_OBJECT
 public:
  // `lecteur` null: the window makes its own player on libmpv, drawing into it
  // on X11 and nowhere elsewhere.
  fenetre_video(const ecrans_video& ecrans, std::unique_ptr<platform::MediaPlayer> lecteur = nullptr);
  ~fenetre_video() override;

  visionneuse& logique() { return *visionneuse_; }
  platform::MediaPlayer& lecteur() { return *lecteur_; }
  QSlider* barre() const { return barre_; }
  bool minuterie_active() const { return minuterie_.isActive(); }

  void legende(const std::string& texte) override;
  void cadre_redimensionnable(bool barre_suivi) override;
  void place(const rect_video& r) override;
  rect_video rectangle() const override;
  void barre_maximum(int32_t dixiemes) override;
  void barre_valeur(int32_t dixiemes) override;
  void minuterie(bool active) override;
  void montre_affichage() override;
  void ferme() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  QWidget* affichage_;
  QSlider* barre_;
  QTimer minuterie_;
  std::unique_ptr<platform::MediaPlayer> lecteur_;
  std::unique_ptr<visionneuse> visionneuse_;
};
