/*
 * Checks and commits one cell of the variables page. Values are read by texte_constante against
 * the kind's bit, integer and real types, and the notation used becomes the variable's stored
 * display format. An initial value goes into the project record. A current value goes into the
 * live record when stopped, or out as a write command through liaisons_page_var when running.
 * Symbols are cleaned and refused when another variable holds them; a rename is passed to the
 * programs and to other windows before the record changes.
 */
#include "shell/page_var/cellule_page_var.h"

#include "platform/text_codec.h"
#include "shell/codec/constantes.h"
#include "shell/codec/symboles.h"
#include "shell/codec/symboles_recents.h"
#include "shell/journal/message_journal.h"
#include "shell/page_var/liaisons_page_var.h"
#include "shell/page_var/etat_page_var.h"
#include "shell/page_var/renomme_variable.h"
#include "enregistrements/operande.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

namespace {

constexpr size_t longueur_cellule = 29;
// Characters that split operands; each becomes "_", so "a.b" gives "a_b".
constexpr std::string_view separateurs = "(),;:<>=+-*/%#.[]";

fiche_variable& fiche_vivante(int genre, int ligne) {
  // Reserved rows are read from the project record; the others through fiche_acces.
  return ligne_reservee(genre, ligne) ? fiche_projet(genre, ligne) : *fiche_acces(genre, ligne);
}

}  // namespace

std::string symbole_nettoye(std::string texte) {
  if (texte.size() > longueur_cellule) texte.resize(longueur_cellule);
  for (char& c : texte)
    if (separateurs.find(c) != std::string_view::npos) c = '_';
  return texte;
}

issue_cellule valide_valeur(int genre, int ligne, bool courante, std::string texte, bool en_run) {
  issue_cellule r;
  if (texte.size() > longueur_cellule) texte.resize(longueur_cellule);
  const int masque = code_type_donnees(genre) & (T_BOOL | T_INT | T_FLOAT);
  int32_t valeur = 0;
  const int notation = texte_constante(texte, masque, valeur);
  // Only notations from K_CONST_BIN to K_CONST_REEL are values; anything else is journaled and
  // returns accepte false.
  if (notation < K_CONST_BIN || notation > K_CONST_REEL) {
    erreur_type("Inadequate value...", platform::cp1252_to_utf8(texte).c_str(), masque);
    return r;
  }
  fiche_variable& projet_f = fiche_projet(genre, ligne);
  if (!courante) {
    projet_f.initiale(valeur);
  } else if (!en_run) {
    fiche_vivante(genre, ligne).courante(valeur);
  } else {
    // The command names the variable by kind and row, with the M_INHIBE modifier.
    operande o{};
    o.masque(code_type_donnees(genre));
    o.type(static_cast<uint8_t>(genre));
    o.valeur(ligne);
    o.modificateur(M_INHIBE);
    liaisons_page_var().poste_valeur(o, valeur);
  }
  r.accepte = true;
  r.texte = texte;
  // The format is the notation's offset from K_CONST_BIN, so the order of the K_CONST_* notations
  // is the order of the formats.
  const int format = notation - K_CONST_BIN;
  if (format != projet_f.format()) {
    projet_f.format(static_cast<uint8_t>(format));
    r.format_change = true;
  }
  return r;
}

issue_cellule valide_symbole(int genre, int ligne, std::string texte, bool recent) {
  issue_cellule r;
  texte = symbole_nettoye(std::move(texte));
  // A code other than -1 means the name is taken. An empty symbol skips this check.
  if (!texte.empty() && code_symbole(texte, genre, ligne, aucun_prefixe) != -1) return r;
  fiche_variable& f = fiche_projet(genre, ligne);
  const std::string ancien = f.symbole();
  // A rename runs only when the row already had a symbol, and it uses the old name before
  // f.symbole overwrites it.
  if (!ancien.empty()) {
    renomme_variable(genre, ligne, ancien, texte);
    liaisons_page_var().variable_renommee(genre, ligne, texte);
  }
  f.symbole(texte);
  if (recent) symbole_recent(texte);
  r.accepte = true;
  r.texte = texte;
  return r;
}
