// Turns the user guide of one language (Markdown in the source tree) into the
// PDF manual that Help > Summary opens, at build time, with Qt's own PDF writer.
//   manuel_pdf GUIDE.md MANUAL.pdf "Title"
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s GUIDE.md MANUAL.pdf TITLE\n", argv[0]);
    return 2;
  }
  // A build step shows nothing: no display is needed to lay out text.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication appli(argc, argv);

  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  QTextDocument document;
  document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
  document.setMarkdown(QString::fromUtf8(source.readAll()), QTextDocument::MarkdownDialectGitHub);
  document.setMetaInformation(QTextDocument::DocumentTitle, QString::fromUtf8(argv[3]));

  // Written beside and renamed over the old manual, so a failed build leaves none half written.
  const QString cible = QString::fromLocal8Bit(argv[2]);
  const QString provisoire = cible + QStringLiteral(".tmp");
  {
    QPdfWriter pdf(provisoire);
    pdf.setTitle(QString::fromUtf8(argv[3]));
    pdf.setCreator(QStringLiteral("dor32nexo"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                  QPageLayout::Millimeter));
    // Laid out on the page within its margins, with the page numbers at the foot.
    document.print(&pdf);
  }
  QFile::remove(cible);
  if (!QFile::rename(provisoire, cible)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
