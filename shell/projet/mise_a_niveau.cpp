#include "shell/projet/mise_a_niveau.h"

#include "shell/journal/message_journal.h"
#include "shell/projet/etapes_mise_a_niveau.h"
#include "shell/projet/liaisons_projet.h"

void mise_a_niveau_en_cours::annonce(const std::string& cible) {
  std::string titre = "Upgrade from " + entete().texte_version() + " to";
  message_journal(titre.c_str(), cible.c_str(), CONFIRMATION);
}

bool mise_a_niveau_en_cours::lit(int version) {
  if (sections_lues_) return true;
  if (!lit_sections(lecteur_, bloc_, dico_, version)) return false;
  sections_lues_ = true;
  return true;
}

void mise_a_niveau_en_cours::termine(int16_t majeure, int16_t mineure, const std::string& texte) {
  entete().version_majeure(majeure);
  entete().version_mineure(mineure);
  entete().texte_version(texte);
}

bool mise_a_niveau(lecteur_sim& lecteur, uint8_t* bloc, dictionnaire& dico) {
  mise_a_niveau_en_cours m(lecteur, bloc, dico);
  // Each step looks at the version the previous one left, so one call climbs
  // as far as it can. A section that cannot be read stops the whole read: a
  // half-read file must not pass for an upgraded project.
  if (est_version_200(m.entete().texte_version()) && !etape_version_200(m)) return false;
  struct etape {
    int16_t majeure;
    bool (*fait)(mise_a_niveau_en_cours&);
  };
  static constexpr etape etapes[] = {{6, etape_version_6},  {7, etape_version_7},   {8, etape_version_8},
                                     {9, etape_version_9},  {10, etape_version_10}, {11, etape_version_11}};
  for (const etape& e : etapes)
    if (m.entete().version_majeure() == e.majeure && !e.fait(m)) return false;
  if (!m.sections_lues()) {
    boite_projet("Necessary TANDORIL Upgrade", m.entete().texte_version(), BOITE_OK);
    return false;
  }
  return true;
}
