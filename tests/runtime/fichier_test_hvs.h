/*
 * Gives runtime tests a fresh folder per test and helpers to read and write raw files. octets_le
 * builds file images byte by byte in little-endian order, apart from the record structs, so a test
 * can compare what the program writes with bytes spelled out by hand. enreg_essai builds a record
 * through enreg_hvs instead, as the recorder does.
 */
#pragma once
// A project folder of its own for each test, and byte helpers to spell out files.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "enregistrements/format_hvs.h"
#include "tests/nom_temporaire.h"

// The folder is named after the suite and the test, and whatever an earlier run left is removed
// before it is created again, so each test starts empty.
inline std::string dossier_de_test() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  auto d = chemin_temporaire("dor_tests_runtime") /
           (std::string(info->test_suite_name()) + "_" + info->name());
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d.string();
}

// A missing file gives an empty vector.
inline std::vector<uint8_t> contenu_fichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

inline void ecrit_fichier_test(const std::string& chemin, const std::vector<uint8_t>& octets) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
}

// Little-endian bytes written field by field, independently of the record structs.
struct octets_le {
  std::vector<uint8_t> b;
  octets_le& u8(uint8_t v) { b.push_back(v); return *this; }
  // Low byte first: u16(0x1234) pushes 0x34 then 0x12, and u32 splits the same way into two u16
  // halves.
  octets_le& u16(uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
  octets_le& u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
  octets_le& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
  octets_le& f32(float v) { uint32_t u; std::memcpy(&u, &v, 4); return u32(u); }
  // Fixed width: the text is cut to n bytes or padded with zeros, so texte("AB", 4) gives 'A',
  // 'B', 0, 0.
  octets_le& texte(const std::string& s, size_t n) {
    for (size_t i = 0; i < n; ++i) u8(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
    return *this;
  }
  // A channel entry is 30 name bytes, a 4-byte colour, two flag bytes and a 4-byte float: 40
  // bytes.
  octets_le& voie(const std::string& symbole, uint32_t couleur, uint8_t visible, uint8_t reel, float echelle) {
    return texte(symbole, 30).u32(couleur).u8(visible).u8(reel).f32(echelle);
  }
  // A record is 10 bytes: channel, time, value, forcing.
  octets_le& enreg(uint8_t voie, uint32_t temps, int32_t valeur, uint8_t forcage) {
    return u8(voie).u32(temps).i32(valeur).u8(forcage);
  }
};

// One record as the recorder writes it.
inline enreg_hvs enreg_essai(uint8_t voie, uint32_t temps, int32_t valeur, uint8_t forcage = 0) {
  enreg_hvs e;
  e.voie(voie);
  e.temps(temps);
  e.valeur(valeur);
  e.forcage(forcage);
  return e;
}
