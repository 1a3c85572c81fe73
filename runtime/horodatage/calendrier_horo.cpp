/*
 * Gregorian date arithmetic for the chart's day files: month lengths come from a table with
 * February lengthened in leap years, neighbouring days roll over month and year ends, the weekday
 * follows from a day count, and a file name's trailing date is parsed and checked against the
 * month lengths.
 */
#include "runtime/horodatage/calendrier_horo.h"

#include <cctype>

bool annee_bissextile(int annee) { return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0; }

int longueur_mois(int annee, int mois) {
  static const int longueurs[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mois < 1 || mois > 12) return 31;
  return mois == 2 && annee_bissextile(annee) ? 29 : longueurs[mois - 1];
}

date_horo jour_voisin(date_horo d, int sens) {
  d.jour += sens > 0 ? 1 : -1;
  if (d.jour > longueur_mois(d.annee, d.mois)) {
    d.jour = 1;
    if (++d.mois > 12) {
      d.mois = 1;
      ++d.annee;
    }
  } else if (d.jour < 1) {
    if (--d.mois < 1) {
      d.mois = 12;
      --d.annee;
    }
    // The month moves back before the day is set, so 1 March 2024 becomes 29 February 2024.
    d.jour = longueur_mois(d.annee, d.mois);
  }
  return d;
}

const char* nom_jour(const date_horo& d) {
  static const char* const noms[7] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
  long jour_annee = d.jour - 1;
  for (int m = 1; m < d.mois && m <= 12; ++m) jour_annee += longueur_mois(d.annee, m);
  const long a = d.annee - 1;
  // n counts days from 1 January of year 1, a Monday in the proleptic Gregorian calendar, hence
  // index 0 is Lundi; the second modulo keeps years below 1 in range.
  const long n = jour_annee + 365L * d.annee + a / 4 + a / 400 - a / 100 - 365;
  return noms[((n % 7) + 7) % 7];
}

std::optional<date_horo> date_fichier_hvs(const std::string& nom) {
  const size_t n = nom.size();
  if (n < 14) return std::nullopt;
  std::string fin = nom.substr(n - 4);
  for (char& c : fin) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (fin != ".HVS") return std::nullopt;
  const std::string d = nom.substr(n - 14, 10);
  auto nombre = [&](size_t debut, size_t longueur) {
    int v = 0;
    for (size_t i = debut; i < debut + longueur; ++i) {
      if (!std::isdigit(static_cast<unsigned char>(d[i]))) return -1;
      v = v * 10 + (d[i] - '0');
    }
    return v;
  };
  const date_horo r{nombre(0, 4), nombre(5, 2), nombre(8, 2)};
  if (d[4] != '-' || d[7] != '-' || r.annee < 1 || r.mois < 1 || r.mois > 12 || r.jour < 1 ||
      r.jour > longueur_mois(r.annee, r.mois))
    return std::nullopt;
  return r;
}
