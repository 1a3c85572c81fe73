// Version 6 to 7: the colour variables take integers 5..20; the user's integers
// 5..15 move to 21..31 with every reference to them. The exchange tag names,
// new in version 7, are built from the word addresses.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/bytes.h"
#include "shell/projet/etapes_mise_a_niveau.h"
#include "shell/variables/deplace_references.h"
#include "shell/variables/variables_systeme.h"

namespace {

// Fields of the exchange settings, from the start of the block.
enum champ_echanges : size_t {
  PILOTE = offset_config_echanges + 6,      // int16 driver
  CIBLE = offset_config_echanges + 8,       // int16 target of the driver
  MOTS_EMIS = offset_config_echanges + 42,  // int16 block, file or DB number
  MOTS_RECUS = offset_config_echanges + 44,
  TAG_EMIS = offset_config_echanges + 510,  // char[25]
  TAG_RECUS = offset_config_echanges + 535,
};
constexpr size_t taille_tag = 25;
constexpr int pilote_opc = 8;
constexpr int premier_entier_deplace = 5, entiers_deplaces = 11, premier_entier_libre = 21;

std::string tag(const char* format, int adresse) {
  char t[taille_tag + 16];
  std::snprintf(t, sizeof t, format, adresse);
  return t;
}

void noms_tags(uint8_t* bloc) {
  int pilote = platform::get_i16(bloc + PILOTE);
  int cible = platform::get_i16(bloc + CIBLE);
  int emis = platform::get_i16(bloc + MOTS_EMIS);
  int recus = platform::get_i16(bloc + MOTS_RECUS);
  const char* format = "%d";
  if (pilote == pilote_opc) format = cible < 2 ? "N%d" : cible == 2 ? "%%MW" : cible == 3 ? "DB%d" : "VAR";
  platform::put_text(bloc + TAG_EMIS, taille_tag, tag(format, emis));
  platform::put_text(bloc + TAG_RECUS, taille_tag, tag(format, recus));
}

}  // namespace

bool etape_version_6(mise_a_niveau_en_cours& m) {
  if (!m.commence("V7.XX", 6)) return false;
  uint8_t* bloc = m.bloc();
  constexpr int ecart = premier_entier_libre - premier_entier_deplace;
  for (int i = premier_entier_deplace + entiers_deplaces - 1; i >= premier_entier_deplace; --i)
    std::memcpy(adresse_variable(bloc, ENTIER, i + ecart), adresse_variable(bloc, ENTIER, i), fiche_variable::taille);
  for (int i = premier_entier_couleur; i < premier_entier_libre; ++i) init_variable(bloc, ENTIER, i);
  deplace_references(bloc, entiers_deplaces, ENTIER, premier_entier_deplace, ENTIER, premier_entier_libre);
  noms_systeme(bloc);
  m.termine(7, 0, "V7.XX");
  noms_tags(bloc);
  return true;
}
