/*
 * Checks what a click on a switch, button or text object posts for each mode and mouse button. It
 * also checks how a push button is held from press to release and how pulse modes start timed
 * pulses. The test ring records each command with its hold kind. The hold tracks which object a
 * pressed push button keeps until relache_objet or a later press lets it go.
 */
#include "platform/keys.h"
#include "shell/journal/message_journal.h"
#include "synoptic/commandes/souris_run.h"
#include "tests/synoptic/commandes/file_essai.h"

namespace {

class CommandeObjet : public ClicEssai {
 protected:
  // b1 is the variable that the objects' first bit operand refers to in these tests.
  static constexpr int b1 = premier_bit;
};

TEST_F(CommandeObjet, ModesOfSwitchesAndTexts) {
  struct cas { int16_t mode; int b; L attendu; } cas_modes[] = {
      {21, 1, {{491, b1, 1}}}, {21, 0, {{491, b1, 1}}}, {20, 1, {{491, b1, 0}}},
      {30, 1, {}},             {31, 0, {}},             {0, 1, {{499, b1, 0}}},
      {0, 0, {{497, b1, 0}}},  {7, 1, {{499, b1, 0}}},
  };
  // Modes 20 and 21 post one command with value 0 or 1 for either button, and modes 30 and 31 post
  // nothing. Modes 0 and 7 post the plain click, with a code that depends on the button. None of
  // them holds the object.
  for (const cas& k : cas_modes) {
    file = {};
    objet_ima_dyn c = objet_zone(405, k.mode, 0, 0, 20, 20);
    bit(c, 1, 0);
    clic_run(clic, c, 4, 5, 5, k.b);
    EXPECT_EQ(file.liste(), k.attendu) << "mode " << k.mode << " b=" << k.b;
  }
  EXPECT_LT(maintien.lit().objet, 0);
}

TEST_F(CommandeObjet, PushButtonPressAndRelease) {
  objet_ima_dyn c = objet_zone(403, 1, 0, 0, 20, 20);
  bit(c, 1, 0);
  // Mode 1 with the first button holds object 6 until its release.
  clic_run(clic, c, 6, 5, 5, 1);
  EXPECT_EQ(maintien.lit().objet, 6);
  // The run thread inverted and forced it, or has not taken the press yet: the
  // release is the click without forcing either way (it inverts back and unforces
  // from any forcing, and reads no key).
  fiche_projet(BIT, b1).forcage(1);
  relache_objet(clic);
  // The press posted its command marked appui, and the release adds one marked relache; the
  // forcing set between them changes nothing.
  EXPECT_EQ(file.liste(), (L{{499, b1, 0}, {497, b1, 0}}));
  EXPECT_EQ(file.postees[0].tenue, tenue_commande::appui);
  EXPECT_EQ(file.postees[1].tenue, tenue_commande::relache);
  EXPECT_LT(maintien.lit().objet, 0);
  relache_objet(clic);
  EXPECT_EQ(file.postees.size(), 2u) << "a second release finds nothing held";

  file = {};
  fiche_projet(BIT, b1).forcage(0);
  clic_run(clic, c, 6, 5, 5, 0);
  EXPECT_LT(maintien.lit().objet, 0) << "the other button holds nothing";
  relache_objet(clic);
  EXPECT_EQ(file.liste(), (L{{497, b1, 0}}));
}

TEST_F(CommandeObjet, TheReleaseIsTheSameWhateverTheForcingAndTheKeysAtItsTime) {
  objet_ima_dyn c = objet_zone(403, 1, 0, 0, 20, 20);
  bit(c, 1, 0);
  // Eight combinations of forcing, Alt and Shift come between press and release. The modifiers are
  // reset after each release so later cases do not see them.
  for (const uint8_t forcage : {0, 1})
    for (const bool alt : {false, true})
      for (const bool shift : {false, true}) {
        file = {};
        fiche_projet(BIT, b1).forcage(0);
        clic_run(clic, c, 6, 5, 5, 1);
        fiche_projet(BIT, b1).forcage(forcage);
        platform::set_modifiers(false, shift, alt);
        relache_objet(clic);
        platform::set_modifiers(false, false, false);
        EXPECT_EQ(file.liste(), (L{{499, b1, 0}, {497, b1, 0}})) << int(forcage) << alt << shift;
      }
  fiche_projet(BIT, b1).forcage(0);
}

// An acting press while a push button is still held (its release went to another
// window): the held one is let go first, then the new press holds.
TEST_F(CommandeObjet, AnActingPressWhileHeldLetsTheHeldButtonGoFirst) {
  objet_ima_dyn c = objet_zone(403, 1, 0, 0, 20, 20);
  bit(c, 1, 0);
  // The first acting press holds object 6 and posts its press.
  ASSERT_EQ(presse_run(clic, &c, 6, 5, 5, true, false, true), suite_clic::rien);
  ASSERT_EQ(maintien.lit().objet, 6);
  // Pressing again posts the release of the held button, then a new press, and holds again.
  presse_run(clic, &c, 6, 5, 5, true, false, true);
  EXPECT_EQ(file.liste(), (L{{499, b1, 0}, {497, b1, 0}, {499, b1, 0}}));
  EXPECT_EQ(maintien.lit().objet, 6);
  // The other button lets nothing go.
  presse_run(clic, &c, 6, 5, 5, false, false, true);
  EXPECT_EQ(maintien.lit().objet, 6);
  // A press with no object and index -1 still lets the held button go and posts its release.
  presse_run(clic, nullptr, -1, 50, 50, true, false, true);
  EXPECT_LT(maintien.lit().objet, 0) << "an acting press on an empty place lets it go too";
  EXPECT_EQ(file.postees.back().tenue, tenue_commande::relache);
}

TEST_F(CommandeObjet, ReleaseOfAnIntegerPostsNothingAndARefusedPressHoldsNothing) {
  objet_ima_dyn c = objet_zone(403, 1, 0, 0, 20, 20);
  entier(c, 1, 0);
  clic_run(clic, c, 2, 5, 5, 1);
  EXPECT_EQ(file.postees[0].tenue, tenue_commande::aucune) << "no place kept for a release that never comes";
  relache_objet(clic);
  EXPECT_EQ(file.postees.size(), 1u);
  file = {};
  file.place = 0;
  bit(c, 1, 0);
  // With no room even a bit operand's press is refused, and then nothing is held.
  clic_run(clic, c, 2, 5, 5, 1);
  EXPECT_LT(maintien.lit().objet, 0);
}

TEST_F(CommandeObjet, PulsesStartWithTheirClickAndTheEleventhIsRefused) {
  std::vector<std::string> lignes;
  // Captures journal lines as title/text/colour so the refusal message can be compared.
  installe_temoin_journal([&](const char* titre, const char* texte, int couleur) {
    lignes.push_back(std::string(titre) + "/" + texte + "/" + std::to_string(couleur));
  });
  objet_ima_dyn c = objet_zone(403, 500, 0, 0, 20, 20);
  bit(c, 1, 0);
  file.place = 100;
  // Mode 500 starts a 500 ms pulse per click. The ring has 100 places, so only the limit of ten
  // pulses refuses the eleventh click.
  for (int k = 0; k < 11; ++k) clic_run(clic, c, 1, 5, 5, 1);
  // The capture is removed before the checks so nothing writes into lignes after the test.
  installe_temoin_journal(nullptr);
  EXPECT_EQ(file.impulsions.size(), 10u);
  EXPECT_EQ(file.impulsions[0].duree_ms, 500);
  EXPECT_EQ(file.postees.size(), 10u) << "the refused pulse posts nothing";
  EXPECT_EQ(lignes, std::vector<std::string>{"Pulse command/Too much timer/13"});
}

}  // namespace
