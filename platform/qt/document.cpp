#include "platform/qt/document.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {
DocumentOpener ouvreur;
PageOpener ouvreur_page;

// The desktop entry of the default PDF viewer, empty when none is known. xdg-mime
// answers at once; a desktop that hangs it is not waited for long.
QString default_pdf_viewer() {
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()) return {};
  QProcess xdg_mime;
  xdg_mime.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                               QStringLiteral("application/pdf")});
  if (!xdg_mime.waitForFinished(2000)) {
    xdg_mime.kill();
    xdg_mime.waitForFinished(500);
    return {};
  }
  return QString::fromLocal8Bit(xdg_mime.readAllStandardOutput()).trimmed();
}
}  // namespace

void set_document_opener(DocumentOpener opener) { ouvreur = std::move(opener); }
void set_page_opener(PageOpener opener) { ouvreur_page = std::move(opener); }

bool open_document(const QString& path) {
  if (!QFileInfo(path).isFile()) return false;
  if (ouvreur) return ouvreur(path);
  return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}

namespace {
// Each viewer's own page option; the file comes last, as one argument.
struct visionneuse {
  const char* nom;
  const char* programme;
  const char* option;
};
constexpr visionneuse connues[] = {
    {"evince", "evince", "-i"},       {"okular", "okular", "-p"}, {"zathura", "zathura", "-P"},
    {"atril", "atril", "-i"},         {"xreader", "xreader", "-i"},
};
// The viewers that take a page argument, by program name.
constexpr const char* visionneuses_pdf[] = {"evince", "okular", "zathura", "atril", "xreader", "qpdfview", "mupdf"};

bool installe(const char* programme) { return !QStandardPaths::findExecutable(QLatin1String(programme)).isEmpty(); }

bool demarre(const ViewerCommand& c) {
  return !c.program.isEmpty() && !QStandardPaths::findExecutable(c.program).isEmpty() &&
         QProcess::startDetached(c.program, c.arguments);
}
}  // namespace

bool pdf_viewer_installed() {
  // A test's opener stands for the desktop's.
  if (ouvreur || ouvreur_page || installe("xdg-open")) return true;
  for (const char* v : visionneuses_pdf)
    if (installe(v)) return true;
  return false;
}

ViewerCommand page_viewer_command(const QString& desktop_entry, const QString& path, int page) {
  const QString entree = desktop_entry.toLower();
  const QString n = QString::number(page < 1 ? 1 : page);
  for (const visionneuse& v : connues)
    if (entree.contains(QLatin1String(v.nom)))
      return {QLatin1String(v.programme), {QLatin1String(v.option), n, path}};
  if (entree.contains(QLatin1String("qpdfview")))
    return {QStringLiteral("qpdfview"), {QStringLiteral("--unique"), path + QLatin1Char('#') + n}};
  if (entree.contains(QLatin1String("mupdf"))) return {QStringLiteral("mupdf"), {path, n}};
  return {};
}

bool open_document_at_page(const QString& path, int page) {
  if (!QFileInfo(path).isFile()) return false;
  if (ouvreur_page) return ouvreur_page(path, page);
  if (ouvreur) return ouvreur(path);
  if (page > 1 && demarre(page_viewer_command(default_pdf_viewer(), path, page))) return true;
  if (installe("xdg-open")) return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
  // Without the desktop's opener, the first PDF viewer installed.
  for (const char* v : visionneuses_pdf)
    if (demarre(page_viewer_command(QLatin1String(v), path, page))) return true;
  return false;
}

}  // namespace platform
