#pragma once
// The run keyboard that every page window shares while the application runs.
#include <atomic>

// Between a first Enter or Esc and the end of its 800 ms window.
extern std::atomic<bool> double_touche;
// Training display (no navigator); Enter twice toggles it.
extern std::atomic<bool> affichage_formation;

// 1 when the key (a virtual-key code) was consumed.
int clavier_run(int touche);
