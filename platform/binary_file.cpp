/*
 * Wraps one POSIX file descriptor that the object owns and closes on destruction, on reopen and on
 * move-assignment; a moved-from object holds -1, which every method treats as closed. Reads and
 * writes go through pread and pwrite at explicit offsets, so the descriptor's own position is
 * never used. Each write chunk first asks the platform fault hook.
 */
#include "platform/binary_file.h"

#include <optional>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

BinaryFile::~BinaryFile() { close(); }

BinaryFile::BinaryFile(BinaryFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

bool BinaryFile::open(const std::string& path, Mode mode) {
  close();
  int flags = O_CLOEXEC;
  switch (mode) {
    case Mode::read: flags |= O_RDONLY; break;
    case Mode::read_write: flags |= O_RDWR; break;
    case Mode::create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    // Without O_NONBLOCK the open of a FIFO waits for a writer.
    case Mode::read_regular: flags |= O_RDONLY | O_NONBLOCK; break;
  }
  // The open is retried when a signal interrupts it; the mode 0644 applies only when create makes
  // a new file, and the umask still reduces it.
  do fd_ = ::open(path.c_str(), flags, 0644);
  while (fd_ < 0 && errno == EINTR);
  // Only read_regular goes on to check the file type; every other mode returns here, true when the
  // descriptor is valid.
  if (fd_ < 0 || mode != Mode::read_regular) return fd_ >= 0;
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    close();
    errno = EINVAL;
    return false;
  }
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  return true;
}

void BinaryFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

int64_t BinaryFile::size() const {
  struct stat st;
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
  return st.st_size;
}

int64_t BinaryFile::read_at(int64_t offset, void* data, size_t count) const {
  if (fd_ < 0 || offset < 0) return -1;
  size_t done = 0;
  while (done < count) {
    // Each pass resumes at offset + done; a zero return is the end of the file and ends the loop
    // with a short count.
    ssize_t n = ::pread(fd_, static_cast<char*>(data) + done, count - done, offset + static_cast<int64_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<int64_t>(done);
}

bool BinaryFile::write_at(int64_t offset, const void* data, size_t count) {
  if (fd_ < 0 || offset < 0) return false;
  size_t done = 0;
  while (done < count) {
    if (!file_operation_allowed("write")) return false;
    ssize_t n = ::pwrite(fd_, static_cast<const char*>(data) + done, count - done, offset + static_cast<int64_t>(done));
    if (n < 0 && errno == EINTR) continue;
    // A pwrite that returns zero counts as a failure, so the loop cannot spin without progress.
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool BinaryFile::truncate(int64_t size) { return fd_ >= 0 && ::ftruncate(fd_, size) == 0; }

bool BinaryFile::sync() { return fd_ >= 0 && ::fsync(fd_) == 0; }

bool read_whole_file(const std::string& path, std::vector<uint8_t>& content) {
  std::optional<std::vector<uint8_t>> lu = read_file(path);
  content = lu ? std::move(*lu) : std::vector<uint8_t>();
  return lu.has_value();
}



}  // namespace platform
