/*
 * Stacks a non-native menu bar above the client in a vertical layout with no margins or gaps, and
 * the client takes all the stretch.
 */
#include "platform/qt/page_layout.h"

#include <QMenuBar>
#include <QVBoxLayout>

namespace platform {

QMenuBar* stack_menu_bar(QWidget* window, QWidget* client) {
  auto* l = new QVBoxLayout(window);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  auto* bar = new QMenuBar(window);
  bar->setNativeMenuBar(false);
  // An Ignored width means the bar's menus never make the window wider.
  bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  l->addWidget(bar);
  l->addWidget(client, 1);
  return bar;
}

}  // namespace platform
