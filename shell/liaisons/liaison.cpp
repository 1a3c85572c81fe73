/*
 * Keeps one process-wide registry of every link. Each link adds itself in its constructor and
 * removes itself in its destructor, both under the registry mutex, so the listing, the
 * missing-link report and the per-table uninstall all walk the same vector under that lock.
 * Listings are copied out under the lock and sorted after it is released, and journal lines are
 * written only after the lock is released.
 */
#include "shell/liaisons/liaison.h"

#include <algorithm>
#include <mutex>

#include "shell/journal/message_journal.h"

namespace {

struct registre {
  std::mutex verrou;  // the list and every link's kept functions
  // Raw pointers. A link leaves the vector in its destructor, so every pointer found while holding
  // the lock belongs to a live link.
  std::vector<liaison_base*> liaisons;
};

// Built by the first link, so it outlives every link made at start.
registre& le_registre() {
  static registre r;
  return r;
}

// Table "liaisons_listes" and name "poste_valeur" give "liaisons_listes.poste_valeur", which is
// the key the listings sort on.
std::string nom_complet(const liaison_base& l) { return std::string(l.table()) + "." + l.nom(); }

}  // namespace

liaison_base::liaison_base(const char* table, const char* nom, fil_liaison fil, besoin_liaison besoin)
    : table_(table), nom_(nom), fil_(fil), besoin_(besoin) {
  registre& r = le_registre();
  std::lock_guard g(r.verrou);
  r.liaisons.push_back(this);
}

liaison_base::~liaison_base() {
  registre& r = le_registre();
  std::lock_guard g(r.verrou);
  // std::erase removes every entry equal to this pointer and leaves the others in their order.
  std::erase(r.liaisons, this);
}

void liaison_base::garde(std::shared_ptr<const void> fonction) {
  // The vector belongs to the link, but it is guarded by the registry mutex. Nothing ever removes
  // from it, so each installed function outlives any call still running it.
  std::lock_guard g(le_registre().verrou);
  gardees_.push_back(std::move(fonction));
}

void liaison_base::signale_absence() const {
  // premiere_absence sets the flag atomically, so only the first failed call of a required link
  // writes a line, even when calls race on several threads.
  if (!requise() || !premiere_absence()) return;
  const std::string texte = nom_complet(*this) + " (" + nom_fil(fil_) + ")";
  message_journal("Link not installed", texte.c_str(), JOURNAL_SEUL);
}

const char* nom_fil(fil_liaison fil) {
  switch (fil) {
    case fil_liaison::graphique: return "GUI thread";
    case fil_liaison::run: return "run thread";
    case fil_liaison::appelant: return "caller's thread";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

std::vector<description_liaison> liaisons_enregistrees() {
  registre& r = le_registre();
  std::vector<description_liaison> liste;
  {
    std::lock_guard g(r.verrou);
    for (const liaison_base* l : r.liaisons) liste.push_back({nom_complet(*l), l->fil(), l->requise(), l->installee()});
  }
  // Sorts by full name, so liaisons_requises_manquantes also returns its names in that order.
  std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.nom < b.nom; });
  return liste;
}

std::vector<std::string> liaisons_requises_manquantes() {
  std::vector<std::string> manquantes;
  for (const description_liaison& d : liaisons_enregistrees())
    if (d.requise && !d.installee) manquantes.push_back(d.nom);
  return manquantes;
}

void journalise_liaisons_manquantes() {
  std::vector<std::string> textes;
  {
    registre& r = le_registre();
    std::lock_guard g(r.verrou);
    for (const liaison_base* l : r.liaisons) {
      if (!l->requise() || l->installee()) continue;
      // Marks the link as reported so that its later calls stay silent. The return value is
      // ignored, so a link already reported by a call is listed here once more.
      l->premiere_absence();
      textes.push_back(nom_complet(*l) + " (" + nom_fil(l->fil()) + ")");
    }
  }
  // Written without the lock: the journal's own observers may list the links.
  std::sort(textes.begin(), textes.end());
  for (const std::string& t : textes) message_journal("Link not installed", t.c_str(), JOURNAL_SEUL);
}

void desinstalle_table(std::string_view table) {
  registre& r = le_registre();
  std::lock_guard g(r.verrou);
  // Uninstalling only clears the pointer. The kept functions stay alive, so a call already in
  // progress finishes safely.
  for (liaison_base* l : r.liaisons)
    if (table == l->table()) l->desinstalle();
}
