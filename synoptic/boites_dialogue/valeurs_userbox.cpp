/*
 * Reads an object's five operands into types, floats and 32-bit integers, then turns each control
 * record into what a faceplate shows. prepare_controle runs once per control: it fixes the decimal
 * position, the printf format and the limits. calcule_valeur then derives, from the current
 * operands, the value or text state, its text and its colour. The operand types must be filled
 * before prepare_controle, because any non-real operand a control uses puts it in integer mode.
 * The colours come from the object's five animation colours, and the fifth one also serves as the
 * background.
 */
#include "synoptic/boites_dialogue/valeurs_userbox.h"

#include <cmath>

#include "enregistrements/fiche_variable.h"
#include "enregistrements/objet_ima_dyn.h"
#include "platform/numbers.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/variables/conversion_reel.h"
#include "shell/variables/lecture_operande.h"

namespace {

// REEL maps to real, ENTIER to integer, and ENTREE, SORTIE and BIT to boolean; any other kind,
// K_CONST_REEL included, is OPER_AUTRE.
int16_t type_de(const operande& op) {
  switch (op.type()) {
    case REEL: return OPER_REEL;
    case ENTIER: return OPER_ENTIER;
    case ENTREE: case SORTIE: case BIT: return OPER_BOOLEEN;
    default: return OPER_AUTRE;
  }
}

// The operand's value without the conversion the objects' mask asks for, so an
// integer keeps its 32 bits.
void lit_operande(const operande& op, float& reel, int32_t& entier) {
  // An operand whose type has bit 128 set reads as zero in both forms.
  if (op.type() & 128) {
    reel = 0.0f;
    entier = 0;
    return;
  }
  const int32_t v = etat_operande(op);
  // Real kinds hold float bits in the 32-bit state, so they are reinterpreted and then rounded for
  // the integer part; other kinds keep the integer and give its float as the real.
  if (op.type() == REEL || op.type() == K_CONST_REEL) {
    reel = platform::bits_float(v);
    entier = reel_vers_entier(reel);
  } else {
    entier = v;
    reel = static_cast<float>(v);
  }
}

int32_t etat_texte(const controle_prepare& c, const operandes_userbox& o) {
  // The default state is the control's minimum, turned into an integer when the control works with
  // reals.
  int32_t etat = c.reel() ? reel_vers_entier(platform::bits_float(c.minimum)) : c.minimum;
  const controle_userbox& d = c.d;
  if (indice_operande(d.operande_1) && o.types[d.operande_1] != OPER_REEL) etat = o.entiers[d.operande_1];
  // On 32 bits as the variables hold them: two large integers wrap round instead of overflowing.
  uint32_t somme = static_cast<uint32_t>(etat);
  if (indice_operande(d.operande_2) && o.types[d.operande_2] != OPER_REEL)
    somme += 2u * static_cast<uint32_t>(o.entiers[d.operande_2]);
  return static_cast<int32_t>(somme);
}

}  // namespace

void types_operandes(const objet_ima_dyn& objet, operandes_userbox& o) {
  for (int k = 0; k < 5; ++k) o.types[k] = type_de(objet.variable(k));
}

void lit_operandes(const objet_ima_dyn& objet, operandes_userbox& o) {
  for (int k = 0; k < 5; ++k) lit_operande(objet.variable(k), o.reels[k], o.entiers[k]);
}

double controle_prepare::en_double(int32_t v) const {
  return reel() ? static_cast<double>(platform::bits_float(v)) : static_cast<double>(v);
}

void prepare_controle(controle_prepare& c, const operandes_userbox& o) {
  const controle_userbox& d = c.d;
  // Per the header, this is the 1-based place of the point in the minimum; any non-real operand
  // the control uses forces integer mode with 0.
  c.position_decimale = static_cast<int16_t>(cherche_texte(".", d.minimum));
  for (int16_t k : {d.operande_1, d.operande_2})
    if (indice_operande(k) && o.types[k] != OPER_REEL) c.position_decimale = 0;
  if (c.reel()) {
    const int longueur = static_cast<int>(d.minimum.size());
    // Example: minimum "12.50" has length 5 and its point at 3, giving "%2.2f".
    c.format = "%" + std::to_string(c.position_decimale - 1) + "." + std::to_string(longueur - c.position_decimale) + "f";
    // The limits are kept as float bit patterns, so they share the int32 fields with the integer
    // case.
    c.minimum = platform::float_bits(static_cast<float>(platform::leading_double(d.minimum)));
    c.maximum = platform::float_bits(static_cast<float>(platform::leading_double(d.maximum)));
  } else {
    c.format.clear();
    c.minimum = platform::leading_int(d.minimum);
    c.maximum = platform::leading_int(d.maximum);
  }
  c.derniere = 0;
}

uint32_t couleurs_userbox::selecteur(int s) const { return s >= 0 && s < 5 ? animation[static_cast<size_t>(s)] : fond; }

couleurs_userbox couleurs_objet(const objet_ima_dyn& objet) {
  couleurs_userbox c;
  for (int k = 0; k < 5; ++k) c.animation[static_cast<size_t>(k)] = objet.couleur(k);
  // The fifth animation colour doubles as the background.
  c.fond = c.animation[4];
  return c;
}

void calcule_valeur(controle_prepare& c, const operandes_userbox& o, const couleurs_userbox& couleurs) {
  const controle_userbox& d = c.d;
  const bool valeur = genre_valeur(d.genre);
  if (!valeur) {
    const int32_t etat = etat_texte(c, o);
    c.courante = etat;
    // A negative state names none of the four texts: nothing is shown, on the background.
    const int32_t k = etat % 4;
    c.texte = k >= 0 ? d.textes[static_cast<size_t>(k)] : std::string();
    c.couleur = k >= 0 ? couleurs.selecteur(d.selecteurs[static_cast<size_t>(k)]) : couleurs.fond;
  } else if (c.reel()) {
    float v = platform::bits_float(c.minimum);
    if (indice_operande(d.operande_1)) v = o.reels[d.operande_1];
    if (indice_operande(d.operande_2)) v += o.reels[d.operande_2];
    c.courante = platform::float_bits(v);
    c.texte = platform::format_c(c.format.c_str(), static_cast<double>(v));
  } else {
    // The sum is made on 64 bits and then truncated to the 32 bits the control keeps.
    int64_t v = c.minimum;
    if (indice_operande(d.operande_1)) v = o.entiers[d.operande_1];
    if (indice_operande(d.operande_2)) v += o.entiers[d.operande_2];
    c.courante = static_cast<int32_t>(v);
    c.texte = std::to_string(c.courante);
  }
  if (valeur) {
    const double v = c.en_double(c.courante);
    // Selector 0 below the minimum, 1 from the minimum to the maximum inclusive, 2 above; with
    // limits 0 and 100, a value of 100 takes selector 1.
    const int s = v < c.en_double(c.minimum) ? 0 : v <= c.en_double(c.maximum) ? 1 : 2;
    c.couleur = couleurs.selecteur(d.selecteurs[static_cast<size_t>(s)]);
  }
  // A disabled control overrides the colour above: selector 3 for value kinds, the background for
  // text kinds.
  if (!actif(c, o)) c.couleur = valeur ? couleurs.selecteur(d.selecteurs[3]) : couleurs.fond;
}

bool regle_etat(int16_t operande, int16_t valeur, const operandes_userbox& o) {
  // Without an operand, e is valeur + 1, so the rule holds only for valeur 1 (e = 2); with an
  // operand, an integer of 2 always qualifies.
  const int32_t e = indice_operande(operande) ? o.entiers[operande] : valeur + 1;
  return e == valeur || e == 2;
}

std::array<bool, 4> textes_de_liste(const controle_userbox& c) {
  std::array<bool, 4> r{};
  // A text counts only when it is longer than one character.
  for (size_t k = 0; k < 4; ++k) r[k] = c.textes[k].size() > 1;
  return r;
}
