/*
 * Whole-file reads, atomic replacement through a temporary file beside the target, symbolic-link
 * following, and removal of the temporary files that interrupted saves leave behind. Two test
 * hooks share one mutex; they are copied out under the lock and called outside it. The write loop
 * and the create and rename steps of write_file_atomic ask the hooks first. The errno of the last
 * failed atomic write is kept per thread. Temporary names carry the writer's process id, so
 * cleanup removes only files whose writer has ended.
 */
#include "platform/files.h"

#include "platform/directory.h"
#include "platform/process.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

std::mutex hook_guard;
FileFaultHook fault_hook;
FilePathFaultHook path_fault_hook;

bool allowed(const char* operation, const std::string& path = {}) {
  FileFaultHook h;
  FilePathFaultHook p;
  {
    std::lock_guard<std::mutex> g(hook_guard);
    h = fault_hook;
    p = path_fault_hook;
  }
  // The path hook is asked only when a path is given, so file_operation_allowed and write_all
  // consult only the global hook; a refusal reports ENOSPC, as a full disk would.
  if ((h && !h(operation)) || (p && !path.empty() && !p(operation, path))) {
    errno = ENOSPC;
    return false;
  }
  return true;
}

std::string folder_of(const std::string& path) {
  size_t p = path.find_last_of('/');
  // For example, "name" gives ".", "/name" gives "/" and "a/b/c" gives "a/b".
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
  // EINVAL, which fsync returns for a descriptor that cannot be synced, is taken as success.
  bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return ok;
}

thread_local int write_error = 0;

int fail(int error) {
  write_error = error;
  return error;
}

}  // namespace

int last_write_error() { return write_error; }

std::string error_text(int error) {
  char buffer[256];
  // The GNU form returns the text, which may or may not be in the buffer.
  return ::strerror_r(error, buffer, sizeof buffer);
}

std::string link_target(const std::string& path) {
  std::string current = path;
  // As the system does, give up after 40 links (a loop).
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    // The buffer is one byte longer than the size lstat reports (4096 when it reports none), so a
    // reply that fills it shows the link changed, and the path is returned as it stands.
    std::string to(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    ssize_t n = ::readlink(current.c_str(), to.data(), to.size());
    if (n <= 0 || static_cast<size_t>(n) >= to.size()) return current;
    to.resize(static_cast<size_t>(n));
    // A relative link target is resolved from the folder of the link, not from the working
    // directory.
    current = to.front() == '/' ? to : folder_of(current) + "/" + to;
  }
  // After 40 links the original path is returned, not the last one reached.
  return path;
}

namespace {

// A save's new file: the target's name, this mark, the writer's process id, "-"
// and mkostemp's six characters. No user names a copy like that, and the id
// tells whether its writer still runs.
constexpr char temporary_mark[] = ".~dor32-";

bool is_alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// `stem` is what temporary_name keeps of `name` when `suffix` bytes follow it.
bool temporary_stem_of(const std::string& stem, const std::string& name, size_t suffix) {
  // When name plus suffix would pass file_name_max, temporary_name cut the name; the same cut is
  // made here, so long names still match their stem.
  const size_t kept =
      name.size() + suffix <= file_name_max ? name.size() : cut_file_name(name, file_name_max - suffix).size();
  return stem.size() == kept && ::strncasecmp(stem.c_str(), name.c_str(), kept) == 0;
}

// The writer's process id when `entry` is a temporary file of one of `names`, else 0.
long temporary_writer(const std::string& entry, const std::vector<std::string>& names) {
  constexpr size_t mark = sizeof temporary_mark - 1;
  constexpr size_t random = 6;
  // For "K.SIM.~dor32-1234-a1B2c3", the last six characters are alphanumeric, a dash precedes
  // them, the digits "1234" are walked back, the mark must come just before them, and the stem
  // "K.SIM" is compared with each name; the suffix length is the entry's size minus the stem's.
  if (entry.size() < mark + random + 2) return 0;
  for (size_t i = entry.size() - random; i < entry.size(); ++i)
    if (!is_alnum(entry[i])) return 0;
  const size_t dash = entry.size() - random - 1;
  if (entry[dash] != '-') return 0;
  size_t start = dash;
  while (start > 0 && entry[start - 1] >= '0' && entry[start - 1] <= '9') --start;
  // A run of no digits is refused, and so is a run of more than nine digits, which also keeps stol
  // within a long; there must be room for the mark before the digits.
  if (start == dash || dash - start > 9 || start < mark) return 0;
  if (entry.compare(start - mark, mark, temporary_mark) != 0) return 0;
  const std::string stem = entry.substr(0, start - mark);
  bool ours = false;
  for (const std::string& n : names) ours = ours || temporary_stem_of(stem, n, entry.size() - stem.size());
  return ours ? std::stol(entry.substr(start, dash - start)) : 0;
}

bool writer_gone(long pid) {
  // A non-positive id, or this process's own id, is never treated as gone, so this process's own
  // saves in progress are kept.
  if (pid <= 0 || pid == static_cast<long>(::getpid())) return false;
  return !process_alive(static_cast<int>(pid));
}

}  // namespace

std::string cut_file_name(const std::string& name, size_t bytes) {
  if (name.size() <= bytes) return name;
  size_t n = bytes;
  while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  return name.substr(0, n);
}

std::string temporary_name(const std::string& target) {
  // The suffix is the 8-byte mark, the decimal pid and "-XXXXXX"; only the last path component is
  // cut, so that component, suffix included, fits in file_name_max.
  const std::string suffix = temporary_mark + std::to_string(::getpid()) + "-XXXXXX";
  const size_t slash = target.find_last_of('/');
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  return target.substr(0, start) + cut_file_name(target.substr(start), file_name_max - suffix.size()) + suffix;
}

std::vector<std::string> remove_stale_temporaries(const std::string& folder, const std::vector<std::string>& names) {
  std::vector<std::string> removed;
  for (const std::string& entry : list_directory(folder)) {
    // A writer that still runs may be saving right now: its file is its own.
    if (!writer_gone(temporary_writer(entry, names))) continue;
    const std::string path = folder + "/" + entry;
    struct stat st {};
    // Only a regular file owned by this user is unlinked; lstat keeps a symbolic link from being
    // followed.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() && ::unlink(path.c_str()) == 0)
      removed.push_back(entry);
  }
  return removed;
}

bool file_operation_allowed(const char* operation) { return allowed(operation); }

void set_file_fault_hook(FileFaultHook hook) {
  std::lock_guard<std::mutex> g(hook_guard);
  fault_hook = std::move(hook);
}

void set_file_path_fault_hook(FilePathFaultHook hook) {
  std::lock_guard<std::mutex> g(hook_guard);
  path_fault_hook = std::move(hook);
}

bool file_exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool path_exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

std::optional<std::vector<uint8_t>> read_file(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::vector<uint8_t> data;
  struct stat st {};
  // The size only reserves memory; reading goes on until end of file, so a file whose size is
  // reported as zero, or one that grows, is still read whole.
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
  // A write bit and access() must both allow writing.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

bool make_writable(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  // Keeps every permission and special bit and adds only the owner's write bit.
  return ::chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
}

bool remove_file(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool rename_file(const std::string& from, const std::string& to) {
  if (!allowed("rename", to)) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

namespace {

// PATH.BAD, or PATH.BAD2, PATH.BAD3... when earlier ones are there; empty when
// none is free.
std::string free_aside_name(const std::string& path) {
  // Tries PATH.BAD, then PATH.BAD2 up to PATH.BAD99; path_exists uses lstat, so even a dangling
  // link keeps a name taken.
  for (int i = 1; i < 100; ++i) {
    std::string aside = path + ".BAD" + (i > 1 ? std::to_string(i) : "");
    if (!path_exists(aside)) return aside;
  }
  return {};
}

}  // namespace

std::string set_aside_damaged(const std::string& path) {
  const std::string aside = free_aside_name(path);
  // An empty aside name stops before any rename is tried.
  return !aside.empty() && rename_file(path, aside) ? aside : std::string();
}

std::string copy_aside_damaged(const std::string& path) {
  const std::string aside = free_aside_name(path);
  return !aside.empty() && copy_file_atomic(path, aside) ? aside : std::string();
}

std::string find_side_file(const std::string& folder, const std::string& name) {
  std::string n = find_entry(folder, name);
  return n.empty() ? std::string() : folder + "/" + n;
}

WriteResult write_file_atomic(const std::string& link, const uint8_t* data, size_t size) {
  // Renaming over a link would put a file in its place: the file it leads to is replaced.
  const std::string target = link_target(link);
  // The folder and the temporary name come from the resolved target, so the temporary file lies in
  // the target's folder and the rename stays on one file system.
  std::string folder = folder_of(target);
  std::string temp = temporary_name(target);
  if (!allowed("create", target)) {
    fail(errno);
    return WriteResult::cannot_create;
  }
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    fail(errno);
    return WriteResult::cannot_create;
  }
  struct stat st {};
  // An existing target's permission bits are kept; a new file gets 0666 minus the umask, which is
  // read by setting it and then restoring it.
  mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0666 & ~[] {
    mode_t m = ::umask(0);
    ::umask(m);
    return m;
  }();
  // Each step runs only when the previous one succeeded, so errno holds the error of the first
  // step that failed.
  bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, data, size) && allowed("fsync") && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  // A close that fails after otherwise good writes still fails the save, since close can report a
  // delayed write error.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  // The folder is synced so that the rename itself reaches the disk; the result of that sync is
  // not checked.
  if (ok && rename_file(temp, target)) {
    sync_folder(folder);
    return WriteResult::done;
  }
  // When the rename failed, its errno replaces the zero; on both failure paths the temporary file
  // is removed.
  if (ok) error = errno;
  ::unlink(temp.c_str());
  fail(error);
  return WriteResult::write_failed;
}

bool copy_file_atomic(const std::string& from, const std::string& to) {
  auto data = read_file(from);
  if (!data) return false;
  // The whole source is held in memory; the copy goes through its own temporary file and keeps the
  // permissions of an existing destination.
  return write_file_atomic(to, data->data(), data->size()) == WriteResult::done;
}

}  // namespace platform
