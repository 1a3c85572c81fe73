#pragma once
// The in-place entries of a running page: a one-line edit over a value object
// (mode 10) and a list of a text file's lines over a list object (mode 11).
// What they show, check and post, without the widgets.
#include <cstdint>
#include <string>
#include <vector>

#include "synoptic/commandes/modes_clic.h"
#include "synoptic/commandes/puits_commandes.h"

struct objet_ima_dyn;

constexpr int16_t type_valeur_saisie = 705;
// Control ids of the two widgets, kept in `saisie_active` while one is open.
constexpr int32_t id_saisie_edit = 491, id_saisie_liste = 492;
// Longest text the edit takes.
constexpr size_t longueur_saisie = 29;

// The other button on a mode 10 or 11 object: its forced non-system variable 1
// is unforced at once, in the variable table.
void deforce_saisie(const objet_ima_dyn& copie);

// The edit's first text: the label, or for a value object its value in the
// label's format (at most 31 characters).
std::string texte_initial_saisie(const objet_ima_dyn& copie);

enum class issue_saisie {
  libelle,   // the text became the object's label
  poste,     // the value went into the ring
  refusee,   // out of MINIMUM..MAXIMUM: "Unauthorized value..." in the journal
  invalide,  // not a number of the variable's type: nothing written
  rien       // a value object on another kind of variable, or the ring refused
};

// The edit's text taken (Enter, the mouse leaving...). `bloc`/`page`/`i` name
// the stored object whose label a non-value object's text becomes.
issue_saisie valide_saisie(puits_commandes& puits, objet_ima_dyn& copie, std::string texte, uint8_t* bloc, int page,
                           int32_t i);

// The list file of a list object when a list may open (the file exists and
// LINES NUMBER is at least 2); empty otherwise.
std::string fichier_liste_saisie(const objet_ima_dyn& copie, const std::string& dossier);

// The selected row (-1 none) posted into the object's variable 5 when it names
// a non-system variable.
bool poste_ligne_saisie(puits_commandes& puits, const objet_ima_dyn& copie, int32_t ligne);
