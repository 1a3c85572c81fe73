#pragma once
// The texts and colours of the status bar's three gadgets, kept apart from the
// widgets so that the run thread and the journal can set them. A text is set only
// under the instance's drawing lock, taken within 50 ms; without it (no project
// open yet, or the lock is busy) the text is dropped.
#include <mutex>
#include <string>
#include <string_view>

#include "shell/liaisons/liaison.h"

enum index_gadget : int { gadget_etat = 0, gadget_message = 1, gadget_texte = 2 };
constexpr int nombre_gadgets = 3;
constexpr int couleur_gadget_initiale = 7;

// The instance's drawing lock ("Dor32gdiUse%d"): set when a project takes its
// instance slot, cleared when it closes.

struct etat_gadget {
  std::string texte;
  int couleur = couleur_gadget_initiale;  // palette index
};

// The status bar exists (from the main window's setup to its closing).
void barre_etat_creee(bool existe);
bool barre_etat_existe();

void textes_barre_etat(std::string_view texte0, std::string_view texte2);
void texte_gadget(int gadget, std::string_view texte);
// The message gadget: text and palette colour index together (the journal's
// status message, and the clearing by timers 12000 / 12001).
void message_gadget(std::string_view texte, int couleur);

// The synoptic page window is open, shown and shows its grid (the text gadget turns
// yellow while editing); false without the page window's link.
bool grille_synoptique_visible();

etat_gadget lit_gadget(int gadget);

// What the gadgets ask of the windows.
struct liaisons_barre_etat_t {
  static constexpr const char* table = "liaisons_barre_etat";
  using fil = fil_liaison;
  using besoin = besoin_liaison;

  // Caller's thread (whatever thread changed a gadget): the status bar asks the
  // GUI thread to repaint.
  liaison<void()> barre_changee{table, "barre_changee", fil::appelant, besoin::requise};
  // GUI thread: the synoptic page window is open, shown and shows its grid.
  liaison<bool()> grille_visible{table, "grille_visible", fil::graphique, besoin::requise};
};
liaisons_barre_etat_t& liaisons_barre_etat();
