// The response table of the synoptic page window: its commands, its timers and
// its private message.
#include "platform/bytes.h"
#include "shared/fiche_3d.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/operandes_objet.h"
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/saisie_page.h"

namespace {

// Items of the edit-mode context menu that repeat a menu command.
int commande_du_menu(int id) {
  // Context-menu item ids 20000 to 20009, with gaps, become the menu command they repeat, so
  // enabling and dispatch treat both the same way; any other id comes back unchanged, so 20004
  // stays 20004.
  switch (id) {
    case 20000: return CM_PAGE_COUPER;
    case 20001: return CM_PAGE_COPIER;
    case 20002: return CM_PAGE_COLLER;
    case 20003: return CM_PAGE_PROPRIETES;
    case 20006: return CM_PAGE_DUPLIQUER_INCREMENT;
    case 20007: return CM_PAGE_DUPLIQUER;
    case 20008: return CM_PAGE_COLLER_SEUL;
    case 20009: return CM_PAGE_DUPLIQUER_SUIVANT;
    default: return id;
  }
}

// The table is a function-local static, so it is built on first use whatever the order in which
// registering code runs. It is one table for the whole process, shared by every page window.
std::map<int, commande_page_ima>& commandes() {
  static std::map<int, commande_page_ima> table;
  return table;
}

}  // namespace

// Assigning through operator[] means registering an id a second time replaces the earlier entry.
void enregistre_commande_page(int id, commande_page_ima commande) { commandes()[id] = std::move(commande); }

// The six built-in commands are always enabled. Any other id is enabled only when the table holds
// an entry for the translated id that tests true, so a registered but empty entry counts as
// disabled.
bool page_ima::EvCommandEnable(int id) {
  id = commande_du_menu(id);
  if (id == CM_PAGE_FERMER || id == CM_PAGE_FERMER_2 || id == CM_PAGE_ZOOM_PLUS || id == CM_PAGE_ZOOM_MOINS ||
      id == CM_PAGE_VISUDYN || id == CM_PAGE_AIDE)
    return true;
  auto it = commandes().find(id);
  return it != commandes().end() && it->second;
}

// The built-in ids are handled by the switch and return before the table lookup, so a table entry
// under one of those ids is never called from here.
void page_ima::EvCommand(int id) {
  id = commande_du_menu(id);
  switch (id) {
    case CM_PAGE_FERMER:
    case CM_PAGE_FERMER_2: CloseWindow(); return;
    case CM_PAGE_VISUDYN: visudyn(); return;
    case CM_PAGE_AIDE:
      liaisons_page_ima().aide(10);
      return;
    case CM_PAGE_ZOOM_PLUS:
    case CM_PAGE_ZOOM_MOINS: {
      // Each zoom command changes the zoom by a fixed step of 10, up or down.
      const int32_t delta = id == CM_PAGE_ZOOM_PLUS ? 10 : -10;
      if (projet().etat.load() == etat_run::edition) {
        applique_zoom(*rendu_, delta);
      } else {
        // While running the run thread draws: the buffer is rebuilt and it is asked to redraw.
        {
          // The pass waits up to 2000 ms for the back buffer. If it is not obtained, the zoom
          // command is dropped and nothing changes.
          platform::BackBuffer::Pass passe(*rendu_->tampon, std::chrono::milliseconds(2000));
          if (!passe) return;
          applique_zoom_geometrie(rendu_->geometrie, delta);
        }
        // The inner block has already closed here, so the buffer pass is released before the
        // surfaces are rebuilt.
        prepare_surfaces(*rendu_);
        // demande_retrace is a counter, so each zoom adds one more redraw request rather than
        // setting a flag.
        ++rendu_->etat.demande_retrace;
      }
      return;
    }
    default: break;
  }
  auto it = commandes().find(id);
  if (it != commandes().end() && it->second) it->second(*this);
}

void page_ima::visudyn() {
  // While the project's lock flag is set, this command does nothing.
  if (projet().verrou_actif.load()) return;
  liaisons_page_ima().visudyn();
}

void page_ima::message_boite(int objet, int ouvre) {
  // A faceplate opening drops the in-place list.
  if (ouvre) ferme_saisies(*this, 0, 2);
  liaisons_page_ima().boite(objet, ouvre);
}

// Timer ids other than these two are ignored.
void page_ima::timer(int id) {
  if (id == timer_objets_3d) releve_objets_3d();
  else if (id == timer_clignotement) clignote();
}

// Walks every 3D record of the shared block and skips records owned by another instance or whose
// page or object index is out of range. A user change is copied into operands 0, 1 and 2 of the
// object (zoom, rotation and the int32 light colour), and its flag is then cleared so the same
// change is not written again on the next tick. drapeaux is read before that clear, so the redraw
// test below still sees the flags as they were read.
void page_ima::releve_objets_3d() {
  const contexte_3d* c3d = rendu_->slots_3d;
  if (!c3d || !c3d->bloc || !projet().bloc) return;
  for (int n = 0; n < fiche_3d::nombre; ++n) {
    fiche_3d f = fiche_3d::dans(c3d->bloc, n);
    if (f.proprietaire() != c3d->instance) continue;
    const int page = f.page(), objet = f.objet();
    if (page < 0 || page >= nombre_pages_synoptique || objet < 0 || objet >= objets_par_page) continue;
    uint32_t drapeaux = f.indicateurs();
    if (drapeaux & fiche_3d::change_par_utilisateur) {
      ecrit_operande_objet(page, objet, 0, f.zoom(), 10);
      ecrit_operande_objet(page, objet, 1, f.rotation(), 10);
      ecrit_operande_objet(page, objet, 2, platform::get_i32(f.octets + fiche_3d::COULEUR_LUMIERE), 16);
      f.retire(fiche_3d::change_par_utilisateur);
    }
    // Only records of the page on screen trigger a redraw. Records of other pages get garde with
    // vivant | masque instead.
    if (page == rendu_->page_vue) {
      if (drapeaux & (fiche_3d::image_prete | fiche_3d::image_trop_grande)) retrace_objet(*rendu_, objet, true);
    } else {
      f.garde(fiche_3d::vivant | fiche_3d::masque);
    }
  }
}

// Each tick counts down and flips every non-zero mark with ^3, which swaps 1 and 2, then redraws
// that object. Starting from 6 with a mark of 1: after ticks 1 to 6 the mark is 2,1,2,1,2,1 and
// the count reaches 0 on the sixth tick, so the timer stops with the mark back at 1.
void page_ima::clignote() {
  etat_page& e = rendu_->etat;
  --clignotements;
  int derniere = 0;
  for (int i = 0; i < objets_par_page; ++i) {
    if (e.marques[i] == 0) continue;
    e.marques[i] ^= 3;
    derniere = e.marques[i];
    retrace_objet(*rendu_, i, true);
  }
  if (clignotements < 1 && derniere == 1) timers_->kill(timer_clignotement);
}
