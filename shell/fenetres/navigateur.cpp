/*
 * Builds and drives the navigator tree, where each item holds its view id under role_id and is
 * found again from that id by walking the whole tree. Choosing an item records it in the main
 * window's noeud_courant and shows its view when that is not vue_courante. F2 and the Rename menu
 * start a label edit, and commitData hands the edited text to renomme_page. The Add menu saves the
 * project and inserts the page that place_ajout_groupe places. Editing and the menus work only in
 * edition; while running, keys go first to clavier_run.
 */
#include "shell/fenetres/navigateur.h"

#include "platform/qt/tr_text.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidgetItemIterator>

#include "platform/bytes.h"
#include "platform/keys.h"
#include "platform/text_codec.h"
#include "platform/qt/keyboard.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/navigateur/ajout_page.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/navigateur/libelle_programme.h"
#include "enregistrements/bloc_projet.h"
#include "shell/projet/sauve_projet.h"
#include "runtime/run/clavier_run.h"

namespace {
constexpr int role_id = Qt::UserRole;
constexpr int timer_run = 35000;

QString texte_qt(const std::string& t) { return QString::fromUtf8(t.c_str()); }

// The fixed items are shown in the program's language; the Preferences subtree
// is not, its texts being the keys of TANDORIL.INI.
QString texte_affiche(const noeud_navigateur& n) {
  // Ids strictly between VUE_VARIABLES and VUE_PROGRAMMES are the variable kinds, translated with
  // the variables' texts.
  const bool type_variable = n.id > VUE_VARIABLES && n.id < VUE_PROGRAMMES;
  const bool fixe = (n.id <= VUE_FONCTION_PRINCIPALE && !est_page_nommee(n.id) && !type_variable) ||
                    n.id == VUE_MESSAGES || n.id == VUE_PREFERENCES;
  if (type_variable) return platform::tr_text("variables", n.texte);
  return fixe ? QCoreApplication::translate("navigateur", n.texte.c_str()) : texte_qt(n.texte);
}

std::string nom_stocke(int32_t id) {
  // The hundreds give the group and the rest the place counted from 1: id 1203 gives g 1200 and
  // index 2, and the group picks which stored name table is read.
  const int g = id / 100 * 100, i = id - g - 1;
  const uint8_t* nom = g == VUE_GRAPHIQUES ? adresse_nom_page_synoptique(projet().bloc, i)
                       : g == VUE_PROGRAMMES ? adresse_nom_programme(projet().bloc, i)
                                              : adresse_nom_page_grafcet(projet().bloc, i);
  return platform::get_text(nom, taille_nom_page);
}
}  // namespace

navigateur::navigateur(dor32_win& fenetre, const liste_navigateur& noeuds)
    : QTreeWidget(&fenetre), fenetre_(fenetre), menu_ajout_(new QMenu(this)), menu_renomme_(new QMenu(this)) {
  setObjectName(QString::number(id_controle));
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragDropMode(QAbstractItemView::NoDragDrop);
  setSelectionMode(QAbstractItemView::SingleSelection);

  // dernier[k] is the last item built at level k, from 1 to 4; index 0 stays unused.
  QTreeWidgetItem* dernier[5] = {};
  for (const noeud_navigateur& n : noeuds) {
    if (!n.affiche() || n.niveau < 1 || n.niveau > 4) continue;
    QTreeWidgetItem* parent = n.niveau > 1 ? dernier[n.niveau - 1] : nullptr;
    // A node whose level above has no item yet is left out.
    if (n.niveau > 1 && !parent) continue;
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, texte_affiche(n));
    item->setData(0, role_id, n.id);
    // Edit triggers are off, so only editItem in edite_libelle opens an editor on these items.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    dernier[n.niveau] = item;
    // Deeper levels are cleared so that a later deeper node cannot hang under an item of an
    // earlier branch.
    for (int k = n.niveau + 1; k <= 4; ++k) dernier[k] = nullptr;
  }

  QAction* ajouter = menu_ajout_->addAction(QCoreApplication::translate("navigateur", "Add"));
  ajouter->setData(commande_ajouter);
  connect(ajouter, &QAction::triggered, this, [this] { ajoute_page(); });
  QAction* renommer = menu_renomme_->addAction(QCoreApplication::translate("navigateur", "Rename\tF2"));
  connect(renommer, &QAction::triggered, this, [this] {
    // Rename acts on the remembered node, which the right click set, not on whatever is under the
    // pointer now.
    if (fenetre_.noeud_courant) edite_libelle(item_de(*fenetre_.noeud_courant));
  });

  connect(this, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* courant, QTreeWidgetItem*) { selection_changee(courant); });
  // Opening or closing a branch resets vue_courante to 0 outside the lock, so the next selection
  // is not taken for the view already shown.
  auto ouverture = [this](QTreeWidgetItem*) {
    if (!projet().verrou_actif) fenetre_.vue_courante = 0;
  };
  connect(this, &QTreeWidget::itemExpanded, this, ouverture);
  connect(this, &QTreeWidget::itemCollapsed, this, ouverture);
}

// Signals are blocked before the base destructor deletes the items, so currentItemChanged cannot
// call selection_changee on a dying tree.
navigateur::~navigateur() {
  // The items going with the tree must not reach the dispatcher.
  blockSignals(true);
}

int32_t navigateur::id_de(const QTreeWidgetItem* item) { return item ? item->data(0, role_id).toInt() : 0; }

QTreeWidgetItem* navigateur::item_de(int32_t id) const {
  // Linear walk in tree order, where the first item with that id wins; the const_cast is there
  // only because the iterator takes a non-const tree.
  for (QTreeWidgetItemIterator it(const_cast<navigateur*>(this)); *it; ++it)
    if (id_de(*it) == id) return *it;
  return nullptr;
}

int32_t navigateur::premier_enfant(int32_t groupe) const {
  QTreeWidgetItem* g = item_de(groupe);
  return g && g->childCount() > 0 ? id_de(g->child(0)) : 0;
}

void navigateur::memorise_selection() {
  if (QTreeWidgetItem* s = currentItem()) fenetre_.noeud_courant = id_de(s);
}

void navigateur::selection_changee(QTreeWidgetItem* courant) {
  // While the lock is on, moving the selection changes neither the remembered node nor the view.
  if (!courant || projet().verrou_actif) return;
  fenetre_.noeud_courant = id_de(courant);
  if (id_de(courant) != fenetre_.vue_courante) fenetre_.affiche_vue(id_de(courant));
}

bool navigateur::edite_libelle(QTreeWidgetItem* item) {
  // Editing needs a non-null item, the edition state and a named page.
  if (!item || projet().etat.load() != etat_run::edition || !est_page_nommee(id_de(item))) return false;
  fenetre_.vue_courante = id_de(item);
  fenetre_.noeud_courant = id_de(item);
  id_edite_ = id_de(item);
  editItem(item, 0);
  return true;
}

void navigateur::commitData(QWidget* editeur) {
  auto* ligne = qobject_cast<QLineEdit*>(editeur);
  QTreeWidgetItem* item = item_de(id_edite_);
  if (!ligne || !item || !projet().bloc || projet().etat.load() != etat_run::edition) return;
  const std::string texte = ligne->text().toStdString();
  // The base commitData is not called, so the label changes only to what renomme_page returns,
  // which may differ from the typed text; when it returns nothing, the old label stays.
  if (auto libelle = renomme_page(projet().bloc, id_de(item), texte)) item->setText(0, texte_qt(*libelle));
}

void navigateur::keyPressEvent(QKeyEvent* e) {
  const int vk = platform::virtual_key(*e);
  // Alt combinations and F10 count as system keys and never start a rename or arm the timer.
  const bool systeme = (e->modifiers() & Qt::AltModifier) || vk == platform::vk_function(10);
  // While running, a key that clavier_run takes (a non-zero result) goes no further.
  if (projet().etat.load() == etat_run::en_marche && clavier_run(vk) != 0) return;
  if (!systeme && vk == platform::vk_function(2)) {
    memorise_selection();
    edite_libelle(currentItem());
    return;
  }
  if (!systeme && vk == platform::vk_function(9) &&
      (platform::key_down(platform::VK_CONTROL) || (e->modifiers() & Qt::ControlModifier))) {
    // Ctrl+F9 only arms timer timer_run with 100; nothing else happens here.
    fenetre_.timers().arm(timer_run, 100);
    return;
  }
  QTreeWidget::keyPressEvent(e);
}

void navigateur::mouseReleaseEvent(QMouseEvent* e) {
  QTreeWidget::mouseReleaseEvent(e);
  if (e->button() != Qt::LeftButton) return;
  // After a left release with no active view, the remembered node's view is shown, or view 0 when
  // no node is remembered.
  if (vue_active.load() == ACTIVE_AUCUNE) fenetre_.affiche_vue(fenetre_.noeud_courant.value_or(0));
  if (vue_active.load() == ACTIVE_EDITION_EXTERNE) vue_active = ACTIVE_AUCUNE;
}

void navigateur::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::RightButton) {
    QTreeWidget::mousePressEvent(e);
    return;
  }
  // Outside edition a right click does nothing, not even select.
  if (projet().etat.load() != etat_run::edition) return;
  // As a desktop tree: the item under the pointer is selected first (its view
  // shows), and its menu acts on it. No right click starts a rename by itself.
  QTreeWidgetItem* item = itemAt(e->position().toPoint());
  if (!item) return;
  const int32_t id = id_de(item);
  // The view it opens may rebuild the tree: the item is found again by its id.
  if (item != currentItem()) setCurrentItem(item);
  // Stops when the shown view hid the tree or the current item no longer carries the clicked id.
  if (!isVisible() || !currentItem() || id_de(currentItem()) != id) return;
  memorise_selection();
  // Named pages get Rename, groups with a last group id get Add, and any other item gets no menu.
  if (est_page_nommee(id)) {
    menu_renomme_->popup(e->globalPosition().toPoint());
  } else if (dernier_id_groupe(id) != 0) {
    menu_ajout_->popup(e->globalPosition().toPoint());
  }
}

void navigateur::ajoute_page() {
  if (!fenetre_.noeud_courant || !projet().bloc) return;
  const int32_t groupe = *fenetre_.noeud_courant;
  QTreeWidgetItem* item_groupe = item_de(groupe);
  if (!item_groupe || dernier_id_groupe(groupe) == 0) return;
  sauve_projet(SAUVER);
  std::vector<int32_t> enfants;
  for (int i = 0; i < item_groupe->childCount(); ++i) enfants.push_back(id_de(item_groupe->child(i)));
  // When place_ajout_groupe gives no place, nothing is added, although the project was already
  // saved.
  const auto place = place_ajout_groupe(groupe, enfants);
  if (!place) return;
  auto* nouveau = new QTreeWidgetItem;
  // The new item's label is the stored name of its id, read as cp1252 and turned into UTF-8.
  nouveau->setText(0, texte_qt(platform::cp1252_to_utf8(nom_stocke(place->id))));
  nouveau->setData(0, role_id, place->id);
  nouveau->setFlags(nouveau->flags() | Qt::ItemIsEditable);
  // A negative apres appends the item; otherwise the item goes just after child apres, so apres 2
  // inserts at index 3.
  if (place->apres < 0) {
    item_groupe->addChild(nouveau);
  } else {
    item_groupe->insertChild(place->apres + 1, nouveau);
  }
  item_groupe->setExpanded(true);
  if (place->apres < 0) viewport()->update();
}
