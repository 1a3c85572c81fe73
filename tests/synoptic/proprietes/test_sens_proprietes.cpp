/*
 * Checks the labels the property sheet shows for each object type: its dictionary word, the label
 * of its text field, and the meaning of each of its five variables and five colours. A null entry
 * means the field is not used, and the unknown type 12345 gets an empty word, the default label
 * and no fields.
 */
#include "synoptic/proprietes/sens_proprietes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Maps a null entry to one marker so that a null and an expected null compare equal under
// EXPECT_EQ, while an empty string such as variable 4 of type 105 stays distinct from an unused
// field.
std::string texte(const char* t) { return t ? t : "(not used)"; }

TEST(SensProprietes, EachTypeNamesItsVariablesAndColours) {
  const struct cas {
    int type;
    const char* mot;
    const char* libelle;
    const char* variables[5];
    const char* couleurs[5];
  } table[] = {
      {100, "Valve", "Object Label", {"SENSOR CLOSE(NC)", "SENSOR OPEN(NC)", "CTR CLOSE", "CTR OPEN", "PULSE"},
       {"Closed", "Opened", "Moving", "Default", nullptr}},
      {105, "Valve 3W", "Object Label", {"TIMER", "HORIZONTAL", "VERTICAL", "", "MAXIMUM"},
       {"0..4%", "5..34%", "35..64%", "65..94%", "95..100%"}},
      {401, "Pipe/Panel", "Object Label", {"VISU 1", "VISU 2", "HORIZONTAL", "VERTICAL", "Cmd Mode"},
       {"State 0", "State 1", "State 2", "State 3", "SECONDARY"}},
      {402, "Pipe/Panel", "Object Label", {"VISU 1", "VISU 2", "HORIZONTAL", "VERTICAL", "Cmd Mode"},
       {"State 0", "State 1", "State 2", "State 3", nullptr}},
      {702, "Text", "Text Label", {"VISU 1", "VISU 2", "HORIZONTAL", "VERTICAL", "Cmd Mode"},
       {"State 0", "State 1", "State 2", "State 3", nullptr}},
      {409, "Value / VU meter / Cursor", "Format...(XX.YY)", {"VALUE", "MINIMUM", "THRESHOLD_1", "THRESHOLD_2", "MAXIMUM"},
       {"V<Mini", "Mini<=V<S1", "S1<=V<S2", "S2<=V<Maxi", "V>=Maxi"}},
      {411, "Bargraphe", "Object Label", {"VALUE", "MINIMUM", "N-Part", nullptr, "MAXIMUM"},
       {"1-20%", "21-40%", "41-60%", "61-80%", "81-100%"}},
      {1405, "Curve", "Y Parts", {"ABSCISSA", "VALUE_1", "VALUE_2", "VALUE_3", "BT (ms)"},
       {"Background TB", "Curve 1", "Curve 2", "Curve 3", nullptr}},
      {1404, "Curve", "Maxi / Mini", {"ABSCISSA", "VALUE_1", "VALUE_2", "VALUE_3", "BT (ms)"},
       {nullptr, "Curve 1", "Curve 2", "Curve 3", nullptr}},
      {1502, "Sound", "File WAV", {"LAUNCH", nullptr, nullptr, nullptr, nullptr}, {}},
      {1510, "Video", "Fichier AVI/WMV", {"ID", "STATE", "SCREEN*10+POS", "RATIO(%)", "TIME(1/10s)"}, {}},
      {1600, "Dialog", "File TXT", {"VAR0", "VAR1", "VAR2", "VAR3", "VAR4"}, {"COL0", "COL1", "COL2", "COL3", "WINDOW BACK"}},
      {1501, "Image", "File BMP", {"VISIBLE", "HORIZONTAL", "VERTICAL", "RATIO_X(%)", "RATIO_Y(%)"}, {}},
      {12345, "", "Object Label", {}, {}},
  };
  // Entries left out of a row, as the colours of 1502, are zero-initialised to null and so expect
  // the field unused.
  for (const cas& c : table) {
    const sens_proprietes s = sens_objet(c.type);
    EXPECT_STREQ(s.mot, c.mot) << c.type;
    EXPECT_STREQ(s.libelle, c.libelle) << c.type;
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(texte(s.variables[k]), texte(c.variables[k])) << c.type << " variable " << k + 1;
      EXPECT_EQ(texte(s.couleurs[k]), texte(c.couleurs[k])) << c.type << " colour " << k + 1;
    }
  }
}

// Type 50, whose first variable hides objects, keeps its positions fixed, while 100 and 1600 show
// two types that do not.
TEST(SensProprietes, OnlyAGroupFrameKeepsItsCorners) {
  EXPECT_TRUE(sens_objet(50).positions_figees);
  EXPECT_STREQ(sens_objet(50).variables[0], "HIDE OBJECTS");
  EXPECT_FALSE(sens_objet(100).positions_figees);
  EXPECT_FALSE(sens_objet(1600).positions_figees);
}

}  // namespace
