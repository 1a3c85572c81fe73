/*
 * Tests charge_page_ima and rafraichit_copie. In edit state, loading a page copies its records
 * into the working copies and resets the selection and pending operation. When asked, it also
 * takes one undo snapshot of the page. While running, loading only requests a redraw. A refresh
 * rebuilds a working copy from its stored record, turning hidden objects into type 60.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "synoptic/objets/copies_travail.h"
#include "synoptic/objets/etat_page.h"

namespace {

// Block and page state, with objet() reading the current page of the block.
struct fixture {
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  std::unique_ptr<etat_page> etat = std::make_unique<etat_page>();
  objet_graphique& objet(int i) { return objet_bloc(bloc.get(), etat->page, i); }
};

}  // namespace

TEST(CopiesTravail, LoadingInEditStateCopiesAndSnapshots) {
  fixture f;
  f.etat->page = 3;
  f.objet(0).type_objet(700);
  f.objet(0).libelle(u"Vérin");
  f.objet(5).type_objet(100);
  f.etat->marques[0] = 1;
  f.etat->nb_selection = 1;
  f.etat->copies[0].decalage_x(9);
  f.etat->operation = 2;
  f.etat->modificateur = 3;
  f.etat->cumul_fleches[0] = 4;
  f.etat->tampon_copie[0].type_objet(100);

  // true requests a snapshot.
  charge_page_ima(*f.etat, f.bloc.get(), true, etat_run::edition);
  EXPECT_EQ(std::memcmp(f.etat->copies[0].octets, f.objet(0).octets, 155), 0);
  EXPECT_EQ(f.etat->copies[5].type_objet(), 100);
  EXPECT_EQ(f.etat->copies[0].texte(), "V\xE9rin") << "label in Windows-1252";
  EXPECT_EQ(f.etat->copies[0].decalage_x(), 0);
  EXPECT_EQ(f.etat->marques[0], 0);
  EXPECT_EQ(f.etat->nb_selection, 0);
  EXPECT_EQ(f.etat->operation, 0);
  EXPECT_EQ(f.etat->modificateur, 0);
  EXPECT_EQ(f.etat->cumul_fleches[0], 0);
  EXPECT_EQ(f.etat->annulation_recente, 0);
  EXPECT_EQ(f.etat->pages_annulation[0], 3);
  EXPECT_FALSE(f.etat->annulation_armee);
  // The snapshot stores the page's 155-byte records back to back. Object 5's type is read at byte
  // 18 of its record.
  EXPECT_EQ(platform::get_i16(f.etat->annulations[0] + 5 * 155 + 18), 100);
  EXPECT_EQ(f.etat->tampon_copie[0].type_objet(), 100) << "the staging area stays with a snapshot";

  // A second load without a snapshot request keeps annulation_recente at 0 and clears the staging
  // buffer.
  charge_page_ima(*f.etat, f.bloc.get(), false, etat_run::edition);
  EXPECT_EQ(f.etat->annulation_recente, 0) << "no second snapshot";
  EXPECT_EQ(f.etat->tampon_copie[0].type_objet(), 0) << "emptied without a snapshot";
}

TEST(CopiesTravail, LoadingWhileRunningOnlyAsksForARedraw) {
  fixture f;
  f.objet(0).type_objet(700);
  f.etat->operation = 1;
  // While running, no copies are made and annulation_recente becomes -1.
  charge_page_ima(*f.etat, f.bloc.get(), true, etat_run::en_marche);
  EXPECT_EQ(f.etat->copies[0].type_objet(), 0);
  EXPECT_EQ(f.etat->demande_retrace.load(), 1);
  EXPECT_EQ(f.etat->annulation_recente, -1);
  EXPECT_EQ(f.etat->operation, 0);
}

// Bit 2 of the options marks a developer object, and bit 8 marks an object hidden by the run
// thread. A hidden copy gets type 60 and options 0. Every copy keeps xa and has its offsets reset.
TEST(CopiesTravail, RefreshHidesDeveloperAndHiddenObjectsAsType60) {
  const struct {
    int16_t options;
    bool developpeur_masque;
    bool dessine;
    int16_t options_copie;
  } cas[] = {
      {0x0007, false, true, 0x0003},  // developer objects shown: keeps only bits 0 and 1
      {0x0005, true, false, 0},       // developer only while hidden
      {0x0101, false, false, 0},      // hidden by the run thread
      {0x0002, true, true, 0x0002},
  };
  for (const auto& c : cas) {
    objet_graphique o{};
    o.type_objet(400);
    o.options(c.options);
    o.xa(12);
    objet_ima_dyn copie{};
    copie.decalage_x(5);
    copie.decalage_y(6);
    EXPECT_EQ(rafraichit_copie(copie, o, c.developpeur_masque), c.dessine) << c.options;
    EXPECT_EQ(copie.type_objet(), c.dessine ? 400 : 60);
    EXPECT_EQ(copie.options(), c.options_copie);
    EXPECT_EQ(copie.xa(), 12);
    EXPECT_EQ(copie.decalage_x(), 0);
    EXPECT_EQ(copie.decalage_y(), 0);
    EXPECT_EQ(o.options(), c.options) << "the stored record is not touched";
  }
}
