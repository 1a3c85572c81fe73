/*
 * Recolours a whole literal program: comment lines entirely, and on code lines the "--" tail and
 * each blank-separated piece by its token class. The user's selection is saved and restored, and
 * redrawing is turned off meanwhile, so the many select-and-colour steps are not shown one by one.
 */
#include "runtime/litteral/colorie_litteral.h"

#include <string>
#include <vector>

#include "runtime/litteral/classes_lignes.h"
#include "runtime/litteral/couleurs_litteral.h"
#include "runtime/litteral/mots_litteraux.h"
#include "runtime/litteral/tampon_texte.h"

void colorie_fin_commentaire(tampon_texte& t, int ligne) {
  const std::string l = t.texte_ligne(ligne);
  const size_t p = l.find("--");
  if (p == std::string::npos) return;
  t.selectionne(t.debut_ligne(ligne) + static_cast<int>(p), t.debut_ligne(ligne) + static_cast<int>(l.size()));
  t.colore_selection(couleurs_litteral.commentaire);
}

void colorie_litteral(tampon_texte& t) {
  int sel_debut, sel_fin;
  t.selection(sel_debut, sel_fin);
  t.redessin(false);
  const std::vector<classe_ligne> classes = classe_lignes(t);
  for (int i = 0; i < t.nombre_lignes(); ++i) {
    const std::string l = t.texte_ligne(i);
    const int debut = t.debut_ligne(i);
    if (classes[static_cast<size_t>(i)] == classe_ligne::commentaire) {
      t.selectionne(debut, debut + static_cast<int>(l.size()));
      t.colore_selection(couleurs_litteral.commentaire);
      continue;
    }
    // Pieces end before "--", so they never overwrite the tail coloured here.
    colorie_fin_commentaire(t, i);
    for (const morceau_ligne& m : morceaux_ligne(l)) {
      const std::string_view texte = std::string_view(l).substr(static_cast<size_t>(m.debut),
                                                                static_cast<size_t>(m.longueur));
      t.selectionne(debut + m.debut, debut + m.debut + m.longueur);
      // Only a piece's first 29 characters are classified.
      t.colore_selection(couleur_classe(classe_texte_jeton(texte.substr(0, 29)).classe));
    }
  }
  t.selectionne(sel_debut, sel_fin);
  t.redessin(true);
}
