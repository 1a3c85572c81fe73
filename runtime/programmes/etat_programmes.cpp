/*
 * Readies the program state for a run. Each program slot is marked literal or instruction list
 * from the code of its first line, and the page named "Grafcet" is found. Both requests are
 * cleared, the working word of each list line coded below LIGNE_EQUATION is zeroed, and the
 * prepared forms are armed.
 */
#include "runtime/programmes/etat_programmes.h"

#include "enregistrements/ligne_programme.h"
#include "platform/bytes.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"


void programmes_prepare_run() {
  run().programmes.page_grafcet_prog = 0;
  // Scanning from the last slot down keeps the lowest-numbered page named "Grafcet". A value of 0
  // serves both for slot 0 and for no such page.
  for (int p = nombre_programmes - 1; p >= 0; --p) {
    run().programmes.types_pages[p] =
        ligne_bloc(projet().bloc, p, 0).code() == LIGNE_LITTERALE ? type_page_litterale : type_page_liste;
    if (platform::get_text(adresse_nom_programme(projet().bloc, p), taille_nom_page) == "Grafcet")
      run().programmes.page_grafcet_prog = p;
  }
  run().programmes.demande_appel = false;
  run().programmes.demande_arret = false;
  programmes_raz_compteurs();
  formes_arme(run().formes);
}

void programmes_raz_compteurs() {
  for (int p = 0; p < nombre_programmes; ++p) {
    if (ligne_bloc(projet().bloc, p, 0).code() == LIGNE_LITTERALE) continue;
    for (int l = 0; l < lignes_par_programme; ++l) {
      ligne_programme& ligne = ligne_bloc(projet().bloc, p, l);
      if (ligne.code() < LIGNE_EQUATION) ligne.mot_travail(0);
    }
  }
}
