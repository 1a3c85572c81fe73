/*
 * The variables page is a dialog, or a plain child widget when not modal, that shows one variable
 * kind as lignes_visibles rows. Each row has a label button, three myedt cells (symbol, initial
 * value, current value) and a forcing box, next to tabs for the kinds, a scroll bar, a format list
 * and command buttons. etat_ holds the kind, the first row, the focused cell and the row
 * selection, and affiche_lignes_var redraws the rows from texte_ligne. Cells report focus to
 * cellule_gagne_focus and cellule_perd_focus, which commit edited text through valide_cellule_var
 * and give the focus back when it is refused. Keys from the tabs, the cells and the dialog meet in
 * clavier_page_var, and closing goes through CanClose.
 */
#include "shell/fenetres/page_var.h"
#include "shell/fenetres/page_var_outils.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "platform/keys.h"
#include "platform/qt/keyboard.h"
#include "platform/qt/tr_text.h"
#include "platform/text_codec.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/codec/symboles.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/myedt.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/navigateur/arbre_navigateur.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/page_var/cellule_page_var.h"
#include "shell/page_var/lignes_page_var.h"
#include "shell/palette.h"
#include "enregistrements/entete_projet.h"
#include "shell/variables/tables_variables.h"
#include "runtime/run/clavier_run.h"

namespace {

// Rows are 22 pixels high and start 52 pixels down, below the tabs and the titles.
constexpr int hauteur_ligne = 22, haut_lignes = 52;
constexpr int couleur_selection = 9;  // BLUE

QString tr_(const char* t) { return platform::tr_text("page_var", t); }

// Palette entries are COLORREF values, with red in the low byte, then green, then blue: 0x00FF0000
// gives pure blue.
QColor couleur_palette(int i) {
  const COLORREF c = programme().palette[i];
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace

using namespace page_var_outils;

// Holds -1 while no page is shown; reinit_page_var sets it to the kind shown.
std::atomic<int32_t> genre_page_var_montre{-1};

page_var* page_var_ouverte() {
  if (!fenetre_principale) return nullptr;
  // Gives nullptr without a main window, or when its variables view is not a page_var.
  return dynamic_cast<page_var*>(fenetre_principale->vues[vue_variables].data());
}

MyTabControl::MyTabControl(page_var* page) : QTabBar(page), page_(page) {}

void MyTabControl::keyPressEvent(QKeyEvent* e) {
  const etat_run etat = projet().etat.load();
  // The base QTabBar handler is never called, so arrow keys move the page's rows instead of the
  // tab, and keys outside edition and running are dropped.
  if (etat == etat_run::edition || etat == etat_run::en_marche) page_->clavier_page_var(platform::virtual_key(*e), e->modifiers());
}

page_var::page_var(QWidget* parent, int genre, bool modal) : QDialog(parent), modal_(modal) {
  // Embedded, the page drops its window flags and becomes a plain child widget.
  if (!modal_) setWindowFlags(Qt::Widget);
  setWindowTitle(tr_("Variables"));
  // Out-of-range kinds are clamped: 99 gives the last kind and -1 the first.
  etat_.genre = std::clamp(genre, 0, nombre_types_var - 1);
  cree_controles();
  // vues_ouvertes marks the view 1 while open, 2 once CanClose has accepted, and 0 after
  // destruction.
  if (fenetre_principale) fenetre_principale->vues_ouvertes[vue_variables] = 1;
  dernier_symbole.type = 128;
  reinit_page_var(etat_.genre);
}

page_var::~page_var() {
  genre_page_var_montre = -1;
  if (fenetre_principale) fenetre_principale->vues_ouvertes[vue_variables] = 0;
}

void page_var::cree_controles() {
  // The height holds the tabs and titles, every visible row and a 10-pixel margin.
  resize(640, haut_lignes + lignes_visibles * hauteur_ligne + 10);
  onglets_ = new MyTabControl(this);
  for (int k = 0; k < nombre_types_var; ++k) onglets_->addTab(platform::tr_text("variables", nom_type_variable(k)));
  onglets_->setGeometry(5, 2, 500, 26);
  connect(onglets_, &QTabBar::currentChanged, this, [this](int k) { onglet_change(k); });

  const QString titres[3] = {tr_("Symbol"), tr_("Initial state"), tr_("Value")};
  const int x_titres[3] = {50, 254, 368};
  for (int t = 0; t < 3; ++t) {
    auto* l = new QLabel(titres[t], this);
    l->setGeometry(x_titres[t], 32, 110, 18);
  }
  auto* f = new QLabel(QStringLiteral("F"), this);
  f->setGeometry(482, 32, 16, 18);

  defilement_ = new QScrollBar(Qt::Vertical, this);
  defilement_->setRange(0, premiere_ligne_max);
  defilement_->setPageStep(lignes_visibles);
  defilement_->setFocusPolicy(Qt::NoFocus);
  defilement_->setGeometry(505, haut_lignes, 16, lignes_visibles * hauteur_ligne);
  connect(defilement_, &QScrollBar::valueChanged, this, [this](int v) { defile(v); });

  const int x_colonnes[3] = {252, 48, 366}, l_colonnes[3] = {110, 200, 110};
  for (int i = 0; i < lignes_visibles; ++i) {
    const int y = haut_lignes + i * hauteur_ligne;
    etiquettes_[i] = new QPushButton(this);
    etiquettes_[i]->setGeometry(5, y, 40, hauteur_ligne - 1);
    etiquettes_[i]->setAutoFillBackground(true);
    etiquettes_[i]->installEventFilter(this);
    // A label click passes id_etiquette plus the row, with the modifiers held at that moment.
    connect(etiquettes_[i], &QPushButton::clicked, this,
            [this, i] { EvCommand(id_etiquette + i, QGuiApplication::keyboardModifiers()); });
    forcages_[i] = new QCheckBox(this);
    forcages_[i]->setGeometry(482, y, 20, hauteur_ligne - 1);
    forcages_[i]->setFocusPolicy(Qt::NoFocus);
    connect(forcages_[i], &QCheckBox::clicked, this, [this, i] { EvCommand(id_forcage + i); });
  }
  for (int c = 0; c < nombre_cellules; ++c) {
    // Cells are numbered column by column, c = column * lignes_visibles + row, so c %
    // lignes_visibles is the row on screen and x_colonnes and l_colonnes are indexed by the
    // column.
    const int col = etat_page_var::colonne(c), i = c % lignes_visibles;
    auto* e = new myedt(this, id_cellule + c, 29);
    e->setGeometry(x_colonnes[col], haut_lignes + i * hauteur_ligne, l_colonnes[col], hauteur_ligne - 1);
    e->clavier_proprietaire = [this](int vk, Qt::KeyboardModifiers m) { clavier_page_var(vk, m); };
    e->commande_proprietaire = [this](int id) { EvCommand(id); };
    e->recherche = [this](bool suivant) { cherche_variable(suivant ? id_suivant : id_chercher); };
    // Focus changes reach the page with the cell's number, which lets the page track cellule_focus
    // itself.
    e->focus_change = [this, c](myedt*, bool gagne) {
      if (gagne) cellule_gagne_focus(c);
      else cellule_perd_focus(c);
    };
    cellules_[c] = e;
  }

  formats_ = new QListWidget(this);
  // The list row is the format number: montre_format selects row format(), and a click passes its
  // row to format_choisi.
  for (const QString& t : {QStringLiteral("2#"), QStringLiteral("10#"), QStringLiteral("16#"), tr_("Float")})
    formats_->addItem(t);
  formats_->setGeometry(530, haut_lignes, 90, 84);
  formats_->setFocusPolicy(Qt::NoFocus);
  connect(formats_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { format_choisi(formats_->row(it)); });

  const QString noms[9] = {tr_("P&aste"),  tr_("&Copy"), tr_("C&ut"),   tr_("&Insert"),   tr_("&Delete"),
                           tr_("&Search"), tr_("&Next"), tr_("&Print"), tr_("Incr&ement")};
  for (int b = 0; b < 9; ++b) {
    boutons_[b] = new QPushButton(noms[b], this);
    boutons_[b]->setGeometry(530, haut_lignes + 90 + b * 24, 90, 22);
    boutons_[b]->setFocusPolicy(Qt::NoFocus);
    // Ids run from id_coller in the order of noms, and bouton() maps them back.
    const int id = id_coller + b;
    connect(boutons_[b], &QPushButton::clicked, this, [this, id] { EvCommand(id); });
  }
  aide_ = new QPushButton(tr_("&Help"), this);
  aide_->setGeometry(530, haut_lignes + 90 + 9 * 24, 90, 22);
  aide_->setFocusPolicy(Qt::NoFocus);
  connect(aide_, &QPushButton::clicked, this, [this] { EvCommand(id_aide); });
  prefixe_ = new QPushButton(QStringLiteral("oibwr_"), this);
  prefixe_->setGeometry(530, 4, 60, 22);
  prefixe_->setFocusPolicy(Qt::NoFocus);
  connect(prefixe_, &QPushButton::clicked, this, [this] { EvCommand(id_prefixe, QGuiApplication::keyboardModifiers()); });
  // The wheel is the page's wherever it turns: the tab strip, the scroll bar and
  // the format list would take it for themselves (changing the kind, scrolling
  // without the focus).
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

QPushButton* page_var::bouton(int id) const {
  if (id == id_aide) return aide_;
  if (id == id_prefixe) return prefixe_;
  return id >= id_coller && id <= id_incrementer ? boutons_[id - id_coller] : nullptr;
}

void page_var::reinit_page_var(int genre) {
  etat_.genre = std::clamp(genre, 0, nombre_types_var - 1);
  // Each kind's first row is kept in the main window and restored here, clamped; without a main
  // window the page starts at row 0.
  etat_.premiere_ligne =
      fenetre_principale ? std::clamp(fenetre_principale->premieres_lignes[etat_.genre], 0, premiere_ligne_max) : 0;
  genre_page_var_montre = etat_.genre;
  // Changing kind always drops the row selection.
  etat_.vide_selection();
  montre_format(etat_.premiere_ligne);
  rafraichit_page_var();
}

void page_var::rafraichit_page_var() {
  // Nothing is shown or requested while stopped.
  if (arrete()) return;
  if (en_edition()) {
    texte_gadget(gadget_etat, tr_("Variable %1").arg(platform::tr_text("variables", nom_type_variable(etat_.genre)))
                                  .toStdString());
    affiche_lignes_var(true);
  } else {
    // Outside edition nothing is drawn here; only the request counter rises, and a full redraw
    // resets it.
    demandes_page_var.fetch_add(1);
  }
  const int32_t active = vue_active.load();
  // The navigator follows the kind (node kind + 1) only once it is built and while no other view
  // is active.
  if (fenetre_principale && fenetre_principale->navigateur_construit &&
      (active == ACTIVE_VARIABLES || active == ACTIVE_AUCUNE))
    fenetre_principale->selectionne_noeud(VUE_VARIABLES, etat_.genre + 1);
}

void page_var::couleurs_ligne(int i, bool selectionnee) {
  // An unselected row takes back the dialog's own Base and Button colours.
  const QColor fond = selectionnee ? couleur_palette(couleur_selection) : QColor();
  for (int col = 0; col < 3; ++col) {
    myedt* e = cellules_[col * lignes_visibles + i];
    QPalette p = e->palette();
    p.setColor(QPalette::Base, selectionnee ? fond : palette().color(QPalette::Base));
    e->setPalette(p);
  }
  QPalette p = etiquettes_[i]->palette();
  p.setColor(QPalette::Button, selectionnee ? fond : palette().color(QPalette::Button));
  etiquettes_[i]->setPalette(p);
}

void page_var::affiche_lignes_var(bool complet) {
  if (arrete()) return;
  {
    // The blockers keep these updates from calling onglet_change and defile back.
    const QSignalBlocker b1(onglets_), b2(defilement_);
    onglets_->setCurrentIndex(etat_.genre);
    defilement_->setValue(etat_.premiere_ligne);
  }
  const bool hexa = projet().bloc && entete(projet().bloc).hexa_es() != 0;
  for (int i = 0; i < lignes_visibles; ++i) {
    const int r = etat_.premiere_ligne + i;
    const texte_ligne_var t = texte_ligne(etat_.genre, r, hexa);
    // The selection is indexed by absolute row, so it stays with its rows when the page scrolls.
    const bool choisie = etat_.selection[static_cast<size_t>(r)];
    myedt* symbole = cellules_[COLONNE_SYMBOLE * lignes_visibles + i];
    myedt* initiale = cellules_[COLONNE_INITIALE * lignes_visibles + i];
    myedt* courante = cellules_[COLONNE_COURANTE * lignes_visibles + i];
    if (complet) {
      // A selected row's label shows its number, so row 12 shows as < 12 >.
      etiquettes_[i]->setText(choisie ? QString("< %1 >").arg(r) : QString::fromStdString(t.etiquette));
      symbole->setText(qt(t.symbole));
      initiale->setText(QString::fromStdString(t.initiale));
      forcages_[i]->setChecked(t.force);
      forcages_[i]->setEnabled(!t.reservee);
      // Reserved rows keep their symbol cell and their forcing box disabled.
      symbole->setEnabled(en_edition() && !t.reservee);
      initiale->setEnabled(en_edition());
      if (en_edition()) etiquettes_[i]->setEnabled(true);
      couleurs_ligne(i, choisie);
    }
    // The periodic refresh leaves an unchanged cell alone (no repaint, caret kept).
    const QString valeur = QString::fromStdString(t.courante);
    // On a periodic refresh, a selected row's value cell is left alone; only a full redraw
    // rewrites it.
    if ((complet || !choisie) && courante->text() != valeur) courante->setText(valeur);
  }
  if (complet) {
    // While running only Copy, Search and Next of the command buttons stay.
    for (int id = id_coller; id <= id_imprimer; ++id)
      bouton(id)->setEnabled(en_edition() || id == id_copier || id == id_chercher || id == id_suivant);
    // The focus goes back to the focused cell, or to the first symbol cell when there is none,
    // unless the page is closing or the cell is disabled.
    const int c = etat_.cellule_focus >= 0 ? etat_.cellule_focus : COLONNE_SYMBOLE * lignes_visibles;
    if (etat_.cellule_focus != cellule_en_preparation && cellules_[c]->isEnabled()) cellules_[c]->setFocus();
    // A full redraw answers every pending request.
    demandes_page_var = 0;
  }
}

void page_var::montre_format(int ligne) {
  const QSignalBlocker b(formats_);
  formats_->setCurrentRow(fiche_projet(etat_.genre, ligne).format());
}

bool page_var::valide_cellule_var() {
  const int c = etat_.cellule_focus;
  if (c < 0) return true;
  myedt* e = cellules_[c];
  // The mark is cleared first, so a refused text is not checked again on the next focus loss
  // unless it is typed again.
  if (!e->modifie) return true;
  e->modifie = 0;
  const int ligne = etat_.ligne_de(c);
  const std::string texte = ansi(e->text());
  issue_cellule r;
  // Symbols and values have separate validators; the value validator is told whether this is the
  // current-value column and whether the program runs.
  if (etat_page_var::colonne(c) == COLONNE_SYMBOLE)
    r = valide_symbole(etat_.genre, ligne, texte);
  else
    r = valide_valeur(etat_.genre, ligne, etat_page_var::colonne(c) == COLONNE_COURANTE, texte, en_run());
  if (!r.accepte) {
    // On refusal, the redraw puts the stored text back, and false keeps the focus or stops the
    // move, tab change or close.
    affiche_lignes_var(true);
    return false;
  }
  // The cell shows the text as the validator gives it back.
  e->setText(qt(r.texte));
  // A changed format moves the format list and redraws every row.
  if (r.format_change) {
    montre_format(ligne);
    affiche_lignes_var(true);
  }
  return true;
}

void page_var::focus_cellule(int c, bool tout_selectionner) {
  if (!cellules_[c]->isEnabled()) return;
  cellules_[c]->setFocus();
  if (tout_selectionner) cellules_[c]->selectAll();
}

void page_var::cellule_gagne_focus(int c) {
  // While closing (cellule_en_preparation), focus changes are ignored until the page shows again.
  if (etat_.cellule_focus == cellule_en_preparation) return;
  // While a refused commit takes the focus back, other cells do not take it.
  if (retour_focus_ && c != etat_.cellule_focus) return;
  retour_focus_ = false;
  // Focusing a cell of an embedded page makes it the active view.
  if (vue_active.load() != ACTIVE_VARIABLES && !modal_) active();
  etat_.cellule_focus = c;
  cellules_[c]->focus = 1;
  // A cell is entered as a spreadsheet cell is: its text selected, so typing
  // replaces it. After the click that gave the focus, which places the caret.
  QTimer::singleShot(0, cellules_[c], [e = cellules_[c]] {
    // Checked when the timer fires: a cell that lost the focus or was typed into meanwhile is left
    // alone.
    if (e->hasFocus() && !e->modifie) e->selectAll();
  });
  const int ligne = etat_.ligne_de(c);
  montre_format(ligne);
  // While running, focusing a cell selects its row alone and records the kind and row as the last
  // symbol.
  if (en_run()) {
    etat_.selectionne_seule(ligne);
    dernier_symbole = {static_cast<uint8_t>(etat_.genre), static_cast<uint16_t>(ligne), 0};
  }
}

void page_var::cellule_perd_focus(int c) {
  cellules_[c]->focus = 0;
  // Only the tracked cell commits, and not while a refused commit is taking the focus back.
  if (c != etat_.cellule_focus || retour_focus_) return;
  if (valide_cellule_var()) {
    etat_.cellule_focus = aucune_cellule;
    return;
  }
  // On refusal, the flag holds off other cells until, one loop turn later, the focus is put back
  // on the same cell and the flag is cleared.
  retour_focus_ = true;
  QTimer::singleShot(0, this, [this] {
    if (etat_.cellule_focus >= 0) cellules_[etat_.cellule_focus]->setFocus();
    retour_focus_ = false;
  });
}

void page_var::deplace(int pas, Qt::KeyboardModifiers m) {
  const int c0 = etat_.cellule_focus;
  // Shift toggles the current row's selection before the move and makes that row both anchor and
  // end.
  if ((m & Qt::ShiftModifier) && c0 >= 0) {
    const int r = etat_.ligne_de(c0);
    etat_.selection[static_cast<size_t>(r)] = !etat_.selection[static_cast<size_t>(r)];
    etat_.ancre = etat_.fin = r;
  }
  // A refused commit cancels the move.
  if (!valide_cellule_var()) return;
  const int c = c0 >= 0 ? c0 : COLONNE_SYMBOLE * lignes_visibles;
  const int dans_colonne = c % lignes_visibles + pas;
  // Within the visible rows the focus moves; beyond them the page scrolls by pas and keeps the
  // same cell, so Down on the last visible row scrolls one row. A scroll past 0 or
  // premiere_ligne_max moves nothing.
  if (dans_colonne >= 0 && dans_colonne < lignes_visibles)
    etat_.cellule_focus = c + pas;
  else if (etat_.premiere_ligne + pas >= 0 && etat_.premiere_ligne + pas <= premiere_ligne_max)
    etat_.premiere_ligne += pas;
  affiche_lignes_var(true);
  // A zero step, such as Home on a page already at row 0, unselects the row and moves the focus to
  // its label.
  if (pas != 0) {
    if (etat_.cellule_focus >= 0) focus_cellule(etat_.cellule_focus, true);
  } else if (etat_.cellule_focus >= 0) {
    const int r = etat_.ligne_de(etat_.cellule_focus);
    etat_.selection[static_cast<size_t>(r)] = false;
    etiquettes_[etat_.cellule_focus % lignes_visibles]->setFocus();
  }
}

void page_var::clavier_page_var(int vk, Qt::KeyboardModifiers m) {
  using namespace platform;
  if (arrete()) return;
  const bool ctrl = m & Qt::ControlModifier, shift = m & Qt::ShiftModifier;
  switch (vk) {
    case VK_PRIOR: deplace(-10, m); return;
    case VK_NEXT: deplace(10, m); return;
    case VK_UP: deplace(-1, m); return;
    case VK_DOWN: deplace(1, m); return;
    case VK_HOME: deplace(-etat_.premiere_ligne, m); return;
    case VK_END: deplace(pas_fin(etat_.genre, etat_.premiere_ligne), m); return;
    case VK_DELETE: EvCommand(id_supprimer); return;
    case VK_INSERT:
      // Ctrl+Insert copies and Shift+Insert pastes; Insert alone does nothing.
      if (ctrl) EvCommand(id_copier);
      else if (shift) EvCommand(id_coller);
      return;
    default: break;
  }
  if (ctrl && vk == 'C') return EvCommand(id_copier);
  if (ctrl && vk == 'V') return EvCommand(id_coller);
  if (ctrl && vk == 'X') return EvCommand(id_couper);
  // Other keys reach clavier_run only while running.
  if (en_run()) clavier_run(vk);
}

void page_var::keyPressEvent(QKeyEvent* e) {
  const int vk = platform::virtual_key(*e);
  // Enter and Esc become commands 1 and 2 through EvCommand.
  if (vk == platform::VK_RETURN) return EvCommand(1);
  if (vk == platform::VK_ESCAPE) return EvCommand(2);
  clavier_page_var(vk, e->modifiers());
}

void page_var::wheelEvent(QWheelEvent* e) {
  // A sideways wheel is no move.
  if (arrete() || e->angleDelta().y() == 0) return;
  // Only the sign counts: each wheel event moves two rows, up for a positive turn.
  deplace(e->angleDelta().y() > 0 ? -2 : 2, Qt::NoModifier);
}

void page_var::onglet_change(int genre) {
  // The old kind's first row is stored even when the commit then fails.
  if (fenetre_principale) fenetre_principale->premieres_lignes[etat_.genre] = etat_.premiere_ligne;
  if (!valide_cellule_var()) {
    // The tab is put back without signals, so onglet_change is not entered again.
    const QSignalBlocker b(onglets_);
    onglets_->setCurrentIndex(etat_.genre);
    return;
  }
  reinit_page_var(genre);
}

void page_var::defile(int premiere) {
  etat_.premiere_ligne = std::clamp(premiere, 0, premiere_ligne_max);
  affiche_lignes_var(true);
}

void page_var::active() {
  if (arrete()) return;
  if (fenetre_principale && fenetre_principale->navigateur_construit)
    fenetre_principale->selectionne_noeud(VUE_VARIABLES, etat_.genre + 1);
  vue_active = ACTIVE_VARIABLES;
}

// The cell is committed first, and a refused cell keeps the page open.
bool page_var::CanClose() {
  if (!valide_cellule_var()) return false;
  if (fenetre_principale) {
    fenetre_principale->premieres_lignes[etat_.genre] = etat_.premiere_ligne;
    fenetre_principale->vues_ouvertes[vue_variables] = 2;
    fenetre_principale->vue_courante = -1;
  }
  // From here until the next show, focus events from the closing cells are ignored.
  etat_.cellule_focus = cellule_en_preparation;
  return true;
}

void page_var::ferme_page_var() {
  // ferme_ stops a second close, and once it is set, done and closeEvent go straight to QDialog.
  if (ferme_ || !CanClose()) return;
  ferme_ = true;
  if (modal_) QDialog::done(1);
  else hide();
  // An embedded page also asks the main window to close its view.
  if (fenetre_principale && !modal_) fenetre_principale->ferme_vue(-1);
  deleteLater();
}

void page_var::done(int r) {
  if (ferme_) return QDialog::done(r);
  ferme_page_var();
}

void page_var::closeEvent(QCloseEvent* e) {
  if (ferme_) return QDialog::closeEvent(e);
  ferme_page_var();
  // A refused close is ignored, so the window stays open.
  if (!ferme_) e->ignore();
}

void page_var::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A page shown again takes focus events again.
  if (etat_.cellule_focus == cellule_en_preparation) etat_.cellule_focus = aucune_cellule;
  // While running, showing the page asks for a refresh of the values.
  if (en_run()) demandes_page_var.fetch_add(1);
}

void page_var::mousePressEvent(QMouseEvent* e) {
  QDialog::mousePressEvent(e);
  // Any click on the page's own background makes it the active view.
  active();
}

bool page_var::eventFilter(QObject* objet, QEvent* e) {
  // Every wheel event on a filtered child is consumed and moves the page.
  if (e->type() == QEvent::Wheel) {
    wheelEvent(static_cast<QWheelEvent*>(e));
    return true;
  }
  if (e->type() == QEvent::MouseButtonDblClick)
    for (int i = 0; i < lignes_visibles; ++i)
      if (objet == etiquettes_[i]) {
        // A double click on a row label goes to double_clic_ligne instead of the button.
        double_clic_ligne(i);
        return true;
      }
  return QDialog::eventFilter(objet, e);
}
