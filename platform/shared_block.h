#pragma once
// A block of memory known by name to every process of the user, as the named
// file mappings of the program and its companions.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Removes the blocks and the lock files (of blocks and mutexes) of this user whose
// kernel name `mine` accepts, whoever uses them: for the test programs, which must
// leave nothing behind. Returns the names removed.
std::vector<std::string> remove_kernel_objects(const std::function<bool(const std::string& name)>& mine);

class SharedBlock {
 public:
  using Initialiser = std::function<void(uint8_t* data, size_t size)>;

  // Opens the block, creating it when no process of the user has it open: a
  // block left behind by a program that crashed counts as new. A new block is
  // zeroed and `initialise` runs on it before any other process can attach, so
  // it is initialised exactly once. Null when the system refuses.
  static std::unique_ptr<SharedBlock> open_or_create(const std::string& name, size_t size,
                                                     const Initialiser& initialise = {});
  // Only a block that another process has open (a companion attaching to the
  // main program's); null otherwise.
  static std::unique_ptr<SharedBlock> open_existing(const std::string& name, size_t size);

  // Unmaps; the last process to let go removes the block.
  ~SharedBlock();
  SharedBlock(const SharedBlock&) = delete;
  SharedBlock& operator=(const SharedBlock&) = delete;

  uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  bool created() const { return created_; }

 private:
  SharedBlock() = default;
  static std::unique_ptr<SharedBlock> open(const std::string& name, size_t size, bool create,
                                           const Initialiser& initialise);
  std::string shm_name_, guard_path_, users_path_;
  int users_fd_ = -1;
  uint8_t* data_ = nullptr;
  size_t size_ = 0;
  bool created_ = false;
};

}  // namespace platform
