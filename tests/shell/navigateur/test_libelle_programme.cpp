/*
 * Checks renomme_page. It takes a page or program id and a typed label, writes a name into the
 * navigator block, and returns the label to show, or nothing when the rename is refused. For a
 * program, a language suffix _(ST) or _(LD) is kept out of the stored name. The suffix is then
 * added to the label according to the program's comment and first line code. Other pages store the
 * label cut to 29 characters.
 */
#include <gtest/gtest.h>

#include "bloc_navigateur.h"
#include "shell/navigateur/libelle_programme.h"

namespace {
// Reads back the name stored for program p, bounded by taille_nom_page, so it can be compared with
// what renomme_page returned.
std::string nom_stocke(uint8_t* bloc, int p) { return platform::get_text(adresse_nom_programme(bloc, p), taille_nom_page); }
}  // namespace

TEST(LibelleProgramme, RenamingAProgramKeepsItsSuffixOutOfTheName) {
  struct cas {
    const char* nom;
    const char* commentaire;
    uint8_t code;
    const char* tape;
    const char* stocke;
    const char* libelle;
  };
  // Each row builds program 2 named Old with the given comment and first line code, then renames
  // it through id 503. A typed suffix is stripped only when it matches the program's language,
  // whatever its case, so A_(LD) on a literal program stays in the name and gains _(ST).
  const cas table[] = {
      {"literal, suffix typed", "LITTERAL", LIGNE_LITTERALE, "Pump_(ST)", "Pump", "Pump_(ST)"},
      {"literal, suffix added", "LITTERAL", LIGNE_LITTERALE, "Pump", "Pump", "Pump_(ST)"},
      {"literal, suffix in any case", "litteral", LIGNE_LITTERALE, "Pump_(st)", "Pump", "Pump_(st)"},
      {"list program", "", LIGNE_EQUATION, "Motor", "Motor", "Motor_(LD)"},
      {"empty program marked LADDER", "LADDER", LIGNE_FIN, "Motor", "Motor", "Motor_(LD)"},
      {"empty unmarked program", "", LIGNE_FIN, "Motor", "Motor", "Motor"},
      {"suffix of the other language stays in the name", "LITTERAL", LIGNE_LITTERALE, "A_(LD)", "A_(LD)", "A_(LD)_(ST)"},
  };
  for (const cas& c : table) {
    bloc_navigateur b;
    b.programme(2, "Old", c.commentaire, c.code);
    const auto libelle = renomme_page(b.bloc(), 503, c.tape);
    // ASSERT leaves the whole test on a refused row, since the empty result is dereferenced just
    // below.
    ASSERT_TRUE(libelle) << c.nom;
    EXPECT_EQ(*libelle, c.libelle) << c.nom;
    EXPECT_EQ(nom_stocke(b.bloc(), 2), c.stocke) << c.nom;
  }
}

TEST(LibelleProgramme, LabelsAreCutTo29CharactersAndEmptyOnesIgnored) {
  bloc_navigateur b;
  const std::string long_nom(40, 'x');
  // A 40-character label on id 301 comes back cut to 29 and is stored as the name of synoptic page
  // 0.
  EXPECT_EQ(renomme_page(b.bloc(), 301, long_nom), std::string(29, 'x'));
  EXPECT_EQ(platform::get_text(adresse_nom_page_synoptique(b.bloc(), 0), taille_nom_page), std::string(29, 'x'));

  // An empty label is refused, and grafcet page 7 (id 608) keeps its default name.
  EXPECT_FALSE(renomme_page(b.bloc(), 608, ""));
  EXPECT_EQ(platform::get_text(adresse_nom_page_grafcet(b.bloc(), 7), taille_nom_page), "Page 7");
  EXPECT_EQ(renomme_page(b.bloc(), 608, "Été"), "Été");
  // The returned label keeps the typed UTF-8 form while the stored name is single-byte, with É as
  // 0xC9 and é as 0xE9.
  EXPECT_EQ(platform::get_text(adresse_nom_page_grafcet(b.bloc(), 7), taille_nom_page), "\xC9t\xE9");

  for (int32_t id : {300, 401, 701, 2106}) EXPECT_FALSE(renomme_page(b.bloc(), id, "Name")) << id;
}
