#pragma once
// Locale-independent number parsing and printing: a French desktop reads and
// writes the same files and texts as an English one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Like atoi/strtol: leading blanks, an optional sign, then the leading digits;
// 0 when there are none. Values beyond int32 saturate.
int32_t leading_int(std::string_view text);
// Like atof/strtod in the C locale: the leading number, 0.0 when none.
double leading_double(std::string_view text);

// The whole text must be a number (surrounding blanks allowed).
std::optional<int64_t> parse_int(std::string_view text, int base = 10);
std::optional<double> parse_double(std::string_view text);

// printf("%.*g") in the C locale.
std::string format_g(double value, int significant_digits);
// printf(format, value) in the C locale, for one double or one integer.
std::string format_c(const char* format, double value);
std::string format_c(const char* format, long long value);

}  // namespace platform
