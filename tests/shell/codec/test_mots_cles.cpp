/*
 * Checks the keyword tables for codes 50 to 174. mots_cles_saisie holds the input spelling of each
 * code at index code - 50. code_mot_cle maps an upper-case text back to its code and rewrites it
 * to the input spelling. mot_cle_affichage gives the printed spelling, which is the upper-cased
 * input spelling except for the listed codes.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/text_codec.h"
#include "shell/codec/mots_cles.h"

namespace {

// Printed spellings that are not the input spelling in upper case.
const std::map<int, std::string> exceptions = {
    {108, "INT2FLOAT"}, {109, "FLOAT2INT"}, {119, "GETBOTY"}, {130, "PVAPEUR_PATM_RS"}, {131, "PSVAPEUR_TAH"},
    {132, "PVAPEUR_TAH_HR"}, {133, "ROAIR_PAS_TAH"}, {134, "ROVAPEUR_PV_TAH"}, {135, "RS_PV_PAS"},
    {136, "HS_TAH_RS"}, {137, "HK_DT_RS"}, {138, "TAH_HS_RS"}, {139, "TR_PV"}, {160, "FRIGO_ROGAZ_T"},
    {161, "FRIGO_ROLIQ_T"}, {162, "FRIGO_PSAT_T"}, {163, "FRIGO_TSAT_P"}, {164, "FRIGO_HTGAZ_T"},
    {165, "FRIGO_HTLIQ_T"}, {166, "FRIGO_HLAT_T"}, {170, "GET_TCP_PORT_STATE"}, {171, "CONNECT_TO_TCP"},
    {173, "MODBUS_READ_REGISTER"}};
// Codes whose input spelling is empty and whose printed spelling is empty too.
const std::set<int> vides = {128, 144, 145, 146, 147, 148, 149, 158, 159, 167, 168, 169, 174};

}  // namespace

TEST(MotsCles, SampleCodes) {
  struct { int code; const char* saisie; } cas[] = {
      {50, "+"},  {53, "/"},  {54, "Abs"},     {59, "DeltaZero"},  {85, "<>"},   {86, "?1"},
      {89, "?10"}, {97, "><"}, {98, "%"},      {108, "Float"},     {109, "Int"}, {119, "GetBottomY"},
      {127, "ScreenParam"}, {129, "MouseCtrl"}, {143, "Celsius"},  {150, "VideoLoad"}, {157, "BoxClose"},
      {160, "FrigoRoGazT"}, {166, "FrigoHlatT"}, {170, "GetTcpPortState"}, {173, "ModbusReadRegister"},
  };
  for (auto& c : cas) EXPECT_STREQ(mots_cles_saisie[c.code - 50], c.saisie) << c.code;
  // Index 125 holds the end marker that follows the last code, 174.
  EXPECT_STREQ(mots_cles_saisie[175 - 50], "__END__");
}

TEST(MotsCles, EveryCodeRoundTripsThroughItsText) {
  int utilises = 0;
  for (int code = 50; code <= 174; ++code) {
    std::string saisie = mots_cles_saisie[code - 50];
    ASSERT_EQ(saisie.empty(), vides.count(code) == 1) << code;
    if (saisie.empty()) {
      EXPECT_STREQ(mot_cle_affichage(code), "") << code;
      continue;
    }
    ++utilises;
    // code_mot_cle is fed the upper-cased spelling, so matching works on that form, not on the
    // mixed case of the table.
    std::string texte = platform::cp1252_upper(saisie);
    EXPECT_EQ(code_mot_cle(texte), code) << saisie;
    EXPECT_EQ(texte, saisie) << "the text takes the input spelling";
    auto e = exceptions.find(code);
    std::string affiche = e == exceptions.end() ? platform::cp1252_upper(saisie) : e->second;
    EXPECT_EQ(mot_cle_affichage(code), affiche) << code;
  }
  // 125 codes from 50 to 174, less the 13 empty ones, leave 112 keywords.
  EXPECT_EQ(utilises, 112);
}

TEST(MotsCles, RefusedTexts) {
  // Printed-only spellings, a mixed or lower-case input spelling, the end marker, an empty text
  // and a trailing space are all refused, and none of them is rewritten.
  for (const char* t : {"INT2FLOAT", "GETBOTY", "Float", "float", "__END__", "", "ABS ", "?3"}) {
    std::string texte = t;
    EXPECT_EQ(code_mot_cle(texte), -1) << t;
    EXPECT_EQ(texte, t);
  }
  // Codes just outside 50 to 174 print as an empty text rather than reading outside the table.
  EXPECT_STREQ(mot_cle_affichage(49), "");
  EXPECT_STREQ(mot_cle_affichage(175), "");
}
