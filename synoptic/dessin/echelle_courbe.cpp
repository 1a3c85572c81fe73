#include "synoptic/dessin/echelle_courbe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/numbers.h"

namespace {

// The leading number of `s` as scanf reads it; false when there is none.
bool nombre_en_tete(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i < s.size() && s[i] == '.') ++i;
  return i < s.size() && s[i] >= '0' && s[i] <= '9';
}

// The parts of "a/b/c" that scanf would read: it stops at the first part that
// is not a number, and after a part with more than a number in it.
template <typename F>
void parties(std::string_view s, int n, F lit) {
  for (int k = 0; k < n; ++k) {
    const size_t fin = s.find('/');
    const std::string_view partie = s.substr(0, fin);
    if (!nombre_en_tete(partie)) return;
    lit(k, partie);
    if (fin == std::string_view::npos || !platform::parse_double(partie)) return;
    s.remove_prefix(fin + 1);
  }
}

}  // namespace

cadre_courbe cadre_de_courbe(int type, int xa, int ya, int xb, int yb, bool bande_temps) {
  cadre_courbe c;
  const int w = xb - xa, h = yb - ya;
  if (type == COURBE_PC) {
    c.ox = xa;
    c.oy = ya;
  } else {
    c.ox = xa + std::min(w, 50);
    c.oy = ya + std::min(h, 10);
  }
  c.xr = xb;
  c.yr = type == COURBE_PC && bande_temps ? yb - 20 : yb;
  c.pw = c.xr - c.ox;
  c.ph = c.yr - c.oy;
  c.pas = type >= COURBE_AUTO ? 100 : 50;
  c.trop_petite = c.pw < c.pas || c.ph < 20;
  return c;
}

int replie_abscisse(int p, int pw, int pas) { return p >= pw ? p % pas + pw - pas : p; }

int32_t tronque_courbe(double x) {
  if (!(x == x)) return 0;
  if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(x);
}

libelle_auto lit_libelle_auto(std::string_view libelle) {
  libelle_auto a;
  parties(libelle, 3, [&](int k, std::string_view s) {
    if (k == 0) a.max = platform::leading_double(s);
    else if (k == 1) a.min = platform::leading_double(s);
    else a.divisions = platform::leading_int(s);
  });
  return a;
}

libelle_pc lit_libelle_pc(std::string_view libelle) {
  libelle_pc p;
  int32_t divisions = 0;
  parties(libelle, 2, [&](int k, std::string_view s) {
    if (k == 0) divisions = platform::leading_int(s);
    else p.mode = platform::leading_int(s);
  });
  // A negative count would step the grid backwards for ever.
  if (divisions > 0) p.divisions = divisions;
  return p;
}

int echelle_courbe::y(double v, bool entier) const {
  if (type == COURBE_AUTO) {
    const double vp = std::min(v - min, max - min);
    return tronque_courbe(std::min(yb0 - k * vp, double(yb0)));
  }
  if (type == COURBE_PC) return tronque_courbe(std::min(yb0 - k * std::min(v, 100.0), double(yb0)));
  const double limite = entier ? std::trunc(ymax) : ymax;
  return tronque_courbe(yb0 - k * std::min(v, limite));
}

echelle_courbe echelle_de_courbe(int type, const cadre_courbe& c, float valeur_2, const libelle_auto& a) {
  echelle_courbe e;
  e.type = type;
  // An infinite scale would never find its grid step.
  e.ymax = valeur_2 > 1.0f && std::isfinite(valeur_2) ? double(valeur_2) : 1.0;
  const bool bilaterale = type == COURBE_B || type == COURBE_BG;
  e.hh = bilaterale ? c.ph / 2 : c.ph;
  e.yb0 = c.oy + (bilaterale ? c.ph / 2 : c.ph);
  if (type == COURBE_AUTO) {
    e.min = a.min;
    e.max = a.max;
    const double etendue = a.max - a.min;
    e.valide = etendue != 0 && std::isfinite(etendue);
    e.k = e.valide ? c.ph / etendue : 0;
  } else if (type == COURBE_PC) {
    e.k = c.ph / 100.0;
  } else {
    e.k = e.hh / e.ymax;
  }
  return e;
}

double pas_automatique(double etendue, double hauteur) {
  // 1, 2, 5 times a power of ten, each step the nearest double to its decimal.
  const double mantisses[3] = {1, 2, 5};
  int i = 0, exposant = -3;
  auto pas = [&] {
    return exposant < 0 ? mantisses[i] / std::pow(10.0, -exposant) : mantisses[i] * std::pow(10.0, exposant);
  };
  for (int n = 0; etendue / pas() * 18 > hauteur && n < 2000; ++n)
    if (++i == 3) {
      i = 0;
      ++exposant;
    }
  return pas();
}
