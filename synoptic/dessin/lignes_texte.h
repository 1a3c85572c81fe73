#pragma once
// The shared text rules of the objects: '\' breaks a label into lines, and a
// text that overflows its width gets a smaller font unless the font word forbids it.
#include <string>
#include <string_view>

struct lignes_texte {
  std::string texte;    // with line feeds in place of '\'
  int nombre = 1;       // lines
  int plus_longue = 0;  // characters of the longest line
};
lignes_texte coupe_lignes(std::string_view texte);
// Lines and longest line of a text already broken by line feeds.
lignes_texte compte_lignes(std::string texte);

// Bits 12..15 of the font word keep the height the type computed.
inline bool hauteur_fixe(int police) { return (police & 0xF000) != 0; }
// The alignment nibble, bits 8..11, as text flags.
inline unsigned alignement_police(int police) { return (unsigned(police) >> 8) & 0xF; }

// The font height that lets a text of width `largeur` (n characters in its
// longest line) fit `disponible` pixels; `hauteur` when it fits or must stay.
int hauteur_ajustee(int hauteur, int disponible, int largeur, int n, int police);
