#pragma once
// The desktop's document viewer (ShellExecute "open"): the file is handed over as
// one argument, never through a shell.
#include <QString>
#include <functional>

namespace platform {

// False when the file is missing or no viewer could be started.
bool open_document(const QString& path);

// Tests replace the viewer start; an empty function restores xdg-open.
using DocumentOpener = std::function<bool(const QString& path)>;
void set_document_opener(DocumentOpener opener);

}  // namespace platform
