// libFuzzer target of the library file reader: any bytes are either refused
// whole or give a library within the format's limits whose every variable
// operand names one of its symbols, and which is written and read back the same.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "shell/bibliotheque/fichier_bim.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> octets(data, data + size);
  lecture_bim l = lit_bibliotheque(octets);
  if (l.erreur != erreur_bim::aucune) {
    if (!l.bib.objets.empty() || !l.bib.symboles.empty() || !l.bib.lignes.empty() || !l.bib.blocs.empty() ||
        !l.bib.cases.empty() || !l.bib.texte.empty())
      std::abort();
    return 0;
  }
  bibliotheque& b = l.bib;
  if (b.objets.size() > entete_bim::objets_max || b.symboles.size() > entete_bim::symboles_max ||
      b.lignes.size() > entete_bim::lignes_max || b.blocs.size() > entete_bim::blocs_max ||
      b.texte.size() > texte_bim_max || static_cast<int>(b.cases.size()) != b.nombre_cases())
    std::abort();
  pour_chaque_operande(b, [&](operande& o) {
    if (o.valeur() < 0 || static_cast<size_t>(o.valeur()) >= b.symboles.size()) std::abort();
  });
  const std::vector<uint8_t> ecrit = ecrit_bibliotheque(b);
  const lecture_bim relu = lit_bibliotheque(ecrit);
  if (relu.erreur != erreur_bim::aucune || ecrit_bibliotheque(relu.bib) != ecrit) std::abort();
  return 0;
}
