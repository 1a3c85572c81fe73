/*
 * Opens and closes the in-place widgets of a running page. ouvre_saisie copies the pressed object
 * and the page shown under the drawing lock, sets that object's working copy to options 0, and
 * creates an edit or a list over it. Each widget keeps an objet_saisi holding that copy and a
 * guarded pointer to the page. CloseWindow ends either widget: with r = 1 it hands the text or row
 * to the command sink, then termine sets the options back to 3 and clears saisie_active, and the
 * page drops its pointer before the widget is deleted later.
 */
#include "synoptic/fenetres/saisie_page.h"

#include <QKeyEvent>
#include <chrono>
#include <cmath>

#include "platform/text_codec.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/polices/polices_objets.h"
#include "shell/variables/lecture_operande.h"
#include "synoptic/commandes/saisie_valeur.h"
#include "synoptic/dessin/fichier_texte_objet.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/rendu_page.h"

namespace {

using namespace std::chrono_literals;

// The working copy's options while a widget is open (0: neither refreshed nor
// clickable) and after it closed (3: animated and clickable). A copy of another
// page, after a page change, is left alone.
void options_copie(page_ima* page, int32_t i, int32_t page_vue, int16_t options) {
  if (!page || i < 0 || i >= objets_par_page) return;
  rendu_page& r = page->rendu();
  // A drawing lock not obtained within two seconds leaves the options unchanged as well.
  platform::BackBuffer::Pass passe(*r.tampon, 2000ms);
  if (!passe || r.etat.page != page_vue) return;
  r.etat.copies[i].options(options);
}

// Maps the object's rectangle from drawing units to widget pixels by dividing by the scale. It
// moves the corner out by marge, adds 3 to the size when marge is nonzero, and stretches the
// height over lignes object heights. With echelle 2, corners (100,40)-(300,70), marge 2 and one
// line, this gives x 48, y 18, width 103 and height 18.
QRect zone_widget(const rendu_page& r, const objet_ima_dyn& c, int marge, int lignes) {
  const float zf = 1.0f / r.geometrie.echelle;
  const float w = float(c.xb() - c.xa()), h = float(c.yb() - c.ya());
  return QRect(int(c.xa() * zf) - marge, int(c.ya() * zf) - marge, int(w * zf) + (marge ? 3 : 0),
               int(h * zf * float(lignes)) + (marge ? 3 : 0));
}

}  // namespace

// The edit sits on the page's drawing surface when there is one, otherwise on the page itself; the
// object record is held by value in objet_.
saisie_edt::saisie_edt(page_ima& page, const objet_ima_dyn& copie, int32_t indice, int32_t page_vue,
                       puits_commandes& puits)
    : QLineEdit(page.surface() ? page.surface() : &page),
      objet_{&page, copie, indice, page_vue, puits} {
  setObjectName("saisie_edt");
  setMaxLength(int(longueur_saisie));
  setText(QString::fromStdU16String(platform::cp1252_to_utf16(texte_initial_saisie(copie))));
  // Selected whole, so that a value typed replaces the one shown (typed after it,
  // "50" over "60.0" made 60.050, in range and written); the arrows still edit it.
  selectAll();
  // The text height the drawing left, as a character format height in twips.
  QFont f(QString::fromUtf8(face_police_objet(copie.police() & 0xFF)));
  // The object's etat() is divided by the scale to get widget pixels, then converted with the
  // screen's vertical dpi. setPointSizeF takes twips / 20 because a point is twenty twips. A
  // result of zero or less leaves the font at its default size, and a line thickness above 1 makes
  // it bold.
  const int twips = int(copie.etat() / page.rendu().geometrie.echelle * 960.0f / float(std::max(1, logicalDpiY())));
  if (twips > 0) f.setPointSizeF(twips / 20.0);
  f.setBold(copie.epaisseur() > 1);
  setFont(f);
  setGeometry(zone_widget(page.rendu(), copie, 2, 1));
  setAttribute(Qt::WA_DeleteOnClose);
  show();
  raise();
  setFocus();
}

void saisie_edt::keyPressEvent(QKeyEvent* e) {
  // Return or Enter accepts the text. Escape cancels only while saisie_active still names the
  // edit; otherwise the key is swallowed and never reaches QLineEdit.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return CloseWindow(1);
  if (e->key() == Qt::Key_Escape) {
    if (saisie_active.load() == id_saisie_edit) CloseWindow(2);
    return;
  }
  QLineEdit::keyPressEvent(e);
}

// Moving the mouse out of the edit keeps what was typed; moving out of the list cancels instead.
void saisie_edt::leaveEvent(QEvent* e) {
  QLineEdit::leaveEvent(e);
  CloseWindow(1);
}

void objet_saisi::termine() {
  saisie_active = 0;
  options_copie(page, indice, page_vue, 3);
}

void saisie_edt::CloseWindow(int r) {
  objet_saisi& o = objet_;
  // Keys, leaving the widget and ferme_saisies can all call this, and the flag makes every call
  // after the first do nothing.
  if (o.fermee) return;
  o.fermee = true;
  if (r == 1) {
    const std::string texte = platform::utf16_to_cp1252(text().toStdU16String());
    const issue_saisie issue = valide_saisie(o.puits, o.copie, texte, projet().bloc, o.page_vue, o.indice);
    // When validation reports a changed label, the shown copy takes the new text under the drawing
    // lock. This is skipped if the lock times out or another page is now shown.
    if (issue == issue_saisie::libelle && o.page) {
      rendu_page& rp = o.page->rendu();
      platform::BackBuffer::Pass passe(*rp.tampon, 2000ms);
      if (passe && rp.etat.page == o.page_vue) rp.etat.copies[o.indice].texte(o.copie.texte());
    }
  }
  o.termine();
  // The page's pointer is cleared only if it still names this widget. deleteLater defers the
  // deletion, since this can run inside the widget's own event handler.
  if (o.page && o.page->saisie_en_cours == this) o.page->saisie_en_cours = nullptr;
  hide();
  deleteLater();
}

saisie_lb::saisie_lb(page_ima& page, const objet_ima_dyn& copie, int32_t indice, int32_t page_vue,
                     puits_commandes& puits, const std::string& fichier)
    : QListWidget(page.surface() ? page.surface() : &page),
      objet_{&page, copie, indice, page_vue, puits} {
  setObjectName("saisie_lb");
  // The list spans at least two object heights, or as many as the value of the object's first
  // variable when that is larger.
  setGeometry(zone_widget(page.rendu(), copie, 0, std::max(2, valeur_operande(copie.variable(0)))));
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSortingEnabled(false);
  if (const auto lignes = lit_lignes_liste(fichier))
    for (const std::string& l : *lignes) addItem(QString::fromStdU16String(platform::cp1252_to_utf16(l)));
  const float v = copie.valeur_1();
  // valeur_1 picks the starting row only when it is finite and a valid index: 2.7 with five lines
  // makes row 2 current.
  if (std::isfinite(v) && v >= 0 && v < float(count())) setCurrentRow(int(v));
  // The operator's choice, by click or by keys, closes the list with it (the
  // focus arriving moves only the current row, never the selection).
  connect(this, &QListWidget::itemSelectionChanged, this, [this] { CloseWindow(1); });
  // A click and a selection change can both arrive for one choice; the fermee flag lets only the
  // first one post.
  connect(this, &QListWidget::itemClicked, this, [this] { CloseWindow(1); });
  show();
  raise();
  setFocus();
}

void saisie_lb::leaveEvent(QEvent* e) {
  QListWidget::leaveEvent(e);
  CloseWindow(2);
}

void saisie_lb::CloseWindow(int r) {
  objet_saisi& o = objet_;
  if (o.fermee) return;
  o.fermee = true;
  if (r == 1) {
    const QModelIndexList choisies = selectionModel()->selectedRows();
    poste_ligne_saisie(o.puits, o.copie, choisies.isEmpty() ? -1 : choisies.first().row());
  }
  o.termine();
  if (o.page && o.page->liste_en_cours == this) o.page->liste_en_cours = nullptr;
  hide();
  deleteLater();
}

void ferme_saisies(page_ima& page, int r_edit, int r_liste) {
  if (r_edit != 0) {
    // A QPointer reads null once its widget is gone, so only a live widget gets closed; the page's
    // pointer is cleared either way.
    if (auto* e = dynamic_cast<saisie_edt*>(page.saisie_en_cours.data())) e->CloseWindow(r_edit);
    page.saisie_en_cours = nullptr;
  }
  if (r_liste != 0) {
    if (auto* l = dynamic_cast<saisie_lb*>(page.liste_en_cours.data())) l->CloseWindow(r_liste);
    page.liste_en_cours = nullptr;
  }
}

void ouvre_saisie(page_ima& page, int32_t i, puits_commandes& puits) {
  ferme_saisies(page, 1, 2);
  saisie_active = 0;
  if (i < 0 || i >= objets_par_page) return;
  rendu_page& r = page.rendu();
  objet_ima_dyn copie;
  int32_t page_vue;
  {
    platform::BackBuffer::Pass passe(*r.tampon, 2000ms);
    // No widget opens when the drawing lock is not obtained within two seconds.
    if (!passe) return;
    copie = r.etat.copies[i];
    page_vue = r.etat.page;
  }
  if (copie.mode() == MODE_SAISIE_EDIT) {
    options_copie(&page, i, page_vue, 0);
    page.saisie_en_cours = new saisie_edt(page, copie, i, page_vue, puits);
    saisie_active = id_saisie_edit;
  } else if (copie.mode() == MODE_SAISIE_LISTE) {
    const std::string fichier = fichier_liste_saisie(copie, projet().dossier);
    // A list object with no file name opens nothing and leaves the copy's options as they were.
    if (fichier.empty()) return;
    options_copie(&page, i, page_vue, 0);
    page.liste_en_cours = new saisie_lb(page, copie, i, page_vue, puits, fichier);
    saisie_active = id_saisie_liste;
  }
}
