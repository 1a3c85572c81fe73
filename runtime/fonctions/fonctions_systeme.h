/*
 * Declares the registration function of each group of system built-ins. Each one fills its own
 * codes of the built-in table, and enregistre_fonctions_systeme calls them all while the table is
 * set up.
 */
#pragma once
// The groups of system built-ins.
#include "runtime/fonctions/table_fonctions.h"

void enregistre_fonction_date(fonction_integree* table);
void enregistre_fonction_winexec(fonction_integree* table);
void enregistre_fonction_msglog(fonction_integree* table);
void enregistre_fonctions_instances(fonction_integree* table);
void enregistre_fonction_port_tcp(fonction_integree* table);
void enregistre_fonctions_ecran(fonction_integree* table);
void enregistre_fonction_sendmail(fonction_integree* table);
void enregistre_fonctions_geometrie(fonction_integree* table);
void enregistre_fonction_videoload(fonction_integree* table);
void enregistre_fonctions_dialogues(fonction_integree* table);
