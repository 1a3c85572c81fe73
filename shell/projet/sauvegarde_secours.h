#pragma once
// The rescue of a project that cannot be saved where it lives while the user's
// session ends (a read-only file or folder, a full disk): nobody is left to
// answer a box, so the project goes to the user's data folder, or its loss is
// journalled.
#include <string>

// The rescue folder: <user data folder>/tandoril/rescue.
std::string dossier_secours();
// Writes the project as NAME_YYYY-MM-DD_HH-MM-SS.SIM into the rescue folder when
// it differs from the file on disk, and says where (journal and standard error).
// The path written; empty when nothing needed keeping or the rescue failed too
// (then the loss is said).
std::string sauve_secours();

