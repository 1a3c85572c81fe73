/*
 * Builds the texts one row of the variables page shows from its record, and prints values through
 * the kind's data type code and the record's format.
 */
#include "shell/page_var/lignes_page_var.h"

#include "shell/codec/constantes.h"
#include "shell/page_var/etat_page_var.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

std::string texte_valeur(int genre, int format, int32_t valeur) {
  return constante_texte(code_type_donnees(genre), format, valeur);
}

texte_ligne_var texte_ligne(int genre, int ligne, bool hexa_es) {
  texte_ligne_var t;
  t.reservee = ligne_reservee(genre, ligne);
  const fiche_variable& f = t.reservee ? fiche_projet(genre, ligne) : *fiche_acces(genre, ligne);
  if (hexa_es && (genre == ENTREE || genre == SORTIE))
    t.etiquette = std::to_string(ligne / 16) + "." + std::to_string(ligne % 16);
  else
    t.etiquette = std::to_string(ligne);
  t.symbole = f.symbole();
  t.initiale = texte_valeur(genre, f.format(), f.initiale());
  t.courante = texte_valeur(genre, f.format(), f.courante());
  // Any nonzero flag byte shows as forced.
  t.force = f.forcage() != 0;
  return t;
}
