#include "platform/qt/session_end.h"

#include <QGuiApplication>
#include <QEventLoop>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include "platform/qt/application.h"

namespace platform {

namespace {

// The signal handler only notes the time and writes a byte; the GUI thread reads it.
int pipe_ends[2] = {-1, -1};
std::function<void()> session_handler;
QSocketNotifier* notifier = nullptr;
QMetaObject::Connection save_request;
bool requested = false;
std::chrono::steady_clock::time_point requested_at;
int pumps = 0;

// The steady clock's count (CLOCK_MONOTONIC's nanoseconds) of the first signal
// the GUI thread has not taken yet; 0: none. The GUI thread may be in a long wait
// when the signal comes: the end counts from the signal, not from that wait's end.
std::atomic<std::int64_t> signal_time{0};
static_assert(std::atomic<std::int64_t>::is_always_lock_free, "read and written by a signal handler");

void on_signal(int) {
  const int saved = errno;
  timespec now{};
  if (::clock_gettime(CLOCK_MONOTONIC, &now) == 0) {
    std::int64_t none = 0;
    signal_time.compare_exchange_strong(none, std::max<std::int64_t>(1, now.tv_sec * 1'000'000'000LL + now.tv_nsec));
  }
  const char byte = 1;
  ssize_t ignored = ::write(pipe_ends[1], &byte, 1);
  (void)ignored;
  errno = saved;
}

void run_handler() {
  const std::int64_t signalled = signal_time.exchange(0);
  if (!requested)
    requested_at = signalled ? std::chrono::steady_clock::time_point(std::chrono::nanoseconds(signalled))
                             : std::chrono::steady_clock::now();
  requested = true;
  if (session_handler) session_handler();
}

// A logout or a shutdown (SIGTERM), a closed terminal (SIGHUP), Ctrl+C in it (SIGINT).
constexpr int signals_heard[] = {SIGTERM, SIGHUP, SIGINT};

void set_signals(void (*action)(int)) {
  struct sigaction sa {};
  sa.sa_handler = action;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int s : signals_heard) {
    // One ignored by whoever started the program (nohup) stays ignored: it was
    // inherited that way, and only this code would ever change it.
    struct sigaction now {};
    if (::sigaction(s, nullptr, &now) == 0 && now.sa_handler == SIG_IGN) continue;
    ::sigaction(s, &sa, nullptr);
  }
}

bool make_pipe() {
  return pipe_ends[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipe_ends) == 0;
}

}  // namespace

void catch_session_end_signals() {
  if (make_pipe()) set_signals(on_signal);
}

void on_session_end(std::function<void()> handler) {
  session_handler = std::move(handler);
  requested = false;
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!session_handler || !app) {
    set_signals(SIG_DFL);
    return;
  }
  if (!make_pipe()) return;
  if (!notifier) {
    notifier = new QSocketNotifier(pipe_ends[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
      char bytes[16];
      while (::read(pipe_ends[0], bytes, sizeof bytes) > 0) {
      }
      run_handler();
    });
    QObject::connect(app, &QObject::destroyed, [] { notifier = nullptr; });
  }
  if (!save_request)
    save_request = QObject::connect(app, &QGuiApplication::commitDataRequest, app, [](QSessionManager&) { run_handler(); });
  set_signals(on_signal);
}

bool session_end_requested() { return requested; }

std::optional<std::chrono::steady_clock::time_point> session_end_requested_at() {
  if (!requested) return std::nullopt;
  return requested_at;
}

int nested_event_loops() {
  // The program's own loop (QApplication::exec) is not one of them; tests run none.
  const int own = main_loop_running() ? 1 : 0;
  return std::max(0, QThread::currentThread()->loopLevel() - own) + pumps;
}

void pump_events() {
  ++pumps;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  --pumps;
}

}  // namespace platform
