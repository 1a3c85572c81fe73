#pragma once
// The defaults of a new project, also applied before every read.
#include <cstdint>

struct dictionnaire;

// Fills a block and a dictionary with the defaults; the lock code is drawn from
// `graine`. Header bytes 23, 24, 41, 48, 49 and the creation size keep their values.
void remplit_nouveau_projet(uint8_t* bloc, dictionnaire& dico, uint32_t graine);
// The same on the open project (lock seeded from the clock), with the reset of
// the current language and its journal line.
void nouveau_projet();
// Data side of New: the project becomes "NEW.SIM" with the defaults, created at
// the main window's size. The caller then saves with 510 and opens.
void prepare_nouveau_projet(int largeur_fenetre, int hauteur_fenetre);
