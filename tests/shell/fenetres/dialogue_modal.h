#pragma once
// Runs `action` on the modal dialog of type D once it is shown, while the code
// that opened it waits in its exec(); the dialog must be closed by then.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

template <class D>
void sur_dialogue(const std::function<void(D&)>& action, bool* vu = nullptr) {
  QTimer::singleShot(0, [action, vu] {
    auto* d = dynamic_cast<D*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    if (vu) *vu = true;
    action(*d);
    if (d->isVisible()) {
      ADD_FAILURE() << "the dialog stayed open";
      d->reject();
    }
  });
}

// A mouse press (or double click) of one button at a client point.
inline void clic(QWidget* w, QPoint p, Qt::MouseButton bouton = Qt::LeftButton,
                 QEvent::Type genre = QEvent::MouseButtonPress) {
  QMouseEvent e(genre, QPointF(p), w->mapToGlobal(QPointF(p)), bouton, bouton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
