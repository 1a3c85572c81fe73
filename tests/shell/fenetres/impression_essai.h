#pragma once
// Printing in the tests: the print dialog is answered with a PDF file of the
// test's own, and the file is read back with poppler's tools: its page count,
// its text, and each page as an image at 96 dots an inch, where one pixel is one
// device unit of the printed page (1123 x 794 for A4 landscape).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/qt/printer.h"
#include "shell/fenetres/dossier_choix.h"

// The printed A4 landscape page in device units, and its margins.
namespace page_pdf {
constexpr int W = 1123, H = 793, ox = W / 40, oy = H / 40;
}

class impression_pdf {
 public:
  // Every document goes to `chemin`; `accepte` false answers Cancel.
  explicit impression_pdf(std::filesystem::path chemin, bool accepte = true) : chemin_(std::move(chemin)) {
    std::filesystem::remove(chemin_);
    platform::set_print_setup_hook([this, accepte](QPrinter& p) {
      ++dialogues;
      paysage = p.pageLayout().orientation() == QPageLayout::Landscape;
      if (!accepte) return false;
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(QString::fromStdString(chemin_.string()));
      return true;
    });
  }
  ~impression_pdf() { platform::set_print_setup_hook({}); }
  impression_pdf(const impression_pdf&) = delete;
  impression_pdf& operator=(const impression_pdf&) = delete;

  const std::filesystem::path& chemin() const { return chemin_; }
  bool existe() const { return std::filesystem::exists(chemin_) && std::filesystem::file_size(chemin_) > 0; }

  int pages() const {
    const QString info = lance("pdfinfo", {fichier()});
    for (const QString& l : info.split('\n'))
      if (l.startsWith("Pages:")) return l.mid(6).trimmed().toInt();
    return 0;
  }
  // The text of page n (1-based), as poppler reads it.
  std::string texte(int page) const {
    return lance("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", fichier(), "-"})
        .toStdString();
  }
  // Page n (1-based) at 96 dots an inch.
  QImage image(int page) const {
    const QString base = QString::fromStdString((chemin_.parent_path() / "page_pdf").string());
    lance("pdftoppm", {"-r", "96", "-f", QString::number(page), "-l", QString::number(page), "-singlefile", "-png",
                       fichier(), base});
    return QImage(base + ".png").convertToFormat(QImage::Format_RGB32);
  }
  // Page 1 kept as a picture in the build folder, for a person to look at.
  void garde(const std::string& nom) const {
#ifdef DOSSIER_CONSTRUCTION
    std::filesystem::copy_file(chemin_, std::filesystem::path(DOSSIER_CONSTRUCTION) / (nom + ".pdf"),
                               std::filesystem::copy_options::overwrite_existing);
    image(1).save(QString::fromStdString((std::filesystem::path(DOSSIER_CONSTRUCTION) / (nom + ".png")).string()));
#else
    (void)nom;
#endif
  }

  int dialogues = 0;
  bool paysage = false;  // the dialog was preset to landscape

 private:
  QString fichier() const { return QString::fromStdString(chemin_.string()); }
  static QString lance(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(20000)) ADD_FAILURE() << programme.toStdString() << " did not end";
    if (p.exitCode() != 0) ADD_FAILURE() << programme.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  std::filesystem::path chemin_;
};

// Dark pixels (the ink of texts and lines) in a rectangle of a page.
inline int encre(const QImage& page, int gauche, int haut, int droite, int bas) {
  int n = 0;
  for (int y = std::max(haut, 0); y < std::min(bas, page.height()); ++y)
    for (int x = std::max(gauche, 0); x < std::min(droite, page.width()); ++x)
      if (qGray(page.pixel(x, y)) < 128) ++n;
  return n;
}

// Colours as the PDF renderer gives them back, within a few steps.
inline bool proche(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
}

// The Report dialog, when it opens, gets box `numero` (0 Graphics .. 5 Cross Ref) checked and OK.
inline void repond_rapport(int numero) {
  QTimer::singleShot(0, [numero] {
    auto* d = dynamic_cast<dossier_choix*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->case_a_cocher(numero)->setChecked(true);
    d->accept();
  });
}
