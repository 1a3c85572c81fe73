#pragma once
// The structural commands of the variables page in edit mode: Copy, Cut, Paste,
// Insert and Delete move variables together with every reference to them.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "shell/page_var/etat_page_var.h"

// Steps and transitions are not copied, pasted, inserted nor deleted.
bool genre_structurable(int genre);

// The run of selected rows from the first selected one into the copy memory; the
// clipboard block, empty when nothing was copied.
std::vector<uint8_t> copie_lignes(etat_page_var& e);
// Copy, then every selected row becomes an empty variable.
std::vector<uint8_t> coupe_lignes(etat_page_var& e);
// The records of a clipboard block into the rows from the first selected one.
// False when nothing was done.
bool colle_lignes(etat_page_var& e, std::span<const uint8_t> bloc);
// n empty rows at the first selected row (the last n variables of the kind are lost).
bool insere_lignes(etat_page_var& e);
// The selected rows removed, the rows below moving up.
bool supprime_lignes(etat_page_var& e);
