/*
 * Three context-menu quick edits: rotate a selected group by an entered angle, open a project text
 * file in the user's editor, and set a variable's initial value. Each one first requires
 * commande_edition and finds its target through parcourt_selection with its own kind. The two that
 * prompt through saisie_page check en_edition again after the prompt and stop if the page has left
 * the edit state.
 */
#include "synoptic/fenetres/rapide_page.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "shell/fenetres/editeur_texte.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/dessin/fichier_texte_objet.h"
#include "synoptic/edition/edition_rapide.h"
#include "synoptic/edition/groupes.h"
#include "synoptic/edition/rotation_groupe.h"
#include "synoptic/edition/valeur_rapide.h"
#include "synoptic/fenetres/outils_page.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/souris_page_edition.h"
#include "synoptic/objets/annulation.h"

namespace {

// Buffer lengths without the terminator: 8 characters for an angle and 14 for a value.
constexpr int longueur_rapide = 8, longueur_valeur = 14;

}  // namespace

void tourne_groupe_page(page_ima& page) {
  if (!commande_edition(page)) return;
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  if (!parcourt_selection(e, projet().bloc, rapide_rotation).trouvee) return;
  char texte[longueur_rapide + 1] = "45";
  if (saisie_page(page, "Angle(°)", texte, sizeof texte) != 1 || !en_edition(page)) return;
  const int32_t v = platform::leading_int(texte);
  // A result of 0 is kept only when the text starts with '0'. An entry such as "abc", which also
  // gives 0, is dropped.
  if (v == 0 && texte[0] != '0') return;
  // The flag is armed only around the snapshot, so the undo entry holds the group as it was before
  // turning.
  e.annulation_armee = true;
  empile_annulation(e, projet().bloc);
  e.annulation_armee = false;
  // If the rotation fails, the page is redrawn and the group is not rebuilt.
  if (!tourne_groupe(e, projet().bloc, v)) {
    retrace_page_entiere(page);
    return;
  }
  // The new frame goes round the members where they now are drawn.
  dissocie_selection(e, projet().bloc, slots_page(page), false);
  retrace_page(r, true);
  groupe_selection(e, projet().bloc, slots_page(page), reglage_groupe_page(page), false);
  retrace_page_entiere(page);
}

void modifie_texte_page(page_ima& page) {
  if (!commande_edition(page)) return;
  const reference_rapide ref = parcourt_selection(page.rendu().etat, projet().bloc, rapide_texte);
  if (!ref.trouvee) return;
  // A bare file name of the project folder only, and the user's own editor: a
  // project never names the program that opens it.
  const std::string chemin = fichier_objet_a_editer(projet().dossier, ref.libelle);
  // An empty path means the label is not a file of the project folder; the label is journaled as
  // an error and nothing opens.
  if (chemin.empty()) {
    message_journal(texte_page("Not a file of the project folder:").toUtf8().constData(), ref.libelle.c_str(), ERREUR);
    return;
  }
  // Not waited for; a failed start is journaled.
  edite_fichier_texte(&page, chemin, platform::EditWait::none, false);
}

void modifie_valeur_page(page_ima& page) {
  if (!commande_edition(page)) return;
  etat_page& e = page.rendu().etat;
  const reference_rapide ref = parcourt_selection(e, projet().bloc, rapide_valeur);
  // A target with no object index (premier < 0) is ignored.
  if (!ref.trouvee || ref.premier < 0) return;
  const operande variable = objet_bloc(projet().bloc, e.page, ref.premier).variable(0);
  const std::optional<invite_valeur> invite = invite_valeur_de(variable);
  if (!invite) return;
  char texte[longueur_valeur + 1] = {};
  // The proposed value is copied into the fixed buffer; snprintf cuts it to 14 characters.
  std::snprintf(texte, sizeof texte, "%s", invite->propose.c_str());
  const std::string titre = invite->titre;
  if (saisie_page(page, titre.c_str(), texte, sizeof texte) != 1 || !en_edition(page)) return;
  // The entry is applied to the variable the object shows, not to the object record.
  applique_valeur(variable, texte);
  retrace_page_entiere(page);
}
