#include "synoptic/objets/objet_defaut.h"

#include <cstring>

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

bool egal(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

}  // namespace

void couleurs_animation_neuves(objet_graphique& o, uint32_t couleur_page) {
  const sens_proprietes sens = sens_objet(o.type_objet());
  for (int k = 0; k < objet_graphique::nombre_couleurs; ++k) {
    const char* s = sens.couleurs[k];
    uint32_t c;
    if (s == nullptr || egal(s, "State 0") || egal(s, "Background=0")) {
      o.couleur(k, o.couleur_fond());
      continue;
    }
    if (egal(s, "Border/Text=0")) {
      o.couleur(k, o.couleur_trait());
      continue;
    }
    int p = std::strncmp(s, "V>=", 3) == 0 ? RED : echelle[k];
    for (const couleur_nommee& n : couleurs_nommees)
      if (egal(s, n.sens)) p = n.palette;
    c = couleurs_standard[p];
    // Never the page's own colour: that change would not show.
    if (c == couleur_page) c = couleurs_standard[couleur_page == couleurs_standard[BLACK] ? WHITE : BLACK];
    o.couleur(k, c);
  }
}
