/*
 * Tests opening a document at a given page. page_viewer_command turns a desktop entry, a file and
 * a page into the viewer's program and arguments, and leaves the program empty when the viewer has
 * no page argument. open_document_at_page checks that the file exists first. It then passes path
 * and page to the page opener hook, or only the path to the document opener hook when no page
 * opener is set.
 */
#include "platform/qt/document.h"

#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>
#include <fstream>

#include "tests/nom_temporaire.h"

namespace {

TEST(Document, EachViewerIsAskedForThePageItsOwnWay) {
  const QString f = QStringLiteral("/home/eleve/Nexo32/DOR32_technical_doc.pdf");
  // Each row holds a desktop entry, the program it runs and the full argument list. The page goes
  // in as a flag value, as a "#12" suffix on the file, or as a second argument after the file.
  struct {
    const char* entree;
    const char* programme;
    QStringList arguments;
  } cas[] = {
      {"org.gnome.Evince.desktop", "evince", {"-i", "12", f}},
      {"okularApplication_pdf.desktop", "okular", {"-p", "12", f}},
      {"org.kde.okular.desktop", "okular", {"-p", "12", f}},
      {"org.pwmt.zathura-pdf-mupdf.desktop", "zathura", {"-P", "12", f}},
      {"atril.desktop", "atril", {"-i", "12", f}},
      {"xreader.desktop", "xreader", {"-i", "12", f}},
      {"qpdfview.desktop", "qpdfview", {"--unique", f + "#12"}},
      {"mupdf.desktop", "mupdf", {f, "12"}},
  };
  for (const auto& c : cas) {
    const platform::ViewerCommand v = platform::page_viewer_command(c.entree, f, 12);
    EXPECT_EQ(v.program, c.programme) << c.entree;
    EXPECT_EQ(v.arguments, c.arguments) << c.entree;
  }
  // Viewers without a page argument, or none known: the file alone, at its first page.
  for (const char* entree : {"firefox.desktop", "org.gnome.Papers.desktop", ""})
    EXPECT_TRUE(platform::page_viewer_command(entree, f, 12).program.isEmpty()) << entree;
  // A page of 0 comes out as "1" while 12 stays "12", so page numbers are not shifted by one; only
  // the low end is raised to the first page.
  EXPECT_EQ(platform::page_viewer_command("org.gnome.Evince.desktop", f, 0).arguments[1], "1") << "pages count from 1";
}

TEST(Document, ThePageGoesToTheViewerAndTheFileMustExist) {
  const std::filesystem::path dossier = chemin_temporaire("document_page");
  std::filesystem::create_directories(dossier);
  const QString chemin = QString::fromStdString((dossier / "manuel.pdf").string());
  QString ouvert;
  int page = 0;
  // The hook records what it was given instead of starting a viewer, and reports success.
  platform::set_page_opener([&](const QString& p, int n) {
    ouvert = p;
    page = n;
    return true;
  });
  // The existence check comes before the hook, so the hook is never called and ouvert stays empty.
  EXPECT_FALSE(platform::open_document_at_page(chemin, 5)) << "a missing file opens nothing";
  EXPECT_TRUE(ouvert.isEmpty());
  // Any content will do: only the file's existence is checked.
  std::ofstream(dossier / "manuel.pdf") << "%PDF";
  EXPECT_TRUE(platform::open_document_at_page(chemin, 5));
  EXPECT_EQ(ouvert, chemin);
  EXPECT_EQ(page, 5);

  // Without a page opener, the tests' path opener sees the file as open_document gives it.
  platform::set_page_opener({});
  QString seul;
  // With the page opener cleared, only the path reaches this hook, so the page is dropped. Both
  // hooks are cleared again afterwards so later tests see no hooks.
  platform::set_document_opener([&](const QString& p) {
    seul = p;
    return true;
  });
  EXPECT_TRUE(platform::open_document_at_page(chemin, 5));
  EXPECT_EQ(seul, chemin);
  platform::set_document_opener({});
  std::filesystem::remove_all(dossier);
}

}  // namespace
