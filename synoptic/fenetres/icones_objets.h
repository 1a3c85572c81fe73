#pragma once
// The object bitmaps of the program's resources: 32 x 32 images with a
// 16-colour table, named "BMP_%s" from the type keyword of the build, and the
// role bitmaps "BMP_NOOBJ", "BMP_FORBIDDEN", "BMP_CUSTOM", "BMP_TABLE_STATIC"
// and "BMP_BITMAP". They are drawn by code, so each build carries exactly the
// names of its own keywords.
#include <QImage>
#include <cstdint>
#include <string_view>

#include "synoptic/objets/catalogue_objets.h"

constexpr int taille_icone = 32;

// The 16-colour table of every bitmap. White, magenta and black are
// placeholders: the page colour, the object's fill colour and its line colour.
// Outlines that must stay dark use the dark grey.
enum couleur_icone : int {
  NOIR = 0, ROUGE_FONCE, VERT_FONCE, OLIVE, MARINE, GRIS_FONCE, SARCELLE, GRIS_CLAIR,
  GRIS, ROUGE, VERT, JAUNE, BLEU, MAGENTA, CYAN, BLANC,
};

// The bitmap of that name in the build of language `langue`; a null image when
// the resources hold no bitmap of that name.
QImage bitmap_objet(std::string_view nom, langue_objets langue = langue_edition_objets());

// The placeholders of the first 16 entries of the colour table replaced by the
// colours (0x00BBGGRR) that the object will have on its page.
QImage recolore_bitmap(const QImage& bitmap, uint32_t couleur_page, uint32_t couleur_fond, uint32_t couleur_trait);
