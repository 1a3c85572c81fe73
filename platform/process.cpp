#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>

extern char** environ;

namespace platform {

int current_process_id() { return static_cast<int>(::getpid()); }

int parent_process_id() { return static_cast<int>(::getppid()); }

namespace {

// A process that has ended but that its parent has not collected yet (a zombie,
// or one being reaped) still answers kill(pid, 0). Linux gives its state in
// /proc/<pid>/stat, after the name in parentheses; unreadable, nothing is known.
bool ended_not_collected(int pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char stat[256];
  const ssize_t n = ::read(fd, stat, sizeof stat - 1);
  ::close(fd);
  if (n <= 0) return false;
  stat[n] = '\0';
  // The name may hold ')' itself; the fields after it are numbers.
  const char* name_end = std::strrchr(stat, ')');
  if (!name_end || name_end[1] != ' ') return false;
  return name_end[2] == 'Z' || name_end[2] == 'X';
}

}  // namespace

bool process_alive(int pid) {
  if (pid <= 0) return false;
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
  return !ended_not_collected(pid);
}

namespace {

std::vector<char*> argument_vector(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// This program's environment with `over` set over it: an entry of `over` takes
// the place of the inherited one of the same name.
std::vector<std::string> environment_with(const std::vector<std::string>& over) {
  auto name = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    const std::string_view entry(*e);
    if (std::none_of(over.begin(), over.end(), [&](const std::string& o) { return name(o) == name(entry); }))
      env.emplace_back(entry);
  }
  env.insert(env.end(), over.begin(), over.end());
  return env;
}

// The programs start_program started and that are not reaped yet. Each is reaped
// by its own watcher as soon as it ends, so that an ended companion is no zombie
// until something asks after it; the watcher reaps under the lock, so an id in
// the set is still ours and a signal sent under the lock cannot reach another
// process that took the number.
struct started_children {
  std::mutex lock;
  std::set<pid_t> pids;
};
started_children& started() {
  // Never destroyed: watchers may still run while the program exits.
  static auto* children = new started_children;
  return *children;
}

void watch(pid_t child) {
  std::lock_guard<std::mutex> hold(started().lock);
  started().pids.insert(child);
  try {
    std::thread([child] {
      // Waits for the end without reaping, so that the lock is never held while waiting.
      siginfo_t info{};
      while (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
      }
      std::lock_guard<std::mutex> hold(started().lock);
      int status = 0;
      while (::waitpid(child, &status, WNOHANG) < 0 && errno == EINTR) {
      }
      started().pids.erase(child);
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the child runs unwatched and counts as ended.
    started().pids.erase(child);
  }
}

}  // namespace

namespace {

std::atomic<int> waits{0};
std::atomic<bool> waits_ending{false};

}  // namespace

int program_waits() { return waits.load(); }

void end_program_waits() {
  if (waits.load() > 0) waits_ending = true;
}

void end_process_now(int status) {
  std::fflush(nullptr);
  ::_exit(status);
}

void call_on_exit(void (*handler)(int status)) {
  // glibc's on_exit hands the status to the handler, which atexit does not.
  ::on_exit([](int status, void* h) { reinterpret_cast<void (*)(int)>(h)(status); }, reinterpret_cast<void*>(handler));
}

namespace {

struct exit_guard {
  void (*handler)() = nullptr;
  ~exit_guard() {
    if (handler) handler();
  }
};
thread_local exit_guard first_at_exit;

}  // namespace

void call_first_at_exit(void (*handler)()) { first_at_exit.handler = handler; }

int run_and_wait(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                 const std::function<void()>& while_waiting) {
  // Everything the child needs is built before the fork: between fork and exec
  // only async-signal-safe calls are allowed.
  std::vector<char*> argv = argument_vector(program, args);
  pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(127);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ++waits;
  int result = -1;
  for (;;) {
    int status = 0;
    pid_t r = ::waitpid(child, &status, WNOHANG);
    if (r == child) {
      result = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    if (r < 0 && errno != EINTR) break;
    if (while_waiting) while_waiting();
    // Asked while the caller pumped its events: its program is left to end by itself.
    if (waits_ending.load()) {
      result = wait_ended;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (--waits == 0) waits_ending = false;
  return result;
}

int start_program(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                  const std::vector<std::string>& environment) {
  std::vector<char*> argv = argument_vector(program, args);
  const std::vector<std::string> env = environment_with(environment);
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  // A close-on-exec pipe tells whether the exec succeeded: it closes without a
  // byte on success, and carries errno when the exec failed.
  int tube[2];
  if (::pipe2(tube, O_CLOEXEC) != 0) return -1;
  pid_t child = ::fork();
  if (child < 0) {
    ::close(tube[0]);
    ::close(tube[1]);
    return -1;
  }
  if (child == 0) {
    ::close(tube[0]);
    if (folder.empty() || ::chdir(folder.c_str()) == 0) ::execve(program.c_str(), argv.data(), envp.data());
    int e = errno;
    ssize_t ignored = ::write(tube[1], &e, sizeof e);
    (void)ignored;
    ::_exit(127);
  }
  ::close(tube[1]);
  int e = 0;
  ssize_t n;
  do {
    n = ::read(tube[0], &e, sizeof e);
  } while (n < 0 && errno == EINTR);
  ::close(tube[0]);
  if (n == 0) {
    watch(child);
    return static_cast<int>(child);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return -1;
}

bool program_running(int pid) {
  if (pid <= 0) return false;
  std::lock_guard<std::mutex> hold(started().lock);
  return started().pids.count(static_cast<pid_t>(pid)) != 0;
}

bool stop_program(int pid, int wait_ms) {
  {
    std::lock_guard<std::mutex> hold(started().lock);
    if (!started().pids.count(static_cast<pid_t>(pid))) return true;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
  }
  for (int waited = 0;; waited += 5) {
    if (!program_running(pid)) return true;
    if (waited >= wait_ms) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

int spawn_detached(const std::string& program, const std::vector<std::string>& args, const std::string& folder) {
  if (program.empty()) return -1;
  std::vector<char*> argv = argument_vector(program, args);
  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return -1;
  if (!folder.empty()) ::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t child = 0;
  // glibc reports a failed exec (missing program, bad format) as the result here.
  const int r = ::posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  if (r != 0) return -1;
  std::thread([child] {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return static_cast<int>(child);
}

}  // namespace platform
