/*
 * Helpers shared by the page window's editing commands: texts translated in the page menus'
 * context, translated journal lines, a text entry that prefers the window's bound service, and
 * small accessors for the 3D slots, group settings and full redraw, each working on the page_ima
 * passed in.
 */
#include "synoptic/fenetres/outils_page.h"

#include <QCoreApplication>

#include "synoptic/fenetres/liaisons_page_ima.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/journal/message_journal.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/souris_page_edition.h"

QString texte_page(const char* anglais) { return QCoreApplication::translate(contexte_menus_page, anglais); }

void journal_page(const char* titre, const char* texte, int couleur) {
  // An empty title or text passes through untranslated as an empty string; the arrays stay alive
  // until message_journal returns.
  const QByteArray t = *titre ? texte_page(titre).toUtf8() : QByteArray();
  const QByteArray x = *texte ? texte_page(texte).toUtf8() : QByteArray();
  message_journal(t.constData(), x.constData(), couleur);
}

int saisie_page(page_ima& page, const char* titre, char* texte, int n, bool majuscules) {
  if (liaisons_page_ima().saisie_texte) return liaisons_page_ima().saisie_texte(&page, titre, texte, n);
  saisie_txt entree(&page, texte_page(titre), texte, n, majuscules);
  // While the modal entry runs, dialogue_ouvert makes CanClose refuse and keeps montre_page from
  // changing the page number.
  page.dialogue_ouvert = &entree;
  const int resultat = entree.Execute();
  page.dialogue_ouvert = nullptr;
  return resultat;
}

bool commande_edition(page_ima& page) {
  if (!en_edition(page)) return false;
  page.rendu().etat.modificateur = 0;
  return true;
}

const contexte_3d& slots_page(page_ima& page) {
  static const contexte_3d aucun{};
  // A page without slots gets a static empty context, so the reference returned is always valid.
  return page.rendu().slots_3d ? *page.rendu().slots_3d : aucun;
}

void lance_3d_page(int page, int objet) {
  if (liaisons_page_ima().lance_objet3d) liaisons_page_ima().lance_objet3d(page, objet);
}

std::string mot_groupe() { return texte_page("Group").toStdString(); }

reglage_groupe reglage_groupe_page(page_ima& page) {
  const rendu_page& r = page.rendu();
  reglage_groupe g;
  g.mot_groupe = mot_groupe();
  g.defilement_x = r.defilement[0];
  g.defilement_y = r.defilement[1];
  g.magnetisme = r.magnetisme;
  g.pas_magnetisme = r.pas_magnetisme;
  return g;
}

void retrace_page_entiere(page_ima& page) {
  rendu_page& r = page.rendu();
  retrace_page(r, true);
  copie_ecran_en_attente(r);
}
