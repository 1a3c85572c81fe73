/*
 * Runs a frequency-response (Bode) sweep over the block table. generateur_bode finds the generator
 * linked to a Bode block, and lit_parametres_bode reads both blocks' operands. planifie_bode
 * either refuses the parameters with a reason or builds the axes, the grid lines and the list of
 * frequencies. balayage_bode then drives the sweep. For each frequency it feeds a sine to the
 * generator outputs sample by sample, computes the blocks and filters the Bode block's input.
 * After each period it checks whether the mean has settled, then ends the frequency with a
 * measured gain and phase or a fault line in the journal. avance may be called in slices, and
 * cloture restores the run mode and closes any recorder.
 */
#include "editors/fonctions/outil_bode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "editors/fonctions/textes_fonctions.h"
#include "platform/bytes.h"
#include "runtime/blocs/evaluateur_blocs.h"
#include "runtime/blocs/mode_blocs.h"
#include "runtime/blocs/travail_bloc.h"
#include "runtime/horodatage/enregistreur_hvs.h"
#include "enregistrements/entete_projet.h"
#include "enregistrements/liste_surveillance.h"
#include "runtime/run/liste_surveillee.h"
#include "runtime/run/run_en_cours.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/tables_variables.h"

namespace {

constexpr double deux_pi = 2.0 * std::numbers::pi;
// These are the starting values of the running minimum and maximum. A frequency counts as measured
// only once both have moved off them.
constexpr double sans_minimum = 1.0e9, sans_maximum = -1.0e9;
// Axis values beyond this cannot be drawn (nor held in the integers of the grid).
constexpr double echelle_max = 1.0e6;
// Maxi Periods beyond this only means "until it settles" (a sweep may be stopped).
constexpr double periodes_max_bode = 1.0e6;

// An empty operand reads 0.
double valeur(const operande& o) { return platform::bits_float(valeur_operande(o)); }

// A pixel ordinate of a value that may lie far outside the plot.
int ordonnee(double v) { return static_cast<int>(std::trunc(std::clamp(v, -echelle_max, echelle_max))); }

// Division that truncates toward zero, as the axes round their ends.
int trente(double v) { return static_cast<int>(std::trunc(v)) / 30 * 30; }

// The grid steps: 5 or 1 multiplied in turn by 2, 3, 2, 2, 3, 2... while the
// range holds more than 24 of them.
int pas_grille(int plage, int pas) {
  static constexpr int facteurs[] = {2, 3, 2};
  // With a range of 360 and a start of 5: 72 steps gives 10, 36 steps gives 30, and 12 steps stops
  // the loop at 30.
  for (int k = 0; plage / pas > 24; ++k) pas *= facteurs[k % 3];
  return pas;
}

bool fini(double v) { return std::isfinite(v); }

// The measures' lines keep their titles and figures in both builds.
void journal(const char* titre, const std::string& texte, int couleur = AVIS) {
  message_journal(tr_fct(titre).c_str(), texte.c_str(), couleur);
}

}  // namespace

int generateur_bode(const bloc_fonction* table, int nombre, int bode) {
  if (!table || bode < 0 || bode >= nombre) return -1;
  const bloc_fonction& b = table[bode];
  // A linked port 1 scores 1. Port 0 scores 3 when linked to a B_PULSATIONS block in range, and 1
  // for any other link. Only the full score 4 returns the index read from port 0.
  int total = b.lien(1) != bloc_fonction::port_libre ? 1 : 0;
  const int g = b.lien(0);
  if (g != bloc_fonction::port_libre) total += g >= 0 && g < nombre && table[g].type() == B_PULSATIONS ? 3 : 1;
  return total == 4 ? g : -1;
}

parametres_bode lit_parametres_bode(const bloc_fonction& g, const bloc_fonction& b) {
  parametres_bode p;
  p.echantillons = valeur(g.operande_bloc(0));
  p.periodes = valeur(g.operande_bloc(1));
  p.omega_min = valeur(g.operande_bloc(2));
  p.points_decade = valeur(g.operande_bloc(3));
  p.omega_max = valeur(g.operande_bloc(4));
  p.amplitude = valeur(g.operande_bloc(5));
  // Operands 6 and 7 of the generator are not read.
  p.offset = valeur(g.operande_bloc(8));
  p.filtre = valeur(b.operande_bloc(0));
  p.tolerance = valeur(b.operande_bloc(1));
  p.phase_max = valeur(b.operande_bloc(2));
  p.phase_min = valeur(b.operande_bloc(3));
  p.gain_max = valeur(b.operande_bloc(4));
  p.gain_min = valeur(b.operande_bloc(5));
  return p;
}

const char* titre_refus_bode(refus_bode r) {
  switch (r) {
    case refus_bode::aucun: return "";
    case refus_bode::connexions: return "Connections Error";
    case refus_bode::echelle: return "Scale Gain/Phase error";
    default: return "Bode parameter error";
  }
}

const char* texte_refus_bode(refus_bode r) {
  switch (r) {
    case refus_bode::echantillons: return "Samples must lie between 90 and 1000000";
    case refus_bode::omega_min: return "Omega min must be above 0";
    case refus_bode::omega_max: return "Omega max must not be below Omega min";
    case refus_bode::points_decade: return "Decade Points must be at least 1";
    default: return "";
  }
}

void signale_refus_bode(refus_bode r) {
  if (r != refus_bode::aucun) message_journal(tr_fct(titre_refus_bode(r)).c_str(), tr_fct(texte_refus_bode(r)).c_str(), ERREUR);
}

void enregistre_surveillance(balayage_bode& b) {
  uint8_t* bloc = projet().bloc;
  // Nothing is recorded unless a project is loaded with a positive time-stamp setting and a
  // non-empty watch list.
  if (!bloc || entete(bloc).horodatage() <= 0 || surveillance(bloc).nombre() == 0) return;
  std::vector<variable_surveillee> liste = liste_surveillee();
  if (liste.empty()) return;
  auto e = std::make_unique<enregistreur_hvs>(
      reglages_hvs{projet().dossier, projet().fichier, entete(bloc).horodatage(), enregistreur_horloge});
  // The recorder is handed to the sweep only when it started.
  if (e->horodate_demarre(REPONSE_FREQUENCE, liste)) b.enregistre(std::move(e), std::move(liste));
}

int axes_bode::x(double omega) const {
  // The abscissa is logarithmic: la is the log10 of the left decade and sx the pixels per decade.
  // With la = -1 and sx = 100, omega = 1 sits 100 px right of bode_x_gauche.
  return bode_x_gauche - static_cast<int>(std::trunc((la - std::log10(omega)) * sx));
}

plan_bode planifie_bode(const parametres_bode& p) {
  plan_bode plan;
  axes_bode& a = plan.axes;
  // Each test is written as !(valid), so a NaN fails it as well.
  if (!(p.omega_min > 0) || !fini(p.omega_min)) plan.refus = refus_bode::omega_min;
  else if (!(p.omega_max >= p.omega_min) || !fini(p.omega_max)) plan.refus = refus_bode::omega_max;
  else if (!(p.points_decade >= 1) || !fini(p.points_decade)) plan.refus = refus_bode::points_decade;
  else if (!(p.echantillons >= echantillons_bode_min && p.echantillons < echantillons_bode_max + 1))
    plan.refus = refus_bode::echantillons;
  if (plan.refus != refus_bode::aucun) return plan;

  a.ne = static_cast<int>(std::floor(p.echantillons));
  // NaN periods become 0, and the clamp keeps the conversion to int in range.
  a.np = std::isnan(p.periodes) ? 0 : static_cast<int>(std::trunc(std::clamp(p.periodes, -1.0, periodes_max_bode)));
  // The 0.0001 absorbs rounding of log10 at exact powers of ten. omega_min = 0.5 gives na = -1,
  // and omega_max = 20 gives nb = 2: three decades.
  const int na = static_cast<int>(std::floor(std::log10(p.omega_min) + 0.0001));
  int nb = static_cast<int>(std::ceil(std::log10(p.omega_max) - 0.0001));
  // Omega max within the decade of Omega min still makes one decade of axis.
  if (nb <= na) nb = na + 1;
  a.la = na;
  a.lb = nb;
  a.omega_a = std::pow(10.0, na);
  a.omega_b = std::pow(10.0, nb);
  // nd is the number of frequencies before the step grows, and pas is the linear step in the first
  // decade. With omega_a = 0.1 and 10 points, pas = 0.1.
  a.nd = static_cast<int>(std::trunc(std::min(p.points_decade - 1, 1.0e9)));
  a.pas = a.omega_a * 10 / p.points_decade;

  const double bornes[] = {p.phase_max, p.phase_min, p.gain_max, p.gain_min};
  for (double v : bornes)
    if (!(std::fabs(v) <= echelle_max)) {
      plan.refus = refus_bode::echelle;
      return plan;
    }
  // Each phase bound widens outward to a multiple of 30: 100 and -100 become 120 and -120.
  a.phase_max = trente(p.phase_max + 29);
  a.phase_min = trente(p.phase_min - 29);
  a.plage_phase = a.phase_max - a.phase_min;
  a.gain_max = static_cast<int>(std::ceil(p.gain_max));
  a.gain_min = static_cast<int>(std::floor(p.gain_min));
  a.plage_gain = a.gain_max - a.gain_min;
  // A zero or negative range would divide by zero in the scales below.
  if (a.plage_gain <= 0 || a.plage_phase <= 0) {
    plan.refus = refus_bode::echelle;
    return plan;
  }
  a.pas_phase = pas_grille(a.plage_phase, 5);
  a.pas_gain = pas_grille(a.plage_gain, 1);

  // Integer division: the plot width is shared among the decades and truncated.
  a.sx = (bode_x_droite - bode_x_gauche) / (a.lb - a.la);
  // A vertical line is placed at each k x 10^n for k = 1..9, and only at 10^nb for the last
  // decade; the k == 1 lines are the decade marks.
  for (int n = na; n <= nb; ++n)
    for (int k = 1; k <= (n == nb ? 1 : 9); ++k) {
      const double decade = std::pow(10.0, n);
      a.verticales.push_back({a.x(k * decade), k == 1, decade});
    }

  const double sy = static_cast<double>(bode_hauteur_trace) / a.plage_phase;
  int phase = a.phase_max, gain = a.gain_max;
  // The grid levels descend in phase and gain steps together until the phase passes phase_min.
  // Both ranges are then cut to the last level, so the ordinates fill the plot to that line.
  for (; phase >= a.phase_min; phase -= a.pas_phase, gain -= a.pas_gain)
    a.niveaux.push_back({static_cast<int>(std::trunc((a.phase_max - phase) * sy)), phase, gain});
  a.plage_phase = a.phase_max - a.niveaux.back().phase;
  a.plage_gain = a.gain_max - a.niveaux.back().gain;

  double omega = a.omega_a, pas = a.pas, niveau = 1, offset = p.offset;
  int m = 0;
  // Frequencies advance in linear steps. After every nd of them, the step is multiplied by ten,
  // the amplitude level halves and the offset is multiplied by the new level. The small tolerance
  // admits omega_b despite the accumulated rounding.
  while (omega <= a.omega_b + 0.00001) {
    // The list stops at frequences_bode_max entries and sets a flag, which the constructor
    // reports.
    if (static_cast<int>(a.frequences.size()) == frequences_bode_max) {
      a.frequences_limitees = true;
      break;
    }
    a.frequences.push_back({omega, niveau, offset});
    if (++m == a.nd) {
      pas *= 10;
      niveau *= 0.5;
      offset *= niveau;
      m = 1;
    }
    omega += pas;
  }
  return plan;
}

filtre_bode constantes_filtre(double d, int ne) {
  filtre_bode f;
  // a and b are the coefficients of the filter applied to the Bode input. A period d below 100
  // turns the filter on; c is then added to each measured phase and p multiplies each amplitude.
  f.a = std::exp(-d / ne);
  f.b = std::exp(-1.0 / (ne * d));
  f.actif = d < 100;
  if (!f.actif) return f;
  f.c = (std::atan(deux_pi / d) + std::atan(deux_pi * d)) * 180.0 / std::numbers::pi + 180.0 / ne - 90;
  f.p = std::sqrt(std::pow(deux_pi / d, 2) + 1) * std::sqrt(std::pow(deux_pi * d, 2) + 1) / (deux_pi * d);
  return f;
}

std::string texte_mesure_bode(double omega, double u, double gain, double phase, double x, int e, int nbz, int nbmax) {
  char t[200];
  std::snprintf(t, sizeof t, "W(Rd/s)=%.5f  T(s)=%.2f  A=%.0f  G(dB)=%.2f  P(°)=%.2f(%.0f) Nb=%d NbZ=%d NbMax=%d", omega, deux_pi / omega, u, gain, phase, x, e, nbz, nbmax);
  return t;
}

std::string texte_defaut_bode(double omega, double u, double x, int nbz, double variation, double plus_grand,
                              double plus_petit) {
  char t[200];
  std::snprintf(t, sizeof t, "W(Rd/s)=%.5f  T(s)=%.2f  A=%.0f  NbEch=%.0f NbZ=%d  Err=%.3f  Max=%.2f  Min=%.2f", omega,
                deux_pi / omega, u, x, nbz, variation, plus_grand, plus_petit);
  return t;
}

balayage_bode::balayage_bode(bloc_fonction* table, int nombre, int generateur, int bode, const parametres_bode& p,
                             const axes_bode& axes, bool sans_saturation)
    : table_(table),
      nombre_(nombre),
      generateur_(generateur),
      bode_(bode),
      p_(p),
      axes_(axes),
      filtre_(constantes_filtre(p.filtre, axes.ne)),
      mode_((sans_saturation ? MODE_SANS_SATURATION : 0u) | MODE_ANALYSE),
      ne_(axes.ne),
      np_(axes.np),
      modulo_enregistrement_(std::max(1, axes.ne / 360)) {
  // Raises the run's analysis flag, which cloture clears, and writes the phase span into the Bode
  // block before the first evaluation.
  run().analyse_frequence = true;
  table_[bode_].port(0, 4, static_cast<float>(axes_.phase_max - axes_.phase_min));
  journal("Bode function", tr_fct("Start"));
  if (axes_.frequences_limitees) journal("Bode function", tr_fct("Only the first 1000 frequencies are measured"), NOTE);
  blocs_init(table_, nombre_);
  // An empty frequency list closes the sweep at once.
  fini_ = axes_.frequences.empty();
  if (fini_) cloture();
}

balayage_bode::~balayage_bode() {
  // Destroying an unfinished sweep still closes it, which restores the run mode and finishes the
  // recorder.
  if (!fini_) cloture();
}

void balayage_bode::enregistre(std::unique_ptr<enregistreur_hvs> enregistreur, std::vector<variable_surveillee> liste) {
  enregistreur_ = std::move(enregistreur);
  liste_ = std::move(liste);
}

double balayage_bode::omega() const {
  return indice_ < frequences_prevues() ? axes_.frequences[static_cast<size_t>(indice_)].omega : 0.0;
}

bool balayage_bode::avance(int64_t echantillons) {
  // Processes at most echantillons samples, honouring a stop request between samples; returns true
  // while frequencies remain.
  for (int64_t n = 0; n < echantillons && !fini_; ++n) {
    if (arrete_) {
      cloture();
      break;
    }
    if (!en_frequence_) debut_frequence();
    echantillon();
    if (++s_ == ne_) fin_periode();
  }
  return !fini_;
}

void balayage_bode::termine() {
  // Runs the sweep to its end in slices of 2^20 samples.
  while (avance(1 << 20)) {
  }
}

void balayage_bode::debut_frequence() {
  const frequence_bode& f = axes_.frequences[static_cast<size_t>(indice_)];
  // dt is one sample of a period split into ne samples: omega = 2π and ne = 360 give dt = 1/360 s.
  dt_ = deux_pi / (f.omega * ne_);
  x_ = axes_.x(f.omega);
  u_ = p_.amplitude * f.niveau;
  offset_ = f.offset;
  r_precedent_ = l_ = y_ = z_ = w_ = v_ = 0;
  moyenne_ = moyenne_precedente_ = variation_ = 0;
  x_max_ = 0;
  nbz_ = nbmax_ = 0;
  e_ = 0;
  s_ = 0;
  plus_petit_ = sans_minimum;
  plus_grand_ = sans_maximum;
  run().mode_blocs = mode_;
  en_frequence_ = true;
}

void balayage_bode::enregistre_variables() {
  enregistreur_->temps_hvs = temps_;
  for (const variable_surveillee& v : liste_) {
    const uint8_t voie = enregistreur_->voie_de(v.type, v.index);
    const fiche_variable* f = fiche_acces(v.type, v.index);
    if (voie < enregistreur_hvs::sans_voie && f) enregistreur_->horodate_enreg(voie, f->courante(), f->forcage());
  }
  enregistreur_->fin_cycle();
}

void balayage_bode::echantillon() {
  // A sample is recorded only when the counter wraps to 0; with ne = 720 the modulo is 2, so every
  // second sample is recorded.
  if (compteur_enregistrement_ == 0 && enregistreur_ && enregistreur_->ouvert()) enregistre_variables();
  if (++compteur_enregistrement_ >= modulo_enregistrement_) compteur_enregistrement_ = 0;

  bloc_fonction& g = table_[generateur_];
  // All three generator outputs carry u_ sin(2π s/ne) + offset.
  const float u = static_cast<float>(u_ * std::sin(s_ * deux_pi / ne_) + offset_);
  for (int k = 0; k < 3; ++k) g.port(k, 0, u);
  blocs_calcule(table_, nombre_, static_cast<float>(dt_));
  // The millisecond time advances by dt at each sample, truncated.
  temps_ += static_cast<uint32_t>(dt_ * 1000);

  bloc_fonction& b = table_[bode_];
  const double r = b.port(1, 0);
  // Without the filter, z is the raw input. With it, l is a first-order lag of the previous input,
  // and z is l's change plus b times the previous output.
  if (!filtre_.actif) {
    z_ = r;
  } else {
    const double l = (1 - filtre_.a) * r_precedent_ + filtre_.a * l_;
    z_ = l - l_ + filtre_.b * y_;
    l_ = l;
  }
  r_precedent_ = r;
  // w is the slope of the filtered signal, scaled by the amplitude; its sign changes mark the
  // extrema.
  w_ = (z_ - y_) * u_ / dt_;
  y_ = z_;
  moyenne_ += (z_ - offset_) / ne_;

  // The slope turning from negative to non-negative marks a minimum.
  if (w_ >= 0 && v_ < 0) plus_petit_ = std::min(plus_petit_, z_);
  if (w_ <= 0 && v_ > 0) {
    // n counts samples since the frequency began. A maximum is accepted only more than half a
    // period after the last one, so one peak is counted once; nbz keeps the period of the last
    // accepted maximum.
    const int n = e_ * ne_ + s_;
    if (x_max_ == 0 || n > x_max_ + ne_ / 2) {
      plus_grand_ = std::max(plus_grand_, z_);
      ++nbmax_;
      x_max_ = n;
      nbz_ = e_;
    }
  }
  v_ = w_;
  // Ports 3..5 show the corrected signal, its slope and the running mean.
  b.port(3, 4, static_cast<float>(filtre_.p * z_));
  b.port(4, 4, static_cast<float>(w_));
  b.port(5, 4, static_cast<float>(moyenne_));
}

void balayage_bode::fin_periode() {
  variation_ = std::fabs(moyenne_ - moyenne_precedente_);
  moyenne_precedente_ = moyenne_;
  ++e_;
  s_ = 0;
  if (e_ > np_) {
    fin_frequence(mesure_bode::DEFAUT);
    return;
  }
  // The response has settled when more than one period has passed, the mean moved by no more than
  // the tolerance over the last period, a maximum was found, and this period saw both a minimum
  // and a maximum.
  if (e_ > 1 && variation_ <= p_.tolerance && x_max_ > 0 && plus_petit_ < sans_minimum && plus_grand_ > sans_maximum) {
    fin_frequence(mesure_bode::MESUREE);
    return;
  }
  // The extremes and the mean restart for the next period.
  plus_petit_ = sans_minimum;
  plus_grand_ = sans_maximum;
  moyenne_ = 0;
  run().mode_blocs = mode_;
}

void balayage_bode::fin_frequence(int etat) {
  mesure_bode m;
  m.indice = indice_;
  m.omega = axes_.frequences[static_cast<size_t>(indice_)].omega;
  m.etat = etat;
  m.x = x_;
  if (etat == mesure_bode::DEFAUT) {
    m.titre = "DEF --->";
    m.texte = texte_defaut_bode(m.omega, u_, x_max_, nbz_, variation_, plus_grand_, plus_petit_);
  } else {
    // The gain is half the peak-to-peak swing, corrected by p, over the input amplitude, in dB; a
    // zero ratio is shown as -1800.
    const double rapport = std::fabs(plus_grand_ - plus_petit_) * filtre_.p / (2 * u_);
    m.gain = rapport > 0 ? 20 * std::log10(rapport) : -1800;
    m.y_gain = ordonnee((axes_.gain_max - m.gain) * bode_hauteur_trace / axes_.plage_gain) + bode_y_haut;
    // The phase is counted in whole turns of 360 from the periods and the maxima counted, then the
    // filter correction c and 90 are added.
    m.phase = (nbz_ - x_max_ / ne_ - e_ + nbmax_) * 360 + filtre_.c + 90;
    m.y_phase = ordonnee((axes_.phase_max - m.phase) * bode_hauteur_trace / axes_.plage_phase) + bode_y_haut;
    m.x0 = x_precedent_;
    m.y0_gain = y_gain_precedent_;
    m.y0_phase = y_phase_precedent_;
    // A segment from the previous point is drawn only when that point lay within the plot's
    // vertical bounds.
    m.trace_gain = y_gain_precedent_ > bode_y_haut - 1 && y_gain_precedent_ < bode_y_bas + 1;
    m.trace_phase = y_phase_precedent_ > bode_y_haut - 1 && y_phase_precedent_ < bode_y_bas + 1;
    x_precedent_ = m.x;
    y_gain_precedent_ = m.y_gain;
    y_phase_precedent_ = m.y_phase;
    m.titre = "OK -->";
    m.texte = texte_mesure_bode(m.omega, u_, m.gain, m.phase, x_max_, e_, nbz_, nbmax_);
  }
  message_journal(m.titre.c_str(), m.texte.c_str(), AVIS);

  u_ = 0;
  bloc_fonction& b = table_[bode_];
  bloc_fonction& g = table_[generateur_];
  // The generator and Bode outputs are zeroed and the blocks reinitialised, so the next frequency
  // starts from rest.
  for (int k = 0; k < 3; ++k) {
    b.port(3 + k, 4, 0);
    g.port(k, 0, 0);
  }
  blocs_init(table_, nombre_);
  // The time skips one period's length between frequencies.
  temps_ += static_cast<uint32_t>(dt_ * ne_ * 1000);
  en_frequence_ = false;
  ++indice_;
  // The callback receives the measure after the index has already moved to the next frequency.
  if (sur_mesure) sur_mesure(m);
  if (indice_ >= frequences_prevues()) cloture();
}

void balayage_bode::cloture() {
  if (enregistreur_) enregistreur_->termine();
  enregistreur_.reset();
  // Clears the block mode and the analysis flag set for the sweep.
  run().mode_blocs = 0;
  run().analyse_frequence = false;
  fini_ = true;
  journal("Bode function", tr_fct(arrete_ ? "Stopped" : "End"));
}
