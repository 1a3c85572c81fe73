#pragma once
// Names of pages and programs as the navigator shows and edits them: a program's
// label carries the suffix of its language, its stored name does not.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* suffixe_st = "_(ST)";
inline constexpr const char* suffixe_ld = "_(LD)";

// The first-line commentary of program p holds "LITTERAL" (any case).
bool programme_litteral(uint8_t* bloc, int programme);

// The suffix a renamed program gets: "_(ST)" literal, "_(LD)" when the commentary
// says "LADDER" or the program is not empty, "" for an empty unmarked program.
const char* suffixe_renomme(uint8_t* bloc, int programme);

// A label typed on item `id` (UTF-8): cut to 29 characters and stored as the name
// of that synoptic page, program or GRAFCET page. Returns the label the item
// then shows; nothing for another id or an empty text (the name is kept).
std::optional<std::string> renomme_page(uint8_t* bloc, int32_t id, std::string_view texte);
