#pragma once
// The scenario file NAME.SVA of a run: appended while recording, read ahead one
// record at a time while replaying. The run thread appends the operator's
// commands, the function page (GUI thread) its zooms: each call takes the lock.
#include <mutex>
#include <string>

#include "platform/binary_file.h"
#include "enregistrements/enreg_scenario.h"

class fichier_scenario {
 public:
  // Recording truncates the file; replay reads it from its start. False when it cannot be opened.
  bool ouvre(const std::string& chemin, bool enregistre);
  bool ouvert() const;
  void ferme();
  bool ajoute(const enreg_scenario& e);
  // The next record; false at the end of the file (or a short record).
  bool lit(enreg_scenario& e);

 private:
  mutable std::mutex verrou_;
  platform::BinaryFile fichier_;
  int64_t position_ = 0;
};

// The scenario file of a project file: the name cut before ".SIM" (any case), then ".SVA".
std::string nom_scenario(const std::string& chemin_projet);
