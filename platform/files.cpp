#include "platform/files.h"

#include "platform/directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace platform {

namespace {

std::mutex hook_guard;
FileFaultHook fault_hook;

bool allowed(const char* operation) {
  FileFaultHook h;
  {
    std::lock_guard<std::mutex> g(hook_guard);
    h = fault_hook;
  }
  if (h && !h(operation)) {
    errno = ENOSPC;
    return false;
  }
  return true;
}

std::string folder_of(const std::string& path) {
  size_t p = path.find_last_of('/');
  if (p == std::string::npos) return ".";
  return p == 0 ? "/" : path.substr(0, p);
}

// Writes everything, going on after a partial write; fails on any error.
bool write_all(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    if (!allowed("write")) return false;
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool sync_folder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return ok;
}

}  // namespace

void set_file_fault_hook(FileFaultHook hook) {
  std::lock_guard<std::mutex> g(hook_guard);
  fault_hook = std::move(hook);
}

bool file_exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::vector<uint8_t>> read_file(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::vector<uint8_t> data;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) data.reserve(static_cast<size_t>(st.st_size));
  uint8_t buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    data.insert(data.end(), buffer, buffer + n);
  }
  ::close(fd);
  return data;
}

// The read-only attribute is the absence of every write bit; it holds for the
// superuser too, whom access() would let through.
bool is_writable_file(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

bool make_writable(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  return ::chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
}

bool remove_file(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool rename_file(const std::string& from, const std::string& to) {
  if (!allowed("rename")) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

std::string find_side_file(const std::string& folder, const std::string& name) {
  std::string n = find_entry(folder, name);
  return n.empty() ? std::string() : folder + "/" + n;
}

WriteResult write_file_atomic(const std::string& target, const uint8_t* data, size_t size) {
  std::string folder = folder_of(target);
  std::string temp = target + ".XXXXXX";
  if (!allowed("create")) return WriteResult::cannot_create;
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return WriteResult::cannot_create;
  struct stat st {};
  mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0666 & ~[] {
    mode_t m = ::umask(0);
    ::umask(m);
    return m;
  }();
  bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, data, size) && allowed("fsync") && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok && rename_file(temp, target)) {
    sync_folder(folder);
    return WriteResult::done;
  }
  ::unlink(temp.c_str());
  return WriteResult::write_failed;
}

bool copy_file_atomic(const std::string& from, const std::string& to) {
  auto data = read_file(from);
  if (!data) return false;
  return write_file_atomic(to, data->data(), data->size()) == WriteResult::done;
}

}  // namespace platform
