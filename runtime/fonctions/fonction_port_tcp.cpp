// GetTcpPortState: the state of a TCP port on one of the project's local addresses.
#include <cstring>

#include "platform/bytes.h"
#include "platform/tcp_table.h"
#include "runtime/fonctions/fonctions_systeme.h"
#include "runtime/fonctions/operandes_entiers.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/journal/message_journal.h"
#include "shell/preferences/preferences.h"
#include "enregistrements/bloc_projet.h"
#include "shell/variables/erreur_execution.h"

namespace {

// The local IP address of the exchange settings, dotted decimal.
constexpr size_t offset_ip_locale = offset_config_echanges + 60;
constexpr size_t taille_ip_locale = 25;

// Address 0 is the one stored in the project block, or an empty string when no project block is
// loaded; addresses 1 to 3 are preference entries 0 to 2, read up to taille_texte_preference
// bytes.
std::string adresse_locale(int numero) {
  if (numero == 0) return projet().bloc ? platform::get_text(projet().bloc + offset_ip_locale, taille_ip_locale) : std::string();
  const char* texte = programme().preferences.adresses_ip[numero - 1];
  return std::string(texte, strnlen(texte, taille_texte_preference));
}

int32_t etat_port(int numero, int32_t port) {
  const std::string adresse = adresse_locale(numero);
  const std::optional<std::vector<platform::TcpRow>> table = platform::tcp_table();
  if (!table) {
    message_journal("IPHLAPI", "GetTcpTable not found", ERREUR);
    return -1;
  }
  for (const platform::TcpRow& r : *table) {
    // Rows bound to every address are skipped, so only a socket bound to the exact chosen address
    // can match.
    if (r.local_address == "0.0.0.0") continue;
    // The first row matching both address and port gives its state; no match gives -1, as does a
    // table that cannot be read.
    if (texte_egal(r.local_address, adresse) && r.local_port == port) return r.state;
  }
  return -1;
}

void port_tcp(int32_t a, int32_t b, int32_t* type) {
  // a is limited to 0..3 because adresse_locale indexes the preference addresses with a - 1.
  if (*type != TYPE_ENTIER || a < 0 || a > 3 || b < 0) {
    erreur_execution = ERREUR_TYPE_VARIABLE;
    resultat_entier(-1);
    return;
  }
  resultat_entier(etat_port(a, b));
}

}  // namespace

void enregistre_fonction_port_tcp(fonction_integree* table) { table[170] = port_tcp; }
