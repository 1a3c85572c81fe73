#pragma once
// File primitives for the project files: whole-file reads, atomic replacement
// (write beside, flush to disk, rename), side-file lookup, attributes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

bool file_exists(const std::string& path);
// Anything at that path: a file, a folder, a link.
bool path_exists(const std::string& path);
// The whole file; nullopt when it cannot be opened or read.
std::optional<std::vector<uint8_t>> read_file(const std::string& path);
// An existing file that can be opened for writing.
bool is_writable_file(const std::string& path);
// Gives the owner write permission (the read-only attribute cleared).
bool make_writable(const std::string& path);
bool remove_file(const std::string& path);
// Replaces `to` when it exists.
bool rename_file(const std::string& from, const std::string& to);
// A damaged file is kept, never overwritten: renamed PATH.BAD, or PATH.BAD2,
// PATH.BAD3... when earlier ones are there. The new name; empty when it cannot move.
std::string set_aside_damaged(const std::string& path);
// A damaged file about to be repaired in place is first copied under the name it
// would be set aside with. The copy's name; empty when it cannot be made.
std::string copy_aside_damaged(const std::string& path);

// The file `name` of `folder`: the exact name when it exists, else the first entry
// whose name matches it without regard to case; empty when none does.
std::string find_side_file(const std::string& folder, const std::string& name);

// Writes `data` to a new file beside `target`, flushes it to disk and renames it
// over `target`, so that `target` is always either the old or the new file whole.
// The new file keeps the permissions of the one it replaces. A `target` that is a
// symbolic link is written through: its final target is replaced, the link stays.
enum class WriteResult { done, cannot_create, write_failed };
WriteResult write_file_atomic(const std::string& target, const uint8_t* data, size_t size);
// The system's error number of this thread's last failed write_file_atomic.
int last_write_error();
// The system's text for an error number ("Permission denied").
std::string error_text(int error);

// The file a path names once its symbolic links are followed (the path itself
// when it is no link, or a link that goes nowhere).
std::string link_target(const std::string& path);

// The longest file name (one part of a path) the file systems hold, in bytes.
constexpr size_t file_name_max = 255;
// `name` cut to at most `bytes`, never inside a UTF-8 character.
std::string cut_file_name(const std::string& name, size_t bytes);

// The name write_file_atomic gives its new file beside `target` (mkostemp's
// template: it ends in six X): the target's name, a mark and the writer's process
// id; a name too long for that is cut, so the whole stays within file_name_max.
std::string temporary_name(const std::string& target);
// Removes the temporary files that saves cut short by a crash left in `folder`:
// only names that write_file_atomic makes for one of `names` (compared without
// regard to case, cut as it cuts them) whose writing process has ended; a user's
// own copies ("K.SIM.backup", "K.SIM.2024v1") never match. Returns the names removed.
std::vector<std::string> remove_stale_temporaries(const std::string& folder, const std::vector<std::string>& names);
// Copies `from` over `to` the same way; false when `from` cannot be read.
bool copy_file_atomic(const std::string& from, const std::string& to);

// Fault injection for tests: called before each step with the operation's name
// ("create", "write", "fsync", "rename"); returning false makes it fail as
// a full disk would. Null (the default) lets everything through.
using FileFaultHook = std::function<bool(const char* operation)>;
void set_file_fault_hook(FileFaultHook hook);
// The same for chosen files only (a folder that cannot be written): asked before
// a new file is made ("create", with the file it will become) and before a
// rename ("rename", with the new name).
using FilePathFaultHook = std::function<bool(const char* operation, const std::string& path)>;
void set_file_path_fault_hook(FilePathFaultHook hook);
// False (errno ENOSPC) when the hook makes `operation` fail; the other file
// primitives of the platform ask it before they write.
bool file_operation_allowed(const char* operation);

}  // namespace platform
