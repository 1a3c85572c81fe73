/*
 * Finds the next object matching a search text: by its 0-based number, by its label in the 8-bit
 * code page, or, for types above the group frame, by the text of one of its variables. The search
 * starts at object depart of the given page and continues through the later pages. It stops at the
 * first match.
 */
#include "synoptic/edition/recherche_objet.h"

#include "platform/numbers.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/codec/texte_operande.h"
#include "shell/variables/texte_ansi.h"
#include "synoptic/objets/liste_objets.h"
#include "enregistrements/objet_graphique.h"

int32_t numero_cherche_de(std::string_view texte) {
  if (texte.empty() || texte.front() < '0' || texte.front() > '9') return -1;
  // For example, "12" gives 11, and "0" gives -1, which no index matches.
  return platform::leading_int(texte) - 1;
}

bool objet_correspond(const objet_graphique& o, int indice, std::string_view texte, int32_t numero) {
  if (indice == numero) return true;
  if (cherche_texte(texte, vers_ansi(o.libelle())) > 0) return true;
  // Frames and lower types are matched by label or number only.
  if (o.type_objet() <= objet_graphique::type_cadre_groupe) return false;
  for (int k = 0; k < objet_graphique::nombre_variables; ++k) {
    const std::string v = operande_texte(o.variable(k));
    if (!v.empty() && cherche_texte(texte, v) > 0) return true;
  }
  return false;
}

objet_trouve cherche_objet(const uint8_t* bloc, int page, int depart, std::string_view texte, int32_t numero) {
  objet_trouve t;
  if (!bloc || page < 0) return t;
  for (int p = page; p < nombre_pages_synoptique; ++p) {
    const int n = compte_objets(bloc, p);
    // The flag is set for every page the search passes, including pages before the match.
    if (n >= limite_objets) t.page_pleine_comptee = true;
    for (int i = p == page ? depart : 0; i < n; ++i) {
      // A negative depart is passed over, so the search begins at object 0.
      if (i < 0) continue;
      if (objet_correspond(objet_bloc(const_cast<uint8_t*>(bloc), p, i), i, texte, numero)) {
        t.page = p;
        t.indice = i;
        return t;
      }
    }
  }
  return t;
}
