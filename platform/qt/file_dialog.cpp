/*
 * Shows Qt's open and save file dialogs and returns the chosen path, or an empty one on cancel;
 * while a hook is set, both skip the window and return what the hook gives for the title and the
 * folder or path.
 */
#include "platform/qt/file_dialog.h"

#include <QFileDialog>

namespace platform {

namespace {
FileDialogHook hook;

QString run(QFileDialog& d) {
  // A dialog accepted with nothing selected also gives an empty path.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().first();
}
}  // namespace

void set_file_dialog_hook(FileDialogHook h) { hook = std::move(h); }

QString open_file_dialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
  if (hook) return hook(title, folder);
  QFileDialog d(parent, title, folder, filter);
  d.setFileMode(QFileDialog::ExistingFile);
  d.setAcceptMode(QFileDialog::AcceptOpen);
  d.setNameFilter(filter);
  return run(d);
}

QString save_file_dialog(QWidget* parent, const QString& title, const QString& path, const QString& filter,
                         const QString& default_suffix) {
  if (hook) return hook(title, path);
  QFileDialog d(parent, title, path, filter);
  d.setFileMode(QFileDialog::AnyFile);
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setDefaultSuffix(default_suffix);
  d.selectFile(path);
  return run(d);
}

}  // namespace platform
