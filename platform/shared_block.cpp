#include "platform/shared_block.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/directory.h"
#include "platform/kernel_names.h"

namespace platform {

namespace {

// A POSIX block outlives its processes, where a file mapping dies with its last
// handle. Each process that has the block open holds a shared flock on a users
// file, which the system drops when the process dies: a block whose users file
// can be locked exclusively is used by nobody, whatever its contents say.
// Opening and closing are ordered by an exclusive flock on a guard file.
int open_lock_file(const std::string& path, bool create = true) {
  return ::open(path.c_str(), O_RDWR | (create ? O_CREAT : 0) | O_CLOEXEC | O_NOFOLLOW, 0600);
}

std::string user_part() { return "dor32-" + std::to_string(::getuid()) + "-"; }

bool lock_within(int fd, int operation, std::chrono::milliseconds delay) {
  auto deadline = std::chrono::steady_clock::now() + delay;
  for (;;) {
    if (::flock(fd, operation | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

constexpr std::chrono::milliseconds guard_delay{5000};

// The last user removes the guard file under its lock (with the users file and
// the block): a process that obtained the lock of the removed file meanwhile
// takes that of the file the name leads to now.
bool still_named(int fd, const std::string& path) {
  struct stat a {}, b {};
  return ::fstat(fd, &a) == 0 && ::lstat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

class Guard {
 public:
  explicit Guard(const std::string& path, bool create = true) : path_(path) {
    const auto deadline = std::chrono::steady_clock::now() + guard_delay;
    for (;;) {
      fd_ = open_lock_file(path, create);
      if (fd_ < 0) return;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !lock_within(fd_, LOCK_EX, left)) break;
      if (still_named(fd_, path)) return;
      ::close(fd_);
    }
    ::close(fd_);
    fd_ = -1;
  }
  ~Guard() {
    if (fd_ >= 0) ::close(fd_);
  }
  explicit operator bool() const { return fd_ >= 0; }
  // The guard file goes while it is held.
  void remove() const {
    if (fd_ >= 0) ::unlink(path_.c_str());
  }

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace

std::vector<std::string> remove_kernel_objects(const std::function<bool(const std::string& name)>& mine) {
  std::vector<std::string> removed;
  const std::string user = user_part();
  for (const std::string& entry : list_directory("/dev/shm")) {
    if (entry.compare(0, user.size(), user) != 0 || !mine(entry.substr(user.size()))) continue;
    if (::shm_unlink(("/" + entry).c_str()) == 0) removed.push_back(entry);
  }
  const std::string folder = lock_folder();
  if (folder.empty()) return removed;
  for (const std::string& entry : list_directory(folder)) {
    for (const char* suffix : {".block-guard", ".block-users", ".lock"}) {
      const size_t n = std::char_traits<char>::length(suffix);
      if (entry.size() <= n || entry.compare(entry.size() - n, n, suffix) != 0) continue;
      if (mine(entry.substr(0, entry.size() - n)) && ::unlink((folder + "/" + entry).c_str()) == 0)
        removed.push_back(entry);
      break;
    }
  }
  return removed;
}

std::unique_ptr<SharedBlock> SharedBlock::open_or_create(const std::string& name, size_t size,
                                                         const Initialiser& initialise) {
  return open(name, size, true, initialise);
}

std::unique_ptr<SharedBlock> SharedBlock::open_existing(const std::string& name, size_t size) {
  return open(name, size, false, {});
}

std::unique_ptr<SharedBlock> SharedBlock::open(const std::string& name, size_t size, bool create,
                                               const Initialiser& initialise) {
  std::string folder = lock_folder();
  if (folder.empty() || name.empty() || size == 0) return nullptr;
  std::string own = kernel_object_name(name);
  for (char& c : own) {
    if (c == ' ') c = '_';
  }
  std::unique_ptr<SharedBlock> block(new SharedBlock);
  block->guard_path_ = folder + "/" + own + ".block-guard";
  block->shm_name_ = "/" + user_part() + own;
  Guard guard(block->guard_path_);
  if (!guard) return nullptr;
  block->users_path_ = folder + "/" + own + ".block-users";
  block->users_fd_ = open_lock_file(block->users_path_);
  if (block->users_fd_ < 0) return nullptr;

  bool unused = ::flock(block->users_fd_, LOCK_EX | LOCK_NB) == 0;
  if (unused && !create) {
    // Asked for and not there: nothing of it stays in the lock folder.
    ::unlink(block->users_path_.c_str());
    guard.remove();
    return nullptr;
  }
  int fd = ::shm_open(block->shm_name_.c_str(), O_RDWR | (unused ? O_CREAT : 0) | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  struct stat st {};
  bool usable = ::fstat(fd, &st) == 0 && st.st_uid == ::getuid();
  if (usable && unused) {
    // Whatever a dead program left in it goes: the block starts zeroed.
    usable = ::fchmod(fd, 0600) == 0 && ::ftruncate(fd, 0) == 0 && ::ftruncate(fd, static_cast<off_t>(size)) == 0;
  } else if (usable) {
    usable = static_cast<size_t>(st.st_size) >= size;
  }
  void* p = usable ? ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
  ::close(fd);
  if (p == MAP_FAILED) return nullptr;
  block->data_ = static_cast<uint8_t*>(p);
  block->size_ = size;
  block->created_ = unused;
  if (unused && initialise) initialise(block->data_, size);
  // Under the guard, so nobody else sees the block between the exclusive lock
  // and the shared one.
  if (::flock(block->users_fd_, LOCK_SH) != 0) return nullptr;
  return block;
}

SharedBlock::~SharedBlock() {
  // A guard file that is gone (its folder removed) is not made again: the block
  // was removed with it.
  Guard guard(guard_path_, false);
  if (data_) ::munmap(data_, size_);
  if (users_fd_ < 0) return;
  if (guard && ::flock(users_fd_, LOCK_EX | LOCK_NB) == 0) {
    // The last user: the block and its lock files go. The users file is only
    // opened under the guard, so nobody holds it now.
    ::shm_unlink(shm_name_.c_str());
    ::unlink(users_path_.c_str());
    guard.remove();
  }
  ::close(users_fd_);
}

}  // namespace platform
