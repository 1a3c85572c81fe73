#pragma once
// The chart's texts in the translations, and its journal lines.
#include <QCoreApplication>
#include <QString>
#include <string>

constexpr const char* contexte_horo = "horodateur";

inline QString tr_horo(const char* texte) { return QCoreApplication::translate(contexte_horo, texte); }

// A journal line whose title and text are translated when they are texts of the chart.
void journal_horo(const std::string& titre, const std::string& texte, int couleur);
