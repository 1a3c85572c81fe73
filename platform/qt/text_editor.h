#pragma once
// The "text editor" role: $VISUAL, then $EDITOR, then the desktop's xdg-open,
// started with an argument vector (the path is one argument, never shell text).
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform {

// The program and its arguments for editing `path`.
QStringList text_editor_command(const QString& path);

// Starts the editor on `path` and returns when it has ended. The event loop keeps
// running meanwhile (timers fire, windows paint) while `owner`'s top-level window
// refuses input. False when no editor could be started.
bool edit_text_file(QWidget* owner, const QString& path);

}  // namespace platform
