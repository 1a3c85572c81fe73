/*
 * Matches the existing day file's channels to monitored variables by symbol, then keeps the
 * records of matched channels with their channel number rewritten to the variable's index.
 */
#include "runtime/horodatage/reprise_voies.h"

reprise_voies reprend_voies(const contenu_hvs& ancien, std::span<const variable_surveillee> liste) {
  reprise_voies r;
  r.anciennes.resize(liste.size());
  // Old channel index to new one; -1 stays for an unmatched or empty-symbol channel, so its
  // records are dropped below.
  std::vector<int> nouvelle(ancien.voies.size(), -1);
  for (size_t i = 0; i < ancien.voies.size(); ++i) {
    const std::string symbole = ancien.voies[i].symbole();
    for (size_t d = 0; d < liste.size() && !symbole.empty(); ++d)
      if (liste[d].symbole == symbole) {
        nouvelle[i] = static_cast<int>(d);
        if (!r.anciennes[d]) r.anciennes[d] = ancien.voies[i];
        break;
      }
    if (nouvelle[i] < 0) r.supprimees.push_back(symbole);
  }
  r.gardes.reserve(ancien.enregistrements.size());
  for (enreg_hvs e : ancien.enregistrements) {
    // The reader keeps only records of channels below the count.
    if (e.voie() >= nouvelle.size() || nouvelle[e.voie()] < 0) continue;
    e.voie(static_cast<uint8_t>(nouvelle[e.voie()]));
    r.gardes.push_back(e);
  }
  return r;
}
