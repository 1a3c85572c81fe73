#pragma once
// The page window's open faceplates: at most 10, each with its page and object.
// The GUI thread fills the entries; the run thread reads the page and object of
// each to ask the faceplate of the object it animates to follow its values.
#include <QPointer>
#include <QWidget>
#include <array>
#include <atomic>
#include <cstdint>

constexpr int boites_max = 10;

struct entree_boite {
  QPointer<QWidget> fenetre;  // the userbox; GUI thread only
  std::atomic<int32_t> page{-1}, objet{-1};
  // A refresh posted to the GUI thread and not yet run: the run thread posts one at a time.
  std::atomic<bool> rafraichissement_poste{false};

  bool libre() const { return fenetre.isNull(); }
  void vide() {
    fenetre = nullptr;
    objet = -1;
    page = -1;
  }
};

struct table_boites {
  std::array<entree_boite, boites_max> entrees;
};
