/*
 * Resolves a resource name to a type code or a role, draws the matching 32 x 32 pictogram the
 * first time it is asked for, and keeps it for later calls. bitmap_objet runs the name through
 * dessin_du_nom and then through a cache shared by every thread. recolore_bitmap works on any
 * image it is given and only changes its colour table.
 */
#include "synoptic/fenetres/icones_objets.h"

#include <map>
#include <mutex>
#include <string>

#include "synoptic/fenetres/pictogrammes.h"

namespace {

// Which drawing a resource name stands for: a type code, or a role (negative).
int dessin_du_nom(std::string_view nom, langue_objets langue) {
  constexpr std::string_view prefixe = "BMP_";
  // A name without the prefix gives 0, which bitmap_objet turns into a null image.
  if (nom.substr(0, prefixe.size()) != prefixe) return 0;
  const std::string_view mot = nom.substr(prefixe.size());
  // A role r is stored as -1 - r, so role 0 becomes -1: roles stay negative and clear of 0 (no
  // drawing) and of the positive type codes.
  if (mot == "NOOBJ") return -1 - static_cast<int>(role_bitmap::aucun_objet);
  if (mot == "FORBIDDEN") return -1 - static_cast<int>(role_bitmap::interdit);
  if (mot == "TABLE_STATIC") return -1 - static_cast<int>(role_bitmap::tableau_fixe);
  if (mot == "BITMAP") return -1 - static_cast<int>(role_bitmap::bitmap);
  for (const entree_catalogue& e : catalogue_objets())
    if (e.code >= 100 && mot == e.texte(langue)) return e.code;
  return 0;
}

}  // namespace

QImage bitmap_objet(std::string_view nom, langue_objets langue) {
  const int dessin = dessin_du_nom(nom, langue);
  if (dessin == 0) return {};
  // Drawn once each; the run thread draws objects too.
  static std::mutex verrou;
  // The cache is keyed by drawing code, roles included, and is read and filled only under the
  // mutex.
  static std::map<int, QImage> faits;
  std::lock_guard garde(verrou);
  auto it = faits.find(dessin);
  if (it == faits.end()) {
    QImage image = dessin > 0 ? dessine_pictogramme(dessin) : dessine_pictogramme(static_cast<role_bitmap>(-1 - dessin));
    it = faits.emplace(dessin, image).first;
  }
  return it->second;
}

QImage recolore_bitmap(const QImage& bitmap, uint32_t couleur_page, uint32_t couleur_fond, uint32_t couleur_trait) {
  auto rgb = [](uint32_t c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
  QImage image = bitmap;
  QList<QRgb> table = image.colorTable();
  // Only the first 16 entries are replaced. Colours are read as 0x00BBGGRR, so 0x000000FF becomes
  // pure red.
  for (qsizetype i = 0; i < table.size() && i < 16; ++i) {
    if (table[i] == qRgb(255, 255, 255)) table[i] = rgb(couleur_page);
    else if (table[i] == qRgb(255, 0, 255)) table[i] = rgb(couleur_fond);
    else if (table[i] == qRgb(0, 0, 0)) table[i] = rgb(couleur_trait);
  }
  image.setColorTable(table);
  return image;
}
