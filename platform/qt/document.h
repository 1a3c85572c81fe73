#pragma once
// The desktop's document viewer (ShellExecute "open"): the file is handed over as
// one argument, never through a shell.
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// False when the file is missing or no viewer could be started.
bool open_document(const QString& path);

// The same at a page (from 1) of a PDF file: the desktop's PDF viewer is asked for
// that page when it takes a page argument (Evince, Okular, Zathura...); any other
// viewer gets the file alone, as open_document does, and shows its first page.
bool open_document_at_page(const QString& path, int page);

// True when a PDF can be shown at all: the desktop's opener xdg-open, or one of
// the PDF viewers above, is in PATH (without xdg-open, open_document_at_page
// starts that viewer itself), or a test's opener is set.
bool pdf_viewer_installed();

// The command that opens the file at the page with the viewer of that desktop entry
// (as xdg-mime names the default one: "org.gnome.Evince.desktop"); an empty program
// when that viewer takes no page argument.
struct ViewerCommand {
  QString program;
  QStringList arguments;
};
ViewerCommand page_viewer_command(const QString& desktop_entry, const QString& path, int page);

// Tests replace the viewer start; an empty function restores xdg-open.
using DocumentOpener = std::function<bool(const QString& path)>;
void set_document_opener(DocumentOpener opener);
// Tests see the page asked for; without it the path opener (or the viewer) is used.
using PageOpener = std::function<bool(const QString& path, int page)>;
void set_page_opener(PageOpener opener);

}  // namespace platform
