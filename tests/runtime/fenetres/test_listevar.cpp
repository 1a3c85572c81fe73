/*
 * Tests the chart's variable-list dialog on a day file with three channels, using a fixture that
 * opens a chart and swaps the variable picker for a stub. The first test follows Add, Remove,
 * Escape and the chart's menu to show when the project's watch list changes. The second covers
 * View, Scale and Color, the colour strips beside the rows, the mouse wheel, and the full-list
 * limit. liste_projet reads the project's list back as (type, index) pairs so it can be compared
 * with initiale.
 */
#include "runtime/fenetres/listevar.h"

#include <QListWidget>
#include <QTimer>
#include <QWheelEvent>

#include "shell/fenetres/controle_nomme.h"
#include "tests/runtime/fenetres/horodateur_essai.h"

namespace {

class Listevar : public HorodateurEssai {
 protected:
  void SetUp() override {
    HorodateurEssai::SetUp();
    ecrit_jour({{500, 0, 9}, {500, 1, platform::float_bits(4.0f)}, {500, 2, 0}});
    h = ouvre();
    ASSERT_NE(h, nullptr);
    // The stub records the (type, index) the dialog asked the picker to start on and returns
    // choix, so setting choix before liste_ajoute decides what gets added.
    services_horo().choix_variable = [this](QWidget*, int type, int index) {
      ouvertures.push_back({type, index});
      return choix;
    };
  }
  std::vector<std::pair<int, int>> liste_projet() const {
    std::vector<std::pair<int, int>> l;
    const liste_surveillance& s = surveillance(projet().bloc);
    for (int i = 0; i < s.nombre(); ++i) l.push_back({s.type(i), s.index(i)});
    return l;
  }
  static QStringList textes(std::initializer_list<const char*> t) {
    QStringList l;
    for (const char* x : t) l << QString::fromUtf8(x);
    return l;
  }

  horodateur* h = nullptr;
  std::pair<int, int> choix{128, 0};
  std::vector<std::pair<int, int>> ouvertures;
  const std::vector<std::pair<int, int>> initiale{{ENTIER, 3}, {REEL, 1}, {BIT, 0}};
};

}  // namespace

// Add and Remove change the dialog's list and reset the channels in the chart at
// once; the project's list changes on Close only.
TEST_F(Listevar, AddAndRemoveReachTheProjectOnCloseOnly) {
  {
    listevar d(*h, w);
    EXPECT_EQ(d.textes(), textes({"NIVEAU\t[HVS][Scale=1.000]", "DEBIT\t[HVS]", "MARCHE\t[HVS]"}));
    choix = {ENTIER, 5};
    d.liste_ajoute();
    EXPECT_EQ(ouvertures, (std::vector<std::pair<int, int>>{{REEL, 0}})) << "the picker opens on reals first";
    EXPECT_EQ(d.textes().last(), "PRESSION");
    EXPECT_EQ(d.liste()->currentRow(), 3);
    choix = {REEL, 1};
    // REEL 1 is already in the list, so the count stays at four and the selection moves to its
    // existing row 1 instead of adding a duplicate.
    d.liste_ajoute();
    EXPECT_EQ(d.liste()->count(), 4);
    EXPECT_EQ(d.liste()->currentRow(), 1);
    EXPECT_TRUE(dans_journal("Variable already in list"));
    EXPECT_EQ(ouvertures.back(), (std::pair<int, int>{ENTIER, 5})) << "the last kind added";

    // DEBIT shown, then removed: its channel is hidden again, black, at scale 1.
    d.liste_modifie(listevar::id_voir);
    EXPECT_EQ(h->voies[1].visible(), 1);
    // Removing row 1 (DEBIT) moves PRESSION up to row 2, and the selection stays at row 1, now
    // MARCHE.
    d.liste_retire();
    EXPECT_EQ(d.textes(), textes({"NIVEAU\t[HVS][Scale=1.000]", "MARCHE\t[HVS]", "PRESSION"}));
    EXPECT_EQ(d.liste()->currentRow(), 1);
    EXPECT_EQ(h->voies[1].visible(), 0);
    EXPECT_EQ(h->voies[1].couleur(), 0x01000000u);
    EXPECT_EQ(platform::get_u32(contenu_fichier(jour()).data() + 34 + 40 + voie_hvs::COULEUR), 0x01000000u)
        << "the chart wrote the reset channel into the day file";
    EXPECT_EQ(liste_projet(), initiale);
    d.reject();
  }
  EXPECT_EQ(liste_projet(), initiale) << "Escape leaves the project's list as it was";

  // Through the chart's menu: the list dialog is the chart's modal dialog.
  bool refuse = false;
  // EvCommand blocks inside the dialog's modal loop, so a zero-delay timer is the way to act on
  // the dialog while it is open.
  QTimer::singleShot(0, [&] {
    auto* d = dynamic_cast<listevar*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    refuse = !h->CanClose();
    choix = {ENTIER, 5};
    d->liste_ajoute();
    d->liste()->setCurrentRow(2);
    d->liste_retire();
    // ferme is the Close path, which writes the dialog's list to the project, unlike reject above.
    d->ferme();
  });
  h->EvCommand(CM_HORO_LISTE);
  EXPECT_TRUE(refuse) << "the chart does not close under its dialog";
  // Adding ENTIER 5 gives four rows, and removing row 2 (BIT 0) leaves ENTIER 3, REEL 1, ENTIER 5.
  EXPECT_EQ(liste_projet(), (std::vector<std::pair<int, int>>{{ENTIER, 3}, {REEL, 1}, {ENTIER, 5}}));
  EXPECT_TRUE(h->donnees_chargees);
}

// View, Scale and Color change the channel of the selected variable; a variable
// without a channel in the day is refused; the wheel moves the selection; the
// strips show the colours of the channels shown.
TEST_F(Listevar, ViewScaleAndColourOfAChannel) {
  listevar d(*h, w);
  d.show();
  QApplication::processEvents();
  // The stub checks the prompt, the current scale text and the length limit, then answers "2,5" so
  // the dialog's number parsing is exercised.
  services_horo().saisie_texte = [](QWidget*, const QString& titre, std::string& texte, int longueur) {
    EXPECT_EQ(titre, "Coefficient DEBIT ?");
    EXPECT_EQ(texte, "1.000");
    EXPECT_EQ(longueur, 8);
    texte = "2,5";
    return true;
  };
  services_horo().choix_couleur = [](QWidget*, uint32_t& c) {
    c = couleurs_standard[RED];
    return true;
  };
  d.liste()->setCurrentRow(1);
  d.liste_modifie(listevar::id_echelle);
  EXPECT_EQ(d.textes()[1], "DEBIT\t[HVS][Scale=2.000]") << "the number stops at the comma";
  d.liste_modifie(listevar::id_couleur);
  EXPECT_EQ(h->voies[1].couleur(), couleurs_standard[RED]) << "back from the settings after the reload";
  EXPECT_FLOAT_EQ(h->voies[1].echelle(), 2.0f);
  EXPECT_EQ(h->enregistrements.size(), 4u) << "NIVEAU's and DEBIT's records";
  d.liste()->setCurrentRow(0);
  d.liste_modifie(listevar::id_voir);
  EXPECT_EQ(d.textes()[0], "NIVEAU\t[HVS]");
  EXPECT_EQ(h->voies[0].visible(), 0);

  d.liste()->setCurrentRow(1);
  QApplication::processEvents();
  QWidget* bandes = controle_nomme(d, listevar::id_bandes);
  const QImage image = bandes->grab().toImage();
  const QRect r = d.liste()->visualItemRect(d.liste()->item(1));
  // Maps the centre of row 1 from the viewport into dialog coordinates, then makes it relative to
  // the strip widget so the pixel beside DEBIT can be sampled.
  const int y = d.liste()->viewport()->mapTo(&d, r.center()).y() - bandes->y();
  EXPECT_EQ(image.pixelColor(bandes->width() / 2, y), QColor(0xFF, 0, 0));
  const int y0 = d.liste()->viewport()->mapTo(&d, d.liste()->visualItemRect(d.liste()->item(0)).center()).y() - bandes->y();
  EXPECT_EQ(image.pixelColor(bandes->width() / 2, y0), QColor(0xFF, 0xFF, 0)) << "a hidden channel has no strip";

  // One notch down (-120) moves the selection from row 1 to row 2.
  QWheelEvent bas(QPointF(5, 5), d.liste()->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(d.liste()->viewport(), &bas);
  EXPECT_EQ(d.liste()->currentRow(), 2);

  choix = {ENTIER, 5};
  d.liste_ajoute();
  journal.clear();
  // PRESSION has no channel in the day file, so View is refused with a log message and its row
  // keeps no flags.
  d.liste_modifie(listevar::id_voir);
  EXPECT_TRUE(dans_journal("No [HVS] values"));
  EXPECT_EQ(d.textes().last(), "PRESSION");

  while (d.liste()->count() < listevar::nombre_max) d.liste()->addItem("X");
  ouvertures.clear();
  d.liste_ajoute();
  EXPECT_TRUE(ouvertures.empty()) << "a full list opens no picker";
}
