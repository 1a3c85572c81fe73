// A page with one object of every panel, text and value type, saved as
// page_panneaux_textes.png in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/text_codec.h"
#include "synoptic/fenetres/dessin_panneau.h"
#include "synoptic/fenetres/dessin_textes.h"
#include "tests/synoptic/fenetres/dessin_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "tests/nom_temporaire.h"

namespace {

// Puts min, the two thresholds and max in real variables 1 to 4 and the value in valeur_1.
void echelle(objet_ima_dyn& o, float min, float t1, float t2, float max, float v) {
  variable_reelle(o, 1, min);
  variable_reelle(o, 2, t1);
  variable_reelle(o, 3, t2);
  variable_reelle(o, 4, max);
  o.valeur_1(v);
}

void valeur(objet_ima_dyn& o, const char* libelle, bool reel, float v) {
  format_libelle(o, libelle, reel);
  o.valeur_1(v);
}

// Stores the text twice: converted from CP1252 to UTF-16 as the label, and as the raw 8-bit text.
void libelle(objet_ima_dyn& o, const char* texte) {
  o.libelle(platform::cp1252_to_utf16(texte));
  o.texte(texte);
}

TEST(PagePanneauxTextes, EveryTypeOnOnePage) {
  const auto dossier = chemin_temporaire("page_panneaux_textes");
  std::filesystem::create_directories(dossier);
  // Three-line files that the text objects name; 704 and 707 name them in upper case while 706
  // uses the file's own case.
  std::ofstream(dossier / "Consignes.txt") << "Start the pump\nOpen valve V2\nWatch level L1";
  std::ofstream(dossier / "modes.txt") << "Manual\nAutomatic\nMaintenance\n";

  toile_essai p(720, 420);
  // The project folder points at the temporary folder before any object is drawn.
  projet().dossier = dossier.string();
  const uint32_t vert_clair = 0x00C000, fond_texte = 0xF0F0D0;
  std::vector<objet_ima_dyn> objets;
  // The objects live in a vector, so a returned reference is only used before the next object is
  // added.
  auto ajoute = [&](int type, int xa, int ya, int xb, int yb, uint32_t fond) -> objet_ima_dyn& {
    objets.push_back(objet_essai(type, xa, ya, xb, yb, fond));
    return objets.back();
  };
  ajoute(400, 10, 10, 70, 70, vert_clair);
  ajoute(401, 80, 10, 140, 70, rouge);
  ajoute(402, 150, 10, 210, 70, jaune);
  ajoute(403, 220, 20, 310, 70, bleu);
  ajoute(404, 320, 10, 370, 80, bleu);
  // The reference returned by ajoute goes straight to variable_bool, which sets variable 0 true.
  variable_bool(ajoute(405, 380, 10, 440, 70, 0xC0C0C0), 0, 1);
  {
    objet_ima_dyn& o = ajoute(406, 450, 0, 520, 80, 0xC0C0C0);
    libelle(o, "MAN  AUTO");
    variable_bool(o, 1, 1);
  }
  ajoute(410, 530, 10, 590, 70, rouge);
  {
    objet_ima_dyn& o = ajoute(407, 10, 100, 170, 180, blanc);
    format_libelle(o, "000");
    // A value of 42 lies between the thresholds 30 and 70.
    echelle(o, 0, 30, 70, 100, 42);
  }
  {
    objet_ima_dyn& o = ajoute(408, 180, 100, 340, 220, blanc);
    format_libelle(o, "00.0-");
    echelle(o, 0, 20, 80, 100, 37.5f);
  }
  {
    objet_ima_dyn& o = ajoute(409, 350, 100, 550, 180, blanc);
    format_libelle(o, "000-");
    echelle(o, 0, 25, 75, 100, 60);
  }
  {
    objet_ima_dyn& o = ajoute(411, 560, 100, 700, 130, 0x404040);
    // Both thresholds are 0 and the value is 65 of 0..100; the cyan check below looks 5 px inside
    // this bar's left edge.
    echelle(o, 0, 0, 0, 100, 65);
    o.valeur_2(10);
  }
  {
    objet_ima_dyn& o = ajoute(700, 10, 240, 200, 280, fond_texte);
    libelle(o, "Tank level");
    o.police(0x100);  // centred
  }
  {
    objet_ima_dyn& o = ajoute(701, 210, 240, 330, 270, fond_texte);
    valeur(o, "0000.0", true, 1234.5f);
    o.police(0x200);  // right
    o.mode(10);
  }
  {
    objet_ima_dyn& o = ajoute(702, 340, 240, 460, 290, fond_texte);
    // The C++ literal holds one backslash between the two parts.
    libelle(o, "Line A\\Line B");
    o.police(0x100);
  }
  {
    objet_ima_dyn& o = ajoute(703, 470, 240, 590, 280, fond_texte);
    libelle(o, "HH:mm:ss");
    o.mode(30);
    o.police(0x100);
  }
  {
    objet_ima_dyn& o = ajoute(704, 10, 300, 220, 410, fond_texte);
    libelle(o, "CONSIGNES.TXT");
    o.style_fond(7);
    o.epaisseur(2);
  }
  {
    objet_ima_dyn& o = ajoute(705, 650, 240, 676, 410, fond_texte);
    // Integer format, with the value 300.
    valeur(o, "2#00000000", false, 300);
    o.police(0x100);
  }
  {
    objet_ima_dyn& o = ajoute(706, 240, 310, 420, 335, blanc);
    libelle(o, "modes.txt");
    o.valeur_1(1);
  }
  {
    objet_ima_dyn& o = ajoute(707, 240, 350, 420, 375, blanc);
    libelle(o, "MODES.TXT");
    o.valeur_1(2);
    o.options(3);
  }
  for (objet_ima_dyn& o : objets) p.dessine(o);
  const std::string fichier = (std::filesystem::path(DOSSIER_CONSTRUCTION) / "page_panneaux_textes.png").string();
  ASSERT_TRUE(p.image.save(QString::fromStdString(fichier)));
  // The temporary folder is removed only after the image is saved; a failed save stops the test
  // before the removal.
  std::filesystem::remove_all(dossier);

  // A few landmarks: the lit lamp, the bar graph's lit part, the list's drop-down button.
  EXPECT_EQ(p.px(40, 14), vert_clair);
  EXPECT_EQ(p.px(565, 115), cyan);
  // 12 px left of the right edge of the last list object, which spans 240..420 by 350..375.
  EXPECT_EQ(p.px(420 - 12, 356), noir);
}

}  // namespace
