/*
 * Turns the use of a faceplate control into the writes it makes: pairs of an operand index and a
 * value, for the two value operands of a prepared control. Each builder skips any operand that
 * `indice_operande` rejects, so a control with no usable operand gives an empty list.
 */
#include "synoptic/boites_dialogue/ecritures_userbox.h"

#include <string>

#include "enregistrements/operande.h"
#include "platform/bytes.h"
#include "shell/codec/constantes.h"

namespace {

// At most this many characters of an edit's text are read.
constexpr size_t longueur_edition = 15;

void ajoute(std::vector<ecriture_userbox>& e, int16_t operande, int32_t valeur) {
  if (indice_operande(operande)) e.push_back({operande, valeur});
}

}  // namespace

std::vector<ecriture_userbox> ecritures_clic(const controle_prepare& c, bool case_cochee) {
  std::vector<ecriture_userbox> e;
  // Only a cleared check box swaps the limits: with minimum 0 and maximum 1, operand 1 gets 1 and
  // operand 2 gets 0.
  const bool inverse = c.d.genre == CTRL_CASE && !case_cochee;
  ajoute(e, c.d.operande_1, inverse ? c.maximum : c.minimum);
  ajoute(e, c.d.operande_2, inverse ? c.minimum : c.maximum);
  return e;
}

std::vector<ecriture_userbox> ecritures_liste(const controle_prepare& c, const operandes_userbox& o, int indice) {
  std::vector<ecriture_userbox> e;
  for (int16_t k : {c.d.operande_1, c.d.operande_2})
    if (indice_operande(k))
      ajoute(e, k, o.types[k] == OPER_REEL ? platform::float_bits(static_cast<float>(indice)) : indice);
  return e;
}

std::vector<ecriture_userbox> ecritures_edition(const controle_prepare& c, const operandes_userbox& o,
                                                std::string_view texte) {
  std::vector<ecriture_userbox> e;
  const std::string lu(texte.substr(0, longueur_edition));
  // An emptied edit writes nothing (".0" appended to it would read as a real 0).
  if (lu.empty()) return e;
  const double minimum = c.en_double(c.minimum), maximum = c.en_double(c.maximum);
  for (int16_t k : {c.d.operande_1, c.d.operande_2}) {
    if (!indice_operande(k)) continue;
    const int16_t type = o.types[k];
    if (type != OPER_REEL && type != OPER_ENTIER) continue;
    std::string t = lu;
    // "12" for a real operand is read as "12.0"; "1.5" is read unchanged.
    if (type == OPER_REEL && t.find('.') == std::string::npos) t += ".0";
    int32_t v = 0;
    // A text that `texte_constante` cannot read for the operand's type skips only that operand.
    if (texte_constante(t, type == OPER_REEL ? T_FLOAT : T_INT, v) < 0) continue;
    const double d = type == OPER_REEL ? static_cast<double>(platform::bits_float(v)) : static_cast<double>(v);
    // The limits are inclusive and compared as doubles: with limits 0 and 100, "150" writes
    // nothing.
    if (d >= minimum && d <= maximum) e.push_back({k, v});
  }
  return e;
}
