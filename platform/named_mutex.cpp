#include "platform/named_mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <thread>

#include "platform/kernel_names.h"

namespace platform {

// The in-process mutex orders the threads of this process; the flock on a file
// of its own orders the processes, and the system drops it when the holder dies.
struct NamedMutex::State {
  std::string path;
  int fd = -1;
  std::recursive_timed_mutex local;
  std::mutex depth_guard;
  int depth = 0;  // of the owning thread; the flock is held while above 0
};

namespace {

int open_lock(const std::string& path) { return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600); }

// The last user removes the lock file under its lock: a process that obtained
// the lock of the removed file meanwhile must take that of the file the name
// leads to now, or two processes would hold "the" mutex at once.
bool still_named(int fd, const std::string& path) {
  struct stat a {}, b {};
  return ::fstat(fd, &a) == 0 && ::lstat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

NamedMutex::NamedMutex(std::unique_ptr<State> state) : state_(std::move(state)) {}

NamedMutex::~NamedMutex() {
  if (state_->fd >= 0) ::close(state_->fd);
}

std::unique_ptr<NamedMutex> NamedMutex::open(const std::string& name) {
  std::string folder = lock_folder();
  if (folder.empty() || name.empty()) return nullptr;
  std::string path = folder + "/" + kernel_object_name(name) + ".lock";
  int fd = open_lock(path);
  if (fd < 0) return nullptr;
  auto state = std::make_unique<State>();
  state->path = path;
  state->fd = fd;
  return std::unique_ptr<NamedMutex>(new NamedMutex(std::move(state)));
}

bool NamedMutex::lock_for(std::chrono::milliseconds delay) {
  auto deadline = std::chrono::steady_clock::now() + delay;
  if (!state_->local.try_lock_until(deadline)) return false;
  {
    std::lock_guard<std::mutex> g(state_->depth_guard);
    if (state_->depth > 0) {
      ++state_->depth;
      return true;
    }
  }
  for (;;) {
    if (::flock(state_->fd, LOCK_EX | LOCK_NB) == 0) {
      if (still_named(state_->fd, state_->path)) break;
      // The folder itself may have gone (emptied by the system): it is made again.
      int fresh = open_lock(state_->path);
      if (fresh < 0 && !lock_folder().empty()) fresh = open_lock(state_->path);
      // Without a file of that name the lock held stays the one of this process.
      if (fresh < 0) break;
      ::close(state_->fd);
      state_->fd = fresh;
      continue;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      state_->local.unlock();
      return false;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      state_->local.unlock();
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::lock_guard<std::mutex> g(state_->depth_guard);
  state_->depth = 1;
  return true;
}

void NamedMutex::unlock() {
  {
    std::lock_guard<std::mutex> g(state_->depth_guard);
    if (state_->depth <= 0) return;
    if (--state_->depth == 0) ::flock(state_->fd, LOCK_UN);
  }
  state_->local.unlock();
}

void NamedMutex::remove_name() {
  if (!lock_for(std::chrono::milliseconds(100))) return;
  ::unlink(state_->path.c_str());
  unlock();
}

}  // namespace platform
