#pragma once
// The workstation's preferences: editor colours and font sizes, the literal
// editor's tab width, mail profiles and addresses, the hexadecimal I/O display
// and the inverted mouse click. Process-wide; they outlive projects.
#include <cstdint>

#include "enregistrements/couleur.h"

constexpr int taille_texte_preference = 128;

struct preferences_utilisateur {
  // Palette indexes.
  int16_t couleur_compteur = 0, couleur_tempo = 0, couleur_equation = 0, couleur_calcul = 0;
  // One colour for the commentaries of both editors.
  int16_t couleur_commentaires = 5;
  int16_t police_ladder = 11;
  int16_t couleur_fonctions = 9, couleur_mots_cles = 12, couleur_operateurs = 12, couleur_symboles = 0,
          couleur_valeurs = 2;
  int16_t tabulations = 4;
  int16_t police_litteral = 11;
  char profils_mail[2][taille_texte_preference] = {};
  char adresses_ip[3][taille_texte_preference] = {};
  int16_t hexa_es = 0;
  int16_t inverse_clic = 0;
};


// How a preference leaf is written in TANDORIL.INI.
enum class format_preference { aucun, nombre, chaine, couleur_perso };

format_preference format_de(int32_t id);
// The variable behind a number or string item; nullptr for another item.
int16_t* nombre_preference(preferences_utilisateur& p, int32_t id);
char* chaine_preference(preferences_utilisateur& p, int32_t id);
// Items 2401..2416: the custom colour 0..15; -1 otherwise.
int couleur_perso_de(int32_t id);

// An edited value that the item accepts: colours any palette index but WHITE,
// tab width 1..9, font sizes 1..31, the two switches 0 or 1.
bool valeur_preference_acceptee(int32_t id, int valeur);
// Stores an accepted value (the two switches also into the project header);
// false, and nothing changed, for a value out of range.
bool modifie_preference(preferences_utilisateur& p, int32_t id, int valeur, uint8_t* bloc);
// Custom colour k (0..15) into the palette and the project header.
void modifie_couleur_perso(int k, COLORREF couleur, uint8_t* bloc);
