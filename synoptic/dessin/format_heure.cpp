/*
 * Expands time and date pictures by walking them run by run: each run of one repeated character
 * goes to a field callback, quoted text is copied without its quotes, and a character that is no
 * field is copied alone. Output stops growing once it reaches 256 characters and is then cut to
 * that length.
 */
#include "synoptic/dessin/format_heure.h"

#include <string>

namespace {

constexpr size_t longueur_max = 256;

const char* const jours[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const mois[12] = {"January", "February", "March",     "April",   "May",      "June",
                              "July",    "August",   "September", "October", "November", "December"};

std::string nombre(unsigned v, int chiffres) {
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) < chiffres) s.insert(0, size_t(chiffres) - s.size(), '0');
  return s;
}

// Walks the picture: `champ(lettre, répétitions, sortie)` returns false for a
// letter that is no field, which is then copied.
template <class Champ>
std::string forme(std::string_view p, Champ champ) {
  std::string s;
  size_t i = 0;
  while (i < p.size() && s.size() < longueur_max) {
    char c = p[i];
    if (c == '\'') {
      size_t fin = p.find('\'', i + 1);
      if (fin == std::string_view::npos) fin = p.size();
      // An unclosed quote copies the rest of the picture; two quotes in a row give nothing.
      s.append(p.substr(i + 1, fin - i - 1));
      i = fin + 1;
      continue;
    }
    size_t n = 1;
    while (i + n < p.size() && p[i + n] == c) ++n;
    if (champ(c, int(n), s)) {
      i += n;
    } else {
      s += c;
      ++i;
    }
  }
  if (s.size() > longueur_max) s.resize(longueur_max);
  return s;
}

}  // namespace

std::string forme_heure(std::string_view picture, const platform::SystemTime& t) {
  return forme(picture, [&](char c, int n, std::string& s) {
    // Any run of two or more pads to two digits, so 'hhh' acts as 'hh'.
    int k = n >= 2 ? 2 : 1;
    switch (c) {
      case 'h': {
        // Twelve-hour clock: hours 0 and 12 show as 12, hour 13 as 1.
        unsigned h = t.hour % 12;
        s += nombre(h == 0 ? 12 : h, k);
        return true;
      }
      case 'H': s += nombre(t.hour, k); return true;
      case 'm': s += nombre(t.minute, k); return true;
      case 's': s += nombre(t.second, k); return true;
      case 't': {
        const char* ap = (t.hour % 24) < 12 ? "AM" : "PM";
        // One 't' gives 'A' or 'P', two or more the full 'AM' or 'PM'.
        s += k == 1 ? std::string(1, ap[0]) : std::string(ap);
        return true;
      }
      default: return false;
    }
  });
}

std::string forme_date(std::string_view picture, const platform::SystemTime& t) {
  return forme(picture, [&](char c, int n, std::string& s) {
    switch (c) {
      case 'd':
        // Date runs use the count itself: 'd' unpadded, 'dd' two digits, 'ddd' the short name,
        // four or more the full name.
        if (n <= 2) s += nombre(t.day, n);
        else {
          std::string j = jours[t.day_of_week % 7];
          s += n == 3 ? j.substr(0, 3) : j;
        }
        return true;
      case 'M':
        if (n <= 2) s += nombre(t.month, n);
        else {
          // A month outside 1..12 gives an empty name rather than reading past the table.
          std::string m = (t.month >= 1 && t.month <= 12) ? mois[t.month - 1] : "";
          s += n == 3 ? m.substr(0, 3) : m;
        }
        return true;
      case 'y':
        // 'y' and 'yy' give the year mod 100, so 2005 shows 5 and 05; three or more letters give
        // four digits.
        if (n <= 2) s += nombre(t.year % 100, n);
        else s += nombre(t.year, 4);
        return true;
      case 'g': s += "A.D."; return true;
      default: return false;
    }
  });
}
