/*
 * Draws the 32 x 32 object icons. Each starts as a white image, is painted through a toile, either
 * by code family or by a fixed role, and is then reduced to an 8-bit image indexed on the
 * 16-colour table. A code that entree_type rejects gives a null image.
 */
#include "synoptic/fenetres/pictogrammes.h"

#include "synoptic/fenetres/toile_icone.h"

namespace {

QImage nouvelle_image() {
  QImage image(taille_icone, taille_icone, QImage::Format_ARGB32);
  // The background colour is taken from the table, so it survives the indexed conversion
  // unchanged.
  image.fill(table_couleurs[BLANC]);
  return image;
}

// Onto the 16-colour table; every drawn colour is one of its entries.
QImage indexee(const QImage& image) {
  // ThresholdDither with AvoidDither maps each pixel onto a single palette entry without dither
  // patterns, so antialiased edges snap to table colours.
  return image.convertToFormat(QImage::Format_Indexed8, QList<QRgb>(std::begin(table_couleurs), std::end(table_couleurs)),
                               Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace

QImage dessine_pictogramme(int code) {
  if (!entree_type(code)) return {};
  QImage image = nouvelle_image();
  {
    // The toile lives only inside this block, so its painting is finished before indexee converts
    // the image.
    toile t(image);
    // The family is the hundreds of the code. Families up to 6 and 8 to 11 are process drawings; 7
    // and anything from 12 up are display drawings. For example, 1306 gives 13 and goes to
    // dessine_affichage.
    const int famille = code / 100;
    if (famille <= 6 || (famille >= 8 && famille <= 11)) dessine_procede(t, code);
    else dessine_affichage(t, code);
  }
  return indexee(image);
}

QImage dessine_pictogramme(role_bitmap role) {
  QImage image = nouvelle_image();
  {
    toile t(image);
    switch (role) {
      case role_bitmap::aucun_objet:
        t.rect(3, 3, 26, 26, MAGENTA);
        t.texte(11, 9, "?", NOIR, 3);
        break;
      case role_bitmap::interdit:
        t.ovale(2, 2, 28, 28, ROUGE, ROUGE_FONCE);
        t.ovale(6, 6, 20, 20, BLANC, ROUGE_FONCE);
        t.trait(9, 22, 22, 9, ROUGE, 4);
        break;
      case role_bitmap::tableau_fixe: grille_tableau(t); break;
      case role_bitmap::bitmap:
        t.rect(2, 4, 28, 24, GRIS_CLAIR, GRIS_FONCE);
        for (int y = 6; y < 26; y += 4)
          for (int x = 4 + (y / 4) % 2 * 4; x < 28; x += 8) t.rect(x, y, 4, 4, BLEU, -1);
        break;
    }
  }
  return indexee(image);
}
