/*
 * Expands the three folder placeholders of a text and splits a command line into words. Each word
 * is expanded only after the split, so a folder whose path holds blanks still yields a single
 * argument.
 */
#include "runtime/fonctions/commande_programme.h"

#include "shell/codec/comparaison_texte.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {

void remplace(std::string& texte, std::string_view repere, const std::string& valeur) {
  size_t depuis = 0;
  for (;;) {
    // cherche_texte is used as giving a 1-based position, with 0 when the marker is absent in the
    // rest of the text.
    const int p = cherche_texte(repere, std::string_view(texte).substr(depuis));
    if (p == 0) return;
    const size_t position = depuis + static_cast<size_t>(p - 1);
    texte.replace(position, repere.size(), valeur);
    // The search resumes just after the inserted value, never inside it.
    depuis = position + valeur.size();
  }
}

}  // namespace

std::string remplace_reperes(std::string_view texte) {
  std::string t(texte);
  remplace(t, "<APPDOR>", programme().dossier + "/" + programme().nom);
  remplace(t, "<REPDOR>", programme().dossier + "/");
  remplace(t, "<REPAPPLI>", projet().dossier + "/");
  return t;
}

std::vector<std::string> decoupe_commande(std::string_view ligne) {
  std::vector<std::string> mots;
  std::string mot;
  bool dans_mot = false, guillemets = false;
  for (const char c : ligne) {
    // A quote only toggles quoting and marks a word as started, so a bare "" still yields one
    // empty argument.
    if (c == '"') {
      guillemets = !guillemets;
      dans_mot = true;
    } else if ((c == ' ' || c == '\t') && !guillemets) {
      if (dans_mot) mots.push_back(remplace_reperes(mot));
      mot.clear();
      dans_mot = false;
    } else {
      mot.push_back(c);
      dans_mot = true;
    }
  }
  if (dans_mot) mots.push_back(remplace_reperes(mot));
  return mots;
}
