// Version 8 to 9: the user lock appeared; the project gets a code of its own.
#include "platform/clock.h"
#include "shell/projet/etapes_mise_a_niveau.h"
#include "shell/projet/verrou_projet.h"

bool etape_version_8(mise_a_niveau_en_cours& m) {
  if (!m.commence("V9.XX", 8)) return false;
  platform::SystemTime t = platform::local_time_now();
  uint32_t graine = platform::monotonic_ms() ^ (static_cast<uint32_t>(t.second) << 16) ^ t.milliseconds;
  nouveau_code_verrou(m.entete(), graine);
  m.termine(9, 7, "V9.XX");
  return true;
}
