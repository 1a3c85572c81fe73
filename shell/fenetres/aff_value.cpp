/*
 * Builds the box from a caption and a text, each cut at 299 bytes, with a null pointer read as
 * empty.
 */
#include "shell/fenetres/aff_value.h"

#include <QLabel>
#include <QVBoxLayout>
#include <cstring>

namespace {
QString copie_299(const char* t) { return QString::fromUtf8(t ? t : "", t ? static_cast<int>(strnlen(t, 299)) : 0); }
}  // namespace

aff_value::aff_value(QWidget* parent, const char* titre, const char* texte) : QDialog(parent) {
  setModal(false);
  setWindowTitle(copie_299(titre));
  auto* l = new QVBoxLayout(this);
  texte_ = new QLabel(copie_299(texte), this);
  // Named by its id so it can be found by number.
  texte_->setObjectName(QString::number(id_texte));
  l->addWidget(texte_);
}
