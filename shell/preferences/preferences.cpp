/*
 * Maps preference item ids from the navigator tree to the fields of preferences_utilisateur,
 * checks edited values against each item's range and stores them. The two switches and the custom
 * colours are also written into the project header when a block is given. format_de sorts an id by
 * probing a default object through nombre_preference and chaine_preference, so the switch
 * statements in those two functions are the one list of number and string items; an id added there
 * changes its format too.
 */
#include "shell/preferences/preferences.h"

#include "shell/palette.h"
#include "enregistrements/entete_projet.h"
#include "shell/demarrage/programme_en_cours.h"


namespace {
// Custom colour items are ids 2401 to 2416; modifie_couleur_perso puts them in palette slots
// 16..31.
constexpr int32_t premiere_couleur_perso = 2401, nombre_couleurs_perso = 16;

// Ladder colour items 2102..2106 and literal editor colour items 2202..2207; 2107, the ladder
// font, is checked as a font size instead.
bool est_couleur(int32_t id) { return (id >= 2102 && id <= 2106) || (id >= 2202 && id <= 2207); }
}  // namespace

format_preference format_de(int32_t id) {
  // Custom colours are tested first: they have no field in preferences_utilisateur.
  if (couleur_perso_de(id) >= 0) return format_preference::couleur_perso;
  // A throwaway object: only whether a pointer comes back matters, and nothing is written to it.
  preferences_utilisateur essai;
  if (nombre_preference(essai, id)) return format_preference::nombre;
  if (chaine_preference(essai, id)) return format_preference::chaine;
  return format_preference::aucun;
}

int16_t* nombre_preference(preferences_utilisateur& p, int32_t id) {
  switch (id) {
    case 2102: return &p.couleur_compteur;
    case 2103: return &p.couleur_tempo;
    case 2104: return &p.couleur_equation;
    case 2105: return &p.couleur_calcul;
    // Both editors' commentary items share one field, so editing either changes both.
    case 2106: case 2202: return &p.couleur_commentaires;
    case 2107: return &p.police_ladder;
    case 2203: return &p.couleur_fonctions;
    case 2204: return &p.couleur_mots_cles;
    case 2205: return &p.couleur_operateurs;
    case 2206: return &p.couleur_symboles;
    case 2207: return &p.couleur_valeurs;
    case 2208: return &p.tabulations;
    case 2209: return &p.police_litteral;
    case 2501: return &p.hexa_es;
    case 2601: return &p.inverse_clic;
    default: return nullptr;
  }
}

char* chaine_preference(preferences_utilisateur& p, int32_t id) {
  switch (id) {
    // 2302 gives profile 0 and 2303 profile 1; 2304 falls to default and is no string item.
    case 2302: case 2303: return p.profils_mail[id - 2302];
    case 2305: case 2306: case 2307: return p.adresses_ip[id - 2305];
    default: return nullptr;
  }
}

int couleur_perso_de(int32_t id) {
  // Example: id 2405 gives k = 4; 2400 gives -1 and 2417 gives 16, both out of range, so -1.
  const int k = id - premiere_couleur_perso;
  return k >= 0 && k < nombre_couleurs_perso ? k : -1;
}

bool valeur_preference_acceptee(int32_t id, int valeur) {
  // Colour items take any palette index from 0 to taille_palette - 1 except WHITE's.
  if (est_couleur(id)) return valeur >= 0 && valeur < taille_palette && valeur != WHITE;
  switch (id) {
    case 2208: return valeur >= 1 && valeur <= 9;
    case 2107: case 2209: return valeur >= 1 && valeur <= 31;
    case 2501: case 2601: return valeur == 0 || valeur == 1;
    // String items, custom colours and unknown ids never accept a number.
    default: return false;
  }
}

bool modifie_preference(preferences_utilisateur& p, int32_t id, int valeur, uint8_t* bloc) {
  int16_t* v = nombre_preference(p, id);
  // Both checks come before the store, so a refused value leaves p and the header untouched.
  if (!v || !valeur_preference_acceptee(id, valeur)) return false;
  *v = static_cast<int16_t>(valeur);
  // Only the two switches are copied into the project header; colours and sizes stay process-wide.
  if (bloc && id == 2501) entete(bloc).hexa_es(static_cast<uint8_t>(valeur));
  if (bloc && id == 2601) entete(bloc).inverse_clic(static_cast<uint8_t>(valeur));
  return true;
}

void modifie_couleur_perso(int k, COLORREF couleur, uint8_t* bloc) {
  // An out-of-range k changes neither the palette nor the header.
  if (k < 0 || k >= nombre_couleurs_perso) return;
  // Custom colour k lands in palette slot 16 + k, after the first sixteen entries.
  programme().palette[16 + k] = couleur;
  if (bloc) entete(bloc).couleur_perso(k, couleur);
}
