#pragma once
// A player that plays nothing: it says what it was asked, loads at once or when
// the test says, and has a video of 10 s at 640 x 360.
#include <functional>
#include <string>
#include <vector>

#include "platform/media_player.h"

struct lecteur_essai : platform::MediaPlayer {
  std::string fichier;
  bool joue = false;
  int64_t pos = 0;
  std::vector<int64_t> recherches;
  bool charge_aussitot = true;
  int64_t duree_fichier = 10 * platform::media_units_per_second;
  platform::VideoSize taille_fichier{640, 360};
  // Runs inside seek(): a test changes the record there as the simulator would
  // while the viewer works.
  std::function<void()> pendant_recherche;

  void load(const std::string& f) override {
    fichier = f;
    charge_ = false;
    if (charge_aussitot) fin_chargement();
  }
  void fin_chargement() {
    charge_ = true;
    pos = 0;
    if (rappel_) rappel_();
  }
  void play() override { joue = true; }
  void stop() override { joue = false; }
  int64_t duration() const override { return charge_ ? duree_fichier : 0; }
  int64_t position() const override { return pos; }
  void seek(int64_t p) override {
    pos = p;
    recherches.push_back(p);
    if (pendant_recherche) pendant_recherche();
  }
  platform::VideoSize size() const override { return charge_ ? taille_fichier : platform::VideoSize{}; }
  void on_loaded(std::function<void()> rappel) override { rappel_ = std::move(rappel); }

 private:
  bool charge_ = false;
  std::function<void()> rappel_;
};
