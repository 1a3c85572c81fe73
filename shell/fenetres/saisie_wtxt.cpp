#include "shell/fenetres/saisie_wtxt.h"

#include <QLineEdit>

#include "shell/fenetres/dor32_appli.h"

namespace {
constexpr int largeur_dialogue = 320, hauteur_dialogue = 60;
}

saisie_wtxt::saisie_wtxt(QWidget* parent, const char* titre, char16_t* tampon, int taille)
    : QDialog(parent), tampon_(tampon), taille_(taille) {
  setWindowTitle(QString::fromUtf8(titre));
  setFixedSize(largeur_dialogue, hauteur_dialogue);
  const int h = hauteur_dialogue * 3 / 5;
  champ_ = new QLineEdit(this);
  champ_->setObjectName(QString::number(id_champ));
  champ_->setGeometry(10, h / 3, largeur_dialogue * 3 / 4, h);
  if (fenetre_principale) move(fenetre_principale->rect_vues_ecran().topLeft());
  int n = 0;
  while (tampon && n < taille && tampon[n] != 0) ++n;
  longueur_initiale_ = n;
  champ_->setText(QString::fromUtf16(tampon, n));
  champ_->setFocus();
}

int saisie_wtxt::Execute() { return exec(); }

void saisie_wtxt::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  champ_->setFocus();
  champ_->setSelection(0, longueur_initiale_);
}

void saisie_wtxt::done(int r) {
  if (tampon_ && taille_ > 0) {
    QString t = champ_->text();
    int n = std::min<int>(static_cast<int>(t.size()), taille_ - 1);
    for (int i = 0; i < n; ++i) tampon_[i] = static_cast<char16_t>(t[i].unicode());
    tampon_[n] = 0;
  }
  QDialog::done(r);
}
