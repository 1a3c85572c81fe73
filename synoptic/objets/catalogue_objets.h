#pragma once
// The fixed catalogue of object types: 18 family headings and 96 types in the
// order the type chooser shows them, with the words of each language build.
#include <cstdint>
#include <span>

enum class langue_objets { anglais, francais };

struct entree_catalogue {
  int32_t code;  // 1 a family heading, 100 and up a type, 0 the terminator
  const char* texte_en;
  const char* texte_fr;
  const char* texte(langue_objets l) const { return l == langue_objets::francais ? texte_fr : texte_en; }
};

constexpr int code_famille = 1;
constexpr int taille_catalogue = 115;  // terminator included
constexpr int longueur_texte_catalogue = 47;

std::span<const entree_catalogue> catalogue_objets();

// The entry of a type code, or null for a code the chooser never offers
// (50, 60, 1501, unknown codes).
const entree_catalogue* entree_type(int code);

// The language of the object words of the running build. The program sets it at
// start from its per-build table; English until then.
langue_objets langue_edition_objets();
void choisit_langue_objets(langue_objets l);
