// WinExec: starts the program named in the project's command file n.
#include "platform/process.h"
#include "runtime/fonctions/commande_programme.h"
#include "runtime/fonctions/fonctions_systeme.h"
#include "runtime/fonctions/lignes_bornees.h"
#include "runtime/fonctions/operandes_entiers.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "platform/tr_text.h"

namespace {

// The platform's program start answers above 31 on success, 2 for a program
// that could not be found or started.
constexpr int32_t programme_lance = 33;
constexpr int32_t programme_introuvable = 2;

int32_t lance_commande(int32_t numero) {
  const std::string nom = "DOR32_WinExec_" + std::to_string(numero) + ".txt";
  lignes_bornees fichier(chemin_fichier_projet(nom));
  if (!fichier.ouvert()) {
    message_journal(nom.c_str(), UI_TEXT("messages", "WinExec file does not exist on .SIM directory"), ERREUR);
    return 0;
  }
  std::string ligne;
  fichier.suivante(ligne);
  message_journal("WinExec", remplace_reperes(ligne).c_str(), AVIS);
  std::vector<std::string> mots = decoupe_commande(ligne);
  if (mots.empty()) return programme_introuvable;
  const std::string programme = mots.front();
  mots.erase(mots.begin());
  // The show mode has no meaning for a program started here.
  return platform::spawn_detached(programme, mots, projet().dossier) > 0 ? programme_lance : programme_introuvable;
}

void winexec(int32_t a, int32_t b, int32_t* type) {
  const operandes_entiers o = lit_entiers(a, b, type);
  range_entier(lance_commande(o.a), type);
}

}  // namespace

void enregistre_fonction_winexec(fonction_integree* table) { table[122] = winexec; }
