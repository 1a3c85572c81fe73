/*
 * Keeps one age per view kind, with 1 the most recent. empile ages the other entries and puts the
 * new view at 1; ferme drops a kind and brings the youngest remaining entry back to 1.
 */
#include "shell/navigateur/historique_vues.h"

void historique_vues::efface() {
  for (entree& e : entrees) e.age = 0;
  dernier_genre = -1;
  derniere_vue = 0;
}

void historique_vues::empile(int genre, int32_t vue, etat_run etat) {
  if (en_transition(etat) || genre < 0 || genre >= nombre_genres_historique) return;
  if (genre == dernier_genre && vue == derniere_vue) return;
  for (entree& e : entrees) {
    if (etat == etat_run::en_marche) {
      // While running, only the former most recent entry survives, at age 2; every other entry is
      // cleared.
      e.age = e.age == 1 ? 2 : 0;
    } else if (e.age > 0) {
      // Stopped: each present entry grows one older.
      ++e.age;
    }
  }
  entrees[genre] = {1, vue};
  dernier_genre = genre;
  derniere_vue = vue;
}

int32_t historique_vues::ferme(int genre, etat_run etat) {
  // A kind out of range, such as -1 for a dialog, removes nothing but still returns the youngest
  // present view.
  if (en_transition(etat)) return -1;
  if (genre >= 0 && genre < nombre_genres_historique) {
    entrees[genre].age = 0;
    for (entree& e : entrees)
      if (e.age > 1) --e.age;
  }
  entree* plus_recente = nullptr;
  for (entree& e : entrees)
    if (e.age > 0 && (!plus_recente || e.age < plus_recente->age)) plus_recente = &e;
  if (!plus_recente) return 0;
  plus_recente->age = 1;
  return plus_recente->vue;
}
