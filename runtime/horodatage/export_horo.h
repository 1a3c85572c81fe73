#pragma once
// The chart's text export: TAB-separated rows of a day, a month or a year, with
// a decimal comma, that a spreadsheet opens. UTF-8.
#include <cstdint>
#include <string>

#include "runtime/horodatage/calendrier_horo.h"

enum etape_export : int { EXPORT_AUCUN = 0, EXPORT_OUVERT = 1, EXPORT_JOUR = 2, EXPORT_MOIS = 3, EXPORT_ANNEE = 4 };

// "Year\tMonth\tDay\tTime\tMs\tSymbol\tValue(N)\tForçage".
std::string entete_export(int moyenne);

// A value with a decimal comma: a real with the 9 significant digits that give its
// float back, an integral value of an integer channel exactly; ",0" after a whole
// number written without a decimal part.
std::string valeur_export(double valeur, bool reel);

// One row: date, time HH:MM:SS, milliseconds, symbol (UTF-8), value, "FORC" or nothing.
std::string ligne_export(const date_horo& jour, int64_t temps, const std::string& symbole, double valeur, bool reel,
                         bool force);

// The export file of a day file's path: NAME_YYYY-MM-DD.TXT, NAME_YYYY-MM.TXT or NAME_YYYY.TXT.
std::string chemin_export(const std::string& chemin_jour, etape_export etat);
