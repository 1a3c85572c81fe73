/*
 * Connects the exchange-file format to the open project. Import reads into a heap copy and
 * replaces the project's dictionary only once the whole file has been accepted, then journals each
 * import line at error level. Export finds the creation language's column, marks the rows in use,
 * encodes the dictionary and writes the file atomically.
 */
#include "shell/dictionnaire/echange_dictionnaire.h"

#include <memory>

#include "platform/files.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/dictionnaire/fichier_dictionnaire.h"
#include "shell/dictionnaire/traduction.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/entete_projet.h"

bool importe_dictionnaire(const std::vector<uint8_t>& octets) {
  // The copy starts from the project's dictionary, so the editor's name in its record is kept
  // through the import.
  auto lu = std::make_unique<dictionnaire>(projet().dico);
  std::vector<ligne_import> lignes;
  if (!lit_texte_dictionnaire(octets, *lu, lignes)) return false;
  raz_dictionnaire();
  projet().dico = std::move(*lu);
  for (const auto& [titre, texte] : lignes) message_journal(titre.c_str(), texte.c_str(), ERREUR);
  return true;
}

issue_export exporte_dictionnaire(const std::string& chemin, int options) {
  dictionnaire& d = projet().dico;
  const std::string creation = projet().bloc ? entete(projet().bloc).langue_creation() : std::string("??");
  const int source = colonne_source(d, creation);
  if (source < 0) return issue_export::langue_source_absente;
  std::vector<bool> utilises;
  if (projet().bloc) utilises = collecte_libelles(projet().bloc, d, source, options);
  // With EXPORTE_INUTILISES, an empty vector makes texte_dictionnaire write every row. Otherwise
  // an empty result becomes 1,000 false flags, so no word row is written instead of all of them.
  if (options & EXPORTE_INUTILISES) utilises.clear();
  else if (utilises.empty()) utilises.assign(dictionnaire::mots_max, false);
  const std::vector<uint8_t> octets = texte_dictionnaire(d, utilises);
  if (platform::write_file_atomic(chemin, octets.data(), octets.size()) != platform::WriteResult::done) {
    return issue_export::fichier_non_cree;
  }
  return issue_export::fait;
}
