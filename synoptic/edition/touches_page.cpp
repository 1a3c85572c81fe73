/*
 * Carries out the single-key edits of the page editor on the shown page in the project block. Each
 * function first checks the block and the page index. It then walks the first nb_objets objects,
 * clamped to the page size, and acts only on marked ones, except echange_noir_blanc, which changes
 * every object. couleurs_animation arms annulation_armee around its snapshots, and fleche_edition
 * arms it when a new run starts; both clear it at the end. fleche_edition keeps the modifier and
 * the running arrow offsets in the page state between calls, so that successive arrows add up from
 * one snapshot.
 */
#include "synoptic/edition/touches_page.h"

#include <algorithm>

#include "enregistrements/couleurs_pages.h"
#include "enregistrements/entete_projet.h"
#include "enregistrements/types_objets.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/palette.h"
#include "shell/variables/operandes_objet.h"
#include "synoptic/objets/annulation.h"
#include "synoptic/objets/etat_page.h"

namespace {

// Bits 8..11 of a font word hold the text orientation.
constexpr int16_t bits_orientation = 0x0F00;

int nombre(const etat_page& e) { return std::clamp<int>(e.nb_objets, 0, objets_par_page); }
bool page_valide(const etat_page& e) { return e.page >= 0 && e.page < nombre_pages_synoptique; }

// Types whose font word holds something else (image cache index, 3D slot).
bool police_autre(int type) { return type == OBJ_IMAGE || type == OBJ_GIF || type == objet_graphique::type_obj3d; }

// The nearest palette entry decides: near black gives the palette's white, near white gives its
// black, and any other colour comes back unchanged, so an off-black colour becomes pure white.
uint32_t echange(uint32_t c) {
  const int n = couleur_palette_proche(c);
  if (n == BLACK) return programme().palette[WHITE];
  if (n == WHITE) return programme().palette[BLACK];
  return c;
}

}  // namespace

void oriente_textes(etat_page& e, uint8_t* bloc) {
  if (!bloc || !page_valide(e)) return;
  // The orientation goes round 0, 1, 2: a word whose bits hold 2 gives (2+1)%3 = 0, and any other
  // value in the four bits is also mapped into 0..2.
  const int orientation = (((e.police_defaut & bits_orientation) >> 8) + 1) % 3;
  e.police_defaut = static_cast<int16_t>((e.police_defaut & ~bits_orientation) | (orientation << 8));
  // The new default is written to the project header as well, so objects created later get it.
  entete(bloc).police_objets(e.police_defaut);
  for (int i = 0; i < nombre(e); ++i) {
    if (e.marques[i] == 0) continue;
    objet_graphique& o = objet_bloc(bloc, e.page, i);
    // Variable 4 of a Bezier line goes 0 to 1 and 1 to 0.
    if (o.type_objet() == OBJ_LINE_BEZIER) o.variable(4).valeur((o.variable(4).valeur() + 1) % 2);
    if (!police_autre(o.type_objet()))
      o.police(static_cast<int16_t>((o.police() & ~bits_orientation) | (orientation << 8)));
  }
}

void couleurs_animation(etat_page& e, uint8_t* bloc, int k, uint32_t couleur) {
  // k may equal nombre_couleurs, since k is one more than a colour index and 0 means all colours.
  if (!bloc || !page_valide(e) || k < 0 || k > objet_graphique::nombre_couleurs) return;
  e.annulation_armee = true;
  for (int i = 0; i < nombre(e); ++i) {
    if (e.marques[i] == 0) continue;
    // empile_annulation is called once for each selected object while the flag is armed.
    empile_annulation(e, bloc);
    objet_graphique& o = objet_bloc(bloc, e.page, i);
    // With k = 3 only colour index 2 is set; with k = 0 every colour is.
    for (int c = 0; c < objet_graphique::nombre_couleurs; ++c)
      if (k == 0 || c == k - 1) o.couleur(c, couleur);
  }
  e.annulation_armee = false;
}

void echange_noir_blanc(etat_page& e, uint8_t* bloc) {
  if (!bloc || !page_valide(e)) return;
  couleurs_pages& pages = couleurs_des_pages(bloc);
  // The page colour is stored in both the page state and the block's page colours.
  e.couleur_page = echange(pages.fond(e.page));
  pages.fond(e.page, e.couleur_page);
  for (int i = 0; i < nombre(e); ++i) {
    objet_graphique& o = objet_bloc(bloc, e.page, i);
    o.couleur_trait(echange(o.couleur_trait()));
    o.couleur_fond(echange(o.couleur_fond()));
    for (int c = 0; c < objet_graphique::nombre_couleurs; ++c) o.couleur(c, echange(o.couleur(c)));
  }
}

int format_ecran_suivant(uint8_t* bloc) {
  if (!bloc) return 0;
  // From format 3 the next one is 0.
  const int f = (entete(bloc).limites_ecran() + 1) % 4;
  entete(bloc).limites_ecran(static_cast<uint8_t>(f));
  return f;
}

bool fleche_edition(etat_page& e, uint8_t* bloc, const reglage_deplacement& g, int fleche, int m,
                    const std::function<void(int indice)>& deplace) {
  if (!bloc || !page_valide(e)) return false;
  int selectionnes = 0, bezier = -1;
  for (int i = 0; i < nombre(e); ++i) {
    if (e.marques[i] == 0) continue;
    // Mark 2 tags the objects this arrow acts on until the marks go back to 1 at the end.
    e.marques[i] = 2;
    ++selectionnes;
    if (objet_bloc(bloc, e.page, i).type_objet() == OBJ_LINE_BEZIER) bezier = i;
  }
  e.nb_selection = selectionnes;
  if (selectionnes == 0) return false;
  // A new run of one modifier, or no snapshot of this page to move from (after
  // an undo), starts from a snapshot of its own.
  const int ref = e.annulation_reference;
  // A reference counts only when its index is within the undo ring and its snapshot belongs to
  // this page.
  const bool reference = ref >= 0 && ref < nombre_annulations && e.pages_annulation[ref] == e.page;
  if (m != e.modificateur || !reference) {
    e.annulation_armee = true;
    e.cumul_fleches[0] = e.cumul_fleches[1] = 0;
    e.modificateur = m;
  }
  // With magnetism and no Alt, each arrow moves one magnetism step, at least 1 even when the step
  // is 0; otherwise it moves 1.
  const int32_t pas = g.magnetisme && m != avec_alt ? std::max<int32_t>(1, g.pas_magnetisme) : 1;
  const int32_t signe = fleche == fleche_gauche || fleche == fleche_haut ? -1 : 1;
  const bool horizontale = fleche == fleche_gauche || fleche == fleche_droite;
  // A lone Bezier line whose variable 4 is set takes the arrow as a change of operand 0..3. With
  // no modifier or with Alt, k stays -1 and nothing changes.
  if (selectionnes == 1 && bezier >= 0 && objet_bloc(bloc, e.page, bezier).variable(4).valeur() != 0) {
    int k = -1;
    if (m == avec_shift) k = horizontale ? 0 : 1;
    else if (m == avec_ctrl) k = horizontale ? 2 : 3;
    if (k >= 0) ajoute_operande_objet(e.page, bezier, k, signe * pas, 10);
  } else {
    // The snapshot first: taking it clears the running offset, which would lose this step.
    empile_annulation(e, bloc);
    // The offset is the total since the snapshot: three right arrows with step 5 give 15, and each
    // object is placed at that total, not moved by one step.
    e.cumul_fleches[horizontale ? 0 : 1] += signe * pas;
    for (int i = 0; i < nombre(e); ++i) {
      if (e.marques[i] != 2) continue;
      deplace_selection(e, bloc, g, i, e.modificateur, e.cumul_fleches[0], e.cumul_fleches[1]);
      if (deplace) deplace(i);
    }
  }
  e.annulation_armee = false;
  // Restoring mark 1 leaves the selection as it was before the key.
  for (int i = 0; i < nombre(e); ++i)
    if (e.marques[i] == 2) e.marques[i] = 1;
  return true;
}
