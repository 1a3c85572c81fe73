/*
 * Paints the push buttons of a faceplate from the prepared control's settings instead of the Qt
 * style. mybutton fills a flat background or draws a two-pixel edge, depending on d.cadre, then
 * the text in a palette colour with the chosen alignment. myIconButton draws the same background
 * and then a picture named by the button text, reloading the file only when the text changes. Both
 * read the control through the stored pointer, which must outlive the button.
 */
#include "synoptic/fenetres/boutons_userbox.h"

#include <QPainter>

#include "shell/fenetres/controle_nomme.h"
#include "shell/palette.h"
#include "synoptic/boites_dialogue/valeurs_userbox.h"
#include "synoptic/dessin/fichier_texte_objet.h"

namespace {

QColor couleur_qt(uint32_t c) { return QColor(rouge(c), vert(c), bleu(c)); }
// Button text is cut to 63 characters, both for the label and for the picture name.
constexpr int longueur_texte_bouton = 63;

}  // namespace

mybutton::mybutton(QWidget* parent, int id, const QString& texte, const QRect& r, const controle_prepare* controle)
    : QPushButton(texte, parent), controle_(controle) {
  // The id is kept as the widget's object name, in decimal.
  setObjectName(QString::number(id));
  setGeometry(r);
  // Off, so that the button does not become the dialog's default button when it has focus.
  setAutoDefault(false);
}

void mybutton::dessine_fond(QPainter& p) {
  const QRect r = rect();
  const QColor fond = couleur_qt(controle_->couleur);
  // Cadre 0 means a flat fill with no edge.
  if (controle_->d.cadre == 0) {
    p.fillRect(r, fond);
    return;
  }
  // A raised edge, sunken while the button is held down.
  const bool enfonce = isDown();
  const QColor clair(255, 255, 255), sombre(128, 128, 128), noir(0, 0, 0), gris(212, 208, 200);
  // Held down, the light and dark sides swap, so a raised edge reads as sunken.
  const QColor& haut_ext = enfonce ? sombre : gris;
  const QColor& haut_int = enfonce ? noir : clair;
  const QColor& bas_ext = enfonce ? clair : noir;
  const QColor& bas_int = enfonce ? gris : sombre;
  // right() and bottom() are the last pixels inside, so the top and left lines stop one short and
  // the bottom and right lines cover the corners.
  const int l = r.left(), t = r.top(), d = r.right(), b = r.bottom();
  p.setPen(haut_ext);
  p.drawLine(l, t, d - 1, t);
  p.drawLine(l, t, l, b - 1);
  p.setPen(haut_int);
  p.drawLine(l + 1, t + 1, d - 2, t + 1);
  p.drawLine(l + 1, t + 1, l + 1, b - 2);
  p.setPen(bas_ext);
  p.drawLine(l, b, d, b);
  p.drawLine(d, t, d, b);
  p.setPen(bas_int);
  p.drawLine(l + 1, b - 1, d - 1, b - 1);
  p.drawLine(d - 1, t + 1, d - 1, b - 1);
}

void mybutton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  dessine_fond(p);
  // The colour number is masked to 0..31 before indexing the palette.
  p.setPen(couleur_qt(programme().palette[static_cast<size_t>(controle_->d.couleur_texte & 31)]));
  p.setFont(font());
  const int a = controle_->d.alignement;
  // Alignment 1 centres, 2 aligns right, and any other value aligns left.
  const Qt::Alignment h = a == 1 ? Qt::AlignHCenter : a == 2 ? Qt::AlignRight : Qt::AlignLeft;
  p.drawText(rect(), static_cast<int>(h | Qt::AlignVCenter | Qt::TextSingleLine), text().left(longueur_texte_bouton));
}

myIconButton::myIconButton(QWidget* parent, int id, const QString& texte, const QRect& r,
                           const controle_prepare* controle, std::string dossier)
    : mybutton(parent, id, texte, r, controle), dossier_(std::move(dossier)) {}

void myIconButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  dessine_fond(p);
  const QString nom = text().left(longueur_texte_bouton);
  // The file is read again only when the text differs from the last name loaded.
  if (nom != charge_) {
    charge_ = nom;
    // An empty path leaves a null image, and then no picture is drawn.
    const std::string chemin = chemin_fichier_objet(dossier_, octets_1252(nom));
    image_ = chemin.empty() ? QImage() : QImage(QString::fromStdString(chemin));
  }
  // The picture is stretched to fill the whole button.
  if (!image_.isNull()) p.drawImage(rect(), image_);
}
