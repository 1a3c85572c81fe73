/*
 * Turns a page window's key presses and wheel turns into scrolling, run-keyboard input or editing
 * commands, chosen by the project's run state, which is read once per event. While running, system
 * keys go to `clavier_run` and are journalled when it refuses them. Every other key scrolls where
 * it can, marks the page for a full redraw and is then passed to `clavier_run`. While editing,
 * arrows move the selection through `fleche_edition`, or scroll when it declines; Home and End
 * scroll, and the other keys go through `touche_edition`'s table, mostly as `EvCommand` ids.
 * Redraws happen on this thread during edition and are requested from the run thread otherwise.
 */
#include "synoptic/fenetres/clavier_page.h"

#include <cstdio>

#include "platform/keys.h"
#include "platform/qt/keyboard.h"
#include "runtime/run/clavier_run.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/demarrage/timers_principaux.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/edition/touches_page.h"
#include "synoptic/fenetres/commandes_edition.h"
#include "synoptic/fenetres/commandes_objets_page.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/fenetres/outils_page.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/proprietes_page.h"
#include "synoptic/fenetres/recherche_page.h"
#include "synoptic/fenetres/sorties_page.h"
#include "synoptic/fenetres/souris_page_edition.h"
#include "synoptic/edition/edition_rapide.h"

using namespace platform;

namespace {

// The timer id and delay that Ctrl+F9 passes to `arme_timer_principal` during edition.
constexpr int timer_run = 35000, delai_run = 100;

bool est_fleche(int vk) { return vk == VK_LEFT || vk == VK_UP || vk == VK_RIGHT || vk == VK_DOWN; }

// Any key other than Left, Up and Right maps to `fleche_bas`, so callers test `est_fleche` first.
int direction(int vk) {
  switch (vk) {
    case VK_LEFT: return fleche_gauche;
    case VK_UP: return fleche_haut;
    case VK_RIGHT: return fleche_droite;
    default: return fleche_bas;
  }
}

// The next redraw behaves as after a change of page; the run thread reads it while it draws.
void page_a_retracer(rendu_page& r) {
  // The back buffer's pass, waited for up to 2000 ms, brackets the write so that it does not land
  // in the middle of a drawing by the run thread.
  BackBuffer::Pass passe(*r.tampon, std::chrono::milliseconds(2000));
  r.page_tracee = -1;
}

// The page drawn again: by this thread while editing, by the run thread while running.
void redessine(page_ima& page) {
  rendu_page& r = page.rendu();
  // Any state other than edition only increments `demande_retrace` and leaves the drawing to the
  // run thread.
  if (projet().etat.load() == etat_run::edition) retrace_page_entiere(page);
  else ++r.etat.demande_retrace;
}

void defile(page_ima& page, int32_t x, int32_t y) {
  rendu_page& r = page.rendu();
  // The order matters: scroll first, then clear `page_tracee`, then draw, so the redraw sees both
  // the new offsets and the full-page path.
  defile_page(r, x, y);
  page_a_retracer(r);
  redessine(page);
}

// Home: the page's top left. End: as far as the objects reach, from where the page is.
bool debut_fin(page_ima& page, int vk) {
  rendu_page& r = page.rendu();
  if (vk == VK_HOME) {
    defile(page, 0, 0);
  } else if (vk == VK_END) {
    int32_t x, y;
    {
      // Each whole-page drawing measures how far the objects reach, on the run thread while running.
      BackBuffer::Pass passe(*r.tampon, std::chrono::milliseconds(2000));
      // When no pass is obtained within 2 s, the key still counts as taken but nothing scrolls.
      if (!passe) return true;
      // End adds the measured overflow to the current offset. Scrolled to (100, 0), with the
      // objects reaching 300 further right and 40 further down, the page goes to (400, 40).
      x = r.defilement[0] + r.debordement[0];
      y = r.defilement[1] + r.debordement[1];
    }
    defile(page, x, y);
  } else {
    return false;
  }
  return true;
}

// Arrows without a selection, or while running: the page scrolls.
void defile_fleche(page_ima& page, int vk, bool shift) {
  rendu_page& r = page.rendu();
  // Magnetism uses its own step whatever Shift says; otherwise Shift gives a step of 10 and a
  // plain arrow a step of 1.
  const int32_t pas = r.magnetisme ? r.pas_magnetisme : shift ? 10 : 1;
  int32_t x = r.defilement[0], y = r.defilement[1];
  if (vk == VK_LEFT) x -= pas;
  if (vk == VK_RIGHT) x += pas;
  if (vk == VK_UP) y -= pas;
  if (vk == VK_DOWN) y += pas;
  // Unlike `defile`, this does not reset `page_tracee`; `touche_page` does that itself while
  // running.
  defile_page(r, x, y);
  redessine(page);
}

void fleche_edition_page(page_ima& page, int vk, bool ctrl, bool shift, bool alt) {
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  // Only one modifier is passed on, with Alt winning over Shift and Shift over Ctrl, so
  // Ctrl+Shift+arrow counts as Shift.
  const int m = alt ? avec_alt : shift ? avec_shift : ctrl ? avec_ctrl : sans_modificateur;
  // When `fleche_edition` declines the key, as with no selection, it goes to scrolling. The lambda
  // lets it keep moved objects in bounds through `borne_haut_gauche`.
  if (!fleche_edition(e, projet().bloc, reglage(page), direction(vk), m, [&](int i) { borne_haut_gauche(r, i); })) {
    defile_fleche(page, vk, shift);
    return;
  }
  retrace_page_entiere(page);
  // Each object with mark 1 writes its position to the same status gadget, so when several are
  // marked only the last one's text stays.
  for (int i = 0; i < objets_par_page; ++i) {
    if (e.marques[i] != 1) continue;
    char texte[48];
    if (r.magnetisme) std::snprintf(texte, sizeof texte, "px=%d py=%d (M%d)", e.copies[i].xa(), e.copies[i].ya(), r.pas_magnetisme);
    else std::snprintf(texte, sizeof texte, "px=%d py=%d", e.copies[i].xa(), e.copies[i].ya());
    texte_gadget(gadget_texte, texte);
  }
}

// One key of the edit state's table; false for a key it has no use for.
bool touche_edition(page_ima& page, int vk, bool ctrl, bool shift) {
  auto commande = [&](int id) {
    page.EvCommand(id);
    return true;
  };
  // The digits 0..5, from the top row or the keypad, become the animation colour index 0..5.
  if ((vk >= '0' && vk <= '5') || (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 5)) {
    couleur_animation_page(page, vk >= VK_NUMPAD0 ? vk - VK_NUMPAD0 : vk - '0');
    return true;
  }
  switch (vk) {
    case VK_BACK: return commande(rapide_valeur);
    case VK_ESCAPE: {
      etat_page& e = page.rendu().etat;
      // Escape clears every mark and the selection count, then redraws so the handles vanish.
      for (int32_t& m : e.marques) m = 0;
      e.nb_selection = 0;
      retrace_page_entiere(page);
      return true;
    }
    case VK_SPACE:
      oriente_textes(page.rendu().etat, projet().bloc);
      return true;
    case VK_PRIOR: return commande(rapide_plus_epais);
    case VK_NEXT: return commande(rapide_moins_epais);
    case VK_INSERT:
      if (ctrl) return commande(CM_PAGE_COPIER);
      if (shift) return commande(CM_PAGE_COLLER);
      // Plain Insert is not taken.
      return false;
    case VK_DELETE: return commande(CM_PAGE_COUPER);
    // Both arms are cast to int because CM_ ids and rapide_ ids are mixed in one conditional.
    case 'A': return commande(ctrl ? int(CM_PAGE_TOUT) : int(rapide_gauche));
    case 'B': return commande(CM_PAGE_ARRIERE_PLAN);
    case 'C': return commande(ctrl ? CM_PAGE_COPIER : CM_PAGE_OBJETS_COULEURS);
    case 'D': return commande(ctrl ? CM_PAGE_DUPLIQUER : CM_PAGE_DISSOCIER);
    case 'F': return commande(ctrl ? CM_PAGE_CHERCHER : CM_PAGE_POLICE);
    case 'G': return commande(CM_PAGE_GROUPER);
    case 'I': return ctrl && commande(CM_PAGE_DUPLIQUER_INCREMENT);
    case 'J': return ctrl && commande(CM_PAGE_DUPLIQUER_SUIVANT);
    case 'L':
      format_ecran_suivant(projet().bloc);
      retrace_page_entiere(page);
      return true;
    case 'M':
      // Magnetism is only toggled here, with no redraw; it changes the arrow step and the status
      // text.
      page.rendu().magnetisme = !page.rendu().magnetisme;
      return true;
    case 'N': return commande(rapide_texte);
    case 'O': return commande(CM_PAGE_PREMIER_PLAN);
    case 'P': return commande(CM_PAGE_POLICE);
    case 'R': return commande(rapide_rotation);
    case 'S': return commande(CM_PAGE_STYLE);
    case 'T': return commande(rapide_haut);
    case 'V': return commande(ctrl ? int(CM_PAGE_COLLER) : int(rapide_format));
    case 'W': return ctrl && commande(CM_PAGE_COLLER_SEUL);
    case 'X': return commande(ctrl ? int(CM_PAGE_COUPER) : int(rapide_largeur));
    case 'Y': return commande(rapide_hauteur);
    case 'Z': return commande(ctrl ? int(CM_PAGE_DEFAIRE) : int(rapide_taille));
    case VK_ADD: return commande(CM_PAGE_ZOOM_PLUS);
    case VK_SUBTRACT: return commande(CM_PAGE_ZOOM_MOINS);
    default: break;
  }
  // The function keys are compared after the switch because `vk_function` is a call, not a case
  // label.
  if (vk == vk_function(1)) return commande(CM_PAGE_AIDE);
  if (vk == vk_function(2)) return commande(CM_PAGE_PROPRIETES);
  if (vk == vk_function(3)) return commande(CM_PAGE_SUIVANT);
  if (vk == vk_function(5)) {
    echange_noir_blanc(page.rendu().etat, projet().bloc);
    page.update();
    retrace_page_entiere(page);
    return true;
  }
  if (vk == vk_function(9) && ctrl) {
    arme_timer_principal(timer_run, delai_run);
    return true;
  }
  return false;
}

}  // namespace

bool touche_page(page_ima& page, const QKeyEvent& ev) {
  const etat_run etat = projet().etat.load();
  const int vk = virtual_key(ev);
  const Qt::KeyboardModifiers m = ev.modifiers();
  const bool ctrl = m & Qt::ControlModifier, shift = m & Qt::ShiftModifier, alt = m & Qt::AltModifier;
  // Alt alone, F10 and the keys held with Alt are the system keys: the run's
  // keyboard may take them, else they are only written in the journal.
  const bool systeme = (alt || vk == VK_MENU || vk == vk_function(10)) && !est_fleche(vk);
  if (etat == etat_run::en_marche && systeme) {
    // A key with no virtual code (0) is neither given to the run nor journalled; returning false
    // leaves the key untaken.
    if (vk && !clavier_run(vk)) journal_entier("SYS=", vk, 10);
    return false;
  }
  if (etat == etat_run::en_marche) {
    if (est_fleche(vk)) defile_fleche(page, vk, shift);
    else debut_fin(page, vk);
    // After any key, scrolled or not, the run thread's next drawing takes the full-page path.
    page_a_retracer(page.rendu());
    clavier_run(vk);
    return true;
  }
  // Any other state, or a page that is not being edited, swallows the key.
  if (etat != etat_run::edition || !en_edition(page)) return true;
  page.clignotements = 0;
  if (systeme) {
    if (vk) journal_entier("SYS=", vk, 10);
    return false;
  }
  if (est_fleche(vk)) {
    fleche_edition_page(page, vk, ctrl, shift, alt);
    return true;
  }
  // Home and End are tried first; `||` keeps `touche_edition` from also seeing them.
  const bool prise = debut_fin(page, vk) || touche_edition(page, vk, ctrl, shift);
  rendu_page& r = page.rendu();
  r.etat.modificateur = 0;
  // This is checked again because the command just run may have ended editing.
  if (en_edition(page)) {
    // The loop is bounded by both the slot count and `nb_objets`. Every marked object is redrawn
    // as selected before the screen copy is queued.
    for (int i = 0; i < objets_par_page && i < r.etat.nb_objets; ++i)
      if (r.etat.marques[i] != 0) retrace_objet(r, i, true);
    copie_ecran_en_attente(r);
  }
  return prise;
}

bool roulette_page(page_ima& page, int d, bool ctrl, bool shift) {
  const etat_run etat = projet().etat.load();
  // Any other run state ignores the wheel.
  if (etat != etat_run::edition && etat != etat_run::en_marche) return false;
  if (!page.installee()) return false;
  rendu_page& r = page.rendu();
  if (etat == etat_run::edition && ctrl) {
    // The Ctrl zoom also returns false: every wheel path reports the wheel as untaken.
    page.EvCommand(d > 0 ? CM_PAGE_ZOOM_PLUS : CM_PAGE_ZOOM_MOINS);
    return false;
  }
  // With `developpeur_masque` set, nothing scrolls, but a non-zero delta still redraws.
  if (!developpeur_masque.load()) {
    // One notch up (d = 120) gives b = -40, so the page scrolls 40 up, or 40 left with Shift. One
    // notch down gives +40, since the division truncates toward zero.
    const int32_t b = -d / 3;
    defile_page(r, r.defilement[0] + (shift ? 0 : b), r.defilement[1] + (shift ? b : 0));
    page_a_retracer(r);
  }
  if (d != 0) redessine(page);
  return false;
}
