#pragma once
// The faceplates' owner-drawn buttons: `mybutton` shows its text on the
// control's colour, `myIconButton` stretches the bitmap its text names over
// itself. With a frame they draw a raised edge, sunken while pressed, and leave
// the face unfilled; without one they fill it with the control's colour.
#include <QImage>
#include <QPushButton>
#include <string>

struct controle_prepare;

class mybutton : public QPushButton {
 public:
  // `controle` describes the button and outlives it (the faceplate owns both).
  mybutton(QWidget* parent, int id, const QString& texte, const QRect& r, const controle_prepare* controle);

 protected:
  void paintEvent(QPaintEvent*) override;
  // The edge or the face, as the frame field asks.
  void dessine_fond(class QPainter& p);
  const controle_prepare* controle_;
};

class myIconButton : public mybutton {
 public:
  // `dossier` is where the bitmap's name is looked for (the project folder).
  myIconButton(QWidget* parent, int id, const QString& texte, const QRect& r, const controle_prepare* controle,
               std::string dossier);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::string dossier_;
  QString charge_;  // the name of the image loaded
  QImage image_;
};
