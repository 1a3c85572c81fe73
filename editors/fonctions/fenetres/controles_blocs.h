#pragma once
// What the block parameter dialogs share: labels that answer a click, colours
// of the palette on a control, 8-bit texts in Qt controls, and the variables
// page as a picker.
#include <QLabel>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "enregistrements/operande.h"

class legende_bloc : public QLabel {
 public:
  legende_bloc(QWidget* parent, std::function<void()> clic) : QLabel(parent), clic_(std::move(clic)) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  std::function<void()> clic_;
};

// A palette colour as the background of a control (Window for labels, Base for edits).
void fond_palette(QWidget* w, QPalette::ColorRole role, int indice);

QString texte_qt(const std::string& cp1252);
std::string texte_8(const QString& t);

// The variable picked (kind 0..6) on the variables page opened for an operand.
struct variable_choisie {
  int type = 0, indice = 0;
  std::string symbole;
};
std::optional<variable_choisie> choisit_variable(QWidget* parent, const operande& o);
