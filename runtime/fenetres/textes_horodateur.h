#pragma once
// The translation context of the chart's texts, its dialogs and its menu.
constexpr const char* contexte_horo = "horodateur";
