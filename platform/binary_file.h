#pragma once
// A file of records read and written at explicit offsets. No hidden buffer: the
// caller batches its writes, so one write is one system call.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {

class BinaryFile {
 public:
  // create truncates or makes a new file. read_regular reads a regular file
  // only: a FIFO, a device or a folder is refused at once, where a FIFO without
  // a writer would hold the open, and a device the reads, for good.
  enum class Mode { read, read_write, create, read_regular };

  BinaryFile() = default;
  ~BinaryFile();
  BinaryFile(BinaryFile&& other) noexcept;
  BinaryFile& operator=(BinaryFile&& other) noexcept;
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

  bool open(const std::string& path, Mode mode);
  bool is_open() const { return fd_ >= 0; }
  void close();

  // -1 when the size cannot be read.
  int64_t size() const;
  // Reads up to `count` bytes; the number read (short at the end of the file), -1 on error.
  int64_t read_at(int64_t offset, void* data, size_t count) const;
  // Writes all `count` bytes or fails.
  bool write_at(int64_t offset, const void* data, size_t count);
  bool truncate(int64_t size);
  // Forces the data to the disk.
  bool sync();

 private:
  int fd_ = -1;
};

// The whole content of a file; false when it cannot be opened or read.
bool read_whole_file(const std::string& path, std::vector<uint8_t>& content);


}  // namespace platform
