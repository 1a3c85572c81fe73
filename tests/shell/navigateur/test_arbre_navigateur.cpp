/*
 * Tests construit_liste_navigateur, which builds the navigator's flat list of nodes (id, level,
 * text) from the project block, and numerote, which derives ids from levels. Fixed items carry
 * fixed view ids, while graphic pages, programs and GRAFCET pages get ids in reserved groups and
 * are shown only when they hold something. Building also writes back into the block: empty pages
 * get their default names and empty programs lose their commentary. bloc_navigateur gives each
 * test a new project and helpers that fill it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bloc_navigateur.h"
#include "shell/navigateur/arbre_navigateur.h"

namespace {

// Ids between premier and dernier, bounds included, of the nodes that are shown.
std::vector<int32_t> ids_affiches(const liste_navigateur& l, int32_t premier, int32_t dernier) {
  std::vector<int32_t> ids;
  for (const noeud_navigateur& n : l)
    if (n.id >= premier && n.id <= dernier && n.affiche()) ids.push_back(n.id);
  return ids;
}

// Text of the node with that id, or "<absent>" when cherche_noeud returns a negative index.
std::string texte(const liste_navigateur& l, int32_t id) {
  const int i = cherche_noeud(l, id);
  return i < 0 ? "<absent>" : l[static_cast<size_t>(i)].texte;
}

}  // namespace

TEST(ArbreNavigateur, FixedItemsCarryTheirViewIds) {
  bloc_navigateur b;
  const liste_navigateur l = construit_liste_navigateur(b.bloc());
  struct cas {
    int32_t id;
    int niveau;
    const char* texte;
  };
  const cas table[] = {
      {0, 1, "Project"},        {100, 2, "Configuration"},   {101, 3, "Application"},  {102, 3, "Exchange"},
      {200, 2, "Tools"},        {201, 3, "Report"},          {202, 3, "Monitoring"},   {203, 3, "Scenario"},
      {300, 2, "Graphics"},     {400, 2, "Variables"},       {401, 3, "Inputs"},       {407, 3, "Transitions"},
      {500, 2, "Programs"},     {600, 2, "Chart"},           {700, 2, "Function"},     {701, 3, "Main"},
      {1000, 1, "Messages"},    {2000, 1, "Preferences"},    {2100, 2, "Ladder"},      {2101, 3, "Colors"},
      {2102, 4, "Counter"},     {2106, 4, "Comments"},       {2107, 3, "FontSize"},    {2200, 2, "Literal"},
      {2201, 3, "Colors"},      {2202, 4, "Comments"},       {2207, 4, "Values"},      {2208, 3, "Tabulations"},
      {2209, 3, "FontSize"},    {2300, 2, "Network"},        {2301, 3, "SendMail"},    {2302, 4, "Profil.1"},
      {2303, 4, "Profil.2"},    {2304, 3, "Local_IP"},       {2305, 4, "Addr.1"},      {2307, 4, "Addr.3"},
      {2400, 2, "CustColors"},  {2401, 3, "c16"},            {2416, 3, "c31"},         {2500, 2, "DataBase"},
      {2501, 3, "IO_HexaMode"}, {2600, 2, "Runtime"},        {2601, 3, "Invert_Mouse_Click"},
  };
  for (const cas& c : table) {
    const int i = cherche_noeud(l, c.id);
    ASSERT_GE(i, 0) << c.id;
    EXPECT_EQ(l[static_cast<size_t>(i)].niveau, c.niveau) << c.id;
    EXPECT_EQ(l[static_cast<size_t>(i)].texte, c.texte) << c.id;
  }
  // 3 groups of 16, 16 and 8 reserved ids, and nothing else is numbered twice.
  std::vector<int32_t> tous;
  for (const noeud_navigateur& n : l) tous.push_back(n.id);
  std::sort(tous.begin(), tous.end());
  EXPECT_EQ(std::adjacent_find(tous.begin(), tous.end()), tous.end());
  EXPECT_EQ(l.size(), 110u);
}

TEST(ArbreNavigateur, PagesWithObjectsOnlyAreShownAndKeepTheirIds) {
  bloc_navigateur b;
  b.objet_sur_page(0, "Overview");
  b.objet_sur_page(5, "Pumps");
  // Page 3 has a name but no object, so it stays hidden.
  platform::put_text(adresse_nom_page_synoptique(b.bloc(), 3), taille_nom_page, "Old name");
  const liste_navigateur l = construit_liste_navigateur(b.bloc());
  EXPECT_EQ(ids_affiches(l, 301, 316), (std::vector<int32_t>{301, 306}));
  EXPECT_EQ(texte(l, 301), "Overview");
  EXPECT_EQ(texte(l, 306), "Pumps");
  // Page 3 is node 304, which exists with an empty text while its name in the block goes back to
  // "Page 3".
  EXPECT_EQ(texte(l, 304), "");
  // An empty page gets its default name back in the project.
  EXPECT_EQ(platform::get_text(adresse_nom_page_synoptique(b.bloc(), 3), taille_nom_page), "Page 3");
  EXPECT_EQ(platform::get_text(adresse_nom_page_synoptique(b.bloc(), 5), taille_nom_page), "Pumps");
}

TEST(ArbreNavigateur, ProgramLabelsCarryTheirLanguage) {
  bloc_navigateur b;
  // The label gets a language suffix, giving Main_(LD) and Pump_(ST); program 4, whose first line
  // is LIGNE_FIN, is hidden.
  b.programme(0, "Main", "LADDER", LIGNE_EQUATION);
  b.programme(2, "Pump", "Litteral program", LIGNE_LITTERALE);
  b.programme(4, "Spare", "LITTERAL", LIGNE_FIN);
  const liste_navigateur l = construit_liste_navigateur(b.bloc());
  EXPECT_EQ(ids_affiches(l, 501, 516), (std::vector<int32_t>{501, 503}));
  EXPECT_EQ(texte(l, 501), "Main_(LD)");
  EXPECT_EQ(texte(l, 503), "Pump_(ST)");
  // An empty program is hidden and loses its commentary.
  EXPECT_EQ(ligne_bloc(b.bloc(), 4, 0).commentaire(), "");
  EXPECT_EQ(ligne_bloc(b.bloc(), 2, 0).commentaire(), "Litteral program");
}

TEST(ArbreNavigateur, GrafcetPagesWithCellsAreShown) {
  bloc_navigateur b;
  // A step cell on GRAFCET page 1 shows node 602, the page number plus 601.
  b.cellule_grafcet(1, "Sequence");
  const liste_navigateur l = construit_liste_navigateur(b.bloc());
  EXPECT_EQ(ids_affiches(l, 601, 608), (std::vector<int32_t>{602}));
  EXPECT_EQ(texte(l, 602), "Sequence");
}

TEST(ArbreNavigateur, FourthLevelItemsContinueTheThirdLevelCounter) {
  // Level 1 steps by 1000, level 2 by 100 under its parent, and levels 3 and 4 share one counter:
  // a=0, b=100, c=101, d=102, e=103, f=104, g=200, h=201, i=1000, j=1100. The node with empty text
  // still takes 1101, so k gets 1102.
  liste_navigateur l{{0, 1, "a"}, {0, 2, "b"}, {0, 3, "c"}, {0, 4, "d"}, {0, 4, "e"}, {0, 3, "f"},
                     {0, 2, "g"}, {0, 3, "h"}, {0, 1, "i"}, {0, 2, "j"}, {0, 3, ""},  {0, 3, "k"}};
  numerote(l);
  std::vector<int32_t> ids;
  for (const noeud_navigateur& n : l) ids.push_back(n.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{0, 100, 101, 102, 103, 104, 200, 201, 1000, 1100, 1101, 1102}));
}

TEST(ArbreNavigateur, PreferencesSubtreeAloneHasTheSameIds) {
  bloc_navigateur b;
  const liste_navigateur tout = construit_liste_navigateur(b.bloc());
  // liste_preferences builds the Preferences subtree alone; it equals the full list from node 2000
  // to the end, so the ids stay the same in both.
  const liste_navigateur pref = liste_preferences();
  ASSERT_FALSE(pref.empty());
  EXPECT_EQ(pref.front().id, 2000);
  const liste_navigateur attendu(tout.begin() + cherche_noeud(tout, 2000), tout.end());
  ASSERT_EQ(pref.size(), attendu.size());
  for (size_t i = 0; i < pref.size(); ++i) {
    EXPECT_EQ(pref[i].id, attendu[i].id);
    EXPECT_EQ(pref[i].texte, attendu[i].texte);
  }
}

TEST(ArbreNavigateur, NamedPageIds) {
  // Only children of the graphic, program and GRAFCET groups count (301 to 316, 501 to 516, 601 to
  // 608); group ids and ids outside those ranges do not.
  for (int32_t id : {301, 316, 501, 516, 601, 608}) EXPECT_TRUE(est_page_nommee(id)) << id;
  for (int32_t id : {300, 317, 401, 500, 517, 600, 609, 701, 2106}) EXPECT_FALSE(est_page_nommee(id)) << id;
}
