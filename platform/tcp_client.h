#pragma once
// A TCP client connection for the line dialogues of the program (the mail
// client): every wait is bounded by a time-out, nothing ever blocks for good.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class TcpConnectResult { connected, no_socket, unknown_host, failed };

// True for a name under a domain reserved never to resolve (".invalid",
// RFC 6761): it is refused at once, without asking a name server.
bool is_reserved_invalid_name(std::string_view host);

class TcpClient {
 public:
  TcpClient() = default;
  ~TcpClient();
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  // Resolves the host (a name or an address) and connects to the first of its
  // addresses that accepts within the time-out.
  TcpConnectResult connect(const std::string& host, uint16_t port, int timeout_ms);
  bool is_open() const { return fd_ >= 0; }
  // Sends every byte; false when the connection is closed or the peer does not
  // take the bytes within the time-out.
  bool send_all(std::string_view data, int timeout_ms);
  // The next line without its CR LF, cut to max_length (the rest of a longer
  // line is dropped); nullopt when no whole line came within the time-out or the
  // peer closed (a last line without LF is still given).
  std::optional<std::string> receive_line(size_t max_length, int timeout_ms);
  void close();

 private:
  int fd_ = -1;
  std::string pending_;
  bool peer_closed_ = false;
};

}  // namespace platform
