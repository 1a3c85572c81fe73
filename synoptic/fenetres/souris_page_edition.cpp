#include "synoptic/fenetres/souris_page_edition.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMessageBox>
#include <Qt>
#include <algorithm>
#include <cstdio>

#include "shell/globaux.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/operandes_defaut.h"
#include "synoptic/commandes/souris_run.h"
#include "synoptic/edition/ajoute_objet.h"
#include "synoptic/edition/change_type.h"
#include "synoptic/edition/deplace_selection.h"
#include "synoptic/edition/edition_rapide.h"
#include "synoptic/edition/redimensionne_page.h"
#include "shell/fenetres/saisie_txt.h"
#include "synoptic/fenetres/avertit_page_pleine.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/fenetres/objets_choix.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/objets/annulation.h"
#include "synoptic/objets/copies_travail.h"
#include "synoptic/objets/liste_objets.h"
#include "synoptic/objets/objet_defaut.h"

namespace {

bool en_edition(page_ima& page) { return etat_run.load() == 0 && projet && page.installee(); }

int nombre(const etat_page& e) { return std::clamp<int>(e.nb_objets, 0, objets_par_page); }

bool vide(const rect_zone& z) { return z.gauche >= z.droite || z.haut >= z.bas; }

void bande(rendu_page& r, const int32_t (&a)[2], const int32_t (&b)[2]) { trace_xor(r, a[0], a[1], b[0], b[1], 0); }

void efface_cadre(page_ima& page) {
  rect_zone& z = page.rect_glisse;
  if (!vide(z)) trace_xor(page.rendu(), z.gauche, z.haut, z.droite - 1, z.bas - 1, 0);
  z = {};
}

reglage_deplacement reglage(page_ima& page) {
  reglage_deplacement g;
  g.mode_groupe = page.mode_groupe != 0;
  g.magnetisme = page.rendu().magnetisme;
  g.pas_magnetisme = page.rendu().pas_magnetisme;
  return g;
}

int curseur_operation(int operation) {
  switch (operation) {
    case operation_deplace: return Qt::SizeAllCursor;
    case operation_point_b: return Qt::SizeFDiagCursor;
    case operation_point_a: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
  }
}

void curseur(page_ima& page, int forme) { page.surface()->setCursor(QCursor(static_cast<Qt::CursorShape>(forme))); }

int choisit_type(page_ima& page, objet_graphique& o) {
  const uint32_t couleur = page.rendu().etat.couleur_page;
  if (services_page_ima().choix_type) return services_page_ima().choix_type(&page, o, couleur);
  objets_choix choix(&page, &o, couleur);
  page.dialogue_ouvert = &choix;
  const int resultat = choix.Execute();
  page.dialogue_ouvert = nullptr;
  return resultat;
}

// The entry dialog or its stand-in; 1 when confirmed.
int saisie(page_ima& page, const char* titre, char* texte, int n) {
  if (services_page_ima().saisie_texte) return services_page_ima().saisie_texte(&page, titre, texte, n);
  saisie_txt entree(&page, titre, texte, n, false);
  page.dialogue_ouvert = &entree;
  const int resultat = entree.Execute();
  page.dialogue_ouvert = nullptr;
  return resultat;
}

QString texte(const char* anglais) { return QCoreApplication::translate("page_ima", anglais); }

}  // namespace

bool souris_presse_edition(page_ima& page, int32_t x, int32_t y, const touches_souris& touches) {
  if (!en_edition(page)) return false;
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  const point_page p = client_vers_tampon(r.geometrie, x, y);
  if (page.operation == operation_bande) bande(r, page.point_ancre, page.point_souris);
  efface_cadre(page);
  page.point_ancre[0] = page.point_souris[0] = p.x;
  page.point_ancre[1] = page.point_souris[1] = p.y;
  page.bouton_gauche = true;
  page.mode_groupe = touches.alt ? 1 : 0;
  if (page.mode_groupe_prec) page.mode_groupe = page.mode_groupe_prec;

  int32_t avant[objets_par_page];
  std::copy(std::begin(e.marques), std::end(e.marques), avant);
  page.operation = presse_edition(e, projet, p.x, p.y, touches, page.mode_groupe != 0);
  page.mode_groupe_prec = page.operation == operation_bande ? 0 : page.mode_groupe;
  for (int i = 0; i < nombre(e); ++i)
    if (avant[i] != 0 || e.marques[i] != 0) retrace_objet(r, i, true);

  if (page.operation == operation_bande) {
    e.annulation_armee = false;
    bande(r, page.point_ancre, page.point_souris);
  } else {
    for (int i = 0; i < nombre(e); ++i)
      if (e.marques[i] == 2) retrace_objet(r, i, false);
    e.annulation_armee = true;
  }
  curseur(page, curseur_operation(page.operation));
  return true;
}

bool souris_deplace_edition(page_ima& page, int32_t x, int32_t y, bool shift) {
  if (!en_edition(page)) return false;
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  if (nombre(e) == 0 && page.operation != operation_bande) return true;
  const point_page p = client_vers_tampon(r.geometrie, x, y);
  const int op = page.operation;
  if (op >= operation_deplace && op <= operation_point_a) {
    efface_cadre(page);
    for (int i = 0; i < nombre(e); ++i)
      if (e.marques[i] == 2) retrace_objet(r, i, false);
    int32_t dx = p.x - page.point_ancre[0], dy = p.y - page.point_ancre[1];
    if (shift) {
      dy = static_cast<int32_t>(static_cast<int64_t>(dx) * r.geometrie.hauteur_tampon /
                                std::max(1, r.geometrie.largeur_tampon));
    } else if (r.magnetisme && r.pas_magnetisme > 0) {
      dx = dx / r.pas_magnetisme * r.pas_magnetisme;
      dy = dy / r.pas_magnetisme * r.pas_magnetisme;
    }
    const reglage_deplacement g = reglage(page);
    rect_zone u{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int i = 0; i < nombre(e); ++i) {
      if (e.marques[i] != 2) continue;
      if (dx != 0 || dy != 0) {
        empile_annulation(e, projet);
        deplace_selection(e, projet, g, i, op, dx, dy);
      }
      retrace_objet(r, i, false);
      const objet_ima_dyn& c = e.copies[i];
      u = {std::min(u.gauche, c.zone(0)), std::min(u.haut, c.zone(1)), std::max(u.droite, c.zone(2)),
           std::max(u.bas, c.zone(3))};
    }
    if (!vide(u)) {
      page.rect_glisse = u;
      trace_xor(r, u.gauche, u.haut, u.droite - 1, u.bas - 1, 0);
    }
  } else if (op == operation_bande) {
    bande(r, page.point_ancre, page.point_souris);
    const int32_t point[2] = {p.x, p.y};
    bande(r, page.point_ancre, point);
  } else {
    int forme = Qt::ArrowCursor;
    for (int i = nombre(e) - 1; i >= 0; --i) {
      const objet_ima_dyn& c = e.copies[i];
      if (e.marques[i] != 0 && traite_seul(e, projet, i, page.mode_groupe != 0)) {
        if (sous_poignee(c.xa(), c.ya(), p.x, p.y)) {
          forme = curseur_operation(operation_point_a);
          break;
        }
        if (sous_poignee(c.xb(), c.yb(), p.x, p.y)) {
          forme = curseur_operation(operation_point_b);
          break;
        }
      }
      if (forme == Qt::ArrowCursor && c.type_objet() > 60 && touche_objet(c, p.x, p.y)) forme = Qt::SizeAllCursor;
    }
    curseur(page, forme);
    page.point_ancre[0] = p.x;
    page.point_ancre[1] = p.y;
  }
  page.point_souris[0] = p.x;
  page.point_souris[1] = p.y;
  return true;
}

bool souris_relache_edition(page_ima& page, int32_t x, int32_t y) {
  if (!en_edition(page)) return false;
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
    selectionne_bande(e, projet, page.point_ancre[0], page.point_ancre[1], p.x, p.y, page.mode_groupe != 0);
  }
  curseur(page, op == operation_deplace ? Qt::SizeAllCursor : curseur_operation(op));
  page.operation = operation_aucune;
  efface_cadre(page);
  fixe_selection(e);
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
  if (page.EvCommandEnable(CM_PAGE_PROPRIETES)) page.EvCommand(CM_PAGE_PROPRIETES);
  else cree_objet(page);
  return true;
}

void cree_objet(page_ima& page) {
  if (!en_edition(page)) return;
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  compte_objets(e, projet);
  if (page_pleine(e)) {
    avertit_page_pleine(&page);
    return;
  }
  page.mode_groupe = page.mode_groupe_prec = 0;
  objet_graphique o;
  objet_defaut(o, e, r.defilement[0], r.defilement[1]);
  if (choisit_type(page, o) != 1 || !en_edition(page)) return;

  charge_page_ima(e, projet, true, etat_run.load());
  retrace_page(r, true);
  operandes_defaut_objet(o);
  const int c = ajoute_objet(e, projet, o);
  if (c < 0) {
    avertit_page_pleine(&page);
    return;
  }
  if (o.type_objet() == objet_graphique::type_obj3d) {
    objet_bloc(projet, e.page, c).police(-1);
    if (services_page_ima().lance_objet3d) services_page_ima().lance_objet3d(e.page, c);
  }
  retrace_objet(r, c, true);
}

void edition_rapide(page_ima& page, int commande) {
  if (!en_edition(page) || page.dialogue_ouvert) return;
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  const reference_rapide ref = parcourt_selection(e, projet, commande);
  if (!ref.trouvee || commande >= rapide_developpeur) {
    for (int i = 0; i < nombre(e); ++i)
      if (e.marques[i] != 0) retrace_objet(r, i, true);
    return;
  }
  if (commande > rapide_taille) return;
  const invite_rapide invite = invite_de(commande, ref);
  char texte[9] = {};
  std::snprintf(texte, sizeof texte, "%s", invite.propose.c_str());
  if (saisie(page, invite.invite, texte, sizeof texte) != 1 || !en_edition(page)) return;
  if (applique_rapide(e, projet, commande, texte)) retrace_page(r, true);
}

bool touche_edition(page_ima& page, int touche, bool ctrl) {
  if (!en_edition(page)) return false;
  if (!ctrl) {
    int rapide = 0;
    switch (touche) {
      case Qt::Key_A: rapide = rapide_gauche; break;
      case Qt::Key_T: rapide = rapide_haut; break;
      case Qt::Key_X: rapide = rapide_largeur; break;
      case Qt::Key_Y: rapide = rapide_hauteur; break;
      case Qt::Key_Z: rapide = rapide_taille; break;
      case Qt::Key_V: rapide = rapide_format; break;
      case Qt::Key_PageUp: rapide = rapide_plus_epais; break;
      case Qt::Key_PageDown: rapide = rapide_moins_epais; break;
      default: break;
    }
    if (rapide) {
      edition_rapide(page, rapide);
      return true;
    }
  }
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  if (touche == Qt::Key_Escape) {
    for (int32_t& m : e.marques) m = 0;
    e.nb_selection = 0;
    retrace_page(r, true);
    return true;
  }
  if (touche != Qt::Key_Delete || ctrl) return false;
  if (page.EvCommandEnable(CM_PAGE_COUPER)) {
    page.EvCommand(CM_PAGE_COUPER);
    return true;
  }
  e.annulation_armee = true;
  empile_annulation(e, projet);
  const contexte_3d aucun{};
  if (supprime_selection(e, projet, r.slots_3d ? *r.slots_3d : aucun) > 0) retrace_page(r, true);
  return true;
}

void change_type(page_ima& page) {
  if (!en_edition(page)) return;
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  if (nombre_selectionnes(e) == 0) {
    message_journal(texte("No object selected").toUtf8().constData(), "", 13);
    return;
  }
  objet_graphique o;
  objet_defaut(o, e, r.defilement[0], r.defilement[1]);
  if (choisit_type(page, o) != 1 || !en_edition(page)) return;
  for (size_t n = change_type_selection(e, projet, o).size(); n > 0; --n)
    QMessageBox::warning(&page, texte("Type modification"), texte("New type unavailable"));
  retrace_page(r, true);
}

void redimensionne_page(page_ima& page) {
  if (!en_edition(page) || page.dialogue_ouvert) return;
  char texte[7] = "1.0";
  const int resultat = saisie(page, "Coefficient (0.1 ... 2.0)", texte, sizeof texte);
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  compte_objets(e, projet);
  const std::optional<double> k = facteur_redimension(texte);
  if (resultat != 1 || e.nb_objets == 0 || !k || !en_edition(page)) return;
  e.annulation_armee = true;
  empile_annulation(e, projet);
  redimensionne_objets(e, projet, *k, reglage(page));
  e.annulation_armee = false;
  retrace_page(r, true);
}

void enregistre_commandes_edition() {
  enregistre_commande_page(CM_PAGE_CREER, [](page_ima& p) { cree_objet(p); });
  enregistre_commande_page(CM_PAGE_CHANGER_TYPE, [](page_ima& p) { change_type(p); });
  for (int id : {rapide_gauche, rapide_haut, rapide_largeur, rapide_hauteur, rapide_format, rapide_taille,
                 rapide_developpeur, rapide_plus_epais, rapide_moins_epais})
    enregistre_commande_page(id, [id](page_ima& p) { edition_rapide(p, id); });
  enregistre_commande_page(CM_PAGE_REDIMENSIONNER, [](page_ima& p) { redimensionne_page(p); });
}
