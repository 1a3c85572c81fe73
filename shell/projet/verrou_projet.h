#pragma once
// The user lock of a project: six code bytes and a lock byte computed from them.
#include <cstdint>

#include "enregistrements/entete_projet.h"

uint8_t octet_de_code(const uint8_t code[6]);
// A new project: six code bytes drawn from a generator seeded by the caller (the clock).
void nouveau_code_verrou(entete_projet& e, uint32_t graine);
// At every read: the code derived from the fixed base through the Gray step, and
// its lock byte. Returns the lock byte, which the main window keeps as its copy.
uint8_t derive_verrou(entete_projet& e);
