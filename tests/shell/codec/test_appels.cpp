/*
 * Tests code_appel, which reads a CALL#SR or JUMP# text, returns a type code or -1, and may
 * rewrite the text in place: SR1 gives 21, SR9 gives 39, SR15 gives 45 and a jump gives 30. The
 * fixture names every program page so that a call can also be written by page name.
 */
#include <gtest/gtest.h>

#include "platform/bytes.h"
#include "shell/codec/appels.h"
#include "tests/shell/projet_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace {

class Appels : public ProjetEssai {
 protected:
  void SetUp() override {
    ProjetEssai::SetUp();
    // Page p is named "Sr" plus p; then page 9 becomes Pumps and page 0 becomes Main.
    for (int p = 0; p < nombre_programmes; ++p)
      platform::put_text(adresse_nom_programme(projet().bloc, p), taille_nom_page, "Sr" + std::to_string(p));
    platform::put_text(adresse_nom_programme(projet().bloc, 9), taille_nom_page, "Pumps");
    platform::put_text(adresse_nom_programme(projet().bloc, 0), taille_nom_page, "Main");
  }
};

TEST_F(Appels, CallsAndJumps) {
  struct { const char* texte; int type; const char* reecrit; } cas[] = {
      {"CALL#SR1", 21, "CALL#SR1"},      {"call#sr8", 28, "call#sr8"},     {"CALL#SR9", 39, "CALL#SR9"},
      {"CALL#SR15", 45, "CALL#SR15"},    {"CALL#SR16", -1, "CALL#SR16"},   {"CALL#SR0", -1, "CALL#SR0"},
      {"CALL#SR3(SR3)", 23, "CALL#SR3(SR3)"}, {"CALL#PUMPS", 39, "Call#SR9"}, {"Call#SR2", 22, "Call#SR2"},
      {"CALL#Pumps", -1, "CALL#Pumps"},  {"CALL#MAIN", -1, "CALL#MAIN"},   {"CALL#SR4", 24, "CALL#SR4"},
      {"CALL#", -1, "CALL#"},            {"CALL#SR99999999999", -1, "CALL#SR99999999999"},
      {"JUMP#L1", 30, "Jump#L1"},        {"jump#abcd", 30, "Jump#abcd"},   {"JUMP#", -1, "JUMP#"},
      {"JUMP#ABCDE", -1, "JUMP#ABCDE"},  {"GOTO#L1", -1, "GOTO#L1"},       {"XCALL#SR1", -1, "XCALL#SR1"},
  };
  for (auto& c : cas) {
    // A fresh copy per case, since the call may rewrite it.
    std::string texte = c.texte;
    EXPECT_EQ(code_appel(texte), c.type) << c.texte;
    EXPECT_EQ(texte, c.reecrit) << c.texte;
  }
}

}  // namespace
