#pragma once
// Saving the project: Save, Save as, Save as for a new project, and the update
// of the retained values in NAME.DAT.

enum commande_sauvegarde : int { SAUVER = 507, SAUVER_SOUS = 508, SAUVER_NOUVEAU = 510, SAUVER_DAT = 520 };
enum resultat_sauvegarde : int { SAUVE_PROTEGE = 1, SAUVE_ECHEC = 2, SAUVE_FAIT = 6 };

// A write-protected target (1) is a failure too: a caller that closes after a
// save must test this, not only for 2, or the edits would be dropped.
inline bool sauvegarde_reussie(int resultat) { return resultat == SAUVE_FAIT; }

int sauve_projet(int commande);
// Menu commands 507 "Sa&ve" and 508 "&Save as".
int commande_sauver(int commande);
