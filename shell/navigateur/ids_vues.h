#pragma once
// The view ids of the navigator and its view dispatcher: a group item, then its
// pages numbered from the group id plus one.
#include <cstdint>

enum : int32_t {
  VUE_PROJET = 0, VUE_CONFIGURATION = 100, VUE_APPLICATION = 101, VUE_ECHANGES = 102, VUE_OUTILS = 200,
  VUE_RAPPORT = 201, VUE_CHRONO = 202, VUE_SCENARIO = 203, VUE_GRAPHIQUES = 300, VUE_VARIABLES = 400,
  VUE_PROGRAMMES = 500, VUE_GRAFCET = 600, VUE_FONCTIONS = 700, VUE_FONCTION_PRINCIPALE = 701,
  VUE_MESSAGES = 1000, VUE_PREFERENCES = 2000,
  // The preference items edited in the user's text editor.
  VUE_PREMIERE_PREFERENCE = 2102, VUE_DERNIERE_PREFERENCE = 2601,
};

// Synoptic page p (0..15), program page p (0..15), GRAFCET page p (0..7).
constexpr int32_t vue_page_synoptique(int p) { return VUE_GRAPHIQUES + 1 + p; }
constexpr int32_t vue_programme(int p) { return VUE_PROGRAMMES + 1 + p; }
constexpr int32_t vue_page_grafcet(int p) { return VUE_GRAFCET + 1 + p; }
