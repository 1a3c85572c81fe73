/*
 * Builds the count record saved with a project by scanning the project block table by table, each
 * table with its own counting rule: objects per page, variables per type, lines per program and
 * function blocks. It then copies the page colours into the record. The helpers only read the
 * block.
 */
#include "enregistrements/bloc_dsk.h"

#include <cstring>

#include "enregistrements/bloc_fonction.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"
#include "enregistrements/fiche_variable.h"
#include "enregistrements/objet_graphique.h"

// One more than the highest slot holding an object. Pages may have empty slots
// between objects; counting to the first empty slot would drop the objects after it.
int16_t compte_objets_page(const uint8_t* bloc_lu, int page) {
  uint8_t* bloc = const_cast<uint8_t*>(bloc_lu);
  for (int i = objets_par_page; i > 0; --i)
    if (objet_bloc(bloc, page, i - 1).type_objet() != objet_graphique::type_vide) return static_cast<int16_t>(i);
  return 0;
}

namespace {

// Scans down from the last slot and stops at the highest one whose symbol byte is non-zero,
// returning one more. Slot 0 is never tested, so the count is at least 1: symbols in slots 0 and 5
// only give 6.
int16_t compte_variables(uint8_t* bloc, int type) {
  for (int i = variables_par_type - 1; i >= 1; --i) {
    const fiche_variable* v = reinterpret_cast<const fiche_variable*>(adresse_variable(bloc, type, i));
    if (v->octets[fiche_variable::SYMBOLE] != 0) return static_cast<int16_t>(i + 1);
  }
  return 1;
}

int16_t compte_lignes(uint8_t* bloc, int programme) {
  const page_litterale& l = page_litterale_bloc(bloc, programme);
  // A literal program counts whole ligne_programme::taille pieces of its text plus two, capped at
  // lignes_par_programme. A text of two pieces and a bit gives 2 + 2 = 4.
  if (l.est_litteral()) {
    size_t n = l.longueur() / ligne_programme::taille + 2;
    return static_cast<int16_t>(n > lignes_par_programme ? lignes_par_programme : n);
  }
  // A list program counts up to its first free line, so lines after a gap are not counted; with no
  // free line the count is 16.
  for (int j = 0; j < lignes_par_programme; ++j)
    if (ligne_bloc(bloc, programme, j).code() == LIGNE_LIBRE) return static_cast<int16_t>(j);
  return lignes_par_programme;
}

int16_t compte_blocs(uint8_t* bloc) {
  // Counts up to the first block of type 0; any block after that gap is left out of the count.
  for (int i = 0; i < nombre_blocs_fonction; ++i)
    if (bloc_fonction_bloc(bloc, i).type() == 0) return static_cast<int16_t>(i);
  return nombre_blocs_fonction;
}

}  // namespace

bloc_dsk calcule_comptes(const uint8_t* bloc_lu) {
  // The accessors take a writable block; nothing is written through it here.
  uint8_t* bloc = const_cast<uint8_t*>(bloc_lu);
  bloc_dsk d{};
  for (int i = 0; i < 7; ++i) d.dims(i, bloc_dsk::dims_courantes[i]);
  for (int p = 0; p < nombre_pages_synoptique; ++p) d.nbo(p, compte_objets_page(bloc, p));
  for (int k = 0; k < nombre_types_var; ++k) d.nbv(k, compte_variables(bloc, k));
  for (int p = 0; p < nombre_programmes; ++p) d.nbl(p, compte_lignes(bloc, p));
  d.nbf(compte_blocs(bloc));
  std::memcpy(d.octets + bloc_dsk::COULEURS, bloc + offset_couleurs_pages, couleurs_pages::taille);
  return d;
}
