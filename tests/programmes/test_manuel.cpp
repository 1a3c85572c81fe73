// Help > Summary (PDF) of each program opens the manual its build writes beside it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <fstream>
#include <iterator>
#include <regex>

#include "editors/fonctions/fenetres/page_fonction.h"
#include "editors/grafcet/fenetres/menus_grafcet.h"
#include "editors/grafcet/fenetres/page_graphe.h"
#include "editors/ladder/fenetres/lad_instr.h"
#include "editors/ladder/fenetres/liste_ladder.h"
#include "editors/ladder/fenetres/menus_ladder.h"
#include "editors/litteral/fenetres/litteral.h"
#include "editors/litteral/fenetres/menus_litteral.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/manuel/sections_manuel.h"
#include "shell/navigateur/ids_vues.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "tests/programmes/programme_lance.h"

namespace {

// The program lies in a folder of its own, with the manual the build wrote beside
// the built programs linked beside it.
class ManuelProgramme : public ProgrammeLance {
 protected:
  // The base TearDown runs first, so the program has ended before the folder it was started in is
  // removed.
  void TearDown() override {
    ProgrammeLance::TearDown();
    std::filesystem::remove_all(dossier);
  }
  // One folder per language: langue() joins the name, so each language's run gets its own
  // temporary folder.
  std::filesystem::path dossier = std::filesystem::temp_directory_path() / ("manuel_" + langue());
};

// The page count of a PDF file: the /Count of its page tree, 0 when none is found.
int pages_pdf(const std::string& octets) {
  std::smatch m;
  int pages = 0;
  // Each search starts where the previous match ended. The largest /Count is kept because the page
  // tree's root counts every page below its child nodes. With a root /Count 12 and a child /Count
  // 5, the result is 12.
  for (auto it = octets.cbegin(); std::regex_search(it, octets.cend(), m, std::regex("/Count\\s+(\\d+)")); it = m[0].second)
    pages = std::max(pages, std::stoi(m[1].str()));
  return pages;
}

// The text of one page of the PDF, as poppler reads it. The minute only keeps a
// broken run from hanging.
std::string texte_page(const std::filesystem::path& pdf, int page) {
  QProcess p;
  // The -f and -l options both take the same page, so only that page is extracted. "-" sends the
  // text to standard output, which is read below.
  p.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout",
                        QString::fromStdString(pdf.string()), "-"});
  // 60000 ms is the minute named above.
  if (!p.waitForFinished(60000)) {
    ADD_FAILURE() << "pdftotext did not end on page " << page << ": " << p.errorString().toStdString();
    // The empty text makes the caller's search for the heading fail as well, so a hung page counts
    // as a failure twice.
    return {};
  }
  return p.readAllStandardOutput().toStdString();
}

// Each window's help number and the heading of its section, in both languages.
struct section_aide {
  // The help number that page_section_fichier maps to a page of the manual.
  int aide;
  const char* en;
  const char* fr;
};
// The entries follow the manual's order, not the order of their help numbers. The test below
// requires each page to be no earlier than the one before it, so reordering entries breaks it.
constexpr section_aide sections[] = {
    {1, "User manual", "Manuel de l'utilisateur"},
    {6, "2. Variables and operands", "2. Variables et opérandes"},
    {46, "3. Literal programs", "3. Programmes littéraux"},
    {32, "4. Instruction lists", "4. Listes d'instructions"},
    {61, "5. GRAFCET charts", "5. GRAFCET"},
    {64, "6. Function blocks", "6. Blocs fonctions"},
    {10, "7. Synoptic pages", "7. Pages synoptiques"},
    {105, "9. Monitoring", "9. Chronogramme"},
    {108, "The scenario", "Le scénario"},
    {98, "10. Configuration", "10. Configuration"},
    {81, "Configuration > Exchange", "Configuration > Échanges"},
};

}  // namespace

TEST_F(ManuelProgramme, SummaryAsksTheDesktopToOpenTheManualBesideTheProgram) {
  const std::filesystem::path manuel = std::filesystem::path(DOSSIER_CONSTRUCTION) / edition.manuel_pdf;
  std::ifstream f(manuel, std::ios::binary);
  ASSERT_TRUE(f) << manuel << " is written by the build beside the program";
  const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // rfind from position 0 matches only at the start, so this checks that the file begins with the
  // PDF header.
  EXPECT_EQ(octets.rfind("%PDF-", 0), 0u);
  EXPECT_GE(pages_pdf(octets), 3) << "a guide of a few pages";

  // A folder left by an earlier run is cleared first, since create_symlink fails when the link
  // already exists.
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  // The link puts the built manual beside the program without copying it.
  std::filesystem::create_symlink(manuel, dossier / edition.manuel_pdf);
  demarre(dossier);
  QString ouvert;
  // The opener stands in for the desktop. It records the path it is given and reports success.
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
  // Lets events queued by the trigger run before the recorded path is checked.
  QCoreApplication::processEvents();
  // The path must be the link in the program's folder, not the file in the build folder.
  EXPECT_EQ(ouvert.toStdString(), (dossier / edition.manuel_pdf).string()) << "the manual beside the program";
}

TEST(Manuel, EachWindowsSectionBeginsOnThePageTheManualNames) {
  const bool francais = std::string(edition.langue) == "fr";
  const std::filesystem::path manuel = std::filesystem::path(DOSSIER_CONSTRUCTION) / edition.manuel_pdf;
  // Starts at 0 so that any page the first section gets passes the order check.
  int precedente = 0;
  for (const section_aide& s : sections) {
    const std::string titre = francais ? s.fr : s.en;
    const int page = page_section_fichier(manuel.string(), s.aide);
    EXPECT_GE(page, precedente) << "the sections follow one another: " << titre;
    precedente = page;
    EXPECT_NE(texte_page(manuel, page).find(titre), std::string::npos)
        << "help " << s.aide << " opens page " << page << ", which should hold \"" << titre << "\"";
    // Only help 1, the manual itself, may open on page 1.
    if (s.aide != 1) {
      EXPECT_GT(page, 1) << titre;
    }
  }
}

TEST_F(ManuelProgramme, HelpInTheFourEditorsOpensTheManualAtTheirSection) {
  // The demo plant has one program of each language, a chart and a function page.
  dossier = dossier_demo("manuel_" + langue());
  const std::filesystem::path manuel = std::filesystem::path(DOSSIER_CONSTRUCTION) / edition.manuel_pdf;
  std::filesystem::create_symlink(manuel, dossier / edition.manuel_pdf);
  demarre(dossier);
  ASSERT_EQ(projet().nom, nom_projet_defaut);
  std::vector<std::pair<QString, int>> ouverts;
  // Records each path and page the editors ask to open.
  platform::set_page_opener([&](const QString& chemin, int page) {
    ouverts.emplace_back(chemin, page);
    return true;
  });
  const QString attendu = QString::fromStdString((dossier / edition.manuel_pdf).string());
  // Reads the pages through the link, the same file the editors open.
  auto page_de = [&](int aide) { return page_section_fichier((dossier / edition.manuel_pdf).string(), aide); };

  struct {
    const char* editeur;
    int vue;
    int aide;
    std::function<void()> demande;
  } editeurs[] = {
      {"instruction list", vue_programme(usine::PROGRAMME_VERROUILLAGES), 32,
       [] { liste_ladder_ouverte()->EvCommand(CM_LAD_AIDE); }},
      {"literal", vue_programme(usine::PROGRAMME_MODELE), 46, [] { litteral_ouvert()->EvCommand(CM_LITT_AIDE); }},
      {"GRAFCET", vue_page_grafcet(0), 61,
       [] { dynamic_cast<page_graphe&>(*fenetre_principale->vues[vue_grafcet]).EvCommand(CM_GRF_AIDE); }},
      {"function", VUE_FONCTION_PRINCIPALE, 64,
       [] { dynamic_cast<page_fonction&>(*fenetre_principale->vues[vue_fonctions]).EvCommand(CM_FCT_AIDE); }},
  };
  for (const auto& e : editeurs) {
    SCOPED_TRACE(e.editeur);
    // Cleared for each editor, so each help command must open exactly one page.
    ouverts.clear();
    // The editor's view is shown before its help command is sent to it.
    fenetre_principale->affiche_vue(e.vue);
    QCoreApplication::processEvents();
    e.demande();
    QCoreApplication::processEvents();
    ASSERT_EQ(ouverts.size(), 1u);
    EXPECT_EQ(ouverts[0].first, attendu);
    EXPECT_EQ(ouverts[0].second, page_de(e.aide));
    EXPECT_GT(ouverts[0].second, 1) << "its own section, not the first page";
  }
  // The opener captures the local vector by reference, so it is cleared before that vector goes
  // out of scope.
  platform::set_page_opener({});
}
