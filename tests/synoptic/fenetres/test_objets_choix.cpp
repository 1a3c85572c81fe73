/*
 * Tests objets_choix, the dialog that picks the type of a new graphic object from a tree of
 * families and types, using stub services in place of its prompts and file dialogs. choix_essai
 * holds the stubs and records what the dialog passed to them, and its answers (a text, a file or
 * nothing) decide whether a pick succeeds. Picking a type sets the result to 1 and fills the
 * object's defaults, while a cancelled prompt, a refused file or the close box give 2 and a family
 * heading leaves 0.
 */
#include <QApplication>
#include <algorithm>
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "synoptic/fenetres/icones_objets.h"
#include "synoptic/fenetres/objets_choix.h"
#include "synoptic/objets/etat_page.h"
#include "synoptic/objets/objet_defaut.h"
#include "tests/shell/journal_capture.h"

namespace {

// First item at any depth whose text matches exactly, or nullptr.
QTreeWidgetItem* item_type(QTreeWidget* arbre, const QString& mot) {
  const auto trouves = arbre->findItems(mot, Qt::MatchExactly | Qt::MatchRecursive);
  return trouves.isEmpty() ? nullptr : trouves.front();
}

struct choix_essai {
  std::unique_ptr<etat_page> etat = std::make_unique<etat_page>();
  objet_graphique objet{};
  std::string invite_vue;
  std::u16string texte_vu;
  std::u16string texte_saisi;  // empty: the entry is cancelled
  std::optional<std::u16string> fichier;
  std::string filtre_vu;

  // The default colours are set before objet_defaut, so the new object's fill is the green that
  // magenta icon pixels are expected to take.
  choix_essai() {
    etat->couleur_trait_defaut = 0x000000FF;
    etat->couleur_fond_defaut = 0x0000FF00;
    objet_defaut(objet, *etat, 0, 0);
  }
  objets_choix::services services(langue_objets l = langue_objets::anglais) {
    objets_choix::services s;
    s.langue = l;
    // Acts as the text prompt: it records the prompt and the proposed text and returns 2 when
    // texte_saisi is empty. Otherwise it copies at most n-1 units and a terminator, so "Niveau" in
    // a buffer of 8 fills six units and a 0, and it returns 1.
    s.saisie_texte = [this](QWidget*, const std::string& invite, char16_t* texte, int n) {
      invite_vue = invite;
      texte_vu = texte;
      if (texte_saisi.empty()) return 2;
      std::copy_n(texte_saisi.begin(), std::min<size_t>(texte_saisi.size(), n - 1), texte);
      texte[std::min<size_t>(texte_saisi.size(), n - 1)] = 0;
      return 1;
    };
    s.choix_fichier = [this](QWidget*, const std::string&, const std::string& description, const std::string&,
                             const std::string&) {
      filtre_vu = description;
      return fichier;
    };
    // Reads the file's real pixel size, so the IMAGE case gets 640 by 480; an unreadable file
    // gives nullopt.
    s.taille_image_fichier = [](const std::u16string& chemin) -> std::optional<taille_image> {
      const QImage i(QString::fromStdU16String(chemin));
      if (i.isNull()) return std::nullopt;
      return taille_image{i.width(), i.height()};
    };
    return s;
  }
};

}  // namespace

TEST(ObjetsChoix, TreeShowsTheFamiliesWithTheIconOfTheirFirstType) {
  choix_essai e;
  objets_choix d(nullptr, &e.objet, 0x00E0E0E0, e.services());
  QTreeWidget* arbre = d.arbre();
  // 18 families hold 96 types in all, with one recoloured image per type.
  ASSERT_EQ(arbre->topLevelItemCount(), 18);
  EXPECT_EQ(arbre->topLevelItem(0)->text(0), "Valve");
  EXPECT_EQ(arbre->topLevelItem(17)->text(0), "Dialog");
  int types = 0;
  for (int f = 0; f < 18; ++f) types += arbre->topLevelItem(f)->childCount();
  EXPECT_EQ(types, 96);
  EXPECT_EQ(d.images().size(), 96);
  EXPECT_EQ(arbre->topLevelItem(3)->child(3)->text(0), "PUSHBUTTON");
  // Valve shows VALVE_H_T1's icon, recoloured for this page and this object.
  const QImage famille = arbre->topLevelItem(0)->icon(0).pixmap(32, 32).toImage();
  const QImage premier = arbre->topLevelItem(0)->child(0)->icon(0).pixmap(32, 32).toImage();
  // The family row reuses its first type's icon, compared here at the centre pixel.
  EXPECT_EQ(famille.pixel(16, 16), premier.pixel(16, 16));
  EXPECT_EQ(d.images()[0].pixel(0, 0), qRgb(0xE0, 0xE0, 0xE0)) << "white shows the page colour";
  EXPECT_EQ(d.images()[0].pixel(5, 20), qRgb(0, 0xFF, 0)) << "magenta shows the new object's fill";
}

TEST(ObjetsChoix, AFamilyHeadingPicksNothing) {
  choix_essai e;
  objets_choix d(nullptr, &e.objet, 0xFFFFFF, e.services());
  d.arbre()->setCurrentItem(d.arbre()->topLevelItem(2));
  // A heading is no type: the result stays 0 and the object's type is left at 0.
  EXPECT_EQ(d.result(), 0);
  EXPECT_EQ(e.objet.type_objet(), 0);
}

TEST(ObjetsChoix, PickingATypeFillsTheNewObjectsDefaults) {
  const struct {
    langue_objets langue;
    const char* mot;
    const char16_t* propose;
    const char* invite;
    int32_t largeur, hauteur;
  } cas[] = {
      {langue_objets::anglais, "CURVE_U", u"CURVE_U", "Title...", 150, 50},
      {langue_objets::francais, "COURBE_U", u"COURBE_U", "Intitulé...", 150, 50},
      {langue_objets::anglais, "ANALOG", u"17.89", "Format...(XX.YY)", 61, 51},
  };
  // Each case picks a type by its language's name and checks the prompt, the text it proposed, the
  // label entered and the default size.
  for (const auto& c : cas) {
    choix_essai e;
    e.texte_saisi = u"Niveau";
    objets_choix d(nullptr, &e.objet, 0xFFFFFF, e.services(c.langue));
    QTreeWidgetItem* item = item_type(d.arbre(), c.mot);
    ASSERT_NE(item, nullptr) << c.mot;
    d.arbre()->setCurrentItem(item);
    EXPECT_EQ(d.result(), 1) << c.mot;
    EXPECT_EQ(e.invite_vue, c.invite);
    EXPECT_EQ(e.texte_vu, c.propose);
    EXPECT_EQ(e.objet.libelle(), u"Niveau");
    EXPECT_EQ(e.objet.xb() - e.objet.xa(), c.largeur);
    EXPECT_EQ(e.objet.yb() - e.objet.ya(), c.hauteur);
  }
  // No answer is set, so the stub's 2 comes straight through as the dialog's result.
  choix_essai annule;
  objets_choix d(nullptr, &annule.objet, 0xFFFFFF, annule.services());
  d.arbre()->setCurrentItem(item_type(d.arbre(), "MOTOR_M"));
  EXPECT_EQ(d.result(), 2) << "text entry closed without OK";
}

TEST(ObjetsChoix, ImageFilesGiveTheirNameAndNaturalSize) {
  QTemporaryDir dossier;
  // 25 letters and .png make 29 characters, the longest name accepted, as the 30-character name in
  // the next test shows.
  const QString chemin = dossier.path() + "/abcdefghijklmnopqrstuvwxy.png";
  QImage(640, 480, QImage::Format_RGB32).save(chemin);
  choix_essai e;
  e.fichier = chemin.toStdU16String();
  objets_choix d(nullptr, &e.objet, 0xFFFFFF, e.services());
  d.arbre()->setCurrentItem(item_type(d.arbre(), "IMAGE"));
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(e.filtre_vu, "Graphics (*.BMP;*.GIF;*.JPG;*.PNG;*.TIF;*.EMF)");
  EXPECT_EQ(e.objet.type_objet(), 1503);
  EXPECT_EQ(e.objet.libelle(), u"abcdefghijklmnopqrstuvwxy.png");
  EXPECT_EQ(e.objet.police(), -1);
  EXPECT_EQ(e.objet.xb() - e.objet.xa(), 640);
  EXPECT_EQ(e.objet.yb() - e.objet.ya(), 480);
}

TEST(ObjetsChoix, LongFileNamesAndCancelledDialogsGiveNoObject) {
  capture_journal journal;
  {
    choix_essai e;
    // 26 letters and .txt make 30 characters, one over the limit, so no object is made and one
    // line is logged.
    e.fichier = u"/p/abcdefghijklmnopqrstuvwxyz.txt";
    objets_choix d(nullptr, &e.objet, 0xFFFFFF, e.services());
    d.arbre()->setCurrentItem(item_type(d.arbre(), "NOTEPAD"));
    EXPECT_EQ(d.result(), 2);
  }
  EXPECT_EQ(journal.lignes(), (std::vector<ligne_capturee>{{"Filename too long (max 29 car)", "", 12}}));
  choix_essai e;
  // The French services give the French file filter; fichier is left empty, so the sound file
  // dialog counts as cancelled.
  objets_choix d(nullptr, &e.objet, 0xFFFFFF, e.services(langue_objets::francais));
  d.arbre()->setCurrentItem(item_type(d.arbre(), "SOUND"));
  EXPECT_EQ(e.filtre_vu, "Sons (*.WAV)");
  EXPECT_EQ(d.result(), 2);
}

TEST(ObjetsChoix, AMissingIconIsReportedAndTheTypeStaysSelectable) {
  capture_journal journal;
  choix_essai e;
  e.texte_saisi = u"P1";
  auto s = e.services();
  // Returns a null image for one icon only, so the dialog logs it by type name yet keeps 96 images
  // and the type stays pickable.
  s.bitmap = [](const std::string& nom) {
    return nom == "BMP_PUMP_T2" ? QImage() : bitmap_objet(nom, langue_objets::anglais);
  };
  objets_choix d(nullptr, &e.objet, 0xFFFFFF, s);
  EXPECT_EQ(journal.lignes(), (std::vector<ligne_capturee>{{"BITMAP not present", "PUMP_T2", 12}}));
  EXPECT_EQ(d.images().size(), 96);
  d.arbre()->setCurrentItem(item_type(d.arbre(), "PUMP_T2"));
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(e.objet.type_objet(), 203);
}

TEST(ObjetsChoix, CloseBoxGivesNoObject) {
  choix_essai e;
  objets_choix d(nullptr, &e.objet, 0xFFFFFF, e.services());
  d.show();
  d.close();
  EXPECT_EQ(d.result(), 2);
}

// The chooser can be made larger, keeps the size the user gave it for the next
// time, and shows its labels whole.
TEST(ObjetsChoix, ResizableRememberedAndLabelsWhole) {
  choix_essai e;
  QSize donnee;
  {
    objets_choix d(nullptr, &e.objet, 0xFFFFFF, e.services());
    EXPECT_NE(d.minimumSize(), d.maximumSize()) << "no fixed size";
    EXPECT_TRUE(d.isSizeGripEnabled());
    d.show();
    QApplication::processEvents();
    QTreeWidget* arbre = d.arbre();
    // Expanded so that every type label is shown before the column width is compared with the
    // widest one.
    arbre->expandAll();
    QApplication::processEvents();
    int plus_large = 0;
    for (int f = 0; f < arbre->topLevelItemCount(); ++f)
      for (int i = 0; i < arbre->topLevelItem(f)->childCount(); ++i)
        plus_large = std::max(plus_large, arbre->fontMetrics().horizontalAdvance(arbre->topLevelItem(f)->child(i)->text(0)));
    EXPECT_GE(arbre->columnWidth(0), plus_large) << "the column takes the widest label";
    d.resize(431, 377);
    donnee = d.size();
    // Closed with reject, so the size is kept even when nothing is picked.
    d.reject();
  }
  objets_choix d(nullptr, &e.objet, 0xFFFFFF, e.services());
  EXPECT_EQ(d.size(), donnee);
}
