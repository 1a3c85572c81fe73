#include "shell/fenetres/var_dyn.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <atomic>

#include "platform/gui_post.h"
#include "platform/qt/tr_text.h"
#include "platform/text_codec.h"
#include "runtime/horodatage/enregistreur_hvs.h"
#include "enregistrements/ligne_compil.h"
#include "enregistrements/commande.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/tables_run.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/page_var/forcage_page_var.h"
#include "shell/page_var/liaisons_page_var.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/liaisons_ecriture.h"
#include "runtime/litteral/lignes_compilees.h"
#include "runtime/run/run_en_cours.h"

namespace {

// The cascade of the three lists.
constexpr int decalages[3] = {0, 50, 100};

bool enregistreur_ouvert() { return run().enregistreur && run().enregistreur->ouvert(); }

QString texte_qt(const std::string& t) { return QString::fromStdString(platform::cp1252_to_utf8(t)); }

QString tr_(const char* t) { return platform::tr_text("var_dyn", t); }

// The caption in the program's language, from what the list holds.
QString titre(const liste_var_dyn& l) {
  if (l.mode() == LISTE_FORCEES) return tr_("Force Variables");
  if (l.mode() == LISTE_SURVEILLEES)
    return l.titre.ends_with("(Recorded)") ? tr_("Selected Variables (Recorded)") : tr_("Selected Variables");
  const std::string prefixe = "Program ";
  return tr_("Program %1").arg(texte_qt(l.titre.starts_with(prefixe) ? l.titre.substr(prefixe.size()) : l.titre));
}

}  // namespace

var_dyn::var_dyn(dor32_win* parent, int32_t mode)
    : QDialog(parent), principale_(parent), liste_(std::make_unique<liste_var_dyn>(mode)) {
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
  resize(260, 330);
  boite_ = new QListWidget(this);
  boite_->setGeometry(4, 4, 252, 270);
  symbole_ = new QLineEdit(this);
  symbole_->setMaxLength(29);
  symbole_->setEnabled(false);
  symbole_->setGeometry(4, 280, 150, 22);
  valeur_ = new QLineEdit(this);
  valeur_->setMaxLength(10);
  valeur_->setGeometry(4, 304, 150, 22);
  forcage_ = new QCheckBox("F", this);
  forcage_->setGeometry(164, 304, 40, 22);

  connect(boite_, &QListWidget::currentRowChanged, this, [this](int ligne) {
    if (ligne >= 0 && ligne != liste_->selection) liste_->selectionne(ligne);
  });
  boite_->installEventFilter(this);
  connect(valeur_, &QLineEdit::returnPressed, this, [this] { valide(); });
  connect(forcage_, &QCheckBox::clicked, this, [this](bool coche) {
    if (liste_->bascule_forcage(coche)) remplit();
  });

  const int place = liste_->place();
  // Set-up: this list open, the others come to the front with it.
  liste_var_dyn::ouvertes[place] = liste_.get();
  if (principale_) {
    principale_->listes_ouvertes[place] = 1;
    principale_->listes[place] = this;
  }
  liste_var_dyn::demande_toutes(place != 0 ? DEMANDE_DEVANT : DEMANDE_AUCUNE, place != 1 ? DEMANDE_DEVANT : DEMANDE_AUCUNE,
                                place != 2 ? DEMANDE_DEVANT : DEMANDE_AUCUNE);
  if (principale_) move(principale_->rect_vues_ecran().topLeft() + QPoint(decalages[place], decalages[place]));
  liste_->demande = DEMANDE_CONSTRUIT;
}

var_dyn::~var_dyn() {
  const int place = liste_->place();
  if (liste_var_dyn::ouvertes[place] == liste_.get()) liste_var_dyn::ouvertes[place] = nullptr;
  if (principale_ && principale_->listes[place] == this) principale_->listes_ouvertes[place] = 0;
}

void var_dyn::remplit() {
  const auto& lignes = liste_->lignes();
  boite_->blockSignals(true);
  // Changed lines were rewritten as the refresh found them; only a new set of lines is drawn whole.
  if (boite_->count() != static_cast<int>(lignes.size())) {
    boite_->clear();
    for (const auto& l : lignes) boite_->addItem(texte_qt(l.texte));
  }
  setWindowTitle(titre(*liste_));
  symbole_->setText(texte_qt(liste_->symbole));
  if (!valeur_->hasFocus()) valeur_->setText(texte_qt(liste_->valeur_tapee));
  forcage_->setChecked(liste_->case_forcage);
  if (liste_->selection >= 0 && liste_->selection < boite_->count()) boite_->setCurrentRow(liste_->selection);
  else boite_->setCurrentRow(-1);
  boite_->blockSignals(false);
}

void var_dyn::rafraichit_var_dyn() {
  if (ferme_) return;
  const int32_t d = liste_->demande.load();
  if ((d == DEMANDE_CONSTRUIT || d == DEMANDE_CONSTRUIT_HAUT) && en_transition(projet().etat.load())) return;
  boite_->setUpdatesEnabled(false);
  // The first visible line, as the operator scrolled it.
  const int haut = boite_->indexAt(QPoint(1, 1)).row();
  liste_->premiere = haut < 0 ? 0 : haut;
  const bool reconstruit = d == DEMANDE_CONSTRUIT || d == DEMANDE_CONSTRUIT_HAUT;
  if (reconstruit) boite_->clear();
  const bool devant = liste_->rafraichit(run().nombre_variables, enregistreur_ouvert(), [this](int ligne) {
    if (ligne < boite_->count()) boite_->item(ligne)->setText(texte_qt(liste_->lignes()[static_cast<size_t>(ligne)].texte));
  });
  remplit();
  if (QListWidgetItem* h = boite_->item(liste_->premiere)) boite_->scrollToItem(h, QAbstractItemView::PositionAtTop);
  boite_->setUpdatesEnabled(true);
  if (devant) {
    show();
    raise();
  }
}

void var_dyn::valide() {
  liste_->valeur_tapee = platform::utf8_to_cp1252(valeur_->text().toStdString());
  if (liste_->valide_valeur()) rafraichit_var_dyn();
}

void var_dyn::ferme_var_dyn() {
  if (ferme_) return;
  ferme_ = true;
  if (principale_) principale_->listes_ouvertes[liste_->place()] = 2;
  close();
}

void var_dyn::closeEvent(QCloseEvent* e) {
  if (!ferme_) {
    ferme_ = true;
    if (principale_) principale_->listes_ouvertes[liste_->place()] = 2;
  }
  QDialog::closeEvent(e);
}

bool var_dyn::eventFilter(QObject* o, QEvent* e) {
  // The list gaining the focus loses its selection.
  if (o == boite_ && e->type() == QEvent::FocusIn) {
    boite_->blockSignals(true);
    boite_->setCurrentRow(-1);
    boite_->clearSelection();
    boite_->blockSignals(false);
    liste_->selection = -1;
  }
  return QDialog::eventFilter(o, e);
}

void var_dyn::keyPressEvent(QKeyEvent* e) {
  // Enter sets the typed value rather than closing the dialog.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    valide();
    return;
  }
  QDialog::keyPressEvent(e);
}

var_dyn* liste_dyn_ouvre(dor32_win& w, int32_t mode) {
  // Locked, the operator opens nothing: the Force menu's list, the VisuDyn of the pages.
  if (projet().verrou_actif.load()) return nullptr;
  const int place = mode == LISTE_FORCEES ? 0 : mode == LISTE_SURVEILLEES ? 1 : 2;
  if (auto* ouverte = qobject_cast<QDialog*>(w.listes[place].data()); ouverte && w.listes_ouvertes[place] == 1) {
    auto* l = static_cast<var_dyn*>(ouverte);
    // While editing, the program shown may have changed since its list was built.
    if (place == 2 && (l->programme_var_dyn() != mode || projet().etat.load() == etat_run::edition)) {
      l->fixe_programme_var_dyn(mode);
      l->liste().demande = DEMANDE_CONSTRUIT;
    } else {
      l->liste().demande = std::max(l->liste().demande.load(), static_cast<int32_t>(DEMANDE_DEVANT));
    }
    l->rafraichit_var_dyn();
    return l;
  }
  auto* l = new var_dyn(&w, mode);
  l->show();
  l->rafraichit_var_dyn();
  return l;
}

void liste_programme_suit(dor32_win& w, int p) {
  if (w.listes_ouvertes[2] == 1 && w.listes[2]) liste_dyn_ouvre(w, p);
}

void listes_rafraichies(dor32_win& w) {
  for (int i = 0; i < 3; ++i) {
    if (w.listes_ouvertes[i] != 1) continue;
    auto* l = dynamic_cast<var_dyn*>(w.listes[i].data());
    if (!l) continue;
    const int32_t d = l->liste().demande.load();
    if (i == 2 && (d == DEMANDE_CONSTRUIT || d == DEMANDE_CONSTRUIT_HAUT)) continue;
    l->rafraichit_var_dyn();
  }
}

namespace {

// What was installed before this window's own, called after it.
std::function<void(int, int)> deforcee_avant;

void rafraichit_ouvertes() {
  if (!fenetre_principale) return;
  for (int i = 0; i < 3; ++i)
    if (fenetre_principale->listes_ouvertes[i] == 1)
      if (auto* l = dynamic_cast<var_dyn*>(fenetre_principale->listes[i].data())) l->rafraichit_var_dyn();
}

// One pending refresh at most: the run thread may ask faster than the GUI runs.
const platform::CoalescedPost rafraichissement(&rafraichit_ouvertes);

void poste_rafraichissement() { rafraichissement.post(); }

void deforcee(int type, int indice) {
  platform::post_to_gui([] { liste_var_dyn::demande_toutes(DEMANDE_CONSTRUIT, DEMANDE_AUCUNE, DEMANDE_AUCUNE); });
  if (deforcee_avant) deforcee_avant(type, indice);
}

}  // namespace

void installe_services_listes() {
  // While running, a typed value or a forcing goes through the ring to the next
  // cycle (the plain write leaves a forced variable alone: a forced one is written
  // and stays forced). While editing nothing reads the ring: the change is made at
  // once, as the variables page makes it.
  liaisons_listes().poste_valeur = [](const operande& o, int32_t valeur) {
    const etat_run etat = projet().etat.load();
    if (etat == etat_run::edition) {
      fiche_variable* f = fiche_acces(o.type(), o.valeur());
      if (!f) return 0;
      f->courante(valeur);
      return 1;
    }
    if (etat != etat_run::en_marche) return 0;
    const bool force = forcage_donnee(o.type() * variables_par_type + o.valeur()) != 0;
    return commande_poste(force ? CMD_ECRIT_FORCE : CMD_ECRIT, &o, valeur);
  };
  liaisons_listes().poste_forcage = [](const operande& o, bool force) {
    const etat_run etat = projet().etat.load();
    if (etat == etat_run::edition) {
      if (!fiche_acces(o.type(), o.valeur())) return 0;
      force_variable(o.type(), o.valeur(), force, false);
      return 1;
    }
    if (etat != etat_run::en_marche) return 0;
    return commande_poste(force ? CMD_FORCE : CMD_DEFORCE, &o, 0);
  };
  liaisons_listes().lignes_compilees = [](int p) -> const ligne_compil* { return run().lignes_compilees[p]; };
  // Requests from the run thread are set on the GUI thread, where the lists live.
  liaisons_run().listes_rafraichies = [](int forcees, int surveillees, int programme) {
    platform::post_to_gui([=] { liste_var_dyn::demande_toutes(forcees, surveillees, programme); });
  };
  liaisons_run().periode_listes = &poste_rafraichissement;
  auto avant = liaisons_ecriture().variable_deforcee.fonction_installee();
  if (const auto* f = avant.target<void (*)(int, int)>(); !f || *f != &deforcee) {
    deforcee_avant = std::move(avant);
    liaisons_ecriture().variable_deforcee = &deforcee;
  }
  liaisons_page_var().forcages_modifies = [] {
    liste_var_dyn::demande_toutes(DEMANDE_CONSTRUIT, DEMANDE_AUCUNE, DEMANDE_AUCUNE);
  };
}
