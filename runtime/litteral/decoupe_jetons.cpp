/*
 * Splits the lines of the compilation's range into raw tokens for a later classing pass, with
 * every token coded J_INCONNU. A J_FIN_INSTRUCTION token follows each line that gave pieces.
 * Comment lines are skipped, and a line holding only a carriage return is rewritten in the buffer
 * as a correction comment. The list stops growing at jetons_max.
 */
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/litteral/classes_lignes.h"
#include "runtime/litteral/colorie_litteral.h"
#include "runtime/litteral/couleurs_litteral.h"
#include "runtime/litteral/tampon_texte.h"
#include "runtime/litteral/compilation.h"
#include "runtime/litteral/messages_litteral.h"
#include "shell/journal/message_journal.h"

namespace {

// The stored text is cut to longueur_jeton_max characters, but longueur keeps the full length so
// fault ranges cover the whole word. Example: a 40-character word stores 29 characters with
// longueur 40.
void ajoute_jeton(jetons_litteral& j, std::string_view texte, int16_t code, int position, int longueur) {
  jeton_litteral& k = j.table[static_cast<size_t>(j.nombre++)];
  const size_t n = std::min(texte.size(), static_cast<size_t>(longueur_jeton_max));
  std::memcpy(k.texte, texte.data(), n);
  k.texte[n] = 0;
  k.code = code;
  k.valeur = 0;
  k.item = -1;
  k.position = position;
  k.longueur = static_cast<int16_t>(longueur);
}

// A bare carriage return would read as a line end in one place and not in
// another; it becomes a comment that says so.
void corrige_retour_chariot(tampon_texte& t, int ligne) {
  char commentaire[80];
  std::snprintf(commentaire, sizeof commentaire, format_correction, ligne + 1);
  const int debut = t.debut_ligne(ligne);
  t.selectionne(debut, debut + 1);
  t.remplace_selection(commentaire, couleurs_litteral.commentaire);
  message_journal(commentaire, "", ERREUR);
}

}  // namespace

void decoupe_jetons(compilation& c) {
  jetons_litteral& j = c.j;
  j.nombre = 0;
  const std::vector<classe_ligne> classes = classe_lignes(c.t);
  for (int ligne = c.plage.premiere; ligne <= c.plage.derniere && j.nombre < jetons_max; ++ligne) {
    const std::string texte = c.t.texte_ligne(ligne);
    if (texte == "\r") {
      corrige_retour_chariot(c.t, ligne);
      continue;
    }
    if (classes[static_cast<size_t>(ligne)] == classe_ligne::commentaire) continue;
    colorie_fin_commentaire(c.t, ligne);
    const int debut = c.t.debut_ligne(ligne);
    const std::vector<morceau_ligne> morceaux = morceaux_ligne(texte);
    for (const morceau_ligne& m : morceaux) {
      if (j.nombre >= jetons_max) break;
      ajoute_jeton(j, std::string_view(texte).substr(static_cast<size_t>(m.debut), static_cast<size_t>(m.longueur)),
                   J_INCONNU, debut + m.debut, m.longueur);
    }
    // The line end has zero length and sits just after the line's last character. Lines without
    // pieces add none, so blank lines make no empty statement.
    if (!morceaux.empty() && j.nombre < jetons_max)
      ajoute_jeton(j, "\n", J_FIN_INSTRUCTION, debut + static_cast<int>(texte.size()), 0);
  }
  // The end mark is written into slot nombre and then uncounted. The table's extra slot holds it
  // even when the list is full.
  ajoute_jeton(j, "", J_INCONNU, c.t.longueur_texte(), 0);
  --j.nombre;  // the end mark follows the last token
}
