#pragma once
// Animated GIF files for the tests, written byte by byte (Qt reads GIF but does
// not write it). Frame i is filled with palette colour i. The image data uses
// 8-bit codes with a clear code before every pixel, so no compression is needed.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

inline uint32_t couleur_trame_gif(int i) {  // 0xRRGGBB of palette entry i
  return (static_cast<uint32_t>(i * 20) << 16) | (static_cast<uint32_t>(255 - i * 20) << 8) | 0x40;
}

inline void ecrit_gif_essai(const std::string& chemin, int trames, int largeur = 4, int hauteur = 4) {
  std::vector<uint8_t> o = {'G', 'I', 'F', '8', '9', 'a'};
  auto mot = [&o](int v) { o.push_back(v & 0xFF); o.push_back((v >> 8) & 0xFF); };
  mot(largeur);
  mot(hauteur);
  o.push_back(0xF6);  // global table of 128 entries
  o.push_back(0);
  o.push_back(0);
  for (int i = 0; i < 128; ++i) {
    const uint32_t c = couleur_trame_gif(i % 12);
    o.push_back((c >> 16) & 0xFF);
    o.push_back((c >> 8) & 0xFF);
    o.push_back(c & 0xFF);
  }
  // Loop forever.
  const uint8_t boucle[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0};
  o.insert(o.end(), std::begin(boucle), std::end(boucle));
  for (int t = 0; t < trames; ++t) {
    const uint8_t controle[] = {0x21, 0xF9, 4, 0x04, 10, 0, 0, 0};
    o.insert(o.end(), std::begin(controle), std::end(controle));
    o.push_back(0x2C);
    mot(0);
    mot(0);
    mot(largeur);
    mot(hauteur);
    o.push_back(0);
    o.push_back(7);  // minimum code size: codes of 8 bits
    std::vector<uint8_t> codes;
    for (int p = 0; p < largeur * hauteur; ++p) {
      codes.push_back(128);  // clear
      codes.push_back(static_cast<uint8_t>(t));
    }
    codes.push_back(129);  // end
    for (size_t i = 0; i < codes.size(); i += 255) {
      const size_t n = std::min<size_t>(255, codes.size() - i);
      o.push_back(static_cast<uint8_t>(n));
      o.insert(o.end(), codes.begin() + i, codes.begin() + i + n);
    }
    o.push_back(0);
  }
  o.push_back(0x3B);
  std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(o.data()), o.size());
}
