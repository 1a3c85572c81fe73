/*
 * Tests the SMTP path of the mail built-in against a fake server that runs on a thread on the
 * loopback address. serveur_smtp_factice binds a free port, accepts one connection, records each
 * CRLF line and answers according to its conduct. dialogue() joins the thread, so it must be read
 * only after the call under test. Each test writes the server name and port into mail profiles 0
 * and 1, writes a message file and calls envoie_mail_smtp with the message number. It then
 * compares the dialogue and the journal lines, rendered as title / text / colour.
 */
#include "runtime/fonctions/envoi_mail_smtp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "shell/demarrage/programme_en_cours.h"
#include "shell/journal/horloge.h"
#include "shell/preferences/preferences.h"
#include "shell/variables/tables_variables.h"
#include "tests/runtime/fonctions/fichiers_fonctions_essai.h"

namespace {

// A mail server of the test on 127.0.0.1 that serves one connection and keeps
// every line it receives.
class serveur_smtp_factice {
 public:
  // normale answers every command; refuse_destinataire answers RCPT with 550; muette greets
  // nothing and answers nothing but still records lines; raccroche greets, then closes at once.
  enum class conduite { normale, refuse_destinataire, muette, raccroche };

  // Port 0 lets the system pick a free port, read back with getsockname. If socket, bind, listen
  // or getsockname fails, port stays 0 and the thread returns at once.
  explicit serveur_smtp_factice(conduite c = conduite::normale) : conduite_(c) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (ecoute_ >= 0 && ::bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(ecoute_, 1) == 0 &&
        ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &n) == 0)
      port = ntohs(a.sin_port);
    // listen has already been called, so a connection made before the thread reaches accept waits
    // in the backlog.
    fil_ = std::thread([this] { sert(); });
  }
  // Joins before closing the listening socket; after dialogue() this joins the empty thread left
  // there.
  ~serveur_smtp_factice() {
    fil_.join();
    if (ecoute_ >= 0) ::close(ecoute_);
  }
  // Joining first means recu_ is no longer written; the empty thread put in its place keeps the
  // destructor's join valid, and the lines are returned by value.
  std::vector<std::string> dialogue() {
    fil_.join();
    fil_ = std::thread([] {});
    return recu_;
  }

  uint16_t port = 0;

 private:
  void sert() {
    pollfd p{ecoute_, POLLIN, 0};
    // Gives up after 5 seconds without a connection, or at once if setup failed.
    if (port == 0 || ::poll(&p, 1, 5000) != 1) return;
    const int s = ::accept(ecoute_, nullptr, nullptr);
    if (s < 0) return;
    if (conduite_ != conduite::muette) dit(s, "220 fake.test ready");
    if (conduite_ == conduite::raccroche) {
      ::close(s);
      return;
    }
    std::string attente;
    bool donnees = false;
    for (;;) {
      pollfd q{s, POLLIN, 0};
      // The connection ends after 5 seconds of silence, when the peer closes, on an error, or
      // after QUIT.
      if (::poll(&q, 1, 5000) != 1) break;
      char tampon[512];
      const ssize_t n = ::recv(s, tampon, sizeof tampon, 0);
      if (n <= 0) break;
      attente.append(tampon, static_cast<size_t>(n));
      size_t fin;
      bool quitte = false;
      // Lines are split on CRLF across reads; a partial line stays in attente until the rest
      // arrives, and the CRLF is not kept.
      while ((fin = attente.find("\r\n")) != std::string::npos) {
        const std::string ligne = attente.substr(0, fin);
        attente.erase(0, fin + 2);
        recu_.push_back(ligne);
        // muette records each line and never answers.
        if (conduite_ == conduite::muette) continue;
        // During DATA only the lone '.' line ends the data and gets 250; other lines are stored
        // without a reply.
        if (donnees) {
          if (ligne == ".") donnees = false, dit(s, "250 2.0.0 queued");
        } else if (ligne.rfind("EHLO", 0) == 0) {
          dit(s, "250-fake.test\r\n250-SIZE 1000000\r\n250 HELP");
        } else if (ligne.rfind("RCPT", 0) == 0 && conduite_ == conduite::refuse_destinataire) {
          dit(s, "550 5.1.1 no such user");
        } else if (ligne == "DATA") {
          donnees = true, dit(s, "354 go ahead");
        } else if (ligne == "QUIT") {
          dit(s, "221 bye");
          quitte = true;
        } else {
          dit(s, "250 ok");
        }
      }
      if (quitte) break;
    }
    ::close(s);
  }
  static void dit(int s, const std::string& texte) {
    const std::string t = texte + "\r\n";
    (void)::send(s, t.data(), t.size(), MSG_NOSIGNAL);
  }

  conduite conduite_;
  // Created during construction, before the constructor body checks it for a negative value.
  int ecoute_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  std::vector<std::string> recu_;
  std::thread fil_;
};

class EnvoiMailSmtp : public FichiersFonctions {
 protected:
  void SetUp() override {
    FichiersFonctions::SetUp();
    // The clock is fixed so the dated subject is known, and integer index 3 holds 42 for the
    // placeholder.
    ancien_ = programme().preferences;
    platform::SystemTime t;
    t.year = 2026, t.month = 3, t.day = 2, t.hour = 9, t.minute = 5, t.second = 7;
    fixe_horloge(t);
    fiche_acces(ENTIER, 3)->courante(42);
  }
  void TearDown() override {
    programme().preferences = ancien_;
    FichiersFonctions::TearDown();
  }
  // Profile 0 holds the server and profile 1 the port, both as text.
  static void serveur(const std::string& nom, const std::string& port) {
    std::strcpy(programme().preferences.profils_mail[0], nom.c_str());
    std::strcpy(programme().preferences.profils_mail[1], port.c_str());
  }
  static std::vector<std::string> textes_journal() {
    std::vector<std::string> v;
    for (const auto& l : journal_capture().lignes()) v.push_back(l.titre + " / " + l.texte + " / " + std::to_string(l.couleur));
    return v;
  }

 private:
  preferences_utilisateur ancien_;
};

using lignes = std::vector<std::string>;

}  // namespace

// EHLO with a reply of several lines, two recipients, the file sent again as the
// data with its subject dated and its placeholder replaced, up to the "." line.
TEST_F(EnvoiMailSmtp, MessageSentThroughTheServer) {
  serveur_smtp_factice s;
  ASSERT_NE(s.port, 0);
  serveur("127.0.0.1", std::to_string(s.port));
  ecrit("DOR32_Email_3.txt",
        "From: plant@site\r\nTo: me@home; you@work\nSubject: Alarm\nT=%MW3%\n%MW3% and %MW3%\n.\nnot sent\n");
  // The second argument of 1 opens with EHLO, and the other tests pass 0 and get HELO, both
  // followed by the From address. Both recipients in To get a RCPT, split at the ';'.
  EXPECT_TRUE(envoie_mail_smtp(3, 1, 2000));
  EXPECT_EQ(s.dialogue(), (lignes{"EHLO plant@site", "MAIL FROM: <plant@site>", "RCPT TO: <me@home>",
                                  "RCPT TO: <you@work>", "DATA", "From: plant@site", "To: me@home; you@work",
                                  "Subject: Alarm - Date=02/03/2026 Time=09:05:07", "T=42", "42 and %MW3%", ".",
                                  "QUIT"}));
  // The success line in colour 14 names the message number, the subject after a blank, the first
  // recipient, the sender and the server.
  EXPECT_EQ(textes_journal(),
            lignes{"SOCK_EMAIL / Email n°3 ( Alarm) TO  me@home FROM  plant@site BY 127.0.0.1 is transmitted / 14"});
}

// The data always ends with the "." line the server waits for, so the server
// never waits for the end of a message that has none.
TEST_F(EnvoiMailSmtp, DataAlwaysEnded) {
  const struct {
    const char* nom;
    const char* corps;
    lignes donnees;
  } table[] = {
      {"no dot line", "line 1\nline 2", {"line 1", "line 2", "."}},
      {"empty body", "", {"."}},
      {"dot with text", "line 1\n.end\nafter\n", {"line 1", "..end", "."}},
  };
  for (const auto& c : table) {
    // A fresh server is needed for each case, since each serves only one connection.
    serveur_smtp_factice s;
    serveur("127.0.0.1", std::to_string(s.port));
    ecrit("DOR32_Email_1.txt", std::string("From: a@b\nTo: c@d\nSubject: s\n") + c.corps);
    journal_capture().vide();
    EXPECT_TRUE(envoie_mail_smtp(1, 0, 2000)) << c.nom;
    lignes attendu{"HELO a@b", "MAIL FROM: <a@b>", "RCPT TO: <c@d>", "DATA", "From: a@b", "To: c@d",
                   "Subject: s - Date=02/03/2026 Time=09:05:07"};
    // A data line starting with '.' goes out with the dot doubled, and a final '.' line is added
    // even for an empty body.
    attendu.insert(attendu.end(), c.donnees.begin(), c.donnees.end());
    attendu.push_back("QUIT");
    EXPECT_EQ(s.dialogue(), attendu) << c.nom;
    // Every case succeeds with a single journal line in colour 14.
    const std::vector<appel_journal> lignes = journal_capture().lignes();
    ASSERT_EQ(lignes.size(), 1u) << c.nom;
    EXPECT_EQ(lignes[0].couleur, 14) << c.nom;
  }
}

// Failures before any dialogue: each journalled in red, nothing sent.
TEST_F(EnvoiMailSmtp, NoServerReached) {
  // Kept open through the whole table, so its port stays taken and refuses every connection
  // attempt.
  int ferme = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  ASSERT_EQ(::bind(ferme, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::getsockname(ferme, reinterpret_cast<sockaddr*>(&a), &n), 0);
  const std::string port_ferme = std::to_string(ntohs(a.sin_port));  // bound, never listening: refused
  const std::string entete = "From: a\nTo: b\nSubject: c\n.\n";
  const struct {
    const char* nom;
    const char* contenu;  // null: no file
    std::string hote, port;
    std::string titre, texte;
  } table[] = {
      {"refused connection", entete.c_str(), "127.0.0.1", port_ferme, "SOCK_EMAIL",
       "Sock Connection failed on 127.0.0.1 port " + port_ferme},
      {"unknown host", entete.c_str(), "mail.example.invalid", "25", "SOCK_EMAIL",
       "Host address not found mail.example.invalid"},
      {"no server", entete.c_str(), "", "25", "SOCK_EMAIL", "Host address not found "},
      {"port not a number", entete.c_str(), "127.0.0.1", "smtp", "SOCK_EMAIL",
       "Sock Connection failed on 127.0.0.1 port smtp"},
      {"port out of range", entete.c_str(), "127.0.0.1", "70000", "SOCK_EMAIL",
       "Sock Connection failed on 127.0.0.1 port 70000"},
      {"no file", nullptr, "127.0.0.1", port_ferme, "DOR32_Email_1.txt", "Email file does not exist on .SIM directory"},
      {"no subject", "From: a\nTo: b;c\n", "127.0.0.1", port_ferme, "DOR32_Email_1.txt",
       "Bad formated file format : From  a To  b Subject "},
  };
  // Every case returns false with one line in colour 12. Faults in the file are reported under its
  // name, and a port that is not a number or is above 65535 is reported as a failed connection.
  for (const auto& c : table) {
    std::filesystem::remove(dossier_ / "DOR32_Email_1.txt");
    if (c.contenu) ecrit("DOR32_Email_1.txt", c.contenu);
    serveur(c.hote, c.port);
    journal_capture().vide();
    EXPECT_FALSE(envoie_mail_smtp(1, 0, 2000)) << c.nom;
    EXPECT_EQ(textes_journal(), lignes{c.titre + " / " + c.texte + " / 12"}) << c.nom;
  }
  ::close(ferme);
}

// A refusal by the server is no success: the dialogue stops there and ends with QUIT.
TEST_F(EnvoiMailSmtp, RefusedRecipient) {
  serveur_smtp_factice s(serveur_smtp_factice::conduite::refuse_destinataire);
  serveur("127.0.0.1", std::to_string(s.port));
  ecrit("DOR32_Email_2.txt", "From: a@b\nTo: nobody@d; c@d\nSubject: s\n.\n");
  // The first RCPT gets 550, so the second recipient is never tried and QUIT follows at once; the
  // server's reply text goes to the journal in colour 12.
  EXPECT_FALSE(envoie_mail_smtp(2, 0, 2000));
  EXPECT_EQ(s.dialogue(), (lignes{"HELO a@b", "MAIL FROM: <a@b>", "RCPT TO: <nobody@d>", "QUIT"}));
  EXPECT_EQ(textes_journal(), lignes{"SOCK_EMAIL / Refused by the mail server: 550 5.1.1 no such user / 12"});
}

// A server that hangs up after its greeting: one failure in the journal.
TEST_F(EnvoiMailSmtp, ServerHangsUp) {
  serveur_smtp_factice s(serveur_smtp_factice::conduite::raccroche);
  serveur("127.0.0.1", std::to_string(s.port));
  ecrit("DOR32_Email_2.txt", "From: a@b\nTo: c@d\nSubject: s\n.\n");
  // After the greeting the server closes, and the failure is journalled once in colour 14.
  EXPECT_FALSE(envoie_mail_smtp(2, 0, 2000));
  EXPECT_EQ(textes_journal(), lignes{"SOCK_EMAIL / Reception failed / 14"});
}

// A server that never answers is given up after the time-out.
TEST_F(EnvoiMailSmtp, SilentServer) {
  serveur_smtp_factice s(serveur_smtp_factice::conduite::muette);
  serveur("127.0.0.1", std::to_string(s.port));
  ecrit("DOR32_Email_2.txt", "From: a@b\nTo: c@d\nSubject: s\n.\n");
  // No greeting arrives within 200, and the client still sends QUIT, which the server records
  // without answering.
  EXPECT_FALSE(envoie_mail_smtp(2, 0, 200));
  EXPECT_EQ(s.dialogue(), lignes{"QUIT"});
  EXPECT_EQ(textes_journal(), lignes{"SOCK_EMAIL / Reception failed / 14"});
}
