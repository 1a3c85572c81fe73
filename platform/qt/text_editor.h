#pragma once
// The "text editor" role: the user's editor ($VISUAL, then $EDITOR) started
// directly when it is a graphical one, inside a terminal emulator when it is a
// terminal one (vi, nano, emacs -nw...), else the desktop's xdg-open. Always an
// argument vector: the path is one argument, never shell text.
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

enum class EditorKind { graphical, terminal, opener };

struct EditorLaunch {
  QStringList command;  // the program and its arguments; empty when nothing can start
  QString editor;       // the editor as the user set it, or "xdg-open"
  QString origin;       // the variable it came from ("VISUAL", "EDITOR"), empty for the opener
  EditorKind kind = EditorKind::opener;
  QString problem;      // why nothing can start; empty when `command` is ready
};

// True when the editor (its program and options) needs a terminal: a known list
// of terminal editors, or DOR32_EDITOR_TERMINAL=1 / 0 that overrides the guess.
bool is_terminal_editor(const QStringList& editor);

// The terminal emulator that hosts a terminal editor: its program and the
// options that come before the command ($TERMINAL, x-terminal-emulator, then
// the desktops' own); empty when none is found.
QStringList terminal_emulator();

// Which editor opens `path`, and how.
EditorLaunch text_editor_launch(const QString& path);

enum class EditWait {
  none,     // started on its own: only a failed start is reported
  editor,   // waited for until the started program ends, or the user stops waiting
  editing,  // the caller reads the file back: after a launcher (terminal emulator or
            // the desktop's opener) has handed the file over, the user says when
            // the editing is done
};

struct EditResult {
  bool started = false;  // started (and, when waited for, did not fail)
  QString editor;        // what was tried
  QString problem;       // why it did not start or failed; empty when it did
};

// Starts the editor on `path`. A wait keeps the event loop running (timers fire,
// windows paint) while `owner`'s top-level window refuses input, and shows a
// small window whose button stops waiting; the editor then goes on by itself.
EditResult edit_text_file(QWidget* owner, const QString& path, EditWait wait);

// The waits under way: each runs an event loop under the handler that started
// it, which must have returned before the windows it uses may go.
int editor_waits();
// Stops them all, as their button does.
void end_editor_waits();

// The object names of the wait's window and of its button (tests find them).
inline constexpr const char* editor_wait_name = "attente_editeur";
inline constexpr const char* editor_wait_button = "fin_attente_editeur";

}  // namespace platform
