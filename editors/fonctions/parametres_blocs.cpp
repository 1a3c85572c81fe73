/*
 * Reads and checks the parameters typed in a block's properties dialog. valide_proprietes parses
 * each field through lit_champ_bloc straight into the block's operands, sets the label, then
 * applies the checks of the block's type. For In_Ana and Out_Ana it calls verifie_carte, which
 * looks up the card model's gain table and channel limits and writes the gain's position, channel
 * and module into the block. The remaining functions map couple and PID indexes onto the block's
 * port floats.
 */
#include "editors/fonctions/parametres_blocs.h"

#include <cmath>

#include "editors/fonctions/catalogue_blocs.h"
#include "enregistrements/config_echanges.h"
#include "platform/bytes.h"
#include "shell/codec/symboles_recents.h"
#include "shell/codec/texte_operande.h"
#include "shell/variables/lecture_operande.h"

namespace {

constexpr size_t longueur_champ = 28;

constexpr float gains_1[] = {1.0f, 1.25f, 2.0f, 5.0f, 10.0f, 20.0f, 50.0f, 100.0f};
constexpr float gains_2[] = {1.0f, 2.0f, 4.0f, 8.0f, 16.0f};
constexpr float gains_3[] = {1.0f, 0.5f};
constexpr float gains_4[] = {1.0f, 10.0f};
constexpr float gains_5[] = {1.0f};

// The channels and modules a card model accepts (the modules' upper limits
// leave room for the rounding of the tenths).
struct limites_voie {
  float entree_max, sortie_max;  // channels of In_Ana and of Out_Ana, from `premiere`
  float premiere;
  float module_min, module_max;
};
// Models 1 and 2 have no entry here, so verifie_carte checks only their gain.
std::optional<limites_voie> limites_carte(int type_carte) {
  switch (type_carte) {
    case 3: return limites_voie{3, 1, 0, 1, 4.01f};
    case 4: return limites_voie{16, 2, 1, 1, 4.01f};
    case 5: return limites_voie{3, 3, 0, 0, 7.01f};
    default: return std::nullopt;
  }
}

float valeur(const operande& o) { return platform::bits_float(valeur_operande(o)); }

bool analogique(int type) { return type == B_E_ANA || type == B_S_ANA; }

// Where couple i lives: the first member in input port i / 4, float 1 + i mod 4;
// the second in output port 3 + i / 4, float i mod 4.
int port_premier(int i) { return i / 4; }
int port_second(int i) { return 3 + i / 4; }

// The card rules of In_Ana and Out_Ana; the failing field or nothing.
std::optional<int> verifie_carte(bloc_fonction& b, int type_carte) {
  // No gain table means no card is configured, and the caller reports field -1.
  const std::span<const float> gains = gains_carte(type_carte);
  if (gains.empty()) return parametre_sans_carte;
  const float gain = valeur(b.operande_bloc(3));
  int position = -1;
  // The typed gain must equal a table entry exactly, as a float; the first match gives its
  // position.
  for (size_t k = 0; k < gains.size() && position < 0; ++k)
    if (gains[k] == gain) position = static_cast<int>(k);
  if (position < 0) return 3;
  // The position is stored before the channel is checked, so it stays even when field 2 is then
  // refused.
  b.etat_3(static_cast<float>(position));
  if (const std::optional<limites_voie> l = limites_carte(type_carte)) {
    const float v = valeur(b.operande_bloc(2));
    const float voie = std::floor(v);
    // Field 2 holds channel.module: 2.3 gives channel 2 and a module of about 3.001. The 0.001
    // lifts a tenth that the float subtraction leaves just below its value, and the module is
    // stored with that offset.
    const float module = (v - voie) * 10.0f + 0.001f;
    const float voie_max = b.type() == B_E_ANA ? l->entree_max : l->sortie_max;
    if (!(voie >= l->premiere && voie <= voie_max && module >= l->module_min && module <= l->module_max)) return 2;
    b.port(2, 2, voie);
    b.port(2, 3, module);
  }
  if (valeur(b.operande_bloc(4)) == 0.0f) return 4;
  return std::nullopt;
}

}  // namespace

const char* texte_champ_vide(int type, int champ) {
  switch (champ) {
    case 0: return "0.1";
    case 1: return "1.0";
    case 2: return analogique(type) ? "0.0" : "10000.0";
    default: return "";
  }
}

int type_carte_analogique(uint8_t* bloc_projet) {
  return bloc_projet ? echanges(bloc_projet).mot(config_echanges::CARTE_ANALOGIQUE) : 0;
}

std::span<const float> gains_carte(int type_carte) {
  switch (type_carte) {
    case 1: return gains_1;
    case 2: return gains_2;
    case 3: return gains_3;
    case 4: return gains_4;
    case 5: return gains_5;
    default: return {};
  }
}

// The text is shortened in place, so the dialog's own string keeps only its first 28 characters.
// Only a decimal constant that parsed is converted; refusals and other types stay as the codec
// left them.
int lit_champ_bloc(std::string& texte, operande& o) {
  if (texte.size() > longueur_champ) texte.resize(longueur_champ);
  const int r = texte_operande(texte, o);
  if (r >= 0 && o.type() == K_CONST_DEC) {
    o.type(K_CONST_REEL);
    o.valeur(platform::float_bits(static_cast<float>(o.valeur())));
  }
  return r;
}

std::optional<int> valide_proprietes(bloc_fonction& b, saisie_proprietes& s, int type_carte) {
  // Each operand is overwritten as soon as its field parses, so a refusal at field i leaves fields
  // 0..i-1 already written into the block.
  for (int i = 0; i < bloc_fonction::nombre_operandes; ++i) {
    std::string& texte = s.champs[static_cast<size_t>(i)];
    operande& o = b.operande_bloc(i);
    if (lit_champ_bloc(texte, o) < 0) return i;
    if (s.choisis[static_cast<size_t>(i)]) symbole_recent(texte);
    // Written as a negation, so a NaN in field 0 is refused as well as zero or a negative value.
    if (i == 0 && !(valeur(o) > 0.0f)) return 0;
  }
  b.libelle(s.libelle.substr(0, bloc_fonction::taille_libelle - 1));
  const int type = b.type();
  if (analogique(type))
    if (const std::optional<int> p = verifie_carte(b, type_carte)) return p;
  if (type == B_PULSATIONS && !(valeur(b.operande_bloc(0)) >= 90.0f)) return 0;
  if (type == B_BODE && !(valeur(b.operande_bloc(0)) >= 1.0f)) return 0;
  // periodes_max gives 0 for types without a periods field; for the others, field 3 must lie in
  // 1..n.
  if (const int n = periodes_max(type); n > 0) {
    const float periodes = valeur(b.operande_bloc(3));
    if (!(periodes >= 1.0f && periodes <= static_cast<float>(n))) return 3;
  }
  return std::nullopt;
}

// Example: couple 5 keeps its first member in port 1, float 2, and its second in port 4, float 1.
float premier_membre(const bloc_fonction& b, int i) { return b.port(port_premier(i), 1 + i % 4); }
void premier_membre(bloc_fonction& b, int i, float v) { b.port(port_premier(i), 1 + i % 4, v); }
float second_membre(const bloc_fonction& b, int i) { return b.port(port_second(i), i % 4); }
void second_membre(bloc_fonction& b, int i, float v) { b.port(port_second(i), i % 4, v); }

float variable_pid(const bloc_fonction& b, int k) { return b.port(4, k); }
void variable_pid(bloc_fonction& b, int k, float v) { b.port(4, k, v); }
