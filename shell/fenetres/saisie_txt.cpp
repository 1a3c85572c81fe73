/*
 * Edits a caller's 8-bit buffer in a fixed-size dialog: a line edit above three rows of five
 * keypad buttons. The field starts from the buffer's text, converted from code page 1252. The keys
 * insert characters, invert the sign, add or subtract one, or close. Every way of closing goes
 * through done, which writes the field back to the buffer. The text is truncated to fit,
 * uppercased when majuscules_ is set, and NUL-terminated.
 */
#include "shell/fenetres/saisie_txt.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>

#include "platform/text_codec.h"
#include "resources/edition.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/saisie/clavier_saisie.h"

namespace {
// touche_pressee depends on this order: indices 0–10 insert their label, 11 inverts the sign, 12
// and 13 add +1 and -1, and 14 closes.
const char* const libelles[saisie_txt::nombre_touches] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                                           "8", "9", ".", "-", "+1", "-1", "OK"};
constexpr int largeur_dialogue = 270, hauteur_dialogue = 44, largeur_champ = 250;
}  // namespace

saisie_txt::saisie_txt(QWidget* parent, const QString& titre, char* tampon, int taille, bool majuscules)
    : QDialog(parent), tampon_(tampon), taille_(taille), majuscules_(majuscules) {
  setWindowTitle(titre);
  champ_ = new QLineEdit(this);
  champ_->setObjectName(QString::number(id_champ));
  champ_->setGeometry((largeur_dialogue - largeur_champ) / 2, 10, largeur_champ, 24);
  // This keeps one byte for the NUL; a taille of 0 or less allows no characters.
  champ_->setMaxLength(std::max(0, taille - 1));
  // Only typed text is uppercased live, and the cursor is put back where it was.
  if (edition.saisie_majuscules) {
    QObject::connect(champ_, &QLineEdit::textEdited, this, [this](const QString& t) {
      int pos = champ_->cursorPosition();
      champ_->setText(t.toUpper());
      champ_->setCursorPosition(pos);
    });
  }
  QObject::connect(champ_, &QLineEdit::returnPressed, this, [this] { done(1); });

  // Keys of k pixels, five to a row, below the field; the dialog grows by 3k + 5.
  const int w = largeur_champ;
  // With a field width of 250, k = 51, the five keys span 255 pixels, m = 10, and the dialog
  // height is 44 + 153 + 5 = 202; each button is a 46-pixel square.
  const int k = w / 5 + 1;
  const int m = (largeur_dialogue - w) / 2;
  const int haut = hauteur_dialogue;
  setFixedSize(largeur_dialogue, hauteur_dialogue + 3 * k + 5);
  if (fenetre_principale) move(fenetre_principale->rect_vues_ecran().topLeft());
  for (int i = 0; i < nombre_touches; ++i) {
    auto* b = new QPushButton(QString::fromLatin1(libelles[i]), this);
    b->setObjectName(QString::number(id_touche_0 + i));
    b->setAutoDefault(false);
    // Keys never take the focus, so insert acts at the field's cursor.
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(m + (i % 5) * k, haut + (i / 5) * k, k - 5, k - 5);
    QObject::connect(b, &QPushButton::clicked, this, [this, i] { touche_pressee(i); });
    touches_[i] = b;
  }

  // strnlen stops at taille bytes, so a buffer without a NUL is not read past its end.
  size_t n = tampon ? strnlen(tampon, static_cast<size_t>(std::max(0, taille))) : 0;
  champ_->setText(QString::fromStdString(platform::cp1252_to_utf8(std::string_view(tampon ? tampon : "", n))));
  champ_->setFocus();
}

int saisie_txt::Execute() { return exec(); }

void saisie_txt::touche_pressee(int i) {
  const std::string texte = champ_->text().toStdString();
  if (i <= 10) {
    champ_->insert(QString::fromLatin1(libelles[i]));
  } else if (i == 11) {
    champ_->setText(QString::fromStdString(inverse_signe(texte)));
    // After the sign changes, the cursor is put at the start.
    champ_->setCursorPosition(0);
  } else if (i == 12 || i == 13) {
    champ_->setText(QString::fromStdString(ajoute_unite(texte, i == 12 ? 1 : -1)));
  } else {
    done(1);
  }
}

// Escape closes with 1 and keeps the typed text, like OK.
void saisie_txt::reject() { done(1); }

void saisie_txt::closeEvent(QCloseEvent* e) {
  // QDialog::done hides the dialog, so a close event after done does not call done a second time.
  if (isVisible()) done(2);
  e->accept();
}

void saisie_txt::done(int r) {
  if (tampon_ && taille_ > 0) {
    std::string texte = platform::utf8_to_cp1252(champ_->text().toStdString());
    // For example, a 16-byte buffer keeps at most 15 bytes, because the NUL goes at index 15.
    if (texte.size() > static_cast<size_t>(taille_ - 1)) texte.resize(static_cast<size_t>(taille_ - 1));
    // Uppercasing comes after truncation and works on the code page 1252 bytes.
    if (majuscules_) texte = platform::cp1252_upper(texte);
    std::memcpy(tampon_, texte.data(), texte.size());
    tampon_[texte.size()] = '\0';
  }
  QDialog::done(r);
}
