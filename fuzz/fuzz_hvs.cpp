// libFuzzer target of the day-file reader: any bytes must give a bounded, consistent
// content, never a crash.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "runtime/horodatage/lecteur_hvs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const contenu_hvs c = lit_hvs(data, size);
  if (c.voies.size() > static_cast<size_t>(max_voies_hvs)) std::abort();
  if (c.illisible() && (!c.voies.empty() || !c.enregistrements.empty())) std::abort();
  // The header's counts must match what was kept, so the reader rewrites its header to fit rather
  // than trust the file's own counts.
  if (c.entete.nombre_voies() != c.voies.size()) std::abort();
  if (c.entete.nombre_enregistrements() != static_cast<int32_t>(c.enregistrements.size())) std::abort();
  // Each kept record takes at least enreg_hvs::taille input bytes, so more records than the input
  // can hold would mean records were invented.
  if (c.enregistrements.size() * enreg_hvs::taille > size) std::abort();
  // Each symbol must be shorter than its field, and each scale finite.
  for (const voie_hvs& v : c.voies)
    if (v.symbole().size() >= voie_hvs::taille_symbole || !std::isfinite(v.echelle())) std::abort();
  for (const enreg_hvs& e : c.enregistrements)
    if (e.voie() >= c.voies.size()) std::abort();
  (void)texte_defauts(c.defauts);
  return 0;
}
