/*
 * Resolves a host, connects a non-blocking socket, and sends and reads lines with poll waits, each
 * call given its own deadline. TcpClient keeps bytes received past a line's end in pending_ for
 * the next receive_line, and peer_closed_ records the end of the stream once seen.
 */
#include "platform/tcp_client.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>

namespace platform {

namespace {

using clock_type = std::chrono::steady_clock;

int remaining_ms(clock_type::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now()).count();
  // Clamped to zero, so poll returns at once after the deadline instead of getting a negative,
  // unbounded wait.
  return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for `events` on fd until the deadline; false on time-out or error.
bool wait_for(int fd, short events, clock_type::time_point deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, remaining_ms(deadline));
    if (r > 0) return true;
    if (r == 0) return false;
    if (errno != EINTR) return false;
  }
}

bool connect_one(int fd, const addrinfo* a, clock_type::time_point deadline) {
  if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) return true;
  // A non-blocking connect reports EINPROGRESS; writability then signals the end of the attempt,
  // and SO_ERROR tells whether it succeeded.
  if (errno != EINPROGRESS && errno != EINTR) return false;
  if (!wait_for(fd, POLLOUT, deadline)) return false;
  int error = 0;
  socklen_t length = sizeof error;
  return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

}  // namespace

bool is_reserved_invalid_name(std::string_view host) {
  while (!host.empty() && host.back() == '.') host.remove_suffix(1);
  constexpr std::string_view suffix = "invalid";
  if (host.size() < suffix.size()) return false;
  const std::string_view end = host.substr(host.size() - suffix.size());
  const bool same = std::equal(end.begin(), end.end(), suffix.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
  // The match must start the name or follow a dot: "x.invalid." and "INVALID" match, "notinvalid"
  // does not.
  return same && (host.size() == suffix.size() || host[host.size() - suffix.size() - 1] == '.');
}

TcpClient::~TcpClient() { close(); }

void TcpClient::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pending_.clear();
  peer_closed_ = false;
}

TcpConnectResult TcpClient::connect(const std::string& host, uint16_t port, int timeout_ms) {
  // Any earlier connection and its buffered bytes are dropped first.
  close();
  if (host.empty() || is_reserved_invalid_name(host)) return TcpConnectResult::unknown_host;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  const std::string service = std::to_string(port);
  if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &list) != 0 || !list)
    return TcpConnectResult::unknown_host;
  // One deadline covers every address tried, so a slow first address leaves less time to the next.
  const auto deadline = clock_type::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
  TcpConnectResult result = TcpConnectResult::failed;
  bool socket_made = false;
  for (const addrinfo* a = list; a; a = a->ai_next) {
    const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    socket_made = true;
    if (connect_one(fd, a, deadline)) {
      // A dialogue of short lines: each goes out at once.
      const int one = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      fd_ = fd;
      result = TcpConnectResult::connected;
      break;
    }
    ::close(fd);
  }
  ::freeaddrinfo(list);
  // no_socket only when no address could even get a socket; failed when sockets were made but none
  // connected.
  if (!socket_made) return TcpConnectResult::no_socket;
  return result;
}

bool TcpClient::send_all(std::string_view data, int timeout_ms) {
  if (fd_ < 0) return false;
  const auto deadline = clock_type::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
  while (!data.empty()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a signal.
    const ssize_t n = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
    if (n > 0) {
      data.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && wait_for(fd_, POLLOUT, deadline)) continue;
    return false;
  }
  return true;
}

std::optional<std::string> TcpClient::receive_line(size_t max_length, int timeout_ms) {
  if (fd_ < 0) return std::nullopt;
  const auto deadline = clock_type::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
  // What is kept of a line is bounded: bytes past max_length are dropped as they come.
  bool cut = false;
  std::string line;
  for (;;) {
    const size_t end = pending_.find('\n');
    const size_t take = end == std::string::npos ? pending_.size() : end;
    // At most one byte past max_length is taken, which marks the line as cut. Example: max_length
    // 5 with "abcdefgh\n" takes "abcdef", which is cut to "abcde"; later chunks of a cut line are
    // not kept.
    if (!cut) line.append(pending_, 0, std::min(take, max_length + 1 - line.size()));
    if (line.size() > max_length) {
      line.resize(max_length);
      cut = true;
    }
    if (end != std::string::npos) {
      pending_.erase(0, end + 1);
      // A CR is stripped only from an uncut line, since a cut line has lost its end.
      if (!line.empty() && line.back() == '\r' && !cut) line.pop_back();
      return line;
    }
    pending_.clear();
    // At the end of the stream a partial line is returned and an empty one gives nullopt;
    // peer_closed_ stays set, so every later call ends here.
    if (peer_closed_) {
      if (line.empty()) return std::nullopt;
      return line;
    }
    if (!wait_for(fd_, POLLIN, deadline)) {
      if (!cut) pending_ = std::move(line);  // the start of the line waits for the next call
      return std::nullopt;
    }
    char buffer[1024];
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n > 0) {
      pending_.assign(buffer, static_cast<size_t>(n));
    } else if (n == 0) {
      peer_closed_ = true;
    } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
      // Any other receive error is treated as the peer closing.
      peer_closed_ = true;
    }
  }
}

}  // namespace platform
