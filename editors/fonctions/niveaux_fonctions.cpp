/*
 * Keeps the current level behind a mutex, so the GUI and run threads can both read and move it.
 * Entering a level pushes the Sub Page block's cell and derives the sub-page id from the parent id
 * and that cell. Going up pops the cell and shifts the id right by five bits. chemin_de_niveau
 * rebuilds the caption by walking the stacked cells down from the main page.
 */
#include "editors/fonctions/niveaux_fonctions.h"

#include "editors/fonctions/textes_fonctions.h"
#include "platform/text_codec.h"

niveau_fonctions niveaux_fonctions::lit() const {
  std::lock_guard<std::mutex> g(verrou_);
  return n_;
}

void niveaux_fonctions::ecrit(const niveau_fonctions& n) {
  std::lock_guard<std::mutex> g(verrou_);
  n_ = n;
}

bool niveaux_fonctions::entre(const bloc_fonction* table, int nombre, int index) {
  // The block is checked outside the lock; entre_cellule then takes the lock for the change.
  if (index < 0 || index >= nombre || index >= blocs_max) return false;
  const bloc_fonction& b = table[index];
  if (b.type() != bloc_fonction::type_sous_page || b.page() != page()) return false;
  return entre_cellule(b.cellule());
}

bool niveaux_fonctions::entre_cellule(int cellule) {
  std::lock_guard<std::mutex> g(verrou_);
  // The stack holds three levels: a fourth would not fit the page ids either.
  if (n_.profondeur >= niveaux_max || !cellule_grille(cellule)) return false;
  n_.pile[n_.profondeur++] = cellule;
  n_.page = id_sous_page(n_.page, cellule);
  return true;
}

int niveaux_fonctions::remonte() {
  std::lock_guard<std::mutex> g(verrou_);
  if (n_.profondeur < 1) return -1;
  const int cellule = n_.pile[--n_.profondeur];
  n_.pile[n_.profondeur] = 0;
  // The parent id is the current id shifted right by five bits.
  n_.page >>= 5;
  return cellule;
}

chemin_fonctions chemin_de_niveau(const bloc_fonction* table, int nombre, const niveau_fonctions& n) {
  chemin_fonctions c{tr_fct("Main Fct "), tr_fct("Main")};
  int32_t page = page_principale;
  for (int niveau = 0; niveau < n.profondeur && niveau < niveaux_max; ++niveau) {
    const int cellule = n.pile[niveau];
    // A cell whose block is missing, or is not a Sub Page block, adds nothing to the caption, but
    // the page id still descends through it.
    const int i = cherche_bloc_niveau(table, nombre, page, cellule);
    if (i >= 0 && table[i].type() == bloc_fonction::type_sous_page) {
      c.nom_sous_page = platform::cp1252_to_utf8(table[i].libelle());
      c.chemin += "->" + c.nom_sous_page;
    }
    page = id_sous_page(page, cellule);
  }
  return c;
}
