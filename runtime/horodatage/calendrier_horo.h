#pragma once
// The dates of the chart's days: month lengths, the move from day to day, the
// day's name and the date that a day file's name ends with.
#include <optional>
#include <string>

struct date_horo {
  int annee = 2000, mois = 1, jour = 1;

  bool operator==(const date_horo&) const = default;
};

bool annee_bissextile(int annee);
// 28..31; 31 for a month outside 1..12.
int longueur_mois(int annee, int mois);
// The next day (sens > 0) or the previous one, across months and years.
date_horo jour_voisin(date_horo d, int sens);
// "Lundi".."Dimanche", in both language builds.
const char* nom_jour(const date_horo& d);
// The date of a name ending "YYYY-MM-DD.HVS" (any case); none when the name is
// shorter or the ten characters before ".HVS" are not such a date.
std::optional<date_horo> date_fichier_hvs(const std::string& nom);
