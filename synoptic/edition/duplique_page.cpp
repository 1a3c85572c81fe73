/*
 * Prepares the staged copy of the selection in e.tampon_copie for Duplicate+Increment and
 * Duplicate+Next. Increment bumps the trailing number of each label, and moves each variable to
 * the one whose symbol carries the next number, found through the symbol codec. Next moves each
 * variable to the following index of its kind. Both skip entries below the frame type, and count a
 * variable only when its type and index designate a table entry.
 */
#include "synoptic/edition/duplique_page.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "shell/codec/symboles.h"
#include "shell/page_var/increment_symbole.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/texte_ansi.h"
#include "shell/variables/types_donnees.h"
#include "synoptic/objets/etat_page.h"

namespace {

// One unit is kept out of each length for the terminator.
constexpr size_t longueur_libelle = objet_graphique::unites_libelle - 1;
constexpr size_t longueur_symbole = fiche_variable::taille_symbole - 1;

bool designe_variable(const operande& o) { return o.type() < nombre_types_var && indice_valide(o.valeur()); }

bool chiffre(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string libelle_incremente(const std::string& libelle, size_t longueur_max) {
  size_t debut = libelle.size();
  while (debut > 0 && chiffre(libelle[debut - 1])) --debut;
  const size_t chiffres = libelle.size() - debut;
  if (chiffres == 0) return libelle;
  // Carried from the right, so a number of any length stays exact.
  std::string nombre = libelle.substr(debut);
  size_t k = nombre.size();
  while (k > 0 && nombre[k - 1] == '9') nombre[--k] = '0';
  if (k == 0) nombre.insert(nombre.begin(), '1');
  else ++nombre[k - 1];
  const std::string resultat = libelle.substr(0, debut) + nombre;
  // A result longer than longueur_max returns the label unchanged rather than cut.
  return resultat.size() > longueur_max ? libelle : resultat;
}

issue_increment incremente_copie(etat_page& e, int n) {
  issue_increment issue;
  issue.dernier = "No object";
  for (int k = 0; k < std::clamp(n, 0, objets_par_page); ++k) {
    objet_ima_dyn& c = e.tampon_copie[k];
    if (c.type_objet() < objet_graphique::type_cadre_groupe) continue;
    const std::string libelle = vers_ansi(c.libelle());
    // dernier is overwritten in scan order, so it ends as the last label or symbol examined.
    issue.dernier = libelle;
    const std::string nouveau = libelle_incremente(libelle, longueur_libelle);
    if (nouveau != libelle) {
      c.libelle(vers_unicode(nouveau));
      issue.increment = true;
    }
    for (int v = 0; v < objet_graphique::nombre_variables; ++v) {
      operande& o = c.variable(v);
      if (!designe_variable(o)) continue;
      const std::string symbole = fiche_projet(o.type(), o.valeur()).symbole();
      issue.dernier = symbole;
      const std::optional<std::string> suivant = symbole_incremente(symbole);
      if (!suivant || suivant->size() > longueur_symbole) continue;
      // The next symbol is taken only when the codec finds it and dernier_symbole has the
      // operand's type.
      const int16_t trouve = code_symbole(*suivant, aucune_variable, aucune_variable, o.modificateur());
      if (trouve >= 0 && dernier_symbole.type == o.type()) {
        o.valeur(trouve);
        issue.increment = true;
      }
    }
  }
  return issue;
}

int suivant_copie(etat_page& e, int n) {
  bool deplace = false;
  int sans_suivant = 0;
  for (int k = 0; k < std::clamp(n, 0, objets_par_page); ++k) {
    objet_ima_dyn& c = e.tampon_copie[k];
    if (c.type_objet() < objet_graphique::type_cadre_groupe) continue;
    bool ici = false;
    for (int v = 0; v < objet_graphique::nombre_variables; ++v) {
      operande& o = c.variable(v);
      if (!designe_variable(o)) continue;
      const int type = o.type(), i = o.valeur();
      // System variables of the kind and the last index are left alone, so i + 1 stays inside the
      // table.
      if (i < nb_systeme[type] || i >= variables_par_type - 1) continue;
      if (fiche_projet(type, i).symbole().size() < 2 || fiche_projet(type, i + 1).symbole().size() < 2) continue;
      o.valeur(i + 1);
      ici = true;
    }
    // Only entries before the first one that moved are counted: for entries none, moved, none the
    // result is 1.
    if (!ici && !deplace) ++sans_suivant;
    deplace = deplace || ici;
  }
  return sans_suivant;
}
