#pragma once
// Folder listing and the lookup of an existing side file or folder whose case may
// differ from the name asked for (projects made on Windows).
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {

bool is_directory(const std::string& path);

// Names of the entries of a folder, without "." and ".."; empty when it cannot be read.
std::vector<std::string> list_directory(const std::string& folder);

// The name on disk of `name` inside `folder`: the exact name when it exists, else
// the first entry equal to it without regard to ASCII case; empty when none.
std::string find_entry(const std::string& folder, const std::string& name);

// A folder this process may create files in.
bool is_writable_directory(const std::string& path);
// Creates the folder and its missing parents (mode 0700 for new ones); true when it exists afterwards.
bool make_directories(const std::string& path);
// The user's configuration folder: $XDG_CONFIG_HOME, else $HOME/.config.
std::string user_config_folder();
// The user's data folder: $XDG_DATA_HOME, else $HOME/.local/share.
std::string user_data_folder();

}  // namespace platform
