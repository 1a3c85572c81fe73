// libFuzzer target of the scenario text reader, over the symbols of the default
// plant: any text is read or refused at a line it names, and what it reads,
// written as text again, reads back to the same records.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "enregistrements/bloc_projet.h"
#include "runtime/fonctions/table_fonctions.h"
#include "runtime/run/texte_scenario.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/projet_defaut/projet_defaut.h"

namespace {

void ouvre_usine() {
  static bool fait = [] {
    table_fonctions_init();
    static std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
    std::memset(bloc.get(), 0, taille_bloc_projet);
    if (!remplit_projet_defaut(bloc.get(), projet().dico)) std::abort();
    projet().bloc = bloc.get();
    return true;
  }();
  (void)fait;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ouvre_usine();
  const lecture_scenario l = texte_en_scenario(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!l.reussie()) {
    if (l.ligne_erreur < 2 || l.titre_erreur.empty()) std::abort();
    return 0;
  }
  const lecture_scenario relue = texte_en_scenario(scenario_en_texte(l.enregistrements));
  if (!relue.reussie() || relue.enregistrements.size() != l.enregistrements.size()) std::abort();
  for (size_t i = 0; i < l.enregistrements.size(); ++i)
    if (std::memcmp(relue.enregistrements[i].octets, l.enregistrements[i].octets, enreg_scenario::taille) != 0)
      std::abort();
  return 0;
}
