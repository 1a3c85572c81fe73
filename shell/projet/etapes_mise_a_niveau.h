#pragma once
// The steps of the upgrade chain and what they share. Each step brings the block
// from one version to the next; a step returns false when the sections it had to
// read could not be read.
#include <cstdint>
#include <string>

#include "enregistrements/entete_projet.h"
#include "shell/projet/fichier_sim.h"

struct dictionnaire;

class mise_a_niveau_en_cours {
 public:
  mise_a_niveau_en_cours(lecteur_sim& lecteur, uint8_t* bloc, dictionnaire& dico)
      : lecteur_(lecteur), bloc_(bloc), dico_(dico) {}

  uint8_t* bloc() { return bloc_; }
  dictionnaire& dico() { return dico_; }
  entete_projet& entete() { return ::entete(bloc_); }
  lecteur_sim& lecteur() { return lecteur_; }
  bool sections_lues() const { return sections_lues_; }

  // The step's journal line: "Upgrade from <version text> to", the target.
  void annonce(const std::string& cible);
  // Sections 2 to 14 by the layout of `version`, unless an earlier step read them.
  bool lit(int version);
  // Both at once, as most steps start.
  bool commence(const std::string& cible, int version) {
    annonce(cible);
    return lit(version);
  }
  void termine(int16_t majeure, int16_t mineure, const std::string& texte);

 private:
  lecteur_sim& lecteur_;
  uint8_t* bloc_;
  dictionnaire& dico_;
  bool sections_lues_ = false;
};

// Whether the version text names a version 2.00 file ("V200", any case).
bool est_version_200(const std::string& texte_version);

bool etape_version_200(mise_a_niveau_en_cours& m);
bool etape_version_6(mise_a_niveau_en_cours& m);
bool etape_version_7(mise_a_niveau_en_cours& m);
bool etape_version_8(mise_a_niveau_en_cours& m);
bool etape_version_9(mise_a_niveau_en_cours& m);
bool etape_version_10(mise_a_niveau_en_cours& m);
bool etape_version_11(mise_a_niveau_en_cours& m);

// The initialisation word without its "Dat2Prj" bit (nor anything else of its high byte).
inline void garde_octet_bas_initialisation(entete_projet& e) {
  e.initialisation(static_cast<int16_t>(e.initialisation() & 0xFF));
}
