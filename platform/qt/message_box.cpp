/*
 * Shows a question box driven by Windows-style flags and answers with Windows-style ids. In
 * unattended mode it prints caption and text to stderr and returns the cautious answer. Otherwise
 * a set hook answers, or else a QMessageBox is built from the icon nibble and the button nibble. A
 * `wanted` predicate is polled every 100 ms and closes the box once it turns false.
 */
#include "platform/qt/message_box.h"

#include <QMessageBox>
#include <QTimer>
#include <cstdio>

namespace platform {
namespace {
MessageBoxHook crochet;
bool unattended = false;

// What nobody's click gives: the cautious answer.
int unattended_answer(unsigned flags) {
  switch (flags & 0x0F) {
    case MB_YESNO: return IDNO;
    case MB_OKCANCEL:
    case MB_YESNOCANCEL: return IDCANCEL;
    default: return IDOK;
  }
}
}  // namespace

void set_message_box_hook(MessageBoxHook hook) { crochet = std::move(hook); }

void set_boxes_unattended(bool on) { unattended = on; }

int message_box(QWidget* parent, const QString& text, const QString& caption, unsigned flags) {
  return message_box(parent, text, caption, flags, {});
}

int message_box(QWidget* parent, const QString& text, const QString& caption, unsigned flags,
                const std::function<bool()>& wanted) {
  if (unattended) {
    std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    return unattended_answer(flags);
  }
  // The hook answers in place of a real box and receives the same text, caption and flags.
  if (crochet) return crochet(text, caption, flags);
  QMessageBox box(parent);
  box.setWindowTitle(caption);
  box.setText(text);
  switch (flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  switch (flags & 0x0F) {
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNOCANCEL: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
  }
  // A box already unwanted is never shown. let_go is captured by reference so that the timer can
  // mark the close as not being a click.
  bool let_go = wanted && !wanted();
  QTimer watch;
  if (wanted && !let_go) {
    QObject::connect(&watch, &QTimer::timeout, &box, [&] {
      if (wanted()) return;
      let_go = true;
      box.done(0);
    });
    watch.start(100);
  }
  // exec() runs a nested event loop until a button is chosen or the timer calls box.done(0).
  const int r = let_go ? 0 : box.exec();
  // Closed by the end of the session, or no longer wanted, rather than by a click.
  if (unattended || let_go) return unattended_answer(flags);
  // Any result other than Ok, Yes or No, Cancel included, becomes IDCANCEL.
  switch (r) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDCANCEL;
  }
}

}  // namespace platform
