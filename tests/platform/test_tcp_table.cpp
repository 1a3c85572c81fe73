/*
 * Checks that parse_proc_net_tcp turns the text of the kernel's TCP table into rows of dotted
 * address, port and state, and skips lines it cannot read. Also checks that tcp_table() lists a
 * socket this process is listening on.
 */
#include "platform/tcp_table.h"

#include <algorithm>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

TEST(TcpTable, ProcTextParsedAndDamagedLinesSkipped) {
  const char* texte =
      "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
      "   0: 0100007F:01F6 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 1 1\n"
      "   1: 0F02000A:D431 2301A8C0:0016 01 00000000:00000000 00:00000000 00000000  1000        0 2 1\n"
      "   2: 00000000:0016 00000000:0000 0A\n"
      "   3: 0100007F:1F90 0100007F:C350 06\n"
      "   4: 0100007F 00000000:0000 0A\n"           // no port
      "   5: 0100007F:1FFFF 00000000:0000 0A\n"     // port beyond 16 bits
      "   6: 0100007F:01F6 00000000:0000 0C\n"      // unknown state
      "   7: 0100007G:01F6 00000000:0000 0A\n"      // not hexadecimal
      "   8: 0100007F:01F6 00000000:0000\n"         // cut short
      "garbage\n\n"
      "   9: 0100007F:0050 00000000:0000 0B";  // no final line break
  const std::vector<platform::TcpRow> attendu = {
      {"127.0.0.1", 502, 2}, {"10.0.2.15", 54321, 5}, {"0.0.0.0", 22, 2}, {"127.0.0.1", 8080, 11}, {"127.0.0.1", 80, 9}};
  EXPECT_EQ(platform::parse_proc_net_tcp(texte), attendu);
  EXPECT_TRUE(platform::parse_proc_net_tcp("").empty());
}

// A listening socket of this process shows in the machine's table.
TEST(TcpTable, ListeningSocketFound) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(s, 1), 0);
  ASSERT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n), 0);
  // The table is read while the socket still listens; the socket is closed right after.
  const auto table = platform::tcp_table();
  ::close(s);
  ASSERT_TRUE(table.has_value());
  const platform::TcpRow ligne{"127.0.0.1", ntohs(a.sin_port), 2};
  EXPECT_NE(std::find(table->begin(), table->end(), ligne), table->end());
}
