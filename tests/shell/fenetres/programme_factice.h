#pragma once
// Fake programs the window tests start in place of the user's editor, terminal
// emulator or PDF viewer: shell scripts. A file one writes for the test to read
// is written whole (under another name, then renamed), so that the test waits
// for the file to exist and finds its content there, never a file still empty.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A shell script at `p` with `corps` after its "#!/bin/sh" line, that its owner may run.
inline std::filesystem::path ecrit_script(const std::filesystem::path& p, const std::string& corps) {
  std::ofstream(p) << "#!/bin/sh\n" << corps;
  std::filesystem::permissions(p, std::filesystem::perms::owner_all);
  return p;
}

// Shell text: what `commande` prints becomes the file `p` at once. The rename is
// /bin/mv's, for the scripts a test starts with a PATH that has no mv.
inline std::string ecrit_entier(const std::string& commande, const std::filesystem::path& p) {
  const std::string fichier = "'" + p.string() + "'", partiel = "'" + p.string() + ".part'";
  return commande + " > " + partiel + " && /bin/mv " + partiel + " " + fichier + "\n";
}

// The content of a file, empty when it is not there.
inline std::string lit_fichier(const std::filesystem::path& p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}
