#include "platform/qt/view_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {

QMenuBar* add_view_menu_bar(QWidget& window, QVBoxLayout*& layout) {
  layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QMenuBar(&window);
  bar->setNativeMenuBar(false);
  bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  layout->addWidget(bar);
  return bar;
}

void close_view(QWidget& window, QCloseEvent* event, bool& closed, const std::function<bool()>& can_close) {
  if (closed) {
    event->accept();
    return;
  }
  if (!can_close()) {
    event->ignore();
    return;
  }
  closed = true;
  event->accept();
  window.deleteLater();
}

}  // namespace platform
