/*
 * Turns one zoom window's records into calls on a sortie_trace. trace_courbes walks the records
 * once and maps each visible channel's value to a pixel. It feeds stepped segments into a
 * per-channel ligne_decimee and emits points, extremum and inflection marks and export rows as it
 * goes; lines are sent only at the end, once each ligne_decimee has closed its last column. Two
 * marques_colonne filter repeated points and marks within a column. The etat_trace carries each
 * channel's last position, slope and averaging sums; each call resets the x positions and
 * inflection times, and resets the averages only when averaging is on.
 */
#include "runtime/horodatage/trace_horo.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Above any time of day: the first record never extends the other channels.
constexpr int64_t temps_initial = 1215752191;

// A channel's stepped line, a pixel column at a time: the vertical moves inside
// one column become entry, lowest, highest and exit, written out when the line
// leaves the column.
struct ligne_decimee {
  std::vector<point_horo> points;
  bool ouverte = false;
  int colonne = 0, bas = 0, haut = 0, sortie = 0;
  // entree indexes the open column's first point in points; pousse never replaces that point,
  // because it merges only from entree + 1 on.
  size_t entree = 0;

  void ajoute(point_horo p) {
    // A point in the open column only widens its extremes and moves its exit; any other point
    // closes the column and opens a new one at p.
    if (ouverte && p.x == colonne) {
      bas = std::min(bas, p.y);
      haut = std::max(haut, p.y);
      sortie = p.y;
      return;
    }
    ferme();
    points.push_back(p);
    entree = points.size() - 1;
    ouverte = true;
    colonne = p.x;
    bas = haut = sortie = p.y;
  }
  // From the entry to both ends and out, the nearer end first.
  void ferme() {
    if (!ouverte) return;
    ouverte = false;
    const int x = colonne, y_entree = points[entree].y;
    // A flat column leaves just its entry point.
    if (bas == haut) return;
    // When the exit is an extreme, going to the other extreme and then out covers the whole span.
    // E.g. entry 10, bas 3, haut 12, exit 7: haut is nearer (2 against 7), so the column becomes
    // 10, 12, 3, 7.
    if (sortie == bas) {
      pousse({x, haut});
    } else if (sortie == haut) {
      pousse({x, bas});
    } else if (y_entree - bas <= haut - y_entree) {
      pousse({x, bas});
      pousse({x, haut});
    } else {
      pousse({x, haut});
      pousse({x, bas});
    }
    pousse({x, sortie});
  }
  // A point equal to the last is dropped; one that goes on in the same direction
  // replaces it.
  void pousse(point_horo p) {
    // points is not empty here, because ferme only runs on an open column whose entry point was
    // pushed.
    if (points.back() == p) return;
    const size_t n = points.size();
    if (n >= entree + 2) {
      const point_horo a = points[n - 2], b = points[n - 1];
      // Points of one column share x, so this compares vertical steps; two steps of the same sign
      // (a zero step counts as not rising) make b a midpoint of one run, so p replaces it.
      if ((b.y - a.y > 0) == (p.y - b.y > 0)) {
        points.back() = p;
        return;
      }
    }
    points.push_back(p);
  }
};

// The pixels of a column already marked, per channel: a mark is not drawn twice.
class marques_colonne {
 public:
  // Rows run from -marge to hauteur + marge - 1, so marks slightly off the axis still count; a y
  // outside that range is never reported as seen.
  explicit marques_colonne(int hauteur) : hauteur_(std::max(hauteur, 0) + 2 * marge) {}
  bool deja(int voie, int x, int y) {
    auto& m = voies_[static_cast<size_t>(voie)];
    if (m.vus.empty()) m.vus.assign(static_cast<size_t>(hauteur_), 0);
    if (x != m.colonne) {
      m.colonne = x;
      // A new column bumps the number, which invalidates every stored mark without clearing the
      // vector.
      ++m.numero;
    }
    const int i = y + marge;
    if (i < 0 || i >= hauteur_) return false;
    uint32_t& vu = m.vus[static_cast<size_t>(i)];
    // Marks from earlier columns hold older numbers, so only a mark already made in this column
    // matches.
    if (vu == m.numero) return true;
    vu = m.numero;
    return false;
  }

 private:
  static constexpr int marge = 16;
  struct colonne_voie {
    int colonne = INT_MIN;
    uint32_t numero = 1;
    std::vector<uint32_t> vus;
  };
  int hauteur_;
  std::array<colonne_voie, max_voies_hvs> voies_;
};

// Clamps before the cast so that a huge value gives ±1e7 rather than an out-of-range conversion.
int borne_entier(double v) { return static_cast<int>(std::clamp(v, -1.0e7, 1.0e7)); }

}  // namespace

// Pixel rows grow downward: the scale maximum maps to row 0. E.g. maximum 100, pas_valeur 10,
// px_valeur 20: v = 75 gives 20 × 25 / 10 = 50.
int y_valeur(double v, const echelle_trace& e) {
  if (!std::isfinite(v)) v = 0;
  return borne_entier(e.px_valeur * (static_cast<double>(e.maximum) - v) / e.pas_valeur);
}

void trace_courbes(const std::vector<enreg_hvs>& enregistrements, std::span<const voie_hvs> voies,
                   const zoom_horo& z, const echelle_trace& e, const options_trace& o, etat_trace& s,
                   sortie_trace& sortie) {
  const size_t nombre_voies = std::min<size_t>(voies.size(), max_voies_hvs);
  for (size_t c = 0; c < max_voies_hvs; ++c) {
    s.dernier_x[c] = -1;
    s.temps_inflexion[c] = 0;
  }
  if (o.moyenne != 0) {
    s.nombre_moyenne.fill(0);
    s.somme_temps.fill(0);
    s.somme_valeurs.fill(0);
  }
  // These flags are shared by all channels: marks are compared only after some channel has stored
  // a slope (and, for inflections, an acceleration).
  bool pente_existe = false, extremas_armes = false, inflexions_armes = false;
  int64_t temps_precedent = temps_initial;
  int x_courant = -1;
  std::vector<ligne_decimee> lignes(nombre_voies);
  std::vector<int> actives;  // channels that have a point in this drawing
  // Two separate filters: one for the plain points, one for the extremum marks.
  marques_colonne points(e.hauteur_axe), marques(e.hauteur_axe);
  // A zero time step is raised to 1, so the x division below never divides by zero.
  const uint32_t pas_temps = std::max<uint32_t>(e.pas_temps, 1);

  auto etend = [&](int c, point_horo p) {
    ligne_decimee& l = lignes[static_cast<size_t>(c)];
    // A channel's line starts at its previous point, which is pushed when its first segment
    // arrives.
    if (l.points.empty()) l.ajoute({s.dernier_x[static_cast<size_t>(c)], s.dernier_y[static_cast<size_t>(c)]});
    l.ajoute(p);
  };

  const int32_t fin = std::min<int32_t>(z.fin_index, static_cast<int32_t>(enregistrements.size()));
  for (int32_t i = std::max(z.premier, 0); i < fin; ++i) {
    const enreg_hvs& r = enregistrements[static_cast<size_t>(i)];
    const size_t c = r.voie();
    if (c >= nombre_voies || !voies[c].visible()) continue;
    double brute = valeur_brute(r, voies[c]);
    int64_t t = r.temps();
    bool pret = false;
    if (o.moyenne == 0) {
      pret = true;
      // When time moves forward, each other channel already started is carried flat to the column
      // of the previous record, so all lines keep pace.
      if (!o.points_seuls && t > temps_precedent) {
        for (int j : actives)
          if (static_cast<size_t>(j) != c && s.dernier_x[static_cast<size_t>(j)] != x_courant) {
            etend(j, {x_courant, s.dernier_y[static_cast<size_t>(j)]});
            s.dernier_x[static_cast<size_t>(j)] = x_courant;
          }
      }
    } else {
      // Averaging sums moyenne records of the channel and yields one point at their mean time and
      // value. E.g. moyenne 3, values 1, 2, 6 at 10, 20, 30 ms give 3 at 20 ms.
      s.somme_valeurs[c] += brute;
      s.somme_temps[c] += t;
      if (++s.nombre_moyenne[c] >= o.moyenne) {
        brute = s.somme_valeurs[c] / o.moyenne;
        t = s.somme_temps[c] / o.moyenne;
        s.nombre_moyenne[c] = 0;
        s.somme_temps[c] = 0;
        s.somme_valeurs[c] = 0;
        pret = true;
      }
    }
    // Follows every record, ready or not, so the carry above compares against the last record
    // seen.
    temps_precedent = t;
    if (!pret) continue;

    double v = brute * voies[c].echelle();
    // Written with ! so that a NaN value also ends up at the high threshold.
    if (!(v <= o.seuil_haut)) v = o.seuil_haut;
    if (!(v >= o.seuil_bas)) v = o.seuil_bas;
    const int64_t ecrit = o.temps_reel ? t : t - static_cast<int64_t>(z.debut);
    const bool a_un_point = s.dernier_x[c] >= 0;
    // A gap over 999 ms gets an extra row 1 ms before the new one, at the previous value, so the
    // export shows a step.
    if (!o.points_seuls && a_un_point && t - s.dernier_temps[c] > 999)
      sortie.rangee(static_cast<int>(c), ecrit - 1, s.derniere_valeur[c], false);
    sortie.rangee(static_cast<int>(c), ecrit, v, r.forcage() != 0);

    // E.g. 5000 ms after the window start, with px_temps 2 and a time step of 100, gives 100 px
    // plus the left margin.
    const int x = borne_entier(static_cast<double>(t - static_cast<int64_t>(z.debut)) * e.px_temps / pas_temps) +
                  marge_gauche_horo;
    const int y = y_valeur(v, e);
    if (a_un_point) {
      const int lx = s.dernier_x[c], ly = s.dernier_y[c];
      if (o.points_seuls) {
        if (!points.deja(static_cast<int>(c), x, y)) sortie.point(static_cast<int>(c), x, y);
      } else {
        // Horizontal first, then vertical: the line stays at the old value until the new time.
        etend(static_cast<int>(c), {x, ly});
        etend(static_cast<int>(c), {x, y});
      }
      // Value per second; the elapsed time is at least 1 ms, so equal times never divide by zero.
      const double pente = (v - s.derniere_valeur[c]) / (static_cast<double>(std::max<int64_t>(t - s.dernier_temps[c], 1)) * 0.001);
      if (pente_existe) {
        const double acceleration = (pente - s.derniere_pente[c]) * 1000;
        // A sign change of the slope puts an 8 × 8 square centred on the midpoint of the two
        // points.
        if (extremas_armes && s.derniere_pente[c] * pente < 0) {
          const int mx = (lx + x) / 2 - 4, my = (ly + y) / 2 - 4;
          if (!marques.deja(static_cast<int>(c), mx, my)) sortie.extremum(static_cast<int>(c), mx, my);
        }
        const double avant = s.derniere_acceleration[c];
        // The acceleration crosses zero and at least one side is not tiny.
        if (inflexions_armes && ((avant < 0 && acceleration >= 0) || (avant > 0 && acceleration <= 0)) &&
            (std::fabs(avant) > 0.001 || std::fabs(acceleration) > 0.001)) {
          bool saute = false;
          if (s.temps_inflexion[c] != 0) {
            const int64_t ecoule = t - s.temps_inflexion[c];
            const double attendu = ecoule * s.pente_inflexion[c] * 0.001 + s.valeur_inflexion[c];
            // Skipped within 9999 ms of the last inflection, or when v is within 5% of the value
            // on that inflection's tangent.
            saute = ecoule < 9999 || std::fabs(1 - v / attendu) < 0.05;
          }
          if (!saute) {
            // Pixel slope per time step, doubled along with k until it reaches 250 or k reaches
            // 256. E.g. 40 becomes 320 with k = 8, so the tangent runs 8 steps each way.
            double pente_px = e.px_valeur * static_cast<double>(pas_temps) * 0.001 * pente / e.pas_valeur;
            int k = 1;
            while (std::fabs(pente_px) < 250 && k < 256) {
              pente_px *= 2;
              k *= 2;
            }
            const int ds = borne_entier(pente_px);
            // ds goes down on the left and up on the right, because pixel rows grow downward.
            sortie.inflexion(static_cast<int>(c), lx, ly, {lx - k * e.px_temps, ly + ds}, {lx + k * e.px_temps, ly - ds});
            s.temps_inflexion[c] = t;
            s.pente_inflexion[c] = pente;
            s.valeur_inflexion[c] = v;
          }
        }
        // Armed only after the first acceleration is stored, so that one never triggers a mark.
        inflexions_armes = o.inflexions != 0;
        s.derniere_acceleration[c] = acceleration;
      }
      s.derniere_pente[c] = pente;
      pente_existe = true;
      extremas_armes = o.extremas != 0;
    } else {
      // A first point only starts the channel and adds it to the channels carried forward.
      actives.push_back(static_cast<int>(c));
    }
    s.derniere_valeur[c] = v;
    s.dernier_temps[c] = t;
    s.dernier_x[c] = x;
    s.dernier_y[c] = y;
    x_courant = x;
  }
  for (size_t c = 0; c < nombre_voies; ++c) {
    // Closing flushes the last column; a line of a single point is not sent.
    lignes[c].ferme();
    if (lignes[c].points.size() >= 2) sortie.ligne(static_cast<int>(c), lignes[c].points);
  }
}

// Samples from 1 ms to below etendue by the time step. E.g. coefficients 2 and 0.5 at t = 4001 ms
// give 2 + 0.5 × 4.001, then the channel scale.
std::vector<point_horo> points_polynome(std::span<const float> coefficients, float echelle_voie, const echelle_trace& e) {
  std::vector<point_horo> points;
  const uint32_t pas = std::max<uint32_t>(e.pas_temps, 1);
  for (uint64_t t = 1; t < e.etendue; t += pas) {
    const double secondes = static_cast<double>(t) * 0.001;
    double y = 0, puissance = 1;
    for (float c : coefficients) {
      y += c * puissance;
      puissance *= secondes;
    }
    points.push_back({borne_entier(static_cast<double>(t) * e.px_temps / pas) + marge_gauche_horo,
                      y_valeur(y * echelle_voie, e)});
  }
  return points;
}
