#pragma once
// The working state of one block's evaluation, shared by the frame and the type
// equations. Fixed storage: one evaluation call at a time.
#include <cstdint>

#include "enregistrements/bloc_fonction.h"

enum class mode_sortie { aucune, simple, saturee, saturee_horloge };

// Block type codes.
enum : int16_t {
  B_CARRE_TRIANGLE = 100, B_SINUS_COSINUS = 101, B_BRUIT_BLANC = 102, B_E_BASE = 103, B_EXP = 104,
  B_E_ANA = 105, B_CONSIGNES = 106, B_PULSATIONS = 107,
  B_INTEGRATEUR = 200, B_DERIVATEUR = 201, B_SOMMATEUR = 202, B_MULTIPLICATEUR = 203, B_RETARD = 204,
  B_SEUIL = 205, B_PUISSANCE = 206, B_MINI = 207, B_MAXI = 208, B_MOYENNE = 209,
  B_ORDRE_1 = 300, B_ORDRE_2 = 301, B_PASSE_HAUT = 302, B_AVANCE_RETARD = 303, B_POLYNOME = 304,
  B_CONVOYEUR = 305, B_DEPHASAGE = 306, B_PID_PARALLELE = 307, B_PID_MIXTE = 308, B_VIS = 309,
  B_OU = 400, B_ET = 401, B_NON = 402,
  B_SOUS_PAGE = 500, B_COPIE = 501, B_MULTIPLEXEUR = 502, B_SPLIT_RANGE = 503, B_SHARE = 504,
  B_COURBE = 600, B_LAMPE = 601, B_S_BASE = 602, B_S_ANA = 603, B_BODE = 604,
  B_PAGE_IN = bloc_fonction::type_page_in, B_PAGE_OUT = bloc_fonction::type_page_out,
};

struct travail_bloc {
  bloc_fonction* table = nullptr;  // the block table of the project
  int nombre = 0;                  // blocks of this call
  int indice = 0;                  // the block evaluated
  bloc_fonction* b = nullptr;      // table + indice

  float P[9] = {};        // operand values (copies: a type may change them)
  bool donne[9] = {};     // operand given (its kind is not 128)
  bool p7 = false;        // reset operand true
  float T = 0;            // working period
  float dt = 0;           // time step of the call
  float y = 0;            // working output
  float t = 0;            // block clock, written back after the equation
  float cumule = 0;       // accumulated time, written back after the equation
  float S = 0;            // extra state, written back after the equation
  mode_sortie sortie = mode_sortie::aucune;
  int premier_efface = 3;
  bool offset = false;
  bool minimum = false;   // operand 4 given
  bool reset_maintenant = false;
  bool valide = false;

  // Sub-page stack of the call.
  int pile[4] = {-1, -1, -1, -1};
  int profondeur = -1;

  float p(int port, int k) const { return b->port(port, k); }
  void p(int port, int k, float v) { b->port(port, k, v); }
  float in(int k) const { return b->port(k - 1, 0); }  // in1..in3
  float x() const { return in(1) - in(2) + in(3); }
  float sortie_de(int k) const { return b->port(k + 2, 4); }  // output 1..3
  void sortie_de(int k, float v) { b->port(k + 2, 4, v); }
  // The sample line s[0..29] over the 30 port floats.
  float s(int i) const { return b->port(i % 6, i / 6); }
  void s(int i, float v) { b->port(i % 6, i / 6, v); }
  // Block i of this call, or nullptr outside the table.
  bloc_fonction* bloc(int i) const { return i >= 0 && i < nombre ? table + i : nullptr; }
};

// The type equations by family; false when the type is not of the family.
bool equation_source(travail_bloc& w);
bool equation_circuit(travail_bloc& w);
bool equation_logique(travail_bloc& w);
bool equation_organisation(travail_bloc& w);
bool equation_sortie(travail_bloc& w);
bool equation_systeme(travail_bloc& w);
