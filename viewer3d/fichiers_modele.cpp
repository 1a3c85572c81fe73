/*
 * Opens model files for the Assimp importer, read-only and through platform::BinaryFile in
 * regular-file mode. Open returns a flux_modele whose size is fixed when it opens. The stream
 * reads by absolute offset from its own position, and Close deletes the streams that Open made.
 */
#include "viewer3d/fichiers_modele.h"

#include <assimp/IOStream.hpp>
#include <cstring>
#include <utility>

#include "platform/binary_file.h"

namespace {

class flux_modele : public Assimp::IOStream {
 public:
  flux_modele(platform::BinaryFile fichier, size_t taille) : fichier_(std::move(fichier)), taille_(taille) {}

  // Returns whole items, while the position moves past every byte read. Example: size 4, count 3
  // and 10 bytes read return 2 and advance by 10.
  size_t Read(void* donnees, size_t taille, size_t nombre) override {
    if (taille == 0 || nombre == 0) return 0;
    const int64_t lu = fichier_.read_at(static_cast<int64_t>(position_), donnees, taille * nombre);
    if (lu <= 0) return 0;
    position_ += static_cast<size_t>(lu);
    return static_cast<size_t>(lu) / taille;
  }
  size_t Write(const void*, size_t, size_t) override { return 0; }
  // Example: Seek(size_t(-8), aiOrigin_CUR) at position 100 wraps to 92. A target past the end
  // fails and leaves the position unchanged; the end itself is allowed.
  aiReturn Seek(size_t decalage, aiOrigin origine) override {
    // A move backwards comes as a wrapped size_t: unsigned sums undo it.
    size_t cible = decalage;
    if (origine == aiOrigin_CUR) cible = position_ + decalage;
    else if (origine == aiOrigin_END) cible = taille_ + decalage;
    if (cible > taille_) return aiReturn_FAILURE;
    position_ = cible;
    return aiReturn_SUCCESS;
  }
  size_t Tell() const override { return position_; }
  size_t FileSize() const override { return taille_; }
  void Flush() override {}

 private:
  platform::BinaryFile fichier_;
  size_t taille_ = 0, position_ = 0;
};

}  // namespace

bool fichiers_modele::Exists(const char* chemin) const {
  platform::BinaryFile f;
  return chemin && f.open(chemin, platform::BinaryFile::Mode::read_regular);
}

Assimp::IOStream* fichiers_modele::Open(const char* chemin, const char* mode) {
  // A null path fails, and so does any mode with w, a or +. A null mode counts as reading.
  if (!chemin || (mode && (std::strchr(mode, 'w') || std::strchr(mode, 'a') || std::strchr(mode, '+')))) return nullptr;
  platform::BinaryFile f;
  if (!f.open(chemin, platform::BinaryFile::Mode::read_regular)) return nullptr;
  const int64_t taille = f.size();
  // A negative size is a failure, so the stream never holds a bogus size.
  if (taille < 0) return nullptr;
  return new flux_modele(std::move(f), static_cast<size_t>(taille));
}

void fichiers_modele::Close(Assimp::IOStream* fichier) { delete fichier; }
