// Help > Summary of each program opens the manual its build writes beside it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <fstream>
#include <iterator>
#include <regex>

#include "shell/fenetres/dor32_wp.h"
#include "tests/programmes/programme_lance.h"

namespace {

// The program lies in a folder of its own, with the manual the build wrote beside
// the built programs linked beside it.
class ManuelProgramme : public ProgrammeLance {
 protected:
  void TearDown() override {
    ProgrammeLance::TearDown();
    std::filesystem::remove_all(dossier);
  }
  std::filesystem::path dossier = std::filesystem::temp_directory_path() / ("manuel_" + langue());
};

// The page count of a PDF file: the /Count of its page tree, 0 when none is found.
int pages_pdf(const std::string& octets) {
  std::smatch m;
  int pages = 0;
  for (auto it = octets.cbegin(); std::regex_search(it, octets.cend(), m, std::regex("/Count\\s+(\\d+)")); it = m[0].second)
    pages = std::max(pages, std::stoi(m[1].str()));
  return pages;
}

}  // namespace

TEST_F(ManuelProgramme, SummaryAsksTheDesktopToOpenTheManualBesideTheProgram) {
  const std::filesystem::path manuel = std::filesystem::path(DOSSIER_CONSTRUCTION) / edition.manuel_pdf;
  std::ifstream f(manuel, std::ios::binary);
  ASSERT_TRUE(f) << manuel << " is written by the build beside the program";
  const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(octets.rfind("%PDF-", 0), 0u);
  EXPECT_GE(pages_pdf(octets), 3) << "a guide of a few pages";

  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  std::filesystem::create_symlink(manuel, dossier / edition.manuel_pdf);
  demarre(dossier);
  QString ouvert;
  platform::set_document_opener([&](const QString& chemin) {
    ouvert = chemin;
    return true;
  });
  // The item of the Help menu, as the user chooses it.
  QMenu* aide = cadre->menuBar()->actions().back()->menu();
  ASSERT_NE(aide, nullptr);
  QAction* sommaire = aide->actions().front();
  EXPECT_EQ(sommaire->text(), francais() ? "Sommaire (&PDF)" : "Summary (&PDF)");
  sommaire->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(ouvert.toStdString(), (dossier / edition.manuel_pdf).string()) << "the manual beside the program";
}
