#pragma once
// A video the tests make themselves: uncompressed YUV4MPEG2 frames, which
// libmpv reads without any encoder. Each frame is one colour, brighter frame
// after frame, with a white bar that moves to the right.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

inline bool ecrit_clip_essai(const std::string& chemin, int images = 10, int par_seconde = 10, int largeur = 64,
                             int hauteur = 36) {
  std::ofstream f(chemin, std::ios::binary);
  f << "YUV4MPEG2 W" << largeur << " H" << hauteur << " F" << par_seconde << ":1 Ip A1:1 C420jpeg\n";
  const size_t luma = static_cast<size_t>(largeur) * static_cast<size_t>(hauteur);
  std::vector<uint8_t> image(luma + luma / 2);
  for (int n = 0; n < images; ++n) {
    std::fill(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(luma), static_cast<uint8_t>(40 + 15 * (n % 10)));
    const int barre = largeur * n / images;
    for (int y = 0; y < hauteur; ++y)
      for (int x = barre; x < barre + largeur / 10 && x < largeur; ++x)
        image[static_cast<size_t>(y) * static_cast<size_t>(largeur) + static_cast<size_t>(x)] = 235;
    // Blue-ish chroma, so the picture is told apart from a grey page.
    std::fill(image.begin() + static_cast<std::ptrdiff_t>(luma), image.begin() + static_cast<std::ptrdiff_t>(luma + luma / 4), 200);
    std::fill(image.begin() + static_cast<std::ptrdiff_t>(luma + luma / 4), image.end(), 90);
    f << "FRAME\n";
    f.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  }
  return static_cast<bool>(f);
}
