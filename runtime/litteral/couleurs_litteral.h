#pragma once
// Syntax colours of literal programs: palette indexes, set from the preferences.
struct couleurs_syntaxe {
  int commentaire = 5;
  int fonction = 9;
  int mot_cle = 12;
  int separateur = 12;
  int symbole = 0;
  int constante = 2;  // constants and subroutine names
};

extern couleurs_syntaxe couleurs_litteral;
