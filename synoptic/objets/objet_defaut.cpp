#include "synoptic/objets/objet_defaut.h"

#include <cstring>
#include <string_view>

#include "enregistrements/types_objets.h"
#include "shell/palette.h"
#include "synoptic/objets/etat_page.h"
#include "synoptic/proprietes/sens_proprietes.h"

void objet_defaut(objet_graphique& o, const etat_page& etat, int32_t sx, int32_t sy) {
  std::memset(o.octets, 0, objet_graphique::taille);
  o.xa(sx + 5);
  o.ya(sy + 5);
  o.xb(o.xa() + 61);
  o.yb(o.ya() + 51);
  o.couleur_trait(etat.couleur_trait_defaut);
  o.couleur_fond(etat.couleur_fond_defaut);
  o.police(etat.police_defaut);
  o.epaisseur(etat.epaisseur_defaut);
  o.style_trait(etat.style_trait_defaut);
  o.style_fond(etat.style_fond_defaut);
  for (int k = 0; k < objet_graphique::nombre_variables; ++k) o.variable(k).masque(0xFF);
  for (int k = 0; k < objet_graphique::nombre_couleurs; ++k) o.couleur(k, etat.couleur_page);
}

namespace {

struct couleur_nommee {
  const char* sens;
  int palette;
};

// By what the colour means for the type (the words of the properties dialog).
constexpr couleur_nommee couleurs_nommees[] = {
    {"Closed", RED},           {"Opened", L_GREEN},         {"Moving", YELLOW},         {"Default", MAGENTA},
    {"Start", L_GREEN},        {"Stop", D_GRAY},            {"Incident", RED},          {"SECONDARY", D_GRAY},
    {"State 1", L_GREEN},      {"State 2", YELLOW},         {"State 3", RED},           {"Border/Text=1", RED},
    {"Border/Text=2", BLUE},   {"Border/Text=3", D_GREEN},  {"Border/Text=4", MAGENTA}, {"Background=1", YELLOW},
    {"Background=2", L_GREEN}, {"Background=3", ORANGE},    {"Background=4", L_BLUE},   {"Output Direction", L_GREEN},
    {"Input Direction", BLUE}, {"Background TB", WHITE},    {"Curve 1", BLUE},          {"Curve 2", RED},
    {"Curve 3", D_GREEN},      {"WINDOW BACK", L_GRAY},
};
// Ranges of a value, from low to high, by the colour's place.
constexpr int echelle[objet_graphique::nombre_couleurs] = {BLUE, L_GREEN, YELLOW, ORANGE, RED};
// A rest state that its object's own colour would not tell from a lit one.
constexpr int repos_distincts[] = {D_GRAY, L_GRAY, BLACK, WHITE};

bool egal(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// "State 0", "Background=0", "Border/Text=0": the rest state of its series.
bool repos(const char* s) { return s && (egal(s, "State 0") || egal(s, "Background=0") || egal(s, "Border/Text=0")); }

// The series of a state colour: its words without the state's number.
std::string_view serie(const char* s) {
  std::string_view v(s);
  while (!v.empty() && v.back() >= '0' && v.back() <= '9') v.remove_suffix(1);
  return v;
}

}  // namespace

void couleurs_animation_neuves(objet_graphique& o, uint32_t couleur_page) {
  const sens_proprietes sens = sens_objet(o.type_objet());
  for (int k = 0; k < objet_graphique::nombre_couleurs; ++k) {
    const char* s = sens.couleurs[k];
    if (s == nullptr) {
      o.couleur(k, o.couleur_fond());
      continue;
    }
    if (repos(s)) continue;
    int p = std::strncmp(s, "V>=", 3) == 0 ? RED : echelle[k];
    for (const couleur_nommee& n : couleurs_nommees)
      if (egal(s, n.sens)) p = n.palette;
    uint32_t c = couleurs_standard[p];
    // Never the page's own colour: that change would not show.
    if (c == couleur_page) c = couleurs_standard[couleur_page == couleurs_standard[BLACK] ? WHITE : BLACK];
    o.couleur(k, c);
  }
  // The rest state keeps the colour its states change: the text of a T_FONT and a
  // border take the line colour, the others the fill colour. When a lit state of
  // the same series already has it, the rest takes a grey of its own.
  for (int k = 0; k < objet_graphique::nombre_couleurs; ++k) {
    const char* s = sens.couleurs[k];
    if (!repos(s)) continue;
    const bool trait = o.type_objet() == OBJ_T_FONT || serie(s) == "Border/Text=";
    auto prise = [&](uint32_t c) {
      for (int j = 0; j < objet_graphique::nombre_couleurs; ++j)
        if (j != k && sens.couleurs[j] && serie(sens.couleurs[j]) == serie(s) && o.couleur(j) == c) return true;
      return false;
    };
    uint32_t c = trait ? o.couleur_trait() : o.couleur_fond();
    if (prise(c))
      for (int p : repos_distincts)
        if (const uint32_t g = couleurs_standard[p]; !prise(g) && g != couleur_page) {
          c = g;
          break;
        }
    o.couleur(k, c);
  }
}
