/*
 * Edits a caller's UTF-16 buffer in a small fixed-size dialog holding a myedtW field. The text
 * loaded at construction is selected again on each paint, and done writes the field back into the
 * buffer on every close.
 */
#include "shell/fenetres/saisie_wtxt.h"

#include <QTextCursor>

#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/myedtw.h"

namespace {
constexpr int largeur_dialogue = 320, hauteur_dialogue = 60;
}

saisie_wtxt::saisie_wtxt(QWidget* parent, const char* titre, char16_t* tampon, int taille, int16_t face)
    : QDialog(parent), tampon_(tampon), taille_(taille) {
  setWindowTitle(QString::fromUtf8(titre));
  setFixedSize(largeur_dialogue, hauteur_dialogue);
  // h = 60 * 3 / 5 = 36, which puts the field at y = 12 with a width of 240.
  const int h = hauteur_dialogue * 3 / 5;
  champ_ = new myedtW(this, id_champ, face);
  champ_->setGeometry(10, h / 3, largeur_dialogue * 3 / 4, h);
  if (fenetre_principale) move(fenetre_principale->rect_vues_ecran().topLeft());
  int n = 0;
  while (tampon && n < taille && tampon[n] != 0) ++n;
  longueur_initiale_ = n;
  charge_texte_unicode(champ_, std::u16string_view(tampon ? tampon : u"", static_cast<size_t>(n)));
  champ_->setFocus();
}

int saisie_wtxt::Execute() { return exec(); }

void saisie_wtxt::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  champ_->setFocus();
  QTextCursor c(champ_->document());
  c.setPosition(0);
  // The end of the selection is clamped to the field's current length, since the text may have
  // been shortened since loading.
  c.setPosition(std::min<int>(longueur_initiale_, static_cast<int>(champ_->text().size())), QTextCursor::KeepAnchor);
  champ_->setTextCursor(c);
}

void saisie_wtxt::done(int r) {
  // Written back on accept and on reject alike.
  lit_texte_unicode(champ_, tampon_, taille_);
  QDialog::done(r);
}
