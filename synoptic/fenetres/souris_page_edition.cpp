/*
 * Handles the mouse on a page in the edit state. A press asks presse_edition which operation it
 * starts: a move, a resize by one of the two corner handles, or a rubber band. Later moves drag
 * the marked objects or stretch the band, and the release ends the gesture and redraws. The three
 * calls share state kept on the page (anchor and mouse points, operation, group mode, pressed
 * button, drag frame) and in etat_page (marks, copies, undo flag). The band and the drag frame are
 * drawn with XOR, so each is erased by drawing it again at the same points before those points
 * change.
 */
#include "synoptic/fenetres/souris_page_edition.h"

#include <QCursor>
#include <Qt>
#include <algorithm>
#include <cstdio>

#include "platform/text_codec.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "synoptic/commandes/souris_run.h"
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/commandes_edition.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/fenetres/outils_page.h"
#include "synoptic/fenetres/proprietes_page.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/objets/annulation.h"
#include "synoptic/objets/copies_travail.h"
#include "synoptic/rendu/prepare_objet.h"
#include "enregistrements/types_objets.h"

namespace {

// Clamped into [0, objets_par_page], so the loops over marques and copies stay inside the arrays
// even with a negative or oversized count.
int nombre(const etat_page& e) { return std::clamp<int>(e.nb_objets, 0, objets_par_page); }

// A zone counts as empty when it has no width or no height.
bool vide(const rect_zone& z) { return z.gauche >= z.droite || z.haut >= z.bas; }

// Draws the rectangle between the two corners with XOR; the same call with the same points erases
// it.
void bande(rendu_page& r, const int32_t (&a)[2], const int32_t (&b)[2]) { trace_xor(r, a[0], a[1], b[0], b[1], 0); }

void efface_cadre(page_ima& page) {
  rect_zone& z = page.rect_glisse;
  // Redraws the frame at the same corners as souris_deplace_edition drew it, which erases it; the
  // reset then makes a second call do nothing.
  if (!vide(z)) trace_xor(page.rendu(), z.gauche, z.haut, z.droite - 1, z.bas - 1, 0);
  z = {};
}

// Move gives the four-way cursor and each corner handle gets its own diagonal; the band and every
// other operation get the arrow.
int curseur_operation(int operation) {
  switch (operation) {
    case operation_deplace: return Qt::SizeAllCursor;
    case operation_point_b: return Qt::SizeFDiagCursor;
    case operation_point_a: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
  }
}

void curseur(page_ima& page, int forme) { page.surface()->setCursor(QCursor(static_cast<Qt::CursorShape>(forme))); }

// The mouse's place on the page, or on the screen with Shift, in the status bar.
void montre_position(page_ima& page, const point_page& p, bool shift) {
  char texte[48];
  const rendu_page& r = page.rendu();
  if (shift) {
    const QPoint ecran = QCursor::pos();
    // Screen coordinates are truncated to multiples of 8, e.g. 203 shows as 200.
    std::snprintf(texte, sizeof texte, "x=%d y=%d", ecran.x() / 8 * 8, ecran.y() / 8 * 8);
  } else if (r.magnetisme) {
    // Page coordinates are the buffer point plus the scroll offset; M shows the magnet step.
    std::snprintf(texte, sizeof texte, "x=%d y=%d (M%d)", p.x + r.defilement[0], p.y + r.defilement[1],
                  r.pas_magnetisme);
  } else {
    std::snprintf(texte, sizeof texte, "x=%d y=%d", p.x + r.defilement[0], p.y + r.defilement[1]);
  }
  texte_gadget(gadget_texte, texte);
}

}  // namespace

// An object pushed past the page's left or top edge is brought back with its
// zone at 0, and the arrows' running offset with it.
void borne_haut_gauche(rendu_page& r, int i) {
  objet_graphique& o = objet_bloc(projet().bloc, r.etat.page, i);
  // Only an object with a negative corner is measured; the others leave at once.
  if (o.xa() >= 0 && o.ya() >= 0 && o.xb() >= 0 && o.yb() >= 0) return;
  rect_zone z;
  {
    // The drawn zone is measured under the back buffer pass; if the pass stays busy for 500 ms,
    // the object is left as it is.
    platform::BackBuffer::Pass passe(*r.tampon, std::chrono::milliseconds(500));
    if (!passe) return;
    objet_ima_dyn essai;
    // A scratch copy is prepared, so the page's own copies are not touched by the measure.
    rafraichit_copie(essai, o, false);
    prepare_objet(r.contexte(), essai, z);
  }
  if (z.gauche < 0) {
    message_barre("", texte_page("Left limit").toUtf8().constData(), ERREUR);
    // Both corners shift by the overshoot, e.g. z.gauche = -12 adds 12 to xa, xb and the arrows' x
    // offset.
    o.xa(o.xa() - z.gauche);
    o.xb(o.xb() - z.gauche);
    r.etat.cumul_fleches[0] -= z.gauche;
  }
  if (z.haut < 0) {
    message_barre("", texte_page("Top limit").toUtf8().constData(), ERREUR);
    o.ya(o.ya() - z.haut);
    o.yb(o.yb() - z.haut);
    r.etat.cumul_fleches[1] -= z.haut;
  }
}

bool en_edition(page_ima& page) { return projet().etat.load() == etat_run::edition && projet().bloc && page.installee(); }

reglage_deplacement reglage(page_ima& page) {
  reglage_deplacement g;
  g.mode_groupe = page.mode_groupe != 0;
  g.magnetisme = page.rendu().magnetisme;
  g.pas_magnetisme = page.rendu().pas_magnetisme;
  return g;
}

bool souris_presse_edition(page_ima& page, int32_t x, int32_t y, const touches_souris& touches) {
  if (!en_edition(page)) return false;
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  const point_page p = client_vers_tampon(r.geometrie, x, y);
  // The old band and frame must be erased before the anchor moves, because XOR only erases at the
  // old points.
  if (page.operation == operation_bande) bande(r, page.point_ancre, page.point_souris);
  efface_cadre(page);
  page.point_ancre[0] = page.point_souris[0] = p.x;
  page.point_ancre[1] = page.point_souris[1] = p.y;
  page.bouton_gauche = true;
  // The arrows' next move starts from the snapshot this press may take.
  e.modificateur = 0;
  // Alt turns group mode on. A group mode kept from the last non-band press overrides it, so group
  // mode sticks until a band press resets mode_groupe_prec to 0.
  page.mode_groupe = touches.alt ? 1 : 0;
  if (page.mode_groupe_prec) page.mode_groupe = page.mode_groupe_prec;

  // The marks are snapshotted, so every object marked before or after the press is redrawn.
  int32_t avant[objets_par_page];
  std::copy(std::begin(e.marques), std::end(e.marques), avant);
  page.operation = presse_edition(e, projet().bloc, p.x, p.y, touches, page.mode_groupe != 0);
  page.mode_groupe_prec = page.operation == operation_bande ? 0 : page.mode_groupe;
  for (int i = 0; i < nombre(e); ++i)
    if (avant[i] != 0 || e.marques[i] != 0) retrace_objet(r, i, true);

  if (page.operation == operation_bande) {
    // The band starts with zero size at the anchor and arms no undo.
    e.annulation_armee = false;
    bande(r, page.point_ancre, page.point_souris);
  } else {
    for (int i = 0; i < nombre(e); ++i)
      if (e.marques[i] == 2) retrace_objet(r, i, false);
    // Release reads this flag: on a gesture other than the band, a false flag makes it redraw the
    // whole page.
    e.annulation_armee = true;
  }
  curseur(page, curseur_operation(page.operation));
  return true;
}

bool souris_deplace_edition(page_ima& page, int32_t x, int32_t y, bool shift) {
  if (!en_edition(page)) return false;
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  // With no objects, only a band can still change anything.
  if (nombre(e) == 0 && page.operation != operation_bande) return true;
  const point_page p = client_vers_tampon(r.geometrie, x, y);
  montre_position(page, p, shift);
  const int op = page.operation;
  // Relies on the move and handle operations lying between operation_deplace and
  // operation_point_a.
  if (op >= operation_deplace && op <= operation_point_a) {
    efface_cadre(page);
    for (int i = 0; i < nombre(e); ++i)
      if (e.marques[i] == 2) retrace_objet(r, i, false);
    // The anchor stays fixed during a drag, so the offset is always measured from the press point.
    int32_t dx = p.x - page.point_ancre[0], dy = p.y - page.point_ancre[1];
    if (shift) {
      // With Shift, dy follows dx in the buffer's proportions, e.g. 800 x 600 and dx 40 give dy
      // 30. The 64-bit product avoids overflow, and max(1, …) avoids a division by zero.
      dy = static_cast<int32_t>(static_cast<int64_t>(dx) * r.geometrie.hauteur_tampon /
                                std::max(1, r.geometrie.largeur_tampon));
    } else if (r.magnetisme && r.pas_magnetisme > 0) {
      // The magnet truncates toward zero: with step 8, 21 becomes 16 and -21 becomes -16.
      dx = dx / r.pas_magnetisme * r.pas_magnetisme;
      dy = dy / r.pas_magnetisme * r.pas_magnetisme;
    }
    const reglage_deplacement g = reglage(page);
    // Starts inverted, so the first object's zone sets every side; if no object is marked 2, it
    // stays empty and no frame is drawn.
    rect_zone u{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int i = 0; i < nombre(e); ++i) {
      if (e.marques[i] != 2) continue;
      if (dx != 0 || dy != 0) {
        // Each moved object pushes an undo step, then moves; a true result reports the curve size
        // limit, then the top-left clamp applies.
        empile_annulation(e, projet().bloc);
        if (deplace_selection(e, projet().bloc, g, i, op, dx, dy)) 
          message_barre("", texte_page("Curve limits (1000x1000 max)").toUtf8().constData(), ERREUR);
        borne_haut_gauche(r, i);
      }
      retrace_objet(r, i, false);
      const objet_ima_dyn& c = e.copies[i];
      u = {std::min(u.gauche, c.zone(0)), std::min(u.haut, c.zone(1)), std::max(u.droite, c.zone(2)),
           std::max(u.bas, c.zone(3))};
    }
    if (!vide(u)) {
      // Kept so efface_cadre can erase the frame at the next move or release; right and bottom are
      // exclusive, hence the -1.
      page.rect_glisse = u;
      trace_xor(r, u.gauche, u.haut, u.droite - 1, u.bas - 1, 0);
    }
  } else if (op == operation_bande) {
    // Erases the band at the old mouse point, then draws it at the new one; point_souris is
    // updated below.
    bande(r, page.point_ancre, page.point_souris);
    const int32_t point[2] = {p.x, p.y};
    bande(r, page.point_ancre, point);
  } else {
    int forme = Qt::ArrowCursor;
    // Hovering goes from the last object down. A handle of a marked object handled alone sets a
    // resize cursor and stops the search. A touched visible object only sets the move cursor, so a
    // handle lower down still wins.
    for (int i = nombre(e) - 1; i >= 0; --i) {
      const objet_ima_dyn& c = e.copies[i];
      if (e.marques[i] != 0 && traite_seul(e, projet().bloc, i, page.mode_groupe != 0)) {
        if (sous_poignee(c.xa(), c.ya(), p.x, p.y)) {
          forme = curseur_operation(operation_point_a);
          break;
        }
        if (sous_poignee(c.xb(), c.yb(), p.x, p.y)) {
          forme = curseur_operation(operation_point_b);
          break;
        }
      }
      if (forme == Qt::ArrowCursor && c.type_objet() > OBJ_CACHE && touche_objet(c, p.x, p.y)) forme = Qt::SizeAllCursor;
    }
    curseur(page, forme);
    // Outside a drag, the anchor follows the mouse.
    page.point_ancre[0] = p.x;
    page.point_ancre[1] = p.y;
  }
  page.point_souris[0] = p.x;
  page.point_souris[1] = p.y;
  return true;
}

bool souris_relache_edition(page_ima& page, int32_t x, int32_t y) {
  if (!en_edition(page)) return false;
  // A release with no press seen in edit is taken but does nothing.
  if (!page.bouton_gauche) return true;
  page.bouton_gauche = false;
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  const point_page p = client_vers_tampon(r.geometrie, x, y);
  page.point_souris[0] = p.x;
  page.point_souris[1] = p.y;
  const int op = page.operation;
  if (op == operation_bande) {
    bande(r, page.point_ancre, page.point_souris);
    // Erases the last band, then selects by the anchor and release points.
    selectionne_bande(e, projet().bloc, page.point_ancre[0], page.point_ancre[1], p.x, p.y, page.mode_groupe != 0);
  }
  curseur(page, op == operation_deplace ? Qt::SizeAllCursor : curseur_operation(op));
  page.operation = operation_aucune;
  efface_cadre(page);
  fixe_selection(e);
  // Each marked object's label is written to the status bar, so the last one stays shown.
  for (int i = 0; i < nombre(e); ++i)
    if (e.marques[i] != 0) texte_gadget(gadget_texte, platform::utf16_to_utf8(objet_bloc(projet().bloc, e.page, i).libelle()));
  // A drag leaves the objects' former places to clean: the whole page is drawn again.
  if (op != operation_bande && e.annulation_armee == false) {
    retrace_page(r, true);
  } else {
    for (int i = 0; i < nombre(e); ++i)
      if (e.marques[i] != 0) retrace_objet(r, i, true);
  }
  e.annulation_armee = false;
  return true;
}

bool double_clic_edition(page_ima& page) {
  if (!en_edition(page)) return false;
  proprietes_objet(page);
  return true;
}

