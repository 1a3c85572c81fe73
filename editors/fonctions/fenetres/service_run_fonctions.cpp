/*
 * Connects the function-page window to the run thread. The window publishes its rendering state
 * with page_fonctions_montree. The services that installe_service_fonctions registers fetch that
 * state under the mutex through page_fonctions_courante each time they run. Every drawing takes a
 * BackBuffer pass on the shared buffer and ends by invalidating the rectangle it drew; when the
 * pass cannot be had in time, the service returns without drawing. While a curve is shown, a page
 * redraw request is passed to the curve block instead.
 */
#include "editors/fonctions/fenetres/service_run_fonctions.h"

#include <atomic>
#include <chrono>

#include "editors/fonctions/arbre_blocs.h"
#include "editors/fonctions/fenetres/dessin_fonctions.h"
#include "enregistrements/enreg_scenario.h"
#include "platform/float_flags_guard.h"
#include "runtime/blocs/courbe_bloc.h"
#include "runtime/blocs/evaluateur_blocs.h"
#include "runtime/run/run_en_cours.h"
#include "runtime/run/services_run.h"
#include "shell/navigateur/etat_vues.h"

namespace {

using namespace std::chrono_literals;

// The run thread waits this long for the drawing lock, then skips the drawing.
constexpr auto attente_run = 200ms;
constexpr int genre_fonctions = ACTIVE_FONCTIONS;
constexpr float feuille_neuve = 9999.0f;

// garde protects only the montree pointer. Callers get their own shared_ptr copy, so the rendering
// object outlives a window that clears it during a drawing.
std::mutex garde;
std::shared_ptr<rendu_fonctions> montree;
// Picks which block affiche_bloc draws next. It is reset to 0 whenever a new window is shown.
std::atomic<int> bloc_tournant{0};

// rectangle_entier is treated as having exclusive right and bottom edges, while QRect built from
// two points takes inclusive corners, hence the -1: {0, 0, 10, 5} becomes a 10 x 5 QRect.
QRect rect_qt(const rectangle_entier& r) { return QRect(QPoint(r.gauche, r.haut), QPoint(r.droite - 1, r.bas - 1)); }

int nombre_run() {
  // Clamps the run's count to 0..blocs_max, so a negative or oversized count never indexes past
  // the table.
  const int n = run().cycle.nombre_blocs;
  return n < 0 ? 0 : (n > blocs_max ? blocs_max : n);
}

void redessin_fonctions() {
  const platform::FloatFlagsGuard drapeaux;
  const std::shared_ptr<rendu_fonctions> r = page_fonctions_courante();
  // Nothing is done without a window or a pending request. The counter is cleared before drawing,
  // so a request arriving during the drawing asks again.
  if (!r || run().demandes_redessin[genre_fonctions].load() <= 0) return;
  run().demandes_redessin[genre_fonctions] = 0;
  bloc_fonction* table = table_blocs_projet();
  const int n = nombre_run();
  // A curve is shown: its next evaluation draws a whole sheet again.
  const int courbe = run().courbe_montree.load();
  if (courbe >= 0 && courbe < n) {
    table[courbe].etat_3(feuille_neuve);
    return;
  }
  redessine_page(*r, table, n, false);
  // Records the page drawn, or -1 when the run has no blocks; zoom_fonctions refuses to move while
  // this is negative.
  run().pages_affichees[genre_fonctions] = n > 0 ? r->niveaux->page() : -1;
}

void affiche_bloc() {
  const std::shared_ptr<rendu_fonctions> r = page_fonctions_courante();
  const int n = nombre_run();
  if (!r || n == 0 || run().courbe_montree.load() >= 0) return;
  // fetch_add then modulo visits the blocks in turn: with n = 3, successive calls draw 0, 1, 2, 0.
  // A block not on the page shown uses its turn without drawing.
  const int i = bloc_tournant.fetch_add(1) % n;
  const bloc_fonction& b = table_blocs_projet()[i];
  if (b.page() != r->niveaux->page()) return;
  const platform::FloatFlagsGuard drapeaux;
  // Waits at most attente_run for the buffer; if the GUI thread holds it longer, this block is
  // skipped for the cycle.
  platform::BackBuffer::Pass passe(*r->tampon, attente_run);
  if (!passe) return;
  platform::Dc dc(passe.image());
  bloc_affiche(dc, r->geometrie, b);
  const geometrie_fonctions& g = r->geometrie;
  // Only the block's own cell is invalidated, not the whole page.
  r->tampon->invalidate(rect_qt(rect_cellule(g, colonne_cellule(b.cellule()), rangee_cellule(b.cellule()))));
}

bool zoom_fonctions(int classe, int index) {
  const std::shared_ptr<rendu_fonctions> r = page_fonctions_courante();
  if (!r || run().pages_affichees[genre_fonctions].load() < 0) return false;
  // Any class other than zoom_entre goes up one level.
  if (classe == enreg_scenario::zoom_entre) r->niveaux->entre(table_blocs_projet(), nombre_run(), index);
  else r->niveaux->remonte();
  return true;
}

void courbe(const trace_courbe& c) {
  const std::shared_ptr<rendu_fonctions> r = page_fonctions_courante();
  if (!r) return;
  platform::BackBuffer::Pass passe(*r->tampon, attente_run);
  if (!passe) return;
  platform::Dc dc(passe.image());
  dessine_trace_courbe(dc, r->diagramme.gauche, r->diagramme.haut, c);
  r->tampon->invalidate(rect_qt(r->diagramme));
}

}  // namespace

bool redessine_page(rendu_fonctions& r, bloc_fonction* table, int nombre, bool edition, chemin_fonctions* chemin) {
  // While editing, the call may wait two seconds for the buffer; the run thread waits only
  // attente_run.
  platform::BackBuffer::Pass passe(*r.tampon, edition ? std::chrono::milliseconds(2000) : attente_run);
  if (!passe) return false;
  // The level is read once, so the page drawn and the caption computed for chemin agree even if
  // the run thread moves levels meanwhile.
  const niveau_fonctions niveau = r.niveaux->lit();
  if (edition) {
    for (int i = 0; i < nombre; ++i) {
      // Connector blocks get their fixed labels back before drawing. This writes into the table,
      // so it happens only while editing.
      if (table[i].type() == bloc_fonction::type_page_out) table[i].libelle("PAGE OUT");
      if (table[i].type() == bloc_fonction::type_page_in) table[i].libelle("PAGE IN");
    }
  }
  platform::Dc dc(passe.image());
  page_dessine(dc, r.geometrie, r.largeur, r.hauteur, table, nombre, niveau.page, edition, run().liens_indices.load());
  if (chemin) *chemin = chemin_de_niveau(table, nombre, niveau);
  r.tampon->invalidate(QRect(0, 0, r.largeur, r.hauteur));
  return true;
}

void page_fonctions_montree(std::shared_ptr<rendu_fonctions> rendu) {
  std::lock_guard<std::mutex> g(garde);
  montree = std::move(rendu);
  bloc_tournant = 0;
  // Clearing the window also marks no page as shown, which stops zoom_fonctions.
  if (!montree) run().pages_affichees[genre_fonctions] = -1;
}

std::shared_ptr<rendu_fonctions> page_fonctions_courante() {
  std::lock_guard<std::mutex> g(garde);
  return montree;
}

void installe_service_fonctions() {
  services.redessin_fonctions = &redessin_fonctions;
  services.affiche_bloc = &affiche_bloc;
  services.zoom_fonctions = &zoom_fonctions;
  dessine_courbe = &courbe;
}
