/*
 * A fixed bilingual table of block types, grouped by headings, backs name lookups in the language
 * chosen at run time. Kept in an atomic, that language can be read and changed from any thread.
 * Colours, port masks, input signs and parameter labels are worked out from the type number. Field
 * labels go through tr_fct, and the period-count label is built with the type's maximum.
 */
#include "editors/fonctions/catalogue_blocs.h"

#include <atomic>
#include <cstdio>

#include "editors/fonctions/textes_fonctions.h"
#include "shell/palette.h"

namespace {

// Entries with code 1 are group headings and the code-0 entry closes the list. nom_bloc uses that
// last entry's English name as its fallback.
constexpr entree_catalogue_blocs catalogue[taille_catalogue_blocs] = {
    {1, "Sources", "Sources"},
    {100, "Square Triangle", "Carré Triangle"},
    {101, "Sine Cosine", "Sinus Cosinus"},
    {102, "White noise", "Bruit blanc"},
    {103, "In_Base", "E_Base"},
    {104, "Exp", "Exp"},
    {105, "In_Ana", "E_Ana"},
    {106, "Instructions", "Consignes"},
    {107, "Wave_Pulse", "Pulsations"},
    {1, "Circuits", "Circuits"},
    {200, "Integrator", "Intégrateur"},
    {201, "Differentiator", "Dérivateur"},
    {202, "Summator", "Sommateur"},
    {203, "Multiplier", "Multiplicateur"},
    {204, "Delay", "Retard Pur"},
    {205, "Threshold", "Seuil"},
    {206, "Power", "Puissance"},
    {207, "Minimum", "Mini"},
    {208, "Maximum", "Maxi"},
    {209, "Average", "Moyenne"},
    {1, "Systems", "Systèmes"},
    {300, "Order_1", "Ordre_1"},
    {301, "Order_2", "Ordre_2"},
    {302, "High Pass", "Passe Haut"},
    {303, "Lead/Lag Phase", "A/R Phase"},
    {304, "Polynomial", "Polynôme"},
    {305, "Conveyor", "Convoyeur"},
    {306, "Phase shift not min.", "Déphasage non mini"},
    {307, "Parallel PID", "PID Parallèle"},
    {308, "Standard PID", "PID Mixte"},
    {309, "Screw", "Screw"},
    {1, "Logicals", "Logiques"},
    {400, "OR", "OU"},
    {401, "AND", "ET"},
    {402, "NOT", "NON"},
    {1, "Organization", "Organisation"},
    {500, "Sub Page", "Sous Page"},
    {501, "Copy", "Copie"},
    {502, "Multiplexer", "Multiplexeur"},
    {503, "Split-Range", "Split-Range"},
    {504, "Share", "Share"},
    {1, "Outputs", "Sorties"},
    {600, "Curve", "Courbe"},
    {601, "Led", "Lampe"},
    {602, "Out_Base", "S_Base"},
    {603, "Out_Ana", "S_Ana"},
    {604, "Bode", "Bode"},
    {0, "END", "END"},
};

std::atomic<langue_blocs> langue{langue_blocs::anglais};

// Types below 100 are refused first, so the heading and END entries never match; otherwise a
// linear search of the table.
const entree_catalogue_blocs* entree(int type) {
  if (type < 100) return nullptr;
  for (const entree_catalogue_blocs& e : catalogue)
    if (e.code == type) return &e;
  return nullptr;
}

// Ports shown, bit p for port p.
unsigned ports(int type) {
  switch (type) {
    case B_RETARD:
    // Ports 0 and 5.
    case B_MOYENNE: return 0x01 | 0x20;
    case B_VIS: return 0x01 | 0x10 | 0x20;
    case B_COPIE:
    case B_S_ANA: return 0x02 | 0x38;
    case B_BODE: return 0x03 | 0x38;
    case B_S_BASE: return 0x07;
    default: break;
  }
  // Sources 100..107 and PAGE IN show only ports 3, 4 and 5; any type not listed shows all six.
  if ((type >= 100 && type <= 107) || type == B_PAGE_IN) return 0x38;
  return 0x3F;
}

// Every label passes through tr_fct with its English text as the key.
std::string texte(const char* anglais) { return tr_fct(anglais); }

// Labels of fields 1..5, by type; null for an unused field. The number of
// periods (field 3 of the shifting types) is built apart.
struct libelles_parametres {
  const char* champs[5];
};

libelles_parametres parametres(int type) {
  switch (type) {
    case 100:
      return {{"Initial Value", "Peak Value", "Insensitive Time (sec)", "Climbing Time (sec)", "Peak Duration (sec)"}};
    case 101: return {{"Amplitude", "Saturation", "Phase(°)", "Signal Period (sec)", "Break Time (sec)"}};
    case 102: return {{"Amplitude", "Mean Value", "Signal Period (sec)", "Insensitive Time (sec)", nullptr}};
    case 104: return {{"Amplitude", "Constant Ta", "Signal Period (sec)", nullptr, nullptr}};
    case 105:
    case 603: return {{"Block Gain", "Channel.Module", "Channel Gain/Mode", "Conversion Points", nullptr}};
    case 106: return {{"Block Gain", "Initial Value", "Signal Period (sec)", nullptr, nullptr}};
    case 107: return {{"Maxi Periods", "Omega min", "Decade Points", "Omega max", "Amplitude"}};
    case 103: case 201: case 207: case 208: case 400: case 401: case 402: case 500: case 501: case 600: case 601:
    case 602:
      return {{"Block Gain", "Saturation", nullptr, nullptr, nullptr}};
    case 200: case 202: case 203: case 304:
      return {{"Block Gain", "Saturation", "Initial Value", "Minimum", nullptr}};
    case 204: case 209: case 305: case 309:
      // An empty field-3 label for the shifting types: libelle_champ builds their period count
      // instead.
      return {{"Block Gain", "Saturation", "", "Values(N Output)", "Initial Values"}};
    case 205:
    case 502: return {{"Block Gain", "Saturation", "Threshold value", nullptr, nullptr}};
    case 206: return {{"Block Gain", "Saturation", "Exponent", nullptr, nullptr}};
    case 300: return {{"Block Gain", "Saturation", "Constant Ta", "Minimum", "Initial Value"}};
    case 301: return {{"Block Gain", "Saturation", "Constant Ta", "Absorption", "Initial Value"}};
    case 302: return {{"Block Gain", "Saturation", "Constant Ta", nullptr, nullptr}};
    case 303:
    case 306: return {{"Block Gain", "Saturation", "Constant Ta", "Constant Tb", nullptr}};
    case 307:
    case 308: return {{"Kp", "Saturation Max", "1/Ti", "Td", "Filter N"}};
    case 503: return {{"Block Gain", "Saturation", "Low Threshold", "High Threshold", "Direct(>0)/Reverse(<0)"}};
    case 504: return {{"Block Gain", "Saturation", "Ratio Out (0..1)", "Scale Remain", "Scale Out"}};
    case 604: return {{"Tolerance Error", "Max Phase (°)", "Min Phase (°)", "Max Gain (dB)", "Min Gain (dB)"}};
    default: return {{nullptr, nullptr, nullptr, nullptr, nullptr}};
  }
}

}  // namespace

// The most periods a shifting type holds; 0 marks a type without periods.
int periodes_max(int type) {
  switch (type) {
    case B_RETARD:
    case B_MOYENNE: return 28;
    case B_CONVOYEUR: return 24;
    case B_VIS: return 27;
    default: return 0;
  }
}

std::span<const entree_catalogue_blocs> catalogue_blocs() { return catalogue; }

langue_blocs langue_edition_blocs() { return langue.load(); }
void choisit_langue_blocs(langue_blocs l) { langue = l; }

bool type_catalogue(int type) { return entree(type) != nullptr; }

// PAGE IN and PAGE OUT are not in the catalogue, so they are answered first. Any other unknown
// type gets the English name of the END entry.
const char* nom_bloc(int type) {
  if (type == B_PAGE_IN) return "PAGE IN";
  if (type == B_PAGE_OUT) return "PAGE OUT";
  const entree_catalogue_blocs* e = entree(type);
  return e ? e->nom(langue.load()) : catalogue[taille_catalogue_blocs - 1].nom_en;
}

// Unlike nom_bloc, PAGE IN and PAGE OUT get "END" here, as any type outside the catalogue does.
const char* titre_bloc(int type) {
  const entree_catalogue_blocs* e = entree(type);
  return e ? e->nom(langue.load()) : "END";
}

// The colour follows the hundred of the type; anything outside 100..699 is white.
int couleur_fond_bloc(int type) {
  if (type >= 100 && type <= 199) return L_GREEN;
  if (type >= 200 && type <= 299) return M_BLUE;
  if (type >= 300 && type <= 399) return BLUE;
  if (type >= 400 && type <= 499) return L_GRAY;
  if (type >= 500 && type <= 599) return ORANGE;
  if (type >= 600 && type <= 699) return RED;
  return WHITE;
}

int couleur_contour_bloc(int type) { return type >= 300 && type <= 399 ? WHITE : BLACK; }

// Only ports 0..5 exist; the answer is that port's bit in the type's mask.
bool port_du_type(int type, int port) { return port >= 0 && port < 6 && (ports(type) >> port & 1u) != 0; }

// Signs exist for inputs 0..2 of types 200..399 only. The multiplier shows "*", "/", "*" and the
// other types "+", "-", "+", except the ones listed without signs.
const char* signe_entree(int type, int k) {
  if (k < 0 || k > 2 || type < 200 || type > 399) return nullptr;
  switch (type) {
    case B_RETARD: case B_MINI: case B_MAXI: case B_MOYENNE: case B_CONVOYEUR: case B_VIS: return nullptr;
    case B_MULTIPLICATEUR: return k == 1 ? "/" : "*";
    default: return k == 1 ? "-" : "+";
  }
}

// Fields 0, 6, 7 and 8 have labels chosen here by type. Fields 1..5 come from parametres, and any
// other field number gets an empty string.
std::string libelle_champ(int type, int champ) {
  const bool bases = type == B_E_BASE || type == B_S_BASE;
  switch (champ) {
    case 0:
      if (type == B_PULSATIONS) return texte("Samples (90 min)");
      if (type == B_BODE) return texte("Filter Coeff. (1 min)");
      return texte("Duration of samples(sec)");
    case 6: return texte(bases ? "Variable Base 1" : "Block Validation");
    case 7:
      if (bases) return texte("Variable Base 2");
      return texte(type == B_PID_PARALLELE || type == B_PID_MIXTE ? "Manual Vi | Reset Out" : "Reset Output(s)");
    case 8:
      switch (type) {
        case B_E_BASE: case B_S_BASE: return texte("Variable Base 3");
        case B_CONVOYEUR: return texte("Coefficient");
        case B_VIS: return texte("InBT(s)");
        case B_PID_PARALLELE: case B_PID_MIXTE: return texte("Saturation Min");
        case B_MOYENNE: return texte("Start elements");
        case B_SHARE: return texte("Coeff Out (%)");
        default: return texte("Offset");
      }
    default: break;
  }
  if (champ < 1 || champ > 5) return {};
  // For example B_RETARD gives "Number of Periods (1..28)", with the translated prefix followed by
  // the type's maximum.
  if (champ == 3 && periodes_max(type) > 0) {
    char t[96];
    std::snprintf(t, sizeof t, "%s%d)", texte("Number of Periods (1..").c_str(), periodes_max(type));
    return t;
  }
  const char* l = parametres(type).champs[champ - 1];
  // An unused field (null label) gets an empty string.
  return l ? texte(l) : std::string();
}
