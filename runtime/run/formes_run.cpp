/*
 * Prepares every program page for execution, whether list or compiled literal page.
 */
#include "runtime/run/formes_run.h"

#include <algorithm>

#include "enregistrements/page_litterale.h"
#include "runtime/litteral/litteral_prepare.h"
#include "runtime/programmes/liste_preparee.h"
#include "runtime/run/run_en_cours.h"

void formes_prepare_pages() {
  formes_arme(run().formes);
  for (int p = 0; p < nombre_programmes; ++p) {
    if (run().programmes.types_pages[p] != type_page_litterale) {
      liste_preparee(p);
      continue;
    }
    const int n = page_litterale_bloc(projet().bloc, p).nombre_compile();
    // Clamped, so an uncompiled page (-1) prepares 0 lines.
    litterale_preparee(p, std::clamp(n, 0, lignes_compilees_max));
  }
}
