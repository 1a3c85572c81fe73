/*
 * Tests the keypad text-entry dialog, its UTF-16 variant, the report choice box and the value
 * display box. The local `saisie` helper owns a char buffer and a shown `saisie_txt` built over
 * it, clicks keys by their label and reads the field back. Each test drives the dialog through
 * accept, reject, close or the OK key and then checks what was written into the caller's buffer,
 * along with the keypad's layout and object names. The `DossierChoix` test shares the project's
 * `masque_impression` between its cases, so it clears that mask before and after its table.
 */
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>

#include "shell/fenetres/aff_value.h"
#include "shell/fenetres/dossier_choix.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/fenetres/saisie_wtxt.h"
#include "shell/projet/projet_ouvert.h"
#include <gtest/gtest.h>

namespace {

// `tampon` is declared before `d`, so the dialog is destroyed first and never outlives the buffer
// it writes into.
struct saisie {
  explicit saisie(const char* texte, int taille = 16, bool majuscules = false) {
    // Copies at most 63 bytes; the last byte keeps its zero from the initializer, so a longer text
    // is cut but stays NUL-terminated.
    std::strncpy(tampon, texte, sizeof tampon - 1);
    d = std::make_unique<saisie_txt>(nullptr, "Value", tampon, taille, majuscules);
    d->show();
  }
  // Clicks the first key whose label matches exactly; a label that no key has records a failure
  // and the test carries on.
  void touche(const char* libelle) {
    for (int i = 0; i < saisie_txt::nombre_touches; ++i) {
      if (d->touche(i)->text() == libelle) {
        d->touche(i)->click();
        return;
      }
    }
    ADD_FAILURE() << "no key " << libelle;
  }
  QString champ() const { return d->champ()->text(); }
  char tampon[64] = {};
  std::unique_ptr<saisie_txt> d;
};

}  // namespace

TEST(SaisieTxt, KeypadGeometry) {
  saisie s("");
  // The key pitch: 250 / 5 + 1 = 51, so each key is 46 pixels square with a 5-pixel gap, five keys
  // to a row.
  const int k = 250 / 5 + 1;
  // Three rows of keys below the 44-pixel top: 44 + 3 * 51 + 5 = 202.
  EXPECT_EQ(s.d->height(), 44 + 3 * k + 5);
  for (int i = 0; i < saisie_txt::nombre_touches; ++i) {
    QPushButton* b = s.d->touche(i);
    EXPECT_EQ(b->objectName().toInt(), 5050 + i);
    // Key 7, for example, sits at column 2, row 1: x = 10 + 2 * 51 = 112, y = 44 + 51 = 95.
    EXPECT_EQ(b->geometry(), QRect(10 + (i % 5) * k, 44 + (i / 5) * k, k - 5, k - 5)) << i;
  }
  EXPECT_EQ(s.d->touche(12)->text(), "+1");
  EXPECT_EQ(s.d->touche(14)->text(), "OK");
}

TEST(SaisieTxt, KeypadKeys) {
  saisie s("12");
  s.touche("+1");
  EXPECT_EQ(s.champ(), "13");
  s.touche("-1");
  s.touche("-1");
  s.touche("-1");
  EXPECT_EQ(s.champ(), "10");
  s.touche("-");
  EXPECT_EQ(s.champ(), "-10");
  // The sign is put in front and the cursor stays at position 0; a second "-" takes the sign off
  // again.
  EXPECT_EQ(s.d->champ()->cursorPosition(), 0);
  s.touche("-");
  EXPECT_EQ(s.champ(), "10");

  saisie r("2.5");
  r.touche("+1");
  EXPECT_EQ(r.champ(), "3.5");

  saisie c("7");
  c.d->champ()->selectAll();
  c.touche("4");
  c.touche(".");
  c.touche("2");
  EXPECT_EQ(c.champ(), "4.2") << "digits replace the selection";
}

TEST(SaisieTxt, EscapeValidatesAndTheCloseBoxSaysSo) {
  saisie s("12");
  s.touche("+1");
  s.d->reject();  // Escape
  // Escape still writes the edited text and returns 1, the same result as OK.
  EXPECT_EQ(s.d->result(), 1);
  EXPECT_STREQ(s.tampon, "13");

  saisie f("5");
  f.touche("+1");
  f.d->close();
  EXPECT_EQ(f.d->result(), 2);
  EXPECT_STREQ(f.tampon, "6") << "the close box also leaves the edited text";

  saisie o("5");
  o.touche("OK");
  EXPECT_EQ(o.d->result(), 1);
  EXPECT_FALSE(o.d->isVisible());
}

TEST(SaisieTxt, UpperCaseAndFieldLimit) {
  saisie s("", 16, true);
  s.d->champ()->setText("abc");
  s.d->accept();
  EXPECT_STREQ(s.tampon, "ABC");

  // The English field turns typed letters into capitals whatever the flag.
  saisie t("", 16, false);
  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(t.d->champ(), &a);
  EXPECT_EQ(t.champ(), "A");

  saisie l("", 4);
  // The size counts the terminating NUL, so a 4-byte buffer allows 3 characters, and longer text
  // is cut to 3 when accepted.
  EXPECT_EQ(l.d->champ()->maxLength(), 3);
  l.d->champ()->setText("abcdef");
  l.d->accept();
  EXPECT_EQ(std::strlen(l.tampon), 3u);

  // Buffers hold Windows-1252 text.
  saisie e("caf\xE9");
  // Byte 0xE9 is shown as é and written back as that same byte.
  EXPECT_EQ(e.champ(), QString::fromUtf8("café"));
  e.d->accept();
  EXPECT_STREQ(e.tampon, "caf\xE9");
}

TEST(SaisieWtxt, ReadsBackTheUtf16Text) {
  char16_t tampon[6] = u"Pump";
  saisie_wtxt d(nullptr, "Label", tampon, 6);
  d.show();
  EXPECT_EQ(d.champ()->text(), "Pump");
  d.champ()->setText(QString::fromUtf8("Pompe éé"));
  d.accept();
  // Six char16_t hold the five letters of "Pompe" plus a NUL, so the rest of the typed text is
  // dropped.
  EXPECT_EQ(std::u16string(tampon), u"Pompe") << "cut to the buffer, NUL kept";
}

TEST(DossierChoix, CheckedBoxesMakeTheMask) {
  struct {
    std::vector<int> cochees;
    bool ok;
    int32_t attendu;
  } table[] = {{{1, 5}, true, 0x22}, {{}, true, 0}, {{0, 2, 3, 4}, true, 0x1D}, {{0}, false, 0x1D}};
  projet().masque_impression = 0;
  for (const auto& c : table) {
    dossier_choix d(nullptr);
    for (int i : c.cochees) d.case_a_cocher(i)->setChecked(true);
    EXPECT_EQ(d.case_a_cocher(5)->text(), "Cross Ref");
    if (c.ok) {
      d.accept();
    } else {
      d.reject();
    }
    EXPECT_EQ(projet().masque_impression, c.attendu);
  }
  projet().masque_impression = 0;
}

TEST(AffValue, CaptionAndTextKeptTo299Characters) {
  std::string long_texte(400, 'x');
  aff_value a(nullptr, "Printing", long_texte.c_str());
  EXPECT_EQ(a.windowTitle(), "Printing");
  // 400 characters given, 299 shown.
  EXPECT_EQ(a.texte()->text().size(), 299);
  EXPECT_FALSE(a.isModal());
}
