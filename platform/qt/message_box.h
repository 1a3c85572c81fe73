#pragma once
// MessageBox with the Windows flags and answers the program uses.
#include <QString>
#include <functional>

class QWidget;

namespace platform {

enum : unsigned {
  MB_OK = 0x00, MB_OKCANCEL = 0x01, MB_YESNOCANCEL = 0x03, MB_YESNO = 0x04,
  MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Modal; returns the button pressed (IDCANCEL when the box is closed otherwise).
int message_box(QWidget* parent, const QString& text, const QString& caption, unsigned flags);
// The same box, kept only while `wanted` says so (asked every 100 ms): once it
// says no, the box closes by itself with the cautious answer, as at the end of
// the session (a companion's box goes with the simulator that started it).
int message_box(QWidget* parent, const QString& text, const QString& caption, unsigned flags,
                const std::function<bool()>& wanted);

// While on (the user's session is ending), no box is shown: its text goes to the
// standard error and the answer that changes nothing is given (OK, No, Cancel),
// since nobody is left to click.
void set_boxes_unattended(bool on);

// Replaces the box by a function (tests answer boxes without showing them);
// an empty function restores the real box.
using MessageBoxHook = std::function<int(const QString& text, const QString& caption, unsigned flags)>;
void set_message_box_hook(MessageBoxHook hook);

}  // namespace platform
