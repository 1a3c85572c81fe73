#pragma once
// The files of a model as the importer reads them: regular files only. A FIFO,
// a device or a folder named as the model (or as its material file) cannot be
// opened, as a file that is not there, instead of holding the importer for good.
#include <assimp/IOSystem.hpp>

class fichiers_modele : public Assimp::IOSystem {
 public:
  bool Exists(const char* chemin) const override;
  char getOsSeparator() const override { return '/'; }
  // Reading only: a mode that writes opens nothing.
  Assimp::IOStream* Open(const char* chemin, const char* mode = "rb") override;
  void Close(Assimp::IOStream* fichier) override;
};
