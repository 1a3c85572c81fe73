// libFuzzer target of the literal compiler: any text, in any mode and with the
// caret anywhere, must be tidied and compiled without a crash, without a hang and
// without a write outside its own page; a compiled page must then run.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "enregistrements/page_litterale.h"
#include "runtime/litteral/tampon_memoire.h"
#include "platform/bytes.h"
#include "runtime/fonctions/table_fonctions.h"
#include "runtime/litteral/compile_litteral.h"
#include "runtime/litteral/compile_page.h"
#include "enregistrements/ligne_compil.h"
#include "runtime/litteral/litteral_execute.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/rapport_erreur.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"
#include "runtime/litteral/lignes_compilees.h"
#include "runtime/run/run_en_cours.h"

namespace {

// Page 3 has pages 2 and 4 on either side, so writes past its compiled lines can be caught in both
// directions.
constexpr int page_essai = 3;

std::vector<uint8_t>& bloc() {
  static std::vector<uint8_t> b = [] {
    std::vector<uint8_t> v(taille_bloc_projet, 0);
    projet().bloc = v.data();
    tables_vers_projet();
    const char* noms[] = {"B1", "B2", "I1", "I2", "R1", "X1", "T1"};
    const int types[] = {2, 2, 3, 3, 4, 5, 6};
    const int indices[] = {10, 11, 21, 22, 1, 1, 1};
    for (int k = 0; k < 7; ++k) fiche_projet(types[k], indices[k]).symbole(noms[k]);
    for (int p = 0; p < nombre_programmes; ++p)
      platform::put_text(adresse_nom_programme(projet().bloc, p), taille_nom_page, "Sub" + std::to_string(p));
    table_fonctions_init();
    litteral_installe();
    return v;
  }();
  projet().bloc = b.data();
  return b;
}

// Everything before and after the test page's taille_programme bytes must be unchanged.
void verifie_hors_page(const std::vector<uint8_t>& avant, const std::vector<uint8_t>& apres) {
  const size_t debut = static_cast<size_t>(adresse_programme(projet().bloc, page_essai) - projet().bloc);
  if (std::memcmp(avant.data(), apres.data(), debut) != 0) std::abort();
  const size_t fin = debut + taille_programme;
  if (std::memcmp(avant.data() + fin, apres.data() + fin, avant.size() - fin) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t>& b = bloc();
  if (size < 2) return 0;
  // Modes 0 and 1 compile through an edit buffer in that mode; mode 2 compiles the stored page
  // directly.
  const int mode = data[0] % 3;
  const std::string texte(reinterpret_cast<const char*>(data + 2), size - 2);
  page_litterale& page = page_litterale_bloc(projet().bloc, page_essai);
  page.code(LIGNE_LITTERALE);
  page.texte(texte);
  // The snapshot is taken after the text is stored, so only the compiler's own writes are
  // compared.
  const std::vector<uint8_t> avant = b;
  static ligne_compil voisines[2][lignes_compilees_max];
  // Both neighbouring pages' compiled lines are filled with a known pattern, so any overrun into
  // them shows up as a changed byte.
  std::memset(voisines, 0xA5, sizeof voisines);
  std::memcpy(run().lignes_compilees[page_essai - 1], voisines[0], sizeof voisines[0]);
  std::memcpy(run().lignes_compilees[page_essai + 1], voisines[1], sizeof voisines[1]);

  if (mode == 2) {
    compile_page_litterale(page_essai);
  } else {
    tampon_memoire t(page.texte(), page_essai);
    // data[1] * 7 spans 0 to 1785, past the 1,615-character limit, so the caret can also sit
    // beyond the text's end.
    t.place_caret(static_cast<int>(data[1]) * 7);
    t.modifie(true);
    compile_litteral(t, mode);
    if (t.texte().size() > page_litterale::longueur_texte_max) std::abort();
  }
  verifie_hors_page(avant, b);
  if (std::memcmp(run().lignes_compilees[page_essai - 1], voisines[0], sizeof voisines[0]) != 0 ||
      std::memcmp(run().lignes_compilees[page_essai + 1], voisines[1], sizeof voisines[1]) != 0)
    std::abort();
  if (page.longueur() > page_litterale::longueur_texte_max) std::abort();
  const int16_t n = page.nombre_compile();
  // -1 marks a page still to be compiled; anything below that or above the table size is out of
  // range.
  if (n < -1 || n > lignes_compilees_max) std::abort();

  if (mode == 2 && n > 0) {
    // One pass from the compiled statements, one from their prepared form, each
    // cut by the dispatcher's watchdog after a few thousand statements.
    projet().etat = etat_run::en_marche;
    run().cycle_programmes.tache_enregistree = true;
    for (bool preparee : {false, true}) {
      run().formes.utilisees = preparee;
      formes_arme(run().formes);
      run().programmes.types_pages[page_essai] = 2;
      run().programmes.page_courante = page_essai;
      run().programmes.ligne_courante = 0;
      run().programmes.profondeur = 0;
      run().programmes.pile_appels[0] = {page_essai, 0};
      run().programmes.demande_appel = run().programmes.demande_arret = false;
      // Starting 5000 below the per-pass limit means at most 5000 statements run before the
      // watchdog stops the pass.
      run().programmes.lignes_executees = lignes_par_passe_max - 5000;
      litteral_execute();
    }
    // The edit state is restored so the next input compiles with the program stopped, as the first
    // did.
    projet().etat = etat_run::edition;
    run().cycle_programmes.tache_enregistree = false;
  }
  return 0;
}
