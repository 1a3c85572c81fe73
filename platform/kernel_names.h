#pragma once
// Names of the objects that the programs of one user share (mutexes, blocks).
#include <string>

namespace platform {

// The name as other processes of the user see it: led by the value of the
// environment variable DOR32_KERNEL_PREFIX when set, so that test runs side by
// side (and beside a real program) never meet; '/' and NUL become '_'.
std::string kernel_object_name(const std::string& name);

// The user's private folder for lock files (mode 0700, owned by the user);
// empty when it cannot be made safe.
std::string lock_folder();
// Why lock_folder() gives nothing: the folder it wanted and the reason (both empty
// when the folder is usable).
struct LockFolderProblem {
  std::string folder, reason;
};
LockFolderProblem lock_folder_problem();

}  // namespace platform
