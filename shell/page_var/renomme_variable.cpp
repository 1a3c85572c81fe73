#include "shell/page_var/renomme_variable.h"

#include "enregistrements/page_litterale.h"
#include "platform/tr_text.h"
#include "shell/codec/renomme_symboles.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "shell/page_var/liaisons_page_var.h"
#include "enregistrements/liste_surveillance.h"
#include "shell/variables/historique_renommages.h"

namespace {

constexpr uint8_t code_texte_litteral = 2;

}  // namespace

void renomme_dans_litteraux(const std::string& ancien, const std::string& nouveau) {
  for (int p = 0; p < nombre_programmes; ++p) {
    page_litterale& l = page_litterale_bloc(projet().bloc, p);
    if (l.code() != code_texte_litteral) continue;
    std::string texte = l.texte();
    if (!renomme_symboles(texte, {{ancien, nouveau}})) continue;
    // A longer symbol could overflow the text field: the program keeps its text.
    if (texte.size() > page_litterale::longueur_texte_max) {
      message_journal("Symbol rename", ("Program " + std::to_string(p) + " : text too long").c_str(), ERREUR);
      continue;
    }
    l.texte(texte);
    l.longueur_texte(static_cast<int16_t>(texte.size()));
    // Run must not execute code compiled from the old text.
    l.nombre_compile(-1);
    liaisons_page_var().litteral_modifie(p);
  }
}

bool variable_surveillee(int genre, int ligne) {
  const liste_surveillance& l = surveillance(projet().bloc);
  const int n = std::min<int>(l.nombre(), liste_surveillance::entrees);
  for (int i = 0; i < n; ++i)
    if (l.type(i) == genre && l.index(i) == ligne) return true;
  return false;
}

void renomme_variable(int genre, int ligne, const std::string& ancien, const std::string& nouveau) {
  renomme_dans_litteraux(ancien, nouveau);
  if (!variable_surveillee(genre, ligne)) return;
  // The chart finds a renamed channel's old records through this file: say when it
  // could not be written (a read-only folder, a project name too long for its name).
  if (!ajoute_historique_symbole(projet().dossier, projet().fichier, ancien, nouveau))
    message_journal("Symbol rename", UI_TEXT("messages", "Symbol history file not written"), ERREUR);
}
