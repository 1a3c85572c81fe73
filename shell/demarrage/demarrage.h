#pragma once
// The first steps of the start: globals, palette, project block, command line,
// version text. The application object takes over afterwards.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "enregistrements/bloc_projet.h"

using allocateur_bloc = uint8_t* (*)();

void libere_bloc_projet();

// `arguments` excludes the program path. False when the project block could not
// be allocated: the journal line is written and nothing else is set up.
bool prepare_demarrage(const std::vector<std::string>& arguments, const std::string& executable,
                       const std::string& dossier_courant, allocateur_bloc alloue = alloue_bloc_projet);

// Exit code of a start that could not get its project block.
constexpr int code_sortie_memoire = 1;

// "V%02d.%02d%s" of 12, 7, "A4".
std::string construit_texte_version();

// Every floating-point exception masked (non-stop mode) for the whole process.
void masque_exceptions_flottantes();
