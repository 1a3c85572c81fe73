#include "platform/qt/session_end.h"

#include <QGuiApplication>
#include <QEventLoop>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/qt/application.h"

namespace platform {

namespace {

// The signal handler only writes a byte; the GUI thread reads it.
int pipe_ends[2] = {-1, -1};
std::function<void()> session_handler;
QSocketNotifier* notifier = nullptr;
QMetaObject::Connection save_request;
bool requested = false;
int pumps = 0;

void on_signal(int) {
  const char byte = 1;
  const int saved = errno;
  ssize_t ignored = ::write(pipe_ends[1], &byte, 1);
  (void)ignored;
  errno = saved;
}

void run_handler() {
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
