#pragma once
// GetOpenFileName / GetSaveFileName: the Open and Save as dialogs of project files.
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// The chosen path, empty on cancel. `filter` is of the form
// "TANDORIL Project (*.SIM)"; the pattern matches without regard to case.
QString open_file_dialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter);
// With an overwrite prompt; `default_suffix` is added to a name that has none.
QString save_file_dialog(QWidget* parent, const QString& title, const QString& path, const QString& filter,
                         const QString& default_suffix);

// Replaces both dialogs by a function (tests choose files without showing them);
// an empty function restores the real dialogs.
using FileDialogHook = std::function<QString(const QString& title, const QString& folder_or_path)>;
void set_file_dialog_hook(FileDialogHook hook);

}  // namespace platform
