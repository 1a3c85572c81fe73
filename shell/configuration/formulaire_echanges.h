#pragma once
// What the exchange settings dialog shows, control by control: its lists, texts
// and enables, relabelled by driver, target and card. The form works on a copy
// of the section and of the address choice; nothing reaches the project before
// `enregistre`. Texts are the system's own (English) words; the window
// translates them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "enregistrements/config_echanges.h"

// Control ids of the dialog.
enum id_echange : int {
  EX_LIBELLE_PERIODE = 1100, EX_LIBELLE_ESSAIS = 1101, EX_CHOIX_ADRESSE = 1117, EX_LIBELLE_CIBLE = 1118,
  EX_AIDE = 1119,
  EX_ENTREES_AUTOMATE = 1120, EX_SORTIES_AUTOMATE = 1121, EX_ADRESSE_CARTE_BINAIRE = 1122,
  EX_ADRESSE_CARTE_ANALOGIQUE = 1123, EX_ADRESSE_CIBLE = 1124, EX_PERIODE = 1125, EX_DELAI = 1126,
  EX_BINAIRES_EMIS = 1127, EX_BINAIRES_RECUS = 1128, EX_MOTS_EMIS = 1129, EX_MOTS_RECUS = 1130,
  EX_BLOC_EMIS = 1131, EX_BLOC_RECUS = 1132, EX_ADRESSE_EMIS = 1133, EX_ADRESSE_RECUS = 1134,
  EX_SYMBOLE_EMIS = 1135, EX_SYMBOLE_RECU = 1136, EX_ESSAIS = 1137, EX_IP_LOCALE = 1138,
  EX_CARTE_BINAIRE = 1160, EX_CARTE_ANALOGIQUE = 1161, EX_FORMAT_ANALOGIQUE = 1162, EX_PILOTE = 1163,
  EX_CIBLE = 1164, EX_PORT = 1165, EX_VITESSE = 1166, EX_FORMAT_TRAME = 1167,
  EX_PREMIER_BINAIRE_EMIS = 1168, EX_PREMIER_BINAIRE_RECU = 1169,
  EX_LIBELLE_BLOC_EMIS = 1170, EX_LIBELLE_ADRESSE_EMIS = 1171, EX_LIBELLE_BLOC_RECUS = 1172,
  EX_LIBELLE_ADRESSE_RECUS = 1173, EX_LIBELLE_DELAI = 1174,
  EX_PERMUTE_BIN_EMIS = 1175, EX_PERMUTE_ANA_EMIS = 1176, EX_PERMUTE_BIN_RECUS = 1177,
  EX_PERMUTE_ANA_RECUS = 1178, EX_LIBELLE_CARTE = 1179,
};

// The fixed lists of the combo boxes (index = stored value).
const std::vector<std::string>& cartes_binaires();
const std::vector<std::string>& cartes_analogiques();
const std::vector<std::string>& pilotes_echange();
const std::vector<std::string>& vitesses_echange();
const std::vector<std::string>& formats_trame();
// The targets of a driver and the formats of an analog card ("Default" alone
// for an index outside the lists).
std::vector<std::string> cibles_pilote(int pilote);
std::vector<std::string> formats_carte(int carte);

// One control: a label's or an edit's text, a combo's entries and selection
// (-1 none), a box's check.
struct etat_controle {
  bool actif = true;
  std::string texte;  // Windows-1252
  std::vector<std::string> entrees;
  int selection = -1;
  bool coche = false;
};

// A field that OK refuses, with the label it is known by.
struct erreur_echange {
  int id;
  std::string libelle;
  enum genre_erreur { NOMBRE, SYMBOLE } genre;
  int32_t minimum = 0, maximum = 0;
};

class formulaire_echanges {
 public:
  // `ip_machine`: the address shown when the stored one is empty or not dotted.
  formulaire_echanges(const config_echanges& section, uint8_t choix_adresse, bool en_marche,
                      const std::string& ip_machine);

  const etat_controle& controle(int id) const;
  bool existe(int id) const { return controles_.count(id) != 0; }

  // What the user does; each runs the steps the dialog runs on it.
  void choisit(int id, int index);       // a combo's selection
  void tape(int id, const std::string& texte);  // an edit's text
  void quitte(int id);                   // an edit loses the focus
  void coche(int id, bool c);

  // Yellow background of a symbol field: a driver chosen, a positive words
  // amount in its direction and the symbol of an integer or real variable.
  // Looks only: writes and journals nothing.
  bool fond_jaune(int id) const;

  // The fields OK refuses (empty: OK may store).
  std::vector<erreur_echange> verifie() const;
  // Stores every control into the field it was read from. Only after verifie().
  void enregistre(config_echanges& section, uint8_t& choix_adresse) const;

  const config_echanges& copie() const { return copie_; }

 private:
  etat_controle& c(int id) { return controles_[id]; }
  void active(int id, bool a);
  void pas_pilote();
  void pas_carte();
  void mots();
  void texte_cible();
  void serie_defaut(bool desactive);
  std::string libelle_de(int id) const;

  std::map<int, etat_controle> controles_;
  config_echanges copie_;
  bool en_marche_;
  int pilote_memorise_ = -1, cible_memorisee_ = -1;
  bool premier_pas_ = true;
  // How 1124 and 1131/1132 were last filled, so that OK stores them back there.
  enum { CIBLE_NOMBRE, CIBLE_TEXTE } mode_cible_ = CIBLE_NOMBRE;
  std::string texte_cible_propose_;  // placeholder shown for an empty text
  enum { MOTS_NOMBRES, MOTS_TAGS, MOTS_VIDES } mode_mots_ = MOTS_NOMBRES;
};
