#pragma once
// The status bar `mabarre` and its text gadgets `txtgadg`: state, message and
// text gadgets, each a third of the frame wide, their colours following the run.
#include <QFont>
#include <QWidget>

#include "platform/qt/dc.h"

class txtgadg : public QWidget {
 public:
  txtgadg(int index, const QFont& police, QWidget* parent);
  QSize sizeHint() const override;
  int index() const { return index_; }
  // The colours given at creation: system button text and button face.
  platform::ColorRef couleur_texte() const { return couleur_texte_; }
  platform::ColorRef couleur_fond() const { return couleur_fond_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int index_;
  QFont police_;
  platform::ColorRef couleur_texte_, couleur_fond_;
};

class mabarre : public QWidget {
 public:
  explicit mabarre(QWidget* parent = nullptr);
  ~mabarre() override;
  txtgadg* gadget(int index) const { return gadgets_[index]; }
  const QFont& police() const { return police_; }

 private:
  QFont police_;
  txtgadg* gadgets_[3];
};
