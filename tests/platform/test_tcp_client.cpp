#include "platform/tcp_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace {

// A peer on 127.0.0.1 that accepts one connection, writes its text in the given
// pieces and closes (or keeps the connection open while `garde` is true).
class pair_local {
 public:
  explicit pair_local(std::vector<std::string> morceaux, bool ferme = true) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (::bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(ecoute_, 1) == 0 &&
        ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &n) == 0)
      port = ntohs(a.sin_port);
    fil_ = std::thread([this, morceaux, ferme] {
      pollfd p{ecoute_, POLLIN, 0};
      if (port == 0 || ::poll(&p, 1, 5000) != 1) return;
      const int s = ::accept(ecoute_, nullptr, nullptr);
      for (const std::string& m : morceaux) {
        (void)::send(s, m.data(), m.size(), MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      if (!ferme) {
        char c;
        pollfd q{s, POLLIN, 0};
        (void)::poll(&q, 1, 5000);
        (void)::recv(s, &c, 1, 0);
      }
      ::close(s);
    });
  }
  ~pair_local() {
    fil_.join();
    ::close(ecoute_);
  }
  uint16_t port = 0;

 private:
  int ecoute_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  std::thread fil_;
};

}  // namespace

TEST(TcpClient, ReservedNamesNeverResolve) {
  for (const char* nom : {"invalid", "mail.example.invalid", "x.INVALID.", "a.b.Invalid"})
    EXPECT_TRUE(platform::is_reserved_invalid_name(nom)) << nom;
  for (const char* nom : {"localhost", "invalid.example", "notinvalid", "127.0.0.1", ""})
    EXPECT_FALSE(platform::is_reserved_invalid_name(nom)) << nom;
  platform::TcpClient c;
  EXPECT_EQ(c.connect("smtp.example.invalid", 25, 1000), platform::TcpConnectResult::unknown_host);
  EXPECT_FALSE(c.is_open());
}

// Lines split across reads are joined, CR LF or LF end them, a long line is cut
// and the rest of it dropped, and a last line without LF still comes.
TEST(TcpClient, LinesAsTheyArrive) {
  pair_local pair({"220 hel", "lo\r\n250-a\n250 ", std::string(300, 'x') + "\r\n", "tail"});
  ASSERT_NE(pair.port, 0);
  platform::TcpClient c;
  ASSERT_EQ(c.connect("127.0.0.1", pair.port, 2000), platform::TcpConnectResult::connected);
  EXPECT_EQ(c.receive_line(100, 2000), "220 hello");
  EXPECT_EQ(c.receive_line(100, 2000), "250-a");
  EXPECT_EQ(c.receive_line(100, 2000), "250 " + std::string(96, 'x'));
  EXPECT_EQ(c.receive_line(100, 2000), "tail");
  EXPECT_EQ(c.receive_line(100, 2000), std::nullopt) << "closed";
}

// A peer that says nothing: the wait ends at the time-out, the line's start is kept.
TEST(TcpClient, ASilentPeerEndsTheWait) {
  pair_local pair({"220 par"}, false);
  platform::TcpClient c;
  ASSERT_EQ(c.connect("127.0.0.1", pair.port, 2000), platform::TcpConnectResult::connected);
  EXPECT_EQ(c.receive_line(100, 100), std::nullopt);
  EXPECT_TRUE(c.send_all("QUIT\r\n", 1000));
  c.close();
  EXPECT_FALSE(c.send_all("X", 100));
}
