/*
 * Declarations of the functions through which each family of built-ins fills the shared table; the
 * families shown write fixed indexes, such as 50 for "+", so a later registration at a filled
 * index replaces the earlier entry.
 */
#pragma once
// Each family of built-ins puts its entries into the table.
#include "runtime/fonctions/table_fonctions.h"

void enregistre_fonctions_arithmetiques(fonction_integree* table);
void enregistre_fonctions_logiques(fonction_integree* table);
void enregistre_fonctions_trigonometriques(fonction_integree* table);
void enregistre_fonctions_exponentielles(fonction_integree* table);
void enregistre_fonctions_comparaisons(fonction_integree* table);
void enregistre_fonctions_conversions(fonction_integree* table);
void enregistre_fonctions_physiques(fonction_integree* table);
void enregistre_fonctions_systeme(fonction_integree* table);
void enregistre_fonctions_boites(fonction_integree* table);
