#pragma once
// The class of every line of a literal program, computed over the whole text.
#include <cstdint>
#include <string_view>
#include <vector>

class tampon_texte;

enum class classe_ligne : uint8_t { vide, commentaire, code };

// Blank: only characters below "!"; comment: a line with "(*" or "*)", and every
// line between a line with "(*" and the next line with "*)"; code: the others.
std::vector<classe_ligne> classe_lignes(const tampon_texte& t);

// The part of a code line before its "--" comment.
std::string_view sans_commentaire(std::string_view ligne);

// The pieces of a code line cut at blanks and tabs, before its "--" comment:
// (start, length) pairs.
struct morceau_ligne {
  int debut, longueur;
};
std::vector<morceau_ligne> morceaux_ligne(std::string_view ligne);
