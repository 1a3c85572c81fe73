#pragma once
// A rectangle of cells of a GRAFCET page: the selection, a copied block, a
// range to redraw. 9999 in the first column means none.
#include <cstdint>

struct selection_cases {
  static constexpr int32_t aucune = 9999;
  int32_t premiere_colonne = aucune, derniere_colonne = 0, premiere_rangee = 0, derniere_rangee = 0;

  bool vide() const { return premiere_colonne == aucune; }
  bool unique() const {
    return !vide() && premiere_colonne == derniere_colonne && premiere_rangee == derniere_rangee;
  }
  bool contient(int32_t colonne, int32_t rangee) const {
    return !vide() && colonne >= premiere_colonne && colonne <= derniere_colonne && rangee >= premiere_rangee &&
           rangee <= derniere_rangee;
  }
  int32_t largeur() const { return derniere_colonne - premiere_colonne + 1; }
  int32_t hauteur() const { return derniere_rangee - premiere_rangee + 1; }
  void efface() { premiere_colonne = aucune; }
  static selection_cases cellule(int32_t colonne, int32_t rangee) { return {colonne, colonne, rangee, rangee}; }
  bool operator==(const selection_cases&) const = default;
};
