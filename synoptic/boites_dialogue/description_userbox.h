#pragma once
// The faceplate description file a CUSTOM object names by its label: the
// dialog's position, size and title, then up to 50 controls of three lines
// each, in a TAB-separated or a comma-separated form.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Control kinds: even kinds show a state text, odd kinds a value.
enum genre_controle : int16_t {
  CTRL_TEXTE = 50, CTRL_TEXTE_VALEUR = 51,
  CTRL_BOUTON = 60, CTRL_BOUTON_VALEUR = 61,
  CTRL_BOUTON_COULEUR = 62, CTRL_BOUTON_COULEUR_VALEUR = 63, CTRL_BOUTON_IMAGE = 64,
  CTRL_RADIO = 70, CTRL_CASE = 72,
  CTRL_EDITION = 81,
  CTRL_LISTE = 90,
  CTRL_BARRE = 101, CTRL_ECHELLE = 103,
};
bool genre_connu(int genre);
inline bool genre_valeur(int genre) { return (genre & 1) != 0; }

// Magic numbers of the TAB form; an odd magic makes control coordinates client-relative.
constexpr int16_t magique_tabulations = 32150, magique_tabulations_client = 32151;

constexpr int controles_max = 50;
constexpr size_t longueur_titre = 63, longueur_texte_controle = 31, longueur_limite = 15;

struct entete_userbox {
  int16_t magique = 0;
  int16_t x = 0, y = 0, largeur = 0, hauteur = 0;
  std::string titre;  // Windows-1252

  bool tabulations() const { return magique == magique_tabulations || magique == magique_tabulations_client; }
  bool coordonnees_client() const { return (magique & 1) != 0; }
};

// One control as the file gives it; the values are worked out by valeurs_userbox.
struct controle_userbox {
  int16_t genre = 0, x = 0, y = 0, largeur = 0, hauteur = 0;
  std::array<std::string, 4> textes;  // Windows-1252, at most 31 characters each
  int16_t taille_police = 0;  // eighths of the dialog font's height
  int16_t couleur_texte = 0;  // palette index
  int16_t cadre = 0, alignement = 0, gras = 0;
  std::array<int16_t, 4> selecteurs{};  // 0..4: the object's animation colours 1..5
  // Operand indexes 0..4 (the object's variables 1..5), negative for none. A
  // record starts cleared, as a field the file leaves out stays.
  int16_t operande_visible = 0, valeur_visible = 0;
  int16_t operande_actif = 0, valeur_actif = 0;
  int16_t operande_1 = 0, operande_2 = 0;
  std::string minimum, maximum;  // at most 15 characters each
};

struct description_userbox {
  entete_userbox entete;
  std::vector<controle_userbox> controles;
};

enum class resultat_description {
  absente,  // no file: magic -1, no control, no message
  illisible,  // first two lines unreadable: "Error dialog" in the journal
  lue,
};

// Reads the text of a description. Each line is read whole into bounded texts
// (a longer text is cut, never spills into the next field), a CR before the line
// feed is dropped, and a control whose three lines hold 1 to 22 of their 26 fields
// is reported as "Error object <slot>" while its slot takes the next lines.
// `chemin` (UTF-8) names the file in the journal.
resultat_description lit_description(std::string_view texte, const std::string& chemin, description_userbox& d);

// The file named by the label in the project folder (any case of its name).
resultat_description lit_fichier_description(const std::string& dossier, std::string_view nom_1252,
                                             description_userbox& d);
