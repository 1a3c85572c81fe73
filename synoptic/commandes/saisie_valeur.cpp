/*
 * Serves in-place entry on run pages. It builds the initial text of an edit from the object's text
 * or value format. It validates the typed text against the variable's type and the limits V2..V5,
 * then posts a write-and-force, or stores the text as a label. It also unforces an entry variable
 * and posts a chosen list line into V5.
 */
#include "synoptic/commandes/saisie_valeur.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "shell/codec/constantes.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"
#include "synoptic/commandes/valeurs_clic.h"
#include "synoptic/dessin/fichier_texte_objet.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/objet_ima_dyn.h"

using namespace clic;

namespace {

constexpr size_t longueur_initiale = 31;

// A variable the operator may write: not one of the instance's system variables.
bool variable_libre(const operande& o) {
  const int t = o.type();
  // The first nb_systeme[t] indices of each type are system variables and are refused.
  return t >= 0 && t < nombre_types_var && o.valeur() >= nb_systeme[t];
}

// The value format the preparation left in a value object's text ("%3.1f",
// "%03d"...): its length, the 1-based place of its point (0 without one) and
// its decimals.
struct format_valeur {
  int longueur = 0, point = 0, decimales = 0;
};
format_valeur format_de(const objet_ima_dyn& c) {
  const std::string t = c.texte();
  const size_t p = t.find('.');
  if (p == std::string::npos) return {int(t.size()), 0, 0};
  // Example: "%3.1f" gives length 5, point 3 and 1 decimal; the decimals are clamped to 0..9.
  return {int(t.size()), int(p) + 1, std::clamp(platform::leading_int(std::string_view(t).substr(p + 1)), 0, 9)};
}

// The exponent is clamped to ±30.
double puissance_dix(int n) { return std::pow(10.0, std::clamp(n, -30, 30)); }

// v with (L - p + 1) + log10(trunc v) significant digits; a value whose
// logarithm has none is written with the format's decimals.
std::string chiffres_significatifs(double v, format_valeur f) {
  const double entier = std::trunc(v);
  // Values below 1, negatives and non-finite values use the format's decimals, and a non-finite
  // value prints as 0.
  if (!(entier >= 1.0) || !std::isfinite(v))
    return platform::format_c(("%." + std::to_string(f.decimales) + "f").c_str(), std::isfinite(v) ? v : 0.0);
  // With "%3.1f", 123.4 gets 3 + log10(123) ≈ 5 digits, "123.4"; the count is clamped to 1..17.
  const int n = std::clamp(int((f.longueur - f.point + 1) + std::log10(entier)), 1, 17);
  return platform::format_g(v, n);
}

}  // namespace

void deforce_saisie(const objet_ima_dyn& copie) {
  const operande& v = copie.variable(0);
  if (!variable_libre(v)) return;
  fiche_variable* f = fiche_acces(v.type(), v.valeur());
  // Only a forced variable is unforced, and the project's forcing count follows.
  if (!f || !f->forcage()) return;
  f->forcage(0);
  projet().nombre_forcages.fetch_sub(1);
}

std::string texte_initial_saisie(const objet_ima_dyn& copie) {
  std::string t;
  if (copie.type_objet() != type_valeur_saisie) {
    t = copie.texte();
  } else {
    const format_valeur f = format_de(copie);
    const double v = copie.valeur_1();
    if (f.point == 0) {
      // A format without a point shows the truncated integer.
      t = std::to_string(valeur_pour(operande{}, v));  // truncated
    } else {
      // An integer variable under a decimal format holds the value scaled by 10^(L − p − 1): with
      // "%3.1f", 125 shows as 12.5.
      const double w = est_reel(copie.variable(0)) ? v : v / puissance_dix(f.longueur - f.point - 1);
      t = chiffres_significatifs(w, f);
      if (t.find('.') == std::string::npos) t += ".0";
    }
  }
  // The initial text is cut to 31 characters.
  if (t.size() > longueur_initiale) t.resize(longueur_initiale);
  return t;
}

issue_saisie valide_saisie(puits_commandes& puits, objet_ima_dyn& copie, std::string texte, uint8_t* bloc, int page,
                           int32_t i) {
  if (texte.size() > longueur_saisie) texte.resize(longueur_saisie);
  if (copie.type_objet() != type_valeur_saisie) {
    // The label is written to the block only for a page below 16 and an object index in range; the
    // copy's text is set in every case.
    if (bloc && page >= 0 && page < 16 && i >= 0 && i < objets_par_page)
      objet_bloc(bloc, page, i).libelle(platform::cp1252_to_utf16(texte));
    copie.texte(texte);
    return issue_saisie::libelle;
  }
  const operande& v1 = copie.variable(0);
  // Only integer and real variables take a typed value.
  if (v1.type() != ENTIER && v1.type() != REEL) return issue_saisie::rien;
  const int t = code_type_donnees(v1.type());
  const format_valeur f = format_de(copie);
  if ((t == 4 || f.point != 0) && texte.find('.') == std::string::npos) texte += ".0";
  if (t == 2 && f.point != 0) {
    // A text that is no number is refused rather than read as 0.
    const std::optional<double> lu = platform::parse_double(texte);
    if (!lu) return issue_saisie::invalide;
    // A decimal entry for an integer variable is scaled and truncated: "12.57" under "%3.1f"
    // becomes 125.
    texte = std::to_string(valeur_pour(operande{}, std::trunc(*lu * puissance_dix(f.longueur - f.point - 1))));
  }
  int32_t x = 0;
  // A negative result from texte_constante means the text is no constant of that type.
  if (texte_constante(texte, t, x) < 0) return issue_saisie::invalide;
  const double lo = nombre(copie.variable(1)), hi = nombre(copie.variable(4));
  // A real value is compared as a float; an integer is compared with the truncated limits.
  const bool dedans = t == 4 ? (platform::bits_float(x) >= lo && platform::bits_float(x) <= hi)
                             : (x >= std::trunc(lo) && x <= std::trunc(hi));
  if (!dedans) {
    message_journal("Unauthorized value...", "", AVIS);
    return issue_saisie::refusee;
  }
  const commande_clic c{CLIC_ECRIT_FORCE, v1, x};
  return puits.poste({&c, 1}) == resultat_poste::poste ? issue_saisie::poste : issue_saisie::rien;
}

std::string fichier_liste_saisie(const objet_ima_dyn& copie, const std::string& dossier) {
  // The list's file applies only when V1 is at least 2.
  if (val(copie.variable(0)) < 2) return {};
  return chemin_fichier_objet(dossier, copie.texte());
}

bool poste_ligne_saisie(puits_commandes& puits, const objet_ima_dyn& copie, int32_t ligne) {
  const operande& v5 = copie.variable(4);
  // The chosen line is written and forced into V5, unless V5 is a system variable.
  if (!variable_libre(v5)) return false;
  const commande_clic c{CLIC_ECRIT_FORCE, v5, ligne};
  return puits.poste({&c, 1}) == resultat_poste::poste;
}
