#pragma once
// The Bode tool's core: the frequency response of a chain of blocks excited by a
// Wave_Pulse block and measured by a Bode block. It reads the two blocks'
// parameters, lays out the 640 x 350 diagram (logarithmic frequency axis, one
// grid for phase and gain), then sweeps the frequencies through the block
// evaluator, sample by sample: a sine into the Wave_Pulse block, the filtered
// response read on the Bode block, its extrema, its settling, and one gain and
// one phase point per frequency, with its journal line. The sweep advances in
// slices, so that the window that runs it stays responsive; it may record the
// monitored variables into the tool's own day file.
//
// Threads: one sweep at a time, on the thread that owns the block evaluator
// while the application is stopped (the GUI thread).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enregistrements/bloc_fonction.h"
#include "runtime/horodatage/variable_surveillee.h"

class enregistreur_hvs;

constexpr int largeur_bode = 640, hauteur_bode = 350;
// Plot area of the diagram.
constexpr int bode_x_gauche = 40, bode_x_droite = 600, bode_y_haut = 13, bode_y_bas = 337;
constexpr int bode_hauteur_trace = bode_y_bas - bode_y_haut;  // 324
// A sweep measures at most this many frequencies.
constexpr int frequences_bode_max = 1000;
// Samples per period: below is too coarse to find the extrema, above is no longer a tool.
constexpr int echantillons_bode_min = 90, echantillons_bode_max = 1000000;

// The values the tool reads from the Wave_Pulse and Bode blocks.
struct parametres_bode {
  double echantillons = 0;  // Ne before flooring
  double periodes = 0;      // Np before truncation
  double omega_min = 0, points_decade = 0, omega_max = 0;
  double amplitude = 0, offset = 0;
  double filtre = 0, tolerance = 0;
  double phase_max = 0, phase_min = 0, gain_max = 0, gain_min = 0;
};

// The Wave_Pulse block driving the Bode block's input 0 when its input 1 is
// linked too, or -1 (the links hold block indexes).
int generateur_bode(const bloc_fonction* table, int nombre, int bode);
parametres_bode lit_parametres_bode(const bloc_fonction& generateur, const bloc_fonction& bode);

// Why the tool does not start.
enum class refus_bode { aucun, connexions, echantillons, omega_min, omega_max, points_decade, echelle };
// The message of a refusal (English, for the translator); title and text.
const char* titre_refus_bode(refus_bode r);
const char* texte_refus_bode(refus_bode r);

// One frequency of the sweep with the excitation's level and offset there.
struct frequence_bode {
  double omega = 0;
  double niveau = 1;  // the amplitude's factor: halved at each new decade
  double offset = 0;
};

// One line of the level grid.
struct niveau_bode {
  int y = 0;  // from the plot's top (add bode_y_haut)
  int phase = 0, gain = 0;
};

// One vertical line of the frequency grid.
struct verticale_bode {
  int x = 0;
  bool decade = false;  // solid, with its value written below it
  double valeur = 0;
};

struct axes_bode {
  int ne = 0, np = 0;
  double omega_a = 0, omega_b = 0, la = 0, lb = 0;
  int nd = 0;
  double pas = 0;
  int phase_max = 0, phase_min = 0, gain_max = 0, gain_min = 0;
  // The ranges of the parameters; then, once the grid is laid, the spans of its lines.
  int plage_phase = 0, plage_gain = 0;
  int pas_phase = 0, pas_gain = 0;
  double sx = 0;  // pixels per decade
  std::vector<verticale_bode> verticales;
  std::vector<niveau_bode> niveaux;
  std::vector<frequence_bode> frequences;
  bool frequences_limitees = false;  // the sweep was cut at frequences_bode_max

  // The abscissa of an angular frequency.
  int x(double omega) const;
};

// The axes, grids and frequencies of a sweep; a refusal when a parameter
// cannot make a diagram.
struct plan_bode {
  refus_bode refus = refus_bode::aucun;
  axes_bode axes;
};
plan_bode planifie_bode(const parametres_bode& p);

// The correction of the band-pass filter: phase c in degrees and gain P; with a
// coefficient of 100 or more no filter, c 0 and P 1.
struct filtre_bode {
  double a = 0, b = 0, c = 0, p = 1;
  bool actif = false;
};
filtre_bode constantes_filtre(double coefficient, int ne);

// The outcome of one frequency.
struct mesure_bode {
  enum etat_mesure : int { MESUREE = 2, DEFAUT = 1 };
  int indice = 0;  // in the plan's frequencies
  double omega = 0;
  int etat = DEFAUT;
  int x = 0;
  double gain = 0, phase = 0;
  int y_gain = 0, y_phase = 0;
  // The segments to draw from the previous points (a point outside the plot draws nothing from it).
  bool trace_gain = false, trace_phase = false;
  int x0 = 0, y0_gain = 0, y0_phase = 0;
  std::string titre, texte;  // the journal line ("OK -->" or "DEF --->")
};

class balayage_bode {
 public:
  // The links of `table` hold block indexes; `generateur` and `bode` index the
  // two blocks of the plan. The evaluator's mode word is the sweep's until the end.
  balayage_bode(bloc_fonction* table, int nombre, int generateur, int bode, const parametres_bode& p,
                const axes_bode& axes, bool sans_saturation);
  ~balayage_bode();
  balayage_bode(const balayage_bode&) = delete;
  balayage_bode& operator=(const balayage_bode&) = delete;

  // Records the monitored variables into `enregistreur` (started already) every
  // max(1, Ne / 360) samples; `liste` gives their kinds and indexes.
  void enregistre(std::unique_ptr<enregistreur_hvs> enregistreur, std::vector<variable_surveillee> liste);

  // Computes up to `echantillons` samples; false once every frequency is done
  // (or the sweep was stopped). Each finished frequency is handed to `sur_mesure`.
  bool avance(int64_t echantillons);
  // The whole sweep at once.
  void termine();
  // Stops at the next sample; the frequencies done keep their points.
  void arrete() { arrete_ = true; }
  bool arrete_demande() const { return arrete_; }

  std::function<void(const mesure_bode&)> sur_mesure;

  bool fini() const { return fini_; }
  int frequences_faites() const { return indice_; }
  int frequences_prevues() const { return static_cast<int>(axes_.frequences.size()); }
  double omega() const;
  // The sweep's time in ms, as the records carry it.
  uint32_t temps_ms() const { return temps_; }
  const filtre_bode& filtre() const { return filtre_; }

 private:
  void debut_frequence();
  void echantillon();
  void fin_periode();
  void fin_frequence(int etat);
  void enregistre_variables();
  void cloture();

  bloc_fonction* table_;
  int nombre_, generateur_, bode_;
  parametres_bode p_;
  axes_bode axes_;
  filtre_bode filtre_;
  uint32_t mode_;
  int ne_, np_;
  int modulo_enregistrement_;

  int indice_ = 0;
  bool fini_ = false;
  std::atomic<bool> arrete_{false};
  bool en_frequence_ = false;
  uint32_t temps_ = 0;
  int compteur_enregistrement_ = 0;

  // The frequency in progress.
  double dt_ = 0, u_ = 0, offset_ = 0;
  int x_ = 0, e_ = 0, s_ = 0;
  double r_precedent_ = 0, l_ = 0, y_ = 0, z_ = 0, w_ = 0, v_ = 0;
  double moyenne_ = 0, moyenne_precedente_ = 0, variation_ = 0;
  double plus_petit_ = 0, plus_grand_ = 0, x_max_ = 0;
  int nbz_ = 0, nbmax_ = 0;
  // Previous points of the two curves.
  int x_precedent_ = bode_x_gauche, y_gain_precedent_ = 0, y_phase_precedent_ = 0;

  std::unique_ptr<enregistreur_hvs> enregistreur_;
  std::vector<variable_surveillee> liste_;
};

// The refusal's red journal line.
void signale_refus_bode(refus_bode r);
// The project's monitored variables recorded by the sweep into the tool's own
// day file, when the project's time stamping is on and the list is not empty.
void enregistre_surveillance(balayage_bode& b);

// The journal line of a measured frequency and of one that did not settle.
std::string texte_mesure_bode(double omega, double u, double gain, double phase, double x, int e, int nbz, int nbmax);
std::string texte_defaut_bode(double omega, double u, double x, int nbz, double variation, double plus_grand,
                              double plus_petit);
