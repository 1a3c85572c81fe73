/*
 * Tests the box library's four functions against the shared block as the main program sees it.
 * This process creates and initialises the block, calls the library through dlopen, and reads or
 * writes the slot words directly with get_i32 and put_i32. The ProgrammeBoite tests start the test
 * box program in its own process and watch it change the same words.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <memory>

#include "platform/bytes.h"
#include "platform/process.h"
#include "platform/shared_block.h"
#include "shared/fiche_boite.h"
#include "shared/initialisation_blocs.h"
#include "shared/noms_blocs.h"
#include "tests/attente_programme.h"
#include "tests/boxlib/bibliotheque_boite.h"

namespace fb = fiche_boite;
using platform::get_i32;
using platform::put_i32;

namespace {

// The value that lit and ecrit return for any refused call.
constexpr int32_t erreur = fb::item_illisible;

// The main program's side: the block made and initialised as the simulator does.
std::unique_ptr<platform::SharedBlock> bloc_principal() {
  // The block is made under the name and size the library opens, so init finds it, unlike in the
  // test that runs without a simulator.
  return platform::SharedBlock::open_or_create(nom_bloc_boites, fb::taille_zone,
                                               [](uint8_t* d, size_t) { initialise_zone_boites(d); });
}

class FonctionsBoite : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stops the test before any call through a null pointer, printing the loader's message.
    ASSERT_TRUE(lib.complete()) << ::dlerror();
    bloc = bloc_principal();
    ASSERT_TRUE(bloc);
    zone = bloc->data();
  }
  // Closing ends the library's attachment, so that each test starts detached.
  void TearDown() override { lib.ferme(0); }

  // The word at a byte offset within slot n.
  int32_t mot(int n, size_t offset) { return get_i32(fb::fiche(zone, n) + offset); }

  bibliotheque_boite lib{DOR32BOX_BIBLIOTHEQUE};
  std::unique_ptr<platform::SharedBlock> bloc;
  uint8_t* zone = nullptr;
};

// The main side sets id 77 first, so item 0 reading 77 shows that reads go to the same words.
// Slots 2 and 4 stay zero.
TEST_F(FonctionsBoite, InitWritesHandleAndStatusOfItsSlotOnly) {
  put_i32(fb::fiche(zone, 3) + fb::id, 77);
  ASSERT_EQ(lib.init(3, 4242, 5), 1);
  EXPECT_EQ(mot(3, fb::fenetre), 4242);
  EXPECT_EQ(mot(3, fb::item_1), 5);
  EXPECT_EQ(lib.lit(3, 1), 5);
  EXPECT_EQ(lib.lit(3, 0), 77);
  EXPECT_EQ(mot(2, fb::fenetre), 0);
  EXPECT_EQ(mot(4, fb::fenetre), 0);
  EXPECT_EQ(mot(2, fb::item_1), 0);
}

TEST_F(FonctionsBoite, InitRefusesBadSlotOrNullHandleAndStaysDetached) {
  struct cas {
    int32_t box, handle;
  };
  // Slot 12 is just past the range (slot 11 is accepted elsewhere), slot -1 and INT32_MIN are
  // negative, and handle 0 is null. After each refusal, item 1 of slot 0 is unreadable, which
  // shows that no attachment was made.
  for (cas c : {cas{12, 1}, cas{-1, 1}, cas{0, 0}, cas{INT32_MIN, 1}}) {
    EXPECT_EQ(lib.init(c.box, c.handle, 5), 0) << c.box << " " << c.handle;
    EXPECT_EQ(lib.lit(0, 1), erreur);
  }
  for (int n = 0; n < fb::nombre; ++n) EXPECT_EQ(mot(n, fb::item_1), 0);
}

// There is no fixture and so no block: init must fail, and open_existing afterwards shows that it
// did not create the block.
TEST(FonctionsBoiteSansSimulateur, InitFailsWhenTheBlockDoesNotExistAndNeverCreatesIt) {
  bibliotheque_boite lib(DOR32BOX_BIBLIOTHEQUE);
  ASSERT_TRUE(lib.complete());
  EXPECT_EQ(lib.init(3, 1, 5), 0);
  EXPECT_EQ(lib.lit(3, 1), erreur);
  EXPECT_FALSE(platform::SharedBlock::open_existing(nom_bloc_boites, fb::taille_zone));
}

// Every item number from -2 to 21, read and written through the library,
// against the slot's words as the main program sees them.
TEST_F(FonctionsBoite, ItemsMapToTheirWordsAndOthersAreRefused) {
  ASSERT_EQ(lib.init(5, 1, 0), 1);
  for (int32_t item = -2; item <= 21; ++item) {
    // Items 0..4 are consecutive words from fb::id and items 10..19 from fb::items_10. Item 3 is
    // at fb::id + 12 and item 12 at fb::items_10 + 8; -2, -1, 5..9, 20 and 21 are refused.
    const bool existe = item <= 4 ? item >= 0 : item >= 10 && item <= 19;
    const size_t offset = item <= 4 ? fb::id + 4 * item : fb::items_10 + 4 * (item - 10);
    const int32_t valeur = 1000 + item;
    if (!existe) {
      EXPECT_EQ(lib.lit(5, item), erreur) << item;
      EXPECT_EQ(lib.ecrit(5, item, valeur), erreur) << item;
      continue;
    }
    // Writing -item from the main side proves that the read comes from that exact word.
    put_i32(fb::fiche(zone, 5) + offset, -item);
    EXPECT_EQ(lib.lit(5, item), -item) << item;
    // Item 0 can be read but not written; its word keeps the 0 just put there.
    if (item == 0) {
      EXPECT_EQ(lib.ecrit(5, 0, valeur), erreur);
      EXPECT_EQ(mot(5, fb::id), 0);
      continue;
    }
    // A successful write returns the item number.
    EXPECT_EQ(lib.ecrit(5, item, valeur), item);
    EXPECT_EQ(mot(5, offset), valeur) << item;
  }
  // Item 19 must sit at byte 60 of the slot, checked by an absolute offset.
  EXPECT_EQ(lib.ecrit(5, 19, 7), 19);
  EXPECT_EQ(get_i32(fb::fiche(zone, 5) + 60), 7);
  // Nothing spilt into the neighbours.
  for (size_t o = 0; o < fb::taille; o += 4) {
    // Slots 4 and 6 are never touched, so they are equal word for word only if nothing spilt into
    // either of them.
    EXPECT_EQ(get_i32(fb::fiche(zone, 4) + o), get_i32(fb::fiche(zone, 6) + o));
  }
}

TEST_F(FonctionsBoite, BoxNumberIsCheckedOnEveryCall) {
  ASSERT_EQ(lib.init(3, 1, 0), 1);
  for (int32_t box : {-1, 12, 1000, INT32_MIN}) {
    EXPECT_EQ(lib.lit(box, 1), erreur);
    EXPECT_EQ(lib.ecrit(box, 1, 9), erreur);
  }
  // Another valid slot is reached: the number is not kept from Init.
  EXPECT_EQ(lib.ecrit(11, 10, 9), 10);
  EXPECT_EQ(mot(11, fb::items_10), 9);
}

// On close, the handle becomes 0, the id -1, item 1 0 and item 2 -1, while item 3 keeps 9.
// Afterwards reads, writes and a second close are refused.
TEST_F(FonctionsBoite, CloseFreesTheSlotAndEndsTheAttachment) {
  put_i32(fb::fiche(zone, 3) + fb::id, 77);
  ASSERT_EQ(lib.init(3, 4242, 5), 1);
  lib.ecrit(3, 2, 8);
  lib.ecrit(3, 3, 9);
  ASSERT_EQ(lib.ferme(3), 1);
  EXPECT_EQ(mot(3, fb::fenetre), 0);
  EXPECT_EQ(mot(3, fb::id), -1);
  EXPECT_EQ(mot(3, fb::item_1), 0);
  EXPECT_EQ(mot(3, fb::item_2), -1);
  EXPECT_EQ(mot(3, fb::item_3), 9);
  EXPECT_EQ(lib.lit(3, 1), erreur);
  EXPECT_EQ(lib.ecrit(3, 1, 1), erreur);
  EXPECT_EQ(lib.ferme(3), 0);
}

// An out-of-range slot writes nothing, so slot 3 keeps its handle, but the attachment still ends.
TEST_F(FonctionsBoite, CloseOfAnUnknownSlotWritesNothingButDetaches) {
  ASSERT_EQ(lib.init(3, 4242, 5), 1);
  EXPECT_EQ(lib.ferme(12), 0);
  EXPECT_EQ(mot(3, fb::fenetre), 4242);
  EXPECT_EQ(lib.lit(3, 1), erreur);
}

TEST_F(FonctionsBoite, OnlyTheFourFunctionsAreExported) {
  // Two of the platform layer's C++ symbols must not be reachable through dlsym.
  EXPECT_EQ(::dlsym(lib.module, "_ZN8platform11SharedBlock13open_existingERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEm"),
            nullptr);
  EXPECT_EQ(::dlsym(lib.module, "_ZN8platform18kernel_object_nameERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE"),
            nullptr);
}

// A box program started as the simulator starts one, exchanging with this
// process through its slot.
class ProgrammeBoite : public FonctionsBoite {
 protected:
  void TearDown() override {
    // Stops a program that a failed test left running.
    if (pid > 0) platform::stop_program(pid, 30000);
  }
  // The id is set to 77 before the start, so the program's copy of it into item 12 can be checked.
  // The slot goes on the command line as "ID<slot>".
  void demarre(int slot) {
    put_i32(fb::fiche(zone, slot) + fb::id, 77);
    pid = platform::start_program(DOR32BOX_PROGRAMME_ESSAI, {"ID" + std::to_string(slot)}, "");
    ASSERT_GT(pid, 0);
    // Init writes the handle and the status one after the other: the program has
    // attached once both are there.
    ASSERT_TRUE(attend_programme([&] { return mot(slot, fb::fenetre) != 0 && mot(slot, fb::item_1) != 0; }))
        << "the box program did not attach";
    // The handle the program writes is its own pid.
    EXPECT_EQ(mot(slot, fb::fenetre), pid);
    EXPECT_EQ(mot(slot, fb::item_1), 5);
  }
  int pid = -1;
};

TEST_F(ProgrammeBoite, ExchangesItemsAndEndsOnItsCloseRequest) {
  demarre(4);
  put_i32(fb::fiche(zone, 4) + fb::items_10, 21);
  // Item 10 set to 21 must come back as 42 in item 11 (items_10 + 4).
  EXPECT_TRUE(attend_programme([&] { return mot(4, fb::items_10 + 4) == 42; })) << "item 11 is twice item 10";
  EXPECT_TRUE(attend_programme([&] { return mot(4, fb::items_10 + 8) == 77; })) << "item 12 is the box id";
  EXPECT_TRUE(platform::stop_program(pid, 30000)) << "the box program did not end";
  // Cleared so that TearDown does not stop the program a second time.
  pid = -1;
  EXPECT_EQ(mot(4, fb::fenetre), 0);
  EXPECT_EQ(mot(4, fb::id), -1);
  EXPECT_EQ(mot(4, fb::item_2), -1);
}

TEST_F(ProgrammeBoite, EndsWhenItsBoxIdIsFreed) {
  demarre(11);
  // A freed id ends the program's loop, and it closes its slot on the way out.
  put_i32(fb::fiche(zone, 11) + fb::id, -1);
  EXPECT_TRUE(attend_programme([&] { return !platform::program_running(pid); })) << "the box program did not end";
  pid = -1;
  EXPECT_EQ(mot(11, fb::fenetre), 0);
}

}  // namespace
