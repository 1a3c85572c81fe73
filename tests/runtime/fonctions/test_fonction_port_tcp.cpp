/*
 * Checks built-in 170, which answers whether a TCP port is listening at a chosen address. Operand
 * a picks the exchange settings' address (0) or a preference address (a 3 uses adresses_ip[2]),
 * and b is the port. Wrong operand types or values answer -1 with a type error, and a listening
 * loopback server answers 2.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "platform/bytes.h"
#include "platform/tcp_table.h"
#include "runtime/fonctions/calcul.h"
#include "shell/preferences/preferences.h"
#include "tests/runtime/fonctions/fichiers_fonctions_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {

constexpr int code_port = 170;

// A server of the test listening on 127.0.0.1 at a port the system chose.
struct ecoute_locale {
  // The socket is created as the object is built; if that fails, port stays 0, which the test
  // asserts against.
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  uint16_t port = 0;
  // Port 0 in the bind lets the system choose; getsockname then reads the chosen port back into a.
  ecoute_locale() {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(s, 1) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
      port = ntohs(a.sin_port);
  }
  ~ecoute_locale() {
    if (s >= 0) ::close(s);
  }
};

}  // namespace

TEST_F(FichiersFonctions, TcpPortStateRefusals) {
  const struct {
    int32_t type, a, b;
  } table[] = {{TYPE_REEL, 0, 502}, {TYPE_BOOLEEN, 0, 502}, {TYPE_ENTIER, 4, 502}, {TYPE_ENTIER, -1, 502},
               {TYPE_ENTIER, 0, -1}};
  for (const auto& c : table) {
    EXPECT_EQ(appelle(code_port, c.a, c.b, c.type), -1);
    EXPECT_EQ(erreur_execution, ERREUR_TYPE_VARIABLE);
  }
}

// The server found through the exchange settings' address and through a
// preference address; an empty address matches nothing.
TEST_F(FichiersFonctions, TcpPortStateOfAListeningPort) {
  const ecoute_locale serveur;
  ASSERT_NE(serveur.port, 0);
  // The exchange settings hold the address as text at offset 60, 25 bytes wide.
  platform::put_text(projet().bloc + offset_config_echanges + 60, 25, "127.0.0.1");
  EXPECT_EQ(appelle(code_port, 0, serveur.port), 2);
  EXPECT_EQ(erreur_execution, 0);
  // The preferences are saved here and restored at the end, so later tests see them unchanged.
  const preferences_utilisateur ancien = programme().preferences;
  std::strcpy(programme().preferences.adresses_ip[2], "127.0.0.1");
  std::strcpy(programme().preferences.adresses_ip[0], "127.0.0.10");
  EXPECT_EQ(appelle(code_port, 3, serveur.port), 2);
  EXPECT_EQ(appelle(code_port, 1, serveur.port), -1);
  EXPECT_EQ(appelle(code_port, 2, serveur.port), -1);
  // The next port up, which the server does not hold, answers -1.
  EXPECT_EQ(appelle(code_port, 3, static_cast<uint16_t>(serveur.port + 1)), -1);
  programme().preferences = ancien;
}
