/*
 * Translates between the project header's packed fields and the settings record the dialog edits.
 * lit_reglages turns each header value into a radio choice, a flag or a text field, and uses
 * aucun_choix for values outside a group's buttons. verifie_reglages range-checks the typed
 * numeric fields. ecrit_reglages then packs the record back, keeping the header's own value
 * wherever a group is still at aucun_choix. sauve_verrou and restaure_verrou copy the lock code
 * and lock byte out of the header and back in.
 */
#include "shell/configuration/reglages_application.h"

#include <algorithm>

#include "platform/numbers.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "enregistrements/entete_projet.h"

namespace {

constexpr uint8_t bit_superviseur = 0x20;
constexpr uint8_t masque_mode = 0x1F;
enum : uint8_t { partage_donnees = 1, donnees_esclaves = 2, synchro_comm = 4 };
constexpr size_t longueur_editeur = 253;
constexpr size_t longueur_code = 3;

// Keeps a header value only when it lies inside [premier, dernier], else returns aucun_choix so no
// button shows checked; horodatage 3 against 0..2 gives aucun_choix.
int choix_parmi(int valeur, int premier, int dernier) {
  return valeur >= premier && valeur <= dernier ? valeur : aucun_choix;
}

// The field's first characters read as a decimal integer, 0 without digits.
int32_t entier_tronque(const std::string& texte, size_t caracteres) {
  // Callers pass widths 2, 3 and 1, so a typed period of "1234" counts as 123.
  return platform::leading_int(std::string_view(texte).substr(0, caracteres));
}

// Language codes are kept to three characters, so "ENGX" is stored and compared as "ENG".
std::string code_langue(const std::string& t) { return t.substr(0, longueur_code); }

}  // namespace

reglages_application lit_reglages(const entete_projet& e, const dictionnaire& d, uint8_t copie_verrou) {
  reglages_application r;
  const int16_t init = e.initialisation();
  // The Yes/No choice is taken from the low byte only; bit_dat2prj is tested separately on the
  // full value.
  r.initialisation = choix_parmi(init & 0xFF, 2, 3);
  r.dat2prj = (init & entete_projet::bit_dat2prj) != 0;
  // The low five bits give the run mode and bit 0x20 the supervisor flag: a byte of 0x28 reads as
  // mode 8 with superviseur set.
  r.mode_marche = choix_parmi(e.mode_marche() & masque_mode, 7, 8);
  r.superviseur = (e.mode_marche() & bit_superviseur) != 0;
  r.horodatage = choix_parmi(e.horodatage(), 0, 2);
  r.scenario = choix_parmi(e.scenario(), 4, 6);
  // The project shows as protected whenever the lock byte differs from the caller's copie_verrou.
  r.protection = e.octet_verrou() != copie_verrou;
  // A zero byte is shown as 9, the first button; any other value outside 9..11 gives aucun_choix.
  r.animations = e.animations() == 0 ? 9 : choix_parmi(e.animations(), 9, 11);
  const uint8_t p = e.partage();
  r.synchro = (p & synchro_comm) != 0;
  r.esclave = (p & donnees_esclaves) != 0;
  r.partage = (p & partage_donnees) != 0;
  // Slave data can be edited only if sharing was on when read, and without sharing the slave flag
  // shows off even when its bit is set.
  r.esclave_modifiable = r.partage;
  if (!r.partage) r.esclave = false;
  r.priorite = std::to_string(e.priorite());
  r.periode = std::to_string(e.periode());
  r.sauvegarde = std::to_string(e.periode_sauvegarde());
  // A header code is selected only when it equals a proposed entry exactly; otherwise the field
  // stays empty.
  const std::vector<std::string> langues = langues_proposees(d);
  for (const std::string& l : langues) {
    if (l == e.langue_creation()) r.langue_creation = l;
    if (l == e.langue_run()) r.langue_run = l;
  }
  r.editeur_unicode = d.editeur_unicode();
  return r;
}

verrou_sauve sauve_verrou(const entete_projet& e) {
  verrou_sauve v;
  // Both the code and the byte are copied so restaure_verrou can write back exactly what the
  // header held.
  std::copy_n(e.code_verrou(), entete_projet::taille_code_verrou, v.code);
  v.octet = e.octet_verrou();
  return v;
}

void restaure_verrou(entete_projet& e, const verrou_sauve& v) {
  std::copy_n(v.code, entete_projet::taille_code_verrou, e.code_verrou());
  e.octet_verrou(v.octet);
}

std::vector<std::string> langues_proposees(const dictionnaire& d) {
  std::vector<std::string> codes;
  // The stored count is clamped to 0..langues_max so no code beyond the record's twenty is read.
  const int n = std::clamp<int>(d.nombre_langues(), 0, dictionnaire::langues_max);
  for (int i = 0; i < n; ++i) codes.push_back(code_langue(d.code_langue(i)));
  if (codes.empty()) codes.push_back("??");
  // Sorted, so the order does not follow the dictionary's column order.
  std::sort(codes.begin(), codes.end());
  return codes;
}

std::vector<erreur_reglage> verifie_reglages(const reglages_application& r) {
  std::vector<erreur_reglage> erreurs;
  // Each field is read only up to its width: priority "12" gives 12 and fails, and a text without
  // leading digits reads 0, which fails priority but passes backup.
  const int32_t priorite = entier_tronque(r.priorite, 2);
  if (priorite < 1 || priorite > 6) erreurs.push_back(ERREUR_PRIORITE);
  const int32_t periode = entier_tronque(r.periode, 3);
  if (periode < entete_projet::periode_min || periode > entete_projet::periode_max) erreurs.push_back(ERREUR_PERIODE);
  const int32_t sauvegarde = entier_tronque(r.sauvegarde, 1);
  if (sauvegarde < 0 || sauvegarde > 5) erreurs.push_back(ERREUR_SAUVEGARDE);
  return erreurs;
}

const char* message_erreur_reglage(erreur_reglage e) {
  switch (e) {
    case ERREUR_PRIORITE: return "Priority must be from 1 to 6";
    case ERREUR_PERIODE: return "Period range is 1 to 999";
    case ERREUR_SAUVEGARDE: return "Backup range is 0 to 5 min";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

void ecrit_reglages(entete_projet& e, dictionnaire& d, const reglages_application& r) {
  // A radio group left at aucun_choix keeps the header's current value instead of writing -1.
  if (r.horodatage != aucun_choix) e.horodatage(static_cast<int16_t>(r.horodatage));
  // The low byte comes from the choice or from the header, then bit_dat2prj is set from the
  // checkbox; no other bit of the old value is carried over.
  int16_t init = r.initialisation != aucun_choix ? static_cast<int16_t>(r.initialisation)
                                                 : static_cast<int16_t>(e.initialisation() & 0xFF);
  if (r.dat2prj) init |= entete_projet::bit_dat2prj;
  e.initialisation(init);
  if (r.scenario != aucun_choix) e.scenario(static_cast<int16_t>(r.scenario));
  // Mode 7 with the supervisor box checked is stored as 0x27.
  uint8_t mode = r.mode_marche != aucun_choix ? static_cast<uint8_t>(r.mode_marche)
                                              : static_cast<uint8_t>(e.mode_marche() & masque_mode);
  if (r.superviseur) mode |= bit_superviseur;
  e.mode_marche(mode);
  if (r.animations != aucun_choix) e.animations(static_cast<uint8_t>(r.animations));

  // Unchecking does not unlock: the lock byte stays as it is.
  if (r.protection) e.octet_verrou(e.code_verrou()[0]);

  // Sharing is rebuilt from scratch: the slave bit is set only with sharing on, and the sync bit
  // is added on its own, so all three together give 1|2 + 4 = 7.
  uint8_t partage = 0;
  if (r.partage) partage = r.esclave ? partage_donnees | donnees_esclaves : partage_donnees;
  if (r.synchro) partage += synchro_comm;
  e.partage(partage);

  // Written with the same truncation verifie_reglages checked: 2, 3 and 1 characters.
  e.priorite(static_cast<int16_t>(entier_tronque(r.priorite, 2)));
  e.periode(static_cast<int16_t>(entier_tronque(r.periode, 3)));
  e.periode_sauvegarde(static_cast<uint8_t>(entier_tronque(r.sauvegarde, 1)));

  // An empty language field leaves the header's code as it is.
  if (!r.langue_creation.empty()) e.langue_creation(code_langue(r.langue_creation));
  if (!r.langue_run.empty()) e.langue_run(code_langue(r.langue_run));
  // The editor's name is cut to longueur_editeur, 253 characters, before being stored.
  d.editeur_unicode(r.editeur_unicode.substr(0, longueur_editeur));
}
