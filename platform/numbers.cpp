/*
 * Parses and formats numbers in the C locale whatever the process locale is, so '.' is always the
 * decimal point. The leading_ functions read a prefix and never fail. The parse_ functions trim
 * blanks, need the whole text to be a number, and return nullopt otherwise.
 */
#include "platform/numbers.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace platform {
namespace {

// A C locale object used with the _l variants, so the process locale never matters.
locale_t locale_c() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view t) {
  while (!t.empty() && blank(t.front())) t.remove_prefix(1);
  while (!t.empty() && blank(t.back())) t.remove_suffix(1);
  return t;
}

}  // namespace

int32_t leading_int(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && blank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t v = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    v = v * 10 + (text[i++] - '0');
    // Clamping at 2^32 keeps v from overflowing on long digit runs while staying outside int32
    // range, so "99999999999" gives INT32_MAX and "-99999999999" gives INT32_MIN.
    if (v > int64_t{1} << 32) v = int64_t{1} << 32;
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

double leading_double(std::string_view text) {
  std::string s(text);
  return strtod_l(s.c_str(), nullptr, locale_c());
}

std::optional<int64_t> parse_int(std::string_view text, int base) {
  text = trimmed(text);
  // from_chars accepts '-' but not '+', so one leading '+' is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, base);
  // An error (no digits, or out of int64 range) and trailing characters both give nullopt: "12x"
  // stops at 'x' and is refused.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<double> parse_double(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return std::nullopt;
  std::string s(text);
  char* end = nullptr;
  double v = strtod_l(s.c_str(), &end, locale_c());
  if (end != s.c_str() + s.size()) return std::nullopt;
  return v;
}

std::string format_g(double value, int significant_digits) {
  char buf[64];
  // uselocale switches only the calling thread, and the previous locale is restored after
  // snprintf.
  locale_t old = uselocale(locale_c());
  std::snprintf(buf, sizeof buf, "%.*g", significant_digits, value);
  uselocale(old);
  return buf;
}

std::string format_c(const char* format, double value) {
  char buf[128];
  locale_t old = uselocale(locale_c());
  std::snprintf(buf, sizeof buf, format, value);
  uselocale(old);
  return buf;
}

std::string format_c(const char* format, long long value) {
  char buf[128];
  locale_t old = uselocale(locale_c());
  std::snprintf(buf, sizeof buf, format, value);
  uselocale(old);
  return buf;
}

}  // namespace platform
