#pragma once
// Objects brought in whole onto the shown page (a library import): stored
// after the page's last object, selected, and made one group with its frame
// when there are several.
#include <cstdint>
#include <string_view>
#include <vector>

struct etat_page;
struct objet_graphique;

// The lowest group number from 1 up that no object of the page carries; 0 when
// every number 1..127 is taken.
int numero_groupe_libre(const uint8_t* bloc, int page);

// The slots the objects need: one each, and the group frame when there are several.
int places_necessaires(int nombre_objets);

// Stores the objects after the page's last one, takes one undo snapshot before,
// selects them and counts them; with several, they get a free group number and
// a frame (type 50) labelled "<mot_groupe> <n>" 5 pixels around their corners.
// Nothing happens (-1) when the page lacks the room. Returns the first slot used.
int pose_objets(etat_page& e, uint8_t* bloc, const std::vector<objet_graphique>& objets,
                std::string_view mot_groupe);
