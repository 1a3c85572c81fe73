/*
 * Finds the box of a rendered view's non-zero pixels, then either copies that crop into the
 * simulator's slot or writes it to disk as a GIF. rect_visible gives the rectangle that both other
 * functions take. depose_image writes the size fields, then the rows, and sets the ready bit last.
 * enregistre_gif quantises the crop to a palette and encodes it into a memory buffer through a
 * giflib write callback. Only then does it write the file in one step.
 */
#include "viewer3d/capture_3d.h"

#include <gif_lib.h>

#include <QImage>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/files.h"

// A pixel counts as visible when its whole 32-bit word, colour and alpha, is non-zero. The bounds
// start inverted (left at the width, right at -1), so the first visible pixel sets all four.
rect_capture rect_visible(const QImage& vue) {
  int gauche = vue.width(), haut = vue.height(), droite = -1, bas = -1;
  for (int y = 0; y < vue.height(); ++y) {
    const auto* rangee = reinterpret_cast<const uint32_t*>(vue.constScanLine(y));
    for (int x = 0; x < vue.width(); ++x) {
      if (rangee[x] == 0) continue;
      gauche = std::min(gauche, x);
      droite = std::max(droite, x);
      haut = std::min(haut, y);
      bas = std::max(bas, y);
    }
  }
  // Right still at -1 means no pixel was visible. The result is then 1 x 1 at the origin, or 0
  // wide or high for an empty image.
  if (droite < 0) return {0, 0, std::min(1, vue.width()), std::min(1, vue.height())};
  // The extra column and row are kept only where the image has them.
  const int x = std::max(0, gauche - 1), y = std::max(0, haut - 1);
  // Example: visible columns 10 to 20 give x = 9 and width 20 - 9 + 1 = 12. With the leftmost
  // pixel at 0, x stays 0 and the width is right + 1.
  return {x, y, droite - x + 1, bas - y + 1};
}

depot_image depose_image(fiche_3d fiche, const QImage& vue, const rect_capture& r, bool change) {
  // A pending answer is left untouched: not even the size fields are rewritten.
  if (fiche.indicateurs() & (fiche_3d::image_prete | fiche_3d::image_trop_grande)) return depot_image::occupee;
  // Rows are packed at 4 bytes a pixel with no padding.
  const int pas = 4 * r.largeur;
  fiche.largeur(r.largeur);
  fiche.hauteur(r.hauteur);
  fiche.pas(pas);
  const uint32_t changement = change ? fiche_3d::change_par_utilisateur : 0u;
  const bool valide = r.largeur > 0 && r.hauteur > 0 && r.x >= 0 && r.y >= 0 && r.x + r.largeur <= vue.width() &&
                      r.y + r.hauteur <= vue.height();
  // Example: 1024 x 768 gives a pitch of 4096 and 4096 x 768 = 3,145,728 bytes, which must fit the
  // image area. A rectangle outside the view is also reported as too big, with its sizes already
  // written.
  if (!valide || static_cast<size_t>(pas) * static_cast<size_t>(r.hauteur) > fiche_3d::taille_image) {
    fiche.pose(fiche_3d::image_trop_grande | changement);
    return depot_image::trop_grande;
  }
  uint8_t* destination = fiche.image();
  for (int y = 0; y < r.hauteur; ++y) {
    // Format_ARGB32 words are B, G, R, A in memory on this little-endian machine.
    std::memcpy(destination + static_cast<size_t>(y) * size_t(pas), vue.constScanLine(r.y + y) + 4 * r.x, size_t(pas));
  }
  // The pixels are published by this bit: they are all written before it is set.
  fiche.pose(fiche_3d::image_prete | changement);
  return depot_image::depose;
}

namespace {

// giflib's write callback appends each chunk to the vector passed as UserData and reports all n
// bytes written.
int ecrit_memoire(GifFileType* gif, const GifByteType* octets, int n) {
  auto* sortie = static_cast<std::vector<uint8_t>*>(gif->UserData);
  sortie->insert(sortie->end(), octets, octets + n);
  return n;
}

}  // namespace

bool enregistre_gif(const QImage& vue, const rect_capture& r, const std::string& chemin) {
  // GIF screen and image sizes are 16-bit fields.
  if (r.largeur <= 0 || r.hauteur <= 0 || r.largeur > 65535 || r.hauteur > 65535) return false;
  // The conversion fixes the word layout that the loop below reads, whatever the view's format.
  const QImage crop = vue.copy(r.x, r.y, r.largeur, r.hauteur).convertToFormat(QImage::Format_ARGB32);
  const size_t n = size_t(r.largeur) * size_t(r.hauteur);
  std::vector<GifByteType> rouge(n), vert(n), bleu(n), indices(n);
  std::vector<bool> transparent(n);
  for (int y = 0; y < r.hauteur; ++y) {
    const auto* rangee = reinterpret_cast<const uint32_t*>(crop.constScanLine(y));
    for (int x = 0; x < r.largeur; ++x) {
      const size_t i = size_t(y) * size_t(r.largeur) + size_t(x);
      rouge[i] = GifByteType(rangee[x] >> 16);
      vert[i] = GifByteType(rangee[x] >> 8);
      bleu[i] = GifByteType(rangee[x]);
      transparent[i] = (rangee[x] >> 24) == 0;
    }
  }
  // 255 colours for the model, the last index for the transparent pixels.
  constexpr int couleurs = 256, transparente = 255;
  // The quantiser is given 255 colours, so index 255 is free for the transparent pixels.
  int taille_palette = couleurs - 1;
  std::vector<GifColorType> palette(couleurs);
  if (GifQuantizeBuffer(unsigned(r.largeur), unsigned(r.hauteur), &taille_palette, rouge.data(), vert.data(),
                        bleu.data(), indices.data(), palette.data()) != GIF_OK)
    return false;
  // Transparent pixels take index 255 after quantising, so their colour never matters.
  for (size_t i = 0; i < n; ++i)
    if (transparent[i]) indices[i] = transparente;

  std::vector<uint8_t> fichier;
  int erreur = 0;
  GifFileType* gif = EGifOpen(&fichier, ecrit_memoire, &erreur);
  if (!gif) return false;
  // All 256 entries go in the map; those the quantiser left unset stay zero from the vector's
  // initialisation.
  ColorMapObject* carte = GifMakeMapObject(couleurs, palette.data());
  bool ok = carte && EGifPutScreenDesc(gif, r.largeur, r.hauteur, 8, 0, carte) == GIF_OK;
  // This control extension marks index 255 as transparent, and it is written before the image
  // descriptor it applies to.
  GraphicsControlBlock controle{};
  controle.DisposalMode = DISPOSAL_UNSPECIFIED;
  controle.TransparentColor = transparente;
  GifByteType extension[4];
  const size_t longueur = EGifGCBToExtension(&controle, extension);
  ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(longueur), extension) == GIF_OK;
  ok = ok && EGifPutImageDesc(gif, 0, 0, r.largeur, r.hauteur, false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < r.hauteur; ++y)
    ok = EGifPutLine(gif, indices.data() + size_t(y) * size_t(r.largeur), r.largeur) == GIF_OK;
  // The map is freed on every path, whether or not the screen description was written.
  if (carte) GifFreeMapObject(carte);
  // Closing flushes the last encoded bytes into the buffer, so the file can only be written after
  // it.
  if (EGifCloseFile(gif, &erreur) != GIF_OK) ok = false;
  // Nothing reaches the path unless every encoding step succeeded.
  return ok && platform::write_file_atomic(chemin, fichier.data(), fichier.size()) == platform::WriteResult::done;
}
