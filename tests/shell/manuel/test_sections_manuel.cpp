/*
 * Tests reading a manual section's page from a table kept in the PDF text between nexo:sections
 * tags, written as space-separated help=page pairs. page_section_manuel parses text already in
 * memory and page_section_fichier reads the file first; any help number without a usable pair
 * gives page 1.
 */
#include "shell/manuel/sections_manuel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/nom_temporaire.h"

namespace {

TEST(SectionsManuel, ThePageOfASectionComesFromTheTableTheBuildWrote) {
  const std::string pdf = "%PDF-1.4\n<x:xmpmeta><nexo:sections>1=1 6=3 46=7 105=21</nexo:sections></x:xmpmeta>\n%%EOF";
  struct {
    int aide, page;
  } cas[] = {{1, 1}, {6, 3}, {46, 7}, {105, 21}, {61, 1}, {0, 1}, {-46, 1}};
  for (const auto& c : cas) EXPECT_EQ(page_section_manuel(pdf, c.aide), c.page) << c.aide;
}

TEST(SectionsManuel, AManualWithoutAUsableTableOpensAtItsFirstPage) {
  const char* damages[] = {
      "%PDF-1.4 no table at all",
      "<nexo:sections>46=7",                             // never closed
      "<nexo:sections>46=</nexo:sections>",              // no page
      "<nexo:sections>46=x7</nexo:sections>",            // not a number
      "<nexo:sections>46=7x</nexo:sections>",            // trailing garbage
      "<nexo:sections>46=0</nexo:sections>",             // no page 0
      "<nexo:sections>46=-3</nexo:sections>",            // nor a negative one
      "<nexo:sections>46=99999999999</nexo:sections>",   // beyond an int
      "<nexo:sections>46 7</nexo:sections>",             // no "="
  };
  // Each damaged table falls back to page 1 for help number 46.
  for (const char* d : damages) EXPECT_EQ(page_section_manuel(d, 46), 1) << d;
  // A damaged pair does not hide the good ones after it.
  EXPECT_EQ(page_section_manuel("<nexo:sections>x=2 46=7</nexo:sections>", 46), 7);
}

TEST(SectionsManuel, TheFileIsReadFromDisk) {
  const std::filesystem::path dossier = chemin_temporaire("sections_manuel");
  std::filesystem::create_directories(dossier);
  const std::string chemin = (dossier / "manuel.pdf").string();
  // A one-pair file gives page 12 for help 61, and a file that does not exist gives page 1.
  std::ofstream(chemin, std::ios::binary) << "%PDF\n<nexo:sections>61=12</nexo:sections>";
  EXPECT_EQ(page_section_fichier(chemin, 61), 12);
  EXPECT_EQ(page_section_fichier((dossier / "absent.pdf").string(), 61), 1);
  std::filesystem::remove_all(dossier);
}

}  // namespace
