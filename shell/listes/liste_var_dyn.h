#pragma once
// One variable list of the main window (forced, monitored, or one program's
// variables) with the live values it shows. The window draws what this holds.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "enregistrements/fiche_variable.h"
#include "shell/liaisons/liaison.h"

struct operande;
struct ligne_compil;

// List modes besides a program number 0..15.
enum : int32_t { LISTE_FORCEES = 536, LISTE_SURVEILLEES = 9999 };
// Refresh requests.
enum : int32_t { DEMANDE_AUCUNE = 0, DEMANDE_DEVANT = 1, DEMANDE_CONSTRUIT = 2, DEMANDE_CONSTRUIT_HAUT = 3 };

// What the lists need from the run, installed by the lists' window.
struct liaisons_listes_t {
  static constexpr const char* table = "liaisons_listes";
  using fil = fil_liaison;
  using besoin = besoin_liaison;

  // GUI thread: a value typed for a variable, queued for the next cycle; 1 queued.
  liaison<int(const operande& variable, int32_t valeur)> poste_valeur{table, "poste_valeur", fil::graphique,
                                                                      besoin::requise};
  // GUI thread: forcing set (true) or removed, queued for the next cycle; 1 queued.
  liaison<int(const operande& variable, bool force)> poste_forcage{table, "poste_forcage", fil::graphique,
                                                                   besoin::requise};
  // GUI thread: the compiled statements of literal program p (null: none).
  liaison<const ligne_compil*(int programme)> lignes_compilees{table, "lignes_compilees", fil::graphique,
                                                               besoin::requise};
  // GUI thread, while editing: literal program p, waiting for its compilation, is
  // compiled without a word from its text as edited; 1 compiled.
  liaison<int(int programme)> compile_programme{table, "compile_programme", fil::graphique, besoin::requise};
};
liaisons_listes_t& liaisons_listes();

struct ligne_var_dyn {
  int32_t donnee = 0;  // kind x 32 + index
  int32_t valeur = 0;  // the value last shown
  std::string texte;   // "symbol\tvalue", " *" when forced (8-bit)
};

class liste_var_dyn {
 public:
  explicit liste_var_dyn(int32_t mode);
  ~liste_var_dyn();
  liste_var_dyn(const liste_var_dyn&) = delete;
  liste_var_dyn& operator=(const liste_var_dyn&) = delete;

  int32_t mode() const { return mode_; }
  void mode(int32_t m) { mode_ = m; }
  // 0 forced, 1 monitored, 2 program list.
  int place() const;

  std::atomic<int32_t> demande{DEMANDE_CONSTRUIT};
  // The line to show in the edit fields at the next refresh (-1 none), the selected
  // line, the first visible line.
  int32_t a_montrer = -1, selection = -1, premiere = 0;
  std::string titre;
  // The edit fields as the operator sees them.
  std::string symbole, valeur_tapee;
  bool case_forcage = false;

  const std::vector<ligne_var_dyn>& lignes() const { return lignes_; }

  // Rebuilds the lines. `en_usage` is per kind the number of variables in use;
  // `enregistre`: the time-stamp recorder has its file open.
  void construit(const int32_t en_usage[nombre_types_var], bool enregistre);
  // Serves the request and updates the visible lines (at most 25 from the first);
  // true when a request was pending (the window comes to the front). `change`
  // receives each line rewritten.
  bool rafraichit(const int32_t en_usage[nombre_types_var], bool enregistre,
                  const std::function<void(int ligne)>& change = {});

  void selectionne(int ligne) { a_montrer = ligne; }
  // Enter: the typed value is posted; false when nothing was (no line, unreadable text).
  bool valide_valeur();
  // The "F" box: forces or unforces the selected line's variable.
  bool bascule_forcage(bool coche);

  // The open lists by place, so an edit in one asks the others to follow.
  static liste_var_dyn* ouvertes[3];
  // Every open list receives the request (unless it has a stronger one pending).
  static void demande_toutes(int forcees, int surveillees, int programme);

 private:
  void ajoute(int32_t donnee);
  void montre_ligne(int ligne);
  int32_t mode_;
  std::vector<ligne_var_dyn> lignes_;
};

// Value and forcing flag of variable (kind x 32 + index) by the access rule.
int32_t valeur_donnee(int32_t donnee);
uint8_t forcage_donnee(int32_t donnee);
// "%s\t%s" with the value printed under the kind's type and the variable's format.
std::string texte_donnee(int32_t donnee);
