#include "runtime/fonctions/envoi_mail_smtp.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>
#include <vector>

#include "platform/tcp_client.h"
#include "platform/tr_text.h"
#include "runtime/fonctions/envoi_mail.h"
#include "runtime/fonctions/lignes_bornees.h"
#include "runtime/fonctions/substitution_valeurs.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/journal/horloge.h"
#include "shell/journal/message_journal.h"

namespace {

const char* const titre_smtp = "SOCK_EMAIL";

std::string deux(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

std::string suffixe_date() {
  const platform::SystemTime h = horloge_locale();
  std::string annee = std::to_string(h.year);
  while (annee.size() < 4) annee = "0" + annee;
  return " - Date=" + deux(h.day) + "/" + deux(h.month) + "/" + annee + " Time=" + deux(h.hour) + ":" +
         deux(h.minute) + ":" + deux(h.second);
}

std::string sans_blancs(const std::string& s) {
  const size_t debut = s.find_first_not_of(" \t");
  if (debut == std::string::npos) return std::string();
  return s.substr(debut, s.find_last_not_of(" \t") - debut + 1);
}

// An envelope address as servers expect it: in angle brackets.
std::string adresse(const std::string& valeur) {
  const std::string a = sans_blancs(valeur);
  return !a.empty() && a.front() == '<' ? a : "<" + a + ">";
}

bool port_valide(const std::string& texte, uint16_t& port) {
  const std::string t = sans_blancs(texte);
  unsigned v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || v == 0 || v > 65535) return false;
  port = static_cast<uint16_t>(v);
  return true;
}

class dialogue_smtp {
 public:
  dialogue_smtp(platform::TcpClient& client, int delai_ms) : client_(client), delai_ms_(delai_ms) {}

  // One line to the server, cut to its bound; a CR or LF inside a value never
  // starts a command of its own.
  bool envoie(std::string ligne) {
    for (char& c : ligne)
      if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    if (ligne.size() > longueur_commande_smtp) ligne.resize(longueur_commande_smtp);
    if (client_.send_all(ligne + "\r\n", delai_ms_)) return true;
    message_journal(titre_smtp, UI_TEXT("messages", "Emission failed"), AVIS);
    return false;
  }

  // The code of the next reply (the lines "250-..." of a long reply up to its
  // last one), or 0 when none came whole in time.
  int reponse() {
    texte_.clear();
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(delai_ms_);
    for (;;) {
      const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
      const auto ligne = client_.receive_line(longueur_reponse_smtp, static_cast<int>(std::max<int64_t>(reste.count(), 0)));
      if (!ligne || ligne->size() < 3) {
        message_journal(titre_smtp, UI_TEXT("messages", "Reception failed"), AVIS);
        return 0;
      }
      if (texte_.size() < longueur_reponse_smtp) texte_ += (texte_.empty() ? "" : " ") + *ligne;
      if (ligne->size() == 3 || (*ligne)[3] != '-') break;
    }
    if (texte_.size() > longueur_reponse_smtp) texte_.resize(longueur_reponse_smtp);
    int code = 0;
    for (int i = 0; i < 3; ++i) {
      const char c = texte_[i];
      if (c < '0' || c > '9') return refuse();
      code = code * 10 + (c - '0');
    }
    return code;
  }

  // A command and its reply, which must be of the expected class (2: done, 3: go on).
  bool etape(const std::string& commande, int classe) {
    if (!envoie(commande)) return false;
    return attend(classe);
  }

  bool attend(int classe) {
    const int code = reponse();
    if (code == 0) return false;
    if (code / 100 != classe) {
      refuse();
      return false;
    }
    return true;
  }

 private:
  int refuse() {
    message_journal(titre_smtp, (std::string(UI_TEXT("messages", "Refused by the mail server:")) + " " + texte_).c_str(),
                    ERREUR);
    return -1;
  }

  platform::TcpClient& client_;
  int delai_ms_;
  std::string texte_;
};

// The message file again from its start, every line after the placeholder
// substitution, the subject dated, up to the first line that begins with ".";
// the data always ends with the "." line the server waits for.
bool envoie_contenu(dialogue_smtp& d, const std::string& chemin) {
  lignes_bornees fichier(chemin);
  std::string ligne;
  while (fichier.suivante(ligne)) {
    std::string texte;
    substitue_valeurs(ligne, texte);
    if (cherche_texte("Subject:", ligne) != 0) texte += suffixe_date();
    const bool derniere = !ligne.empty() && ligne[0] == '.';
    if (derniere && texte != ".") {
      // ".end" would reach the reader as "end" and leave the data open.
      if (!d.envoie("." + texte) || !d.envoie(".")) return false;
      return true;
    }
    if (!d.envoie(texte)) return false;
    if (derniere) return true;
  }
  return d.envoie(".");
}

}  // namespace

bool envoie_mail_smtp(int32_t numero, int32_t selecteur, int delai_ms) {
  const std::string nom = "DOR32_Email_" + std::to_string(numero) + ".txt";
  const std::string chemin = chemin_fichier_projet(nom);
  std::string expediteur, ligne_a, sujet;
  {
    lignes_bornees fichier(chemin);
    if (!fichier.ouvert()) {
      message_journal(nom.c_str(), UI_TEXT("messages", "Email file does not exist on .SIM directory"), ERREUR);
      return false;
    }
    std::string l[3];
    for (std::string& ligne : l) fichier.suivante(ligne);
    const bool complet = entete_mail(l[0], "From:", 5, expediteur) & entete_mail(l[1], "To:", 3, ligne_a) &
                         entete_mail(l[2], "Subject:", 8, sujet);
    if (!complet) {
      const std::string premier = ligne_a.substr(0, ligne_a.find(';'));
      const std::string texte = "Bad formated file format : From " + expediteur + " To " + premier + " Subject " + sujet;
      message_journal(nom.c_str(), texte.c_str(), ERREUR);
      return false;
    }
  }
  std::vector<std::string> destinataires;
  for (size_t debut = 0; debut <= ligne_a.size() && static_cast<int>(destinataires.size()) < destinataires_smtp_max;) {
    size_t fin = ligne_a.find(';', debut);
    if (fin == std::string::npos) fin = ligne_a.size();
    destinataires.push_back(ligne_a.substr(debut, fin - debut));
    debut = fin + 1;
  }

  const std::string serveur = sans_blancs(profil_mail(0));
  const std::string texte_port = profil_mail(1);
  platform::TcpClient client;
  uint16_t port = 0;
  platform::TcpConnectResult liaison = platform::TcpConnectResult::failed;
  if (serveur.empty() || platform::is_reserved_invalid_name(serveur))
    liaison = platform::TcpConnectResult::unknown_host;
  else if (port_valide(texte_port, port))
    liaison = client.connect(serveur, port, delai_ms);
  switch (liaison) {
    case platform::TcpConnectResult::connected:
      break;
    case platform::TcpConnectResult::no_socket:
      message_journal(titre_smtp, UI_TEXT("messages", "Socket Creation failed"), ERREUR);
      return false;
    case platform::TcpConnectResult::unknown_host:
      message_journal(titre_smtp, ("Host address not found " + serveur).c_str(), ERREUR);
      return false;
    case platform::TcpConnectResult::failed:
      message_journal(titre_smtp, ("Sock Connection failed on " + serveur + " port " + texte_port).c_str(), ERREUR);
      return false;
  }

  dialogue_smtp d(client, delai_ms);
  bool transmis = d.attend(2) && d.etape((selecteur == 1 ? "EHLO " : "HELO ") + sans_blancs(expediteur), 2) &&
                  d.etape("MAIL FROM: " + adresse(expediteur), 2);
  for (const std::string& a : destinataires) {
    if (!transmis) break;
    if (!sans_blancs(a).empty()) transmis = d.etape("RCPT TO: " + adresse(a), 2);
  }
  transmis = transmis && d.etape("DATA", 3) && envoie_contenu(d, chemin) && d.attend(2);
  // The server is left cleanly whatever happened; a server that closes without
  // its goodbye is no failure, nor is a connection the server already dropped (the
  // failure that ended the dialogue has been journalled).
  if (client.send_all("QUIT\r\n", delai_ms)) client.receive_line(longueur_reponse_smtp, delai_ms);
  client.close();
  if (!transmis) return false;
  const std::string texte = "Email n°" + std::to_string(numero) + " (" + sujet + ") TO " + destinataires[0] +
                            " FROM " + expediteur + " BY " + serveur + " is transmitted";
  message_journal(titre_smtp, texte.c_str(), AVIS);
  return true;
}
