#pragma once
// The rules of the object properties dialog that need no window: the flags'
// check boxes, the colours that follow the fill colour, the colours of the
// fields, the sub-kind worked out on OK and the dictionary entry that follows a
// renamed text.
#include <cstdint>
#include <string>
#include <string_view>

struct objet_graphique;
struct operande;
struct dictionnaire;

// The three check boxes as they stand after a click on one of them.
struct cases_options {
  bool animation = false, force = false, developpeur = false;
};
enum class case_option { animation, force, developpeur };

// Force never stays on without Animation: unchecking Animation unchecks Force,
// checking Force checks Animation.
cases_options suit_clic_option(cases_options apres_clic, case_option cliquee);
// The options word they make (every other bit cleared).
int16_t options_des_cases(const cases_options& c);
cases_options cases_des_options(int16_t options);

// Each animation colour the type does not use is kept equal to the fill colour.
void couleurs_suivent_fond(objet_graphique& objet);

// Palette index of an operand field: YELLOW for a variable, WHITE for a
// constant, L_GRAY otherwise.
int couleur_champ_variable(const operande& o);
// Black text on a light colour label (red or green above 191), white otherwise.
bool texte_noir_sur(uint32_t couleur);

// `mode` set to 0, then the sub-kind of the type. False when a variable the type
// needs is unused: the dialog stays open (the record may be partly changed).
// A table whose variable 2 names no variable loses its flags.
bool derive_mode(objet_graphique& objet);

// A text object (700, 702, 703) renamed from `ancien` to `nouveau`: the first
// word of the current language that reads `ancien` becomes `nouveau`. The
// language is looked for among the dictionary's first five. True when a word changed.
bool renomme_mot_dictionnaire(int type, std::u16string_view ancien, std::u16string_view nouveau,
                              dictionnaire& dico, std::string_view langue);
