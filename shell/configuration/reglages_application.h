#pragma once
// The application settings as the settings dialog shows them: read from the
// project header, checked, and written back.
#include <cstdint>
#include <string>
#include <vector>

struct entete_projet;
struct dictionnaire;

// A radio group whose header value matches none of its buttons shows none
// checked; stored back unchanged when the user checks none either.
constexpr int aucun_choix = -1;

struct reglages_application {
  int initialisation = aucun_choix;  // 3 "Yes", 2 "No"
  bool dat2prj = false;
  int horodatage = aucun_choix;      // 0 "No", 1 "Continue", 2 "Restart"
  int mode_marche = aucun_choix;     // 7 "Developer", 8 "Training"
  bool superviseur = false;
  int scenario = aucun_choix;        // 4 "Without", 5 "Play", 6 "Record"
  int animations = aucun_choix;      // 9 "Auto", 10 "Page", 11 "Objects"
  bool protection = false;
  bool partage = false, esclave = false, synchro = false;
  // "Slave Data" can be changed only when the data were shared at opening.
  bool esclave_modifiable = false;
  // Empty: no entry of the list selected, the header keeps its code.
  std::string langue_creation, langue_run;
  std::string editeur_unicode;  // Windows-1252
  // The three numeric fields as typed.
  std::string priorite, periode, sauvegarde;
};

// The lock bytes as they were when the dialog opened (Cancel puts them back).
struct verrou_sauve {
  uint8_t code[6] = {};
  uint8_t octet = 0;
};

reglages_application lit_reglages(const entete_projet& e, const dictionnaire& d, uint8_t copie_verrou);
verrou_sauve sauve_verrou(const entete_projet& e);
void restaure_verrou(entete_projet& e, const verrou_sauve& v);

// Entries of both language lists, sorted: the dictionary's codes, or "??" alone.
std::vector<std::string> langues_proposees(const dictionnaire& d);

// The numeric fields that fail their range, in the order their warnings show.
enum erreur_reglage : int { ERREUR_PRIORITE, ERREUR_PERIODE, ERREUR_SAUVEGARDE };
std::vector<erreur_reglage> verifie_reglages(const reglages_application& r);
const char* message_erreur_reglage(erreur_reglage e);
constexpr const char* titre_erreur_reglage = "Configuration Error";

// Writes every setting into the header and the editor's name into the
// dictionary record. Only for settings that passed verifie_reglages.
void ecrit_reglages(entete_projet& e, dictionnaire& d, const reglages_application& r);
