// libFuzzer target of the CF_LADDER clipboard block: any bytes are refused or give
// lines that paste into a list, show as items and resolve their jumps without a
// fault.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "editors/ladder/edition_liste.h"
#include "editors/ladder/items_ladder.h"
#include "editors/ladder/presse_papier_ladder.h"
#include "editors/ladder/sauts_ladder.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<uint8_t[]> bloc(alloue_bloc_projet());
  static dictionnaire dico;
  remplit_nouveau_projet(bloc.get(), dico, 1);
  projet().bloc = bloc.get();
  tables_vers_projet();
  const auto lignes = lignes_cf_ladder(std::span<const uint8_t>(data, size));
  if (!lignes) return 0;
  if (lignes->size() > static_cast<size_t>(lignes_par_programme)) std::abort();
  std::vector<int> selection;
  if (colle_instructions(bloc.get(), 0, selection, *lignes) == refus_liste::aucun) {
    if (compte_instructions(bloc.get(), 0) > lignes_utilisables) std::abort();
    for (int i = 0; i < compte_instructions(bloc.get(), 0); ++i) (void)texte_item_ligne(ligne_bloc(bloc.get(), 0, i));
    (void)resout_sauts(bloc.get());
  }
  return 0;
}
