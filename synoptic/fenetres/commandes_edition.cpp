// The editing commands of the page window: create, change type, resize, the
// quick edits and the editing keys.
#include "synoptic/fenetres/commandes_edition.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <Qt>
#include <algorithm>
#include <cstdio>

#include "shell/fenetres/saisie_txt.h"
#include "shell/fenetres/saisie_wtxt.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/variables/texte_ansi.h"
#include "synoptic/dessin/fichier_texte_objet.h"
#include "synoptic/edition/ajoute_objet.h"
#include "synoptic/edition/change_type.h"
#include "synoptic/edition/edition_rapide.h"
#include "synoptic/edition/redimensionne_page.h"
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/avertit_page_pleine.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/fenetres/objets_choix.h"
#include "synoptic/fenetres/outils_page.h"
#include "synoptic/fenetres/rapide_page.h"
#include "synoptic/fenetres/commandes_objets_page.h"
#include "synoptic/fenetres/proprietes_page.h"
#include "synoptic/fenetres/recherche_page.h"
#include "synoptic/fenetres/sorties_page.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/souris_page_edition.h"
#include "synoptic/objets/annulation.h"
#include "synoptic/objets/copies_travail.h"
#include "synoptic/objets/liste_objets.h"
#include "synoptic/objets/objet_defaut.h"
#include "enregistrements/types_objets.h"

namespace {

// `nb_objets` is clamped to 0..objets_par_page, so loops using this count stay inside `marques`.
int nombre(const etat_page& e) { return std::clamp<int>(e.nb_objets, 0, objets_par_page); }

// A picture's own size, as the page's graphics layer reads it: known only once
// the layer is set up.
std::optional<taille_image> taille_image_page(rendu_page& r, const std::string& chemin) {
  // With no graphics layer yet, or no path, the size stays unknown and callers go on without it.
  if (!r.gdip_pret.load() || chemin.empty()) return std::nullopt;
  int largeur = 0, hauteur = 0;
  // A non-zero return from `image_size` is treated as a failure, so the size stays unknown.
  if (r.graphique.image_size(chemin, largeur, hauteur)) return std::nullopt;
  return taille_image{largeur, hauteur};
}

int choisit_type(page_ima& page, objet_graphique& o) {
  const uint32_t couleur = page.rendu().etat.couleur_page;
  // A chooser installed through `liaisons_page_ima` replaces the built-in dialog entirely.
  if (liaisons_page_ima().choix_type) return liaisons_page_ima().choix_type(&page, o, couleur);
  // At the top left of the view area, which the page window fills, as high as it.
  objets_choix::services s;
  // Global coordinates, because the chooser is placed on screen and not inside the page.
  s.rect_vue = QRect(page.mapToGlobal(QPoint(0, 0)), page.size());
  s.dossier_projet = projet().dossier;
  s.saisie_texte = [](QWidget* parent, const std::string& titre, char16_t* texte, int n) {
    saisie_wtxt entree(parent, titre.c_str(), texte, n);
    return entree.Execute();
  };
  rendu_page& r = page.rendu();
  // The lambda captures `r` by reference and is only used while the chooser runs inside this call.
  s.taille_image_fichier = [&r](const std::u16string& chemin) {
    return taille_image_page(r, QString::fromStdU16String(chemin).toStdString());
  };
  objets_choix choix(&page, &o, couleur, s);
  // The chooser itself is the marker here, so the window can tell that a dialog is open.
  page.dialogue_ouvert = &choix;
  const int resultat = choix.Execute();
  page.dialogue_ouvert = nullptr;
  return resultat;
}

int saisie(page_ima& page, const char* titre, char* texte, int n) { return saisie_page(page, titre, texte, n); }

QString texte(const char* anglais) { return texte_page(anglais); }

}  // namespace

void cree_objet(page_ima& page) {
  if (!en_edition(page)) return;
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  // The objects are counted first, so that `page_pleine` judges the page's present count.
  compte_objets(e, projet().bloc);
  if (page_pleine(e)) {
    avertit_page_pleine(&page);
    return;
  }
  page.mode_groupe = page.mode_groupe_prec = 0;
  objet_graphique o;
  objet_defaut(o, e, r.defilement[0], r.defilement[1]);
  // If the chooser was cancelled, or the page left edition while it was open, nothing is created.
  if (choisit_type(page, o) != 1 || !en_edition(page)) return;

  // The page state is reloaded from the block and redrawn before the new object is added.
  charge_page_ima(e, projet().bloc, true, projet().etat.load());
  retrace_page(r, true);
  operandes_defaut_objet(o);
  couleurs_animation_neuves(o, e.couleur_page);
  // A negative slot means there was no room after all, which is reported like a full page.
  const int c = ajoute_objet(e, projet().bloc, o);
  if (c < 0) {
    avertit_page_pleine(&page);
    return;
  }
  if (o.type_objet() == objet_graphique::type_obj3d) {
    // A 3D object gets font -1, then its viewer is started for slot c.
    objet_bloc(projet().bloc, e.page, c).police(-1);
    liaisons_page_ima().lance_objet3d(e.page, c);
  }
  retrace_objet(r, c, true);
}

void edition_rapide(page_ima& page, int commande) {
  // Quick edits are also refused while a dialog is open, since some of them open an entry box.
  if (!en_edition(page) || page.dialogue_ouvert) return;
  switch (commande) {
    // Rotation, text and value have their own handlers and skip the selection walk.
    case rapide_rotation: return tourne_groupe_page(page);
    case rapide_texte: return modifie_texte_page(page);
    case rapide_valeur: return modifie_valeur_page(page);
    default: break;
  }
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  const reference_rapide ref = parcourt_selection(e, projet().bloc, commande);
  // When no reference is found, or for ids from `rapide_developpeur` up, the marked objects are
  // only redrawn.
  if (!ref.trouvee || commande >= rapide_developpeur) {
    for (int i = 0; i < nombre(e); ++i)
      if (e.marques[i] != 0) retrace_objet(r, i, true);
    return;
  }
  // Only the ids up to `rapide_taille` prompt for a number.
  if (commande > rapide_taille) return;
  const invite_rapide invite = invite_de(commande, ref);
  // The proposed value is cut to 8 characters plus the terminator, which is also the most the user
  // can type.
  char texte[9] = {};
  std::snprintf(texte, sizeof texte, "%s", invite.propose.c_str());
  if (saisie(page, invite.invite, texte, sizeof texte) != 1 || !en_edition(page)) return;
  if (applique_rapide(e, projet().bloc, commande, texte)) retrace_page(r, true);
}

void change_type(page_ima& page) {
  if (!en_edition(page)) return;
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  if (nombre_selectionnes(e) == 0) {
    message_journal(texte("No object selected").toUtf8().constData(), "", NOTE);
    return;
  }
  objet_graphique o;
  objet_defaut(o, e, r.defilement[0], r.defilement[1]);
  if (choisit_type(page, o) != 1 || !en_edition(page)) return;
  suite_change_type suite;
  // The picture in the project folder, where the page draws it from.
  if (o.type_objet() == OBJ_IMAGE || o.type_objet() == OBJ_GIF)
    suite.taille = taille_image_page(r, chemin_fichier_objet(projet().dossier, vers_ansi(o.libelle())));
  suite.lance_3d = lance_3d_page;
  // One warning is shown per object that could not be given the new type.
  for (size_t n = change_type_selection(e, projet().bloc, o, slots_page(page), suite).size(); n > 0; --n)
    QMessageBox::warning(&page, texte("Type modification"), texte("New type unavailable"));
  retrace_page(r, true);
}

void redimensionne_page(page_ima& page) {
  if (!en_edition(page) || page.dialogue_ouvert) return;
  // The entry defaults to 1.0; the 7-byte buffer limits it to 6 characters.
  char texte[7] = "1.0";
  const int resultat = saisie(page, "Coefficient (0.1 ... 2.0)", texte, sizeof texte);
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  compte_objets(e, projet().bloc);
  const std::optional<double> k = facteur_redimension(texte);
  // A cancelled entry, an empty page or an unusable factor all leave the page untouched.
  if (resultat != 1 || e.nb_objets == 0 || !k || !en_edition(page)) return;
  e.annulation_armee = true;
  // The undo snapshot is pushed before scaling, so undo brings back the sizes from before.
  empile_annulation(e, projet().bloc);
  redimensionne_objets(e, projet().bloc, *k, reglage(page));
  e.annulation_armee = false;
  retrace_page(r, true);
}

void enregistre_commandes_edition() {
  enregistre_commande_page(CM_PAGE_CREER, [](page_ima& p) { cree_objet(p); });
  enregistre_commande_page(CM_PAGE_CHANGER_TYPE, [](page_ima& p) { change_type(p); });
  for (int id : {rapide_gauche, rapide_haut, rapide_largeur, rapide_hauteur, rapide_format, rapide_taille,
                 rapide_rotation, rapide_texte, rapide_valeur, rapide_developpeur, rapide_plus_epais,
                 rapide_moins_epais})
    enregistre_commande_page(id, [id](page_ima& p) { edition_rapide(p, id); });
  enregistre_commande_page(CM_PAGE_REDIMENSIONNER, [](page_ima& p) { redimensionne_page(p); });
  enregistre_commande_page(CM_PAGE_PROPRIETES, proprietes_objet);
  enregistre_commandes_objets();
  enregistre_commandes_recherche();
  enregistre_commandes_sorties();
}
