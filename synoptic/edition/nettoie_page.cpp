/*
 * Repairs the stored objects of the shown page and reports each repair through message_journal.
 * Each object gets a NUL in its last label unit; an object with an unknown type has its group set
 * to -1; corners are raised to 0 and empty sizes widened. Group frames get their variables' masks;
 * refused variables are reported, the label marked and, if asked, the variable cleared. One
 * compacte_objets at the end removes every object whose group was set to -1.
 */
#include "synoptic/edition/nettoie_page.h"

#include <algorithm>
#include <cstdio>

#include "platform/text_codec.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/types_donnees.h"
#include "synoptic/objets/etat_page.h"
#include "synoptic/objets/liste_objets.h"
#include "enregistrements/types_objets.h"

namespace {

std::string libelle(const objet_graphique& o) { return platform::utf16_to_utf8(o.libelle()); }

// Formats into a 320-byte buffer, so a longer report is cut by snprintf rather than overflowing.
void journal(const std::string& titre, const char* format, auto... valeurs) {
  char texte[320];
  std::snprintf(texte, sizeof texte, format, valeurs...);
  message_journal(titre.c_str(), texte, AVIS);
}

bool garde_sa_taille(int type) { return (type >= OBJ_LINE_RIGHT && type <= OBJ_MEASURE) || type == OBJ_LINK; }

// "/!\" after the label, which keeps at most 29 characters: its end gives way.
void marque_libelle(objet_graphique& o) {
  std::u16string l = o.libelle();
  // Room for the label before the marker: three units for "/!\" and one for the closing NUL leave
  // unites_libelle - 4 units.
  const size_t place = objet_graphique::unites_libelle - 1 - 3;
  if (l.size() > place) l.resize(place);
  o.libelle(l + u"/!\\");
}

}  // namespace

int nettoie_page(etat_page& e, uint8_t* bloc, const contexte_3d& slots_3d, const textes_nettoyage& t,
                 const question_variable& question) {
  if (!bloc || e.page < 0 || e.page >= nombre_pages_synoptique) return 0;
  const int p = e.page;
  const int n = compte_objets(e, bloc);
  journal_entier(t.nettoyage.c_str(), p, 10);
  journal_entier(t.nombre.c_str(), n, 10);
  int retires = 0;
  for (int i = 0; i < n; ++i) {
    objet_graphique& o = objet_bloc(bloc, p, i);
    // Writing 0 into the last label unit makes every label NUL-terminated before libelle() reads
    // it for the reports below.
    platform::put_u16(o.octets + objet_graphique::LIBELLE + 2 * (objet_graphique::unites_libelle - 1), 0);
    const int type = o.type_objet();
    if (type < -1 || type > 1600) {
      journal(t.supprime, "Page=%d Object n°=%d/%d Type=%d Label=%s Points=a(%d,%d),b(%d,%d)", p, i + 1, n, type,
              libelle(o).c_str(), o.xa(), o.ya(), o.xb(), o.yb());
      // Group -1 marks the object for removal by the compacte_objets call at the end, so the loop
      // keeps running over the original slots.
      o.groupe(-1);
      ++retires;
      continue;
    }
    // Free slots, placeholders and objects already marked for removal have no geometry.
    if (type <= 0) continue;
    const int32_t avant[4] = {o.xa(), o.ya(), o.xb(), o.yb()};
    // Each corner is raised to 0 on its own. For example, a(10,-5) b(10,30) becomes a(10,0)
    // b(10,30).
    int32_t c[4] = {std::max(avant[0], 0), std::max(avant[1], 0), std::max(avant[2], 0), std::max(avant[3], 0)};
    // Width and height are read from the uncorrected corners. In the example above the width is 0,
    // so b is widened to (60,50). Lines, measures and links may legitimately have no width or
    // height.
    if ((avant[2] - avant[0] == 0 || avant[3] - avant[1] == 0) && !garde_sa_taille(type)) {
      c[2] += 50;
      c[3] += 20;
    }
    if (!std::equal(c, c + 4, avant)) {
      o.xa(c[0]);
      o.ya(c[1]);
      o.xb(c[2]);
      o.yb(c[3]);
      journal(t.deplace, "Object n°=%d/%d Type=%d Label=%s Points=a(%d,%d),b(%d,%d)-->a(%d,%d),b(%d,%d)", i + 1, n,
              type, libelle(o).c_str(), avant[0], avant[1], avant[2], avant[3], c[0], c[1], c[2], c[3]);
      // A changed object is selected, so the user can find it after the clean.
      e.marques[i] = 1;
    }
    if (type == objet_graphique::type_cadre_groupe) {
      o.variable(0).masque(T_BOOL);
      o.variable(1).masque(T_INT);
      o.variable(2).masque(T_INT);
    }
    for (int k = 0; k < objet_graphique::nombre_variables; ++k) {
      operande& v = o.variable(k);
      if (v.type() == K_VIDE) continue;
      // A variable with the M_FORCE modifier is only allowed if the mask accepts T_BOOL. Any other
      // variable must fit the mask of its kind.
      const int permis = v.modificateur() == M_FORCE ? T_BOOL : masque_type(v.type());
      if ((v.masque() & permis) != 0) continue;
      char texte[320];
      std::snprintf(texte, sizeof texte, "Page=%d Object n°=%d/%d Type=%d Label=%s Variable n°=%d Mode=%d", p, i + 1,
                    n, type, libelle(o).c_str(), k + 1, v.modificateur());
      message_journal(t.animation.c_str(), texte, AVIS);
      marque_libelle(o);
      // Without a question callback, the variable is only reported and its label marked.
      if (question && question(texte)) {
        v.type(K_VIDE);
        v.valeur(0);
      }
    }
  }
  compacte_objets(e, bloc, slots_3d);
  return retires;
}
