/*
 * Draws the synoptic page into its back buffer and hands the changed area to the screen, and lets
 * the GUI thread change zoom, size and scroll. retrace_page redraws the whole page or only the
 * traced rectangle. retrace_objet redraws one object, or one object with whatever overlaps it.
 * trace_xor draws a dotted XOR outline, so drawing it twice erases it. Each entry point takes its
 * own back-buffer pass before it touches the buffer or the geometry, so a redraw and a geometry
 * change never overlap. The module-level atomic flags carry requests and modes between the
 * threads.
 */
#include "synoptic/fenetres/rendu_page.h"

#include <algorithm>
#include <chrono>

#include "platform/qt/dc.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/palette.h"
#include "enregistrements/couleurs_pages.h"
#include "enregistrements/entete_projet.h"
#include "synoptic/fenetres/dessin_courbes.h"
#include "synoptic/fenetres/dessine_objet.h"
#include "synoptic/fenetres/grille_points.h"
#include "synoptic/fenetres/journal_graphique.h"
#include "synoptic/objets/copies_travail.h"
#include "synoptic/objets/liste_objets.h"
#include "synoptic/rendu/formats_ecran.h"
#include "synoptic/rendu/prepare_objet.h"
#include "synoptic/rendu/zone_objet.h"
#include "enregistrements/types_objets.h"
#include "runtime/run/run_en_cours.h"

using namespace std::chrono_literals;

std::atomic<bool> retrace_complet_page{false};
std::atomic<int32_t> saisie_active{0};
std::atomic<bool> developpeur_masque{false};
std::atomic<int32_t> mode_animation{0};
std::atomic<int32_t> format_ecran_page{-1};

// Outside edit mode the run's own flag decides; in edit mode bit 0x20 of the header's mode word
// decides, and the answer is false when no project block is loaded.
bool superviseur_page() {
  if (projet().etat.load() != etat_run::edition) return run().mode_superviseur.load();
  return projet().bloc && (entete(projet().bloc).mode_marche() & 0x20) != 0;
}

namespace {

// A redraw waits this long for the drawing lock, then gives up; the next
// request draws the page.
constexpr auto attente_dessin = 200ms;

constexpr uint32_t gris_fonce = 0x808080;

// A format set in format_ecran_page (0 or more) wins over the project header; with neither an
// override nor a project block the result is format 0.
int format_projet() {
  const int f = format_ecran_page.load();
  if (f >= 0) return f;
  return projet().bloc ? entete(projet().bloc).limites_ecran() : 0;
}

// Returns 0xFFFFFF when no project is loaded or when the page index is outside
// 0..nombre_pages_synoptique-1, so callers never index the colour table out of range.
uint32_t couleur_projet_page(int page) {
  if (!projet().bloc || page < 0 || page >= nombre_pages_synoptique) return 0xFFFFFF;
  return couleurs_des_pages(projet().bloc).fond(page);
}

// The copy of the screen: one to one at 100 %, else the whole client scaled.
void copie_ecran(rendu_page& r, const rect_zone& z) {
  // rect_zone is exclusive on its right and bottom while QRect's corner form is inclusive, hence
  // the -1: a zone 10..20 wide becomes QRect 10..19, ten pixels.
  if (r.geometrie.zoom_100)
    r.tampon->invalidate(QRect(QPoint(z.gauche, z.haut), QPoint(z.droite - 1, z.bas - 1)));
  else
    r.tampon->invalidate(QRect(0, 0, r.geometrie.largeur_client, r.geometrie.hauteur_client));
}

void clip_zone(platform::Dc& dc, const rect_zone& z) {
  // Resetting first makes the clip exactly this zone, rather than its intersection with whatever
  // clip an earlier call left behind.
  dc.select_clip_region(nullptr);
  dc.intersect_clip_rect(z.gauche, z.haut, z.droite, z.bas);
}

// Refreshes copy i from its stored record and prepares it; false for a copy
// that is not drawn (group frame, hidden object, empty slot).
bool rafraichit_et_prepare(rendu_page& r, const contexte_rendu& ctx, int i, rect_zone& zone) {
  objet_ima_dyn& c = r.etat.copies[i];
  rafraichit_copie(c, objet_bloc(projet().bloc, r.etat.page, i), developpeur_masque.load());
  // Types below 61 are not prepared: their zone is only their corners moved by the scroll offset,
  // stored on the copy through zone_vers.
  if (c.type_objet() < 61) {
    zone = {c.xa() - ctx.defilement_x, c.ya() - ctx.defilement_y, c.xb() - ctx.defilement_x,
            c.yb() - ctx.defilement_y};
    zone_vers(c, zone);
    return false;
  }
  prepare_objet(ctx, c, zone, i);
  return true;
}

}  // namespace

rendu_page::rendu_page(std::recursive_timed_mutex* verrou_instance)
    : tampon(std::make_shared<platform::BackBuffer>(verrou_instance)) {}

contexte_rendu rendu_page::contexte() const {
  contexte_rendu c;
  c.defilement_x = defilement[0];
  c.defilement_y = defilement[1];
  c.gdip_pret = gdip_pret.load();
  c.etat = projet().etat.load();
  // Page-by-page refresh holds only while the project is not in edit mode and the animation mode
  // is 1 or 2.
  c.rafraichit_par_pages = c.etat != etat_run::edition && (mode_animation.load() == 1 || mode_animation.load() == 2);
  c.bloc = projet().bloc;
  c.page = etat.page;
  c.slots_3d = slots_3d;
  return c;
}

void prepare_surfaces(rendu_page& r) {
  // Rebuilding may wait up to 2 s for the drawing lock, much longer than a redraw's 200 ms,
  // because a skipped rebuild would leave the surfaces at the wrong size.
  platform::BackBuffer::Pass passe(*r.tampon, 2000ms);
  if (!passe) return;
  dimensionne_tampon(r.geometrie);
  r.tampon->resize(r.geometrie.largeur_tampon, r.geometrie.hauteur_tampon, r.etat.couleur_page);
  // The screen image is at least 1 x 1, even for a client area of zero width or height.
  r.ecran = QImage(std::max(1, r.geometrie.largeur_client), std::max(1, r.geometrie.hauteur_client),
                   QImage::Format_RGB32);
  // The auxiliary image is made once and kept through later rebuilds.
  if (r.auxiliaire.isNull()) r.auxiliaire = QImage(1000, 1000, QImage::Format_RGB32);
  platform::Graphics::Setup s;
  s.back_buffer = &passe.image();
  s.screen = &r.ecran;
  s.width = r.ecran.width();
  s.height = r.ecran.height();
  s.lock = &r.tampon->lock();
  s.journal = journal_graphique();
  s.edit_state = [] { return projet().etat.load() == etat_run::edition; };
  // Redraws return early until start succeeds, because they check gdip_pret.
  r.gdip_pret = r.graphique.start(std::move(s));
}

void marque_selection(rendu_page& r, platform::Dc& dc, int i) {
  // The page colour's nearest palette index decides contrast: for a dark page (index below 7, or
  // 8) the fill takes palette entry 0 and the outline entry 15, otherwise the two swap.
  const int n = couleur_palette_proche(r.etat.couleur_page);
  const bool sombre = n < 7 || n == 8;
  const uint32_t remplissage = programme().palette[sombre ? 0 : 15], contour = programme().palette[sombre ? 15 : 0];
  const platform::Pen stylo_avant = dc.select_pen({platform::ps_solid, 1, contour});
  const platform::Brush brosse_avant = dc.select_brush(platform::Brush::make_solid(remplissage));
  objet_ima_dyn& c = r.etat.copies[i];
  int32_t xa = c.xa(), ya = c.ya(), xb = c.xb(), yb = c.yb();
  // Only a group frame's corners are moved by the scroll offset here; other objects' corners are
  // used as stored.
  if (c.type_objet() == objet_graphique::type_cadre_groupe) {
    xa -= r.defilement[0];
    xb -= r.defilement[0];
    ya -= r.defilement[1];
    yb -= r.defilement[1];
  }
  const int type = c.type_objet();
  if (type == OBJ_IMAGE) {
    const rect_zone z = zone_de(c);
    const QPoint contour_zone[] = {{z.gauche, z.haut}, {z.droite - 1, z.haut}, {z.droite - 1, z.bas - 1},
                                   {z.gauche, z.bas - 1}, {z.gauche, z.haut}};
    dc.polyline(contour_zone, 5);
  }
  // The 5 x 5 handles sit on corner 1 and corner 2.
  dc.rectangle(xa - 2, ya - 2, xa + 2, ya + 2);
  dc.rectangle(xb - 2, yb - 2, xb + 2, yb + 2);
  if (type == OBJ_IMAGE) {
    int32_t rx, ry;
    // The reference point is turned around the object's centre by valeur_2, then joined to the
    // centre by a line and both points are circled.
    point_reference(c, rx, ry);
    int32_t cx = (xa + xb) / 2, cy = (ya + yb) / 2;
    tourne_point(r.contexte(), cx, cy, rx, ry, c.valeur_2());
    dc.ellipse(rx - 3, ry - 3, rx + 3, ry + 3);
    dc.ellipse(cx - 3, cy - 3, cx + 3, cy + 3);
    dc.move_to(rx, ry);
    dc.line_to(cx, cy);
  }
  if (type == objet_graphique::type_cadre_groupe) {
    dc.select_pen({platform::ps_dot, 1, contour});
    dc.select_brush(platform::Brush::make_hollow());
    dc.rectangle(xa, ya, xb, yb);
  }
  // The caller's pen and brush are put back, so later drawing on the same dc is not affected.
  dc.select_pen(stylo_avant);
  dc.select_brush(brosse_avant);
}

void retrace_page(rendu_page& r, bool complet) {
  const etat_run etat = projet().etat.load();
  if (en_transition(etat) || !r.gdip_pret.load() || !projet().bloc) return;
  // The page shown and the page last drawn are the GUI thread's too: both are
  // compared under the drawing lock.
  platform::BackBuffer::Pass passe(*r.tampon, attente_dessin);
  if (!passe) return;
  etat_page& e = r.etat;
  // A whole-page redraw is forced by the caller, by a page change, by the global flag, or by more
  // than one pending redraw request.
  const bool entiere = complet || r.page_tracee != e.page || retrace_complet_page.load() ||
                       e.demande_retrace.load() > 1;
  e.demande_retrace = 0;

  // The faceplates of the page drawn before close ahead of the one asked for,
  // which the same redraw may open.
  const int32_t boite = r.demande_boite.exchange(-1);
  // The pending redraw count is already cleared, so a return below still consumes the request.
  const bool page_changee = r.page_tracee != e.page;
  if (page_changee && r.liens.ferme_widgets) r.liens.ferme_widgets();
  // The faceplate request packs object and action as object + 1024 * action: 1027 opens object 3,
  // and 3 closes object 3. Taking it with exchange(-1) delivers each request once.
  if (boite != -1 && r.liens.boite) r.liens.boite(boite % 1024, boite / 1024);
  // While an in-place widget is opening or open, a redraw of the same page stops here so it does
  // not paint over the widget; faceplate requests have still been delivered.
  if (!page_changee && saisie_active.load() != 0) return;

  r.page_tracee = r.page_vue = e.page;
  platform::Dc dc(passe.image());
  const int lt = r.geometrie.largeur_tampon, ht = r.geometrie.hauteur_tampon;
  // A partial redraw keeps the rectangle an earlier caller set in rect_trace.
  if (entiere) r.rect_trace = {0, 0, lt, ht};
  clip_zone(dc, r.rect_trace);

  if (r.liens.montre_page) r.liens.montre_page();

  compte_objets(e, projet().bloc);
  const contexte_rendu ctx = r.contexte();
  // The page colour is read fresh on every redraw, so an edited page colour shows at once.
  e.couleur_page = couleur_projet_page(e.page);

  if (entiere) dc.fill_rect(0, 0, lt, ht, platform::Brush::make_solid(e.couleur_page));
  if (etat == etat_run::edition && r.grille_visible)
    trace_grille_page(dc, r.rect_trace.gauche, r.rect_trace.haut, r.rect_trace.droite, r.rect_trace.bas,
                        r.pas_grille, r.couleur_grille);

  int32_t max_x = 0, max_y = 0;
  e.nb_selection = 0;
  // Curves redraw their frame and replay their history only on a whole page.
  courbes_page_entiere = entiere;
  for (int i = 0; i < e.nb_objets; ++i) {
    rect_zone zone;
    if (!rafraichit_et_prepare(r, ctx, i, zone)) continue;
    objet_ima_dyn& c = e.copies[i];
    if (c.type_objet() == OBJ_IMAGE) {
      objet_graphique& stocke = objet_bloc(projet().bloc, e.page, i);
      // On every redraw the stored record of an image has its first two variables masked with 15.
      stocke.variable(0).masque(15);
      stocke.variable(1).masque(15);
    }
    // Every object is refreshed and counted in the extent, but only the objects meeting the traced
    // rectangle are drawn.
    if (zones_se_coupent(zone, r.rect_trace)) {
      r.objet_courant = i;
      dessine_objet(r, dc, c, e.marques[i]);
      if (e.marques[i] == 1) {
        ++e.nb_selection;
        marque_selection(r, dc, i);
      }
    }
    max_x = std::max(max_x, c.xb());
    max_y = std::max(max_y, c.yb());
  }
  courbes_page_entiere = false;

  // The extent is clamped to the buffer and the overflow is what lies past it: max_x 1030 in a
  // 1024-wide buffer gives extent 1024 and overflow 6.
  r.etendue[0] = std::min(max_x + 5, lt);
  r.etendue[1] = std::min(max_y + 5, ht);
  r.debordement[0] = std::max(0, max_x - lt);
  r.debordement[1] = std::max(0, max_y - ht);

  dc.select_pen({platform::ps_solid, 1, e.couleur_trait_defaut});
  // In edit mode without animation, the screen format's right and bottom edges are drawn as an L
  // from (5, height) to (width, 5).
  if (etat == etat_run::edition && mode_animation.load() == 0) {
    if (auto f = taille_format_ecran(format_projet())) {
      dc.move_to(5, f->hauteur);
      dc.line_to(f->largeur, f->hauteur);
      dc.line_to(f->largeur, 5);
    }
  }
  copie_ecran(r, r.rect_trace);
  retrace_complet_page = false;
}

void retrace_objet(rendu_page& r, int indice, bool voisins) {
  // Indices are checked against the page's slot count, not the current object count, so a slot
  // just added past nb_objets can still be drawn.
  if (!r.gdip_pret.load() || !projet().bloc || indice < 0 || indice >= objets_par_page) return;
  platform::BackBuffer::Pass passe(*r.tampon, attente_dessin);
  if (!passe) return;
  etat_page& e = r.etat;
  const contexte_rendu ctx = r.contexte();
  platform::Dc dc(passe.image());
  rect_zone zone;
  // The zone is read before the refresh, while it still holds where the object was last drawn.
  const rect_zone avant = zone_de(e.copies[indice]);
  const bool dessinable = rafraichit_et_prepare(r, ctx, indice, zone);
  objet_ima_dyn& c = e.copies[indice];
  // A 3D object takes the size of its snapshot: where a larger one was drawn is
  // cleared too, or it would stay on the page beside the smaller one.
  if (voisins && c.type_objet() == OBJ_OBJ3D && avant.droite > avant.gauche && avant.bas > avant.haut)
    zone = reunion(zone, avant);
  clip_zone(dc, zone);
  // With neighbours, the zone is cleared to the page colour and every grouped object that meets it
  // is redrawn, so overlapping objects stay stacked in index order.
  if (voisins) {
    dc.fill_rect(zone.gauche, zone.haut, zone.droite, zone.bas, platform::Brush::make_solid(e.couleur_page));
    if (ctx.etat == etat_run::edition && r.grille_visible)
      trace_grille_page(dc, zone.gauche, zone.haut, zone.droite, zone.bas, r.pas_grille, r.couleur_grille);
    // The loop also reaches the requested slot when it lies past the object count: nb_objets 10
    // and indice 12 give 13 slots.
    const int n = std::min<int>(std::max(e.nb_objets, indice + 1), objets_par_page);
    for (int i = 0; i < n; ++i) {
      rect_zone z;
      if (objet_bloc(projet().bloc, e.page, i).groupe() < 0 || !rafraichit_et_prepare(r, ctx, i, z)) continue;
      if (zones_se_coupent(z, zone)) {
        r.objet_courant = i;
        dessine_objet(r, dc, e.copies[i], e.marques[i]);
      }
    }
  } else if (dessinable) {
    r.objet_courant = indice;
    dessine_objet(r, dc, c, e.marques[indice]);
  }
  if (e.marques[indice] == 1) marque_selection(r, dc, indice);
  if (!voisins && e.marques[indice] == 2) {
    rect_zone z;
    // prepare_objet runs on a copy, so finding the shape does not change the copy kept for
    // drawing.
    objet_ima_dyn essai = c;
    const int forme = prepare_objet(ctx, essai, z);
    dc.select_clip_region(nullptr);
    // trace_xor takes its own pass while this one is still held. Form 2 draws a diagonal line, for
    // right lines and curve zones; any other shape gets a rectangle.
    trace_xor(r, c.xa(), c.ya(), c.xb(), c.yb(), c.type_objet() == OBJ_LINE_RIGHT || forme == zone_courbe ? 2 : 1);
  }
  // At another zoom a partial copy cannot be scaled alone, so the whole client copy is left to
  // copie_ecran_en_attente.
  if (r.geometrie.zoom_100) copie_ecran(r, zone);
  else r.copie_ecran_due = true;
}

void trace_xor(rendu_page& r, int gauche, int haut, int droite, int bas, int forme) {
  platform::BackBuffer::Pass passe(*r.tampon, attente_dessin);
  if (!passe) return;
  platform::Dc dc(passe.image());
  dc.set_rop2(platform::r2_xorpen);
  dc.select_pen({platform::ps_dot, 1, gris_fonce});
  dc.select_brush(platform::Brush::make_hollow());
  if (forme == 2) {
    dc.move_to(gauche, haut);
    dc.line_to(droite, bas);
  } else {
    dc.rectangle(gauche, haut, droite, bas);
  }
  dc.set_rop2(platform::r2_copypen);
  // Only form 0 sends its area to the screen; forms 1 and 2 come from retrace_objet, which copies
  // afterwards. Corners may come in any order: gauche 50 and droite 10 copy columns 10 to 50.
  if (forme == 0) {
    if (r.geometrie.zoom_100)
      copie_ecran(r, {std::min(gauche, droite), std::min(haut, bas), std::max(gauche, droite) + 1,
                      std::max(haut, bas) + 1});
    else
      r.copie_ecran_due = true;
  }
}

void copie_ecran_en_attente(rendu_page& r) {
  if (!r.copie_ecran_due) return;
  // The flag is cleared first, so one pending copy leads to exactly one invalidation of the client
  // area.
  r.copie_ecran_due = false;
  r.tampon->invalidate(QRect(0, 0, r.geometrie.largeur_client, r.geometrie.hauteur_client));
}

void applique_zoom(rendu_page& r, int32_t delta) {
  {
    platform::BackBuffer::Pass passe(*r.tampon, 2000ms);
    if (!passe) return;
    applique_zoom_geometrie(r.geometrie, delta);
    r.graphique.end();
    r.gdip_pret = false;
  }
  prepare_surfaces(r);
  // The copies are reloaded at the new scale before the forced whole-page redraw.
  charge_page_ima(r.etat, projet().bloc, true, projet().etat.load());
  retrace_page(r, true);
}

void redimensionne_client(rendu_page& r, int largeur, int hauteur) {
  {
    platform::BackBuffer::Pass passe(*r.tampon, 2000ms);
    if (!passe) return;
    r.geometrie.largeur_client = largeur;
    r.geometrie.hauteur_client = hauteur;
  }
  prepare_surfaces(r);
}

void defile_page(rendu_page& r, int32_t x, int32_t y) {
  platform::BackBuffer::Pass passe(*r.tampon, 2000ms);
  if (!passe) return;
  // A negative offset becomes 0; there is no upper bound here.
  r.defilement[0] = std::max(0, x);
  r.defilement[1] = std::max(0, y);
}
