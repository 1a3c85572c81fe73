/*
 * Builds the application settings dialog from a table of radios and a set of boxes, lists and
 * fields, fills it from the header through lit_reglages and reads it back into a
 * reglages_application. The header's lock state is saved when the dialog opens and put back when
 * it closes by Cancel or while the application runs. OK in edit mode checks the settings and stays
 * open on any error; otherwise it writes them to the header and the dictionary and applies a new
 * creation language.
 */
#include "shell/fenetres/cnf_app.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/message_box.h"
#include "platform/text_codec.h"
#include "runtime/run/tables_run.h"
#include "shell/configuration/changement_langue.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/fichier_sim.h"
#include "shell/fenetres/controle_nomme.h"
#include "runtime/run/run_en_cours.h"

namespace {

// Translations use "cnf_app" as their context.
QString tr_(const char* t) { return QCoreApplication::translate("cnf_app", t); }

// The manual page the Help button opens.
constexpr int page_manuel = 98;
constexpr int longueur_editeur = 253;

// The 13 radios in id order: their group and the value each one codes.
enum groupe_radio { HORODATAGE, INITIALISATION, SCENARIO, MODE, ANIMATIONS, nombre_groupes };
struct radio {
  const char* libelle;
  groupe_radio groupe;
  int valeur;
};
// Entry k is the radio with id id_premiere_radio + k; a group's field holds the value of its
// checked radio, so values only need to differ inside one group, as the initialization pair 2 and
// 3 shows next to the time stamp's 0 to 2.
constexpr radio radios[cnf_app::nombre_radios] = {
    {"No", HORODATAGE, 0},     {"Continue", HORODATAGE, 1}, {"Restart", HORODATAGE, 2},
    {"No", INITIALISATION, 2}, {"Yes", INITIALISATION, 3},  {"Without", SCENARIO, 4},
    {"Play", SCENARIO, 5},     {"Record", SCENARIO, 6},     {"Developer", MODE, 7},
    {"Training", MODE, 8},     {"Auto", ANIMATIONS, 9},     {"Page", ANIMATIONS, 10},
    {"Objects", ANIMATIONS, 11},
};
const char* const titres_groupes[nombre_groupes] = {"Time Stamp", "Initialization", "Scenario", "Running Mode",
                                                    "Animations"};

// Every table entry names one of the five groups, so the null default is never returned for any of
// them.
int* champ_groupe(reglages_application& r, groupe_radio g) {
  switch (g) {
    case HORODATAGE: return &r.horodatage;
    case INITIALISATION: return &r.initialisation;
    case SCENARIO: return &r.scenario;
    case MODE: return &r.mode_marche;
    case ANIMATIONS: return &r.animations;
    default: return nullptr;
  }
}



// Single selection and four text lines high, so a longer language list scrolls.
QListWidget* liste_langues(QWidget* parent, int id, const std::vector<std::string>& langues) {
  auto* l = nomme(new QListWidget(parent), id);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const std::string& code : langues) l->addItem(texte_1252(code));
  l->setFixedHeight(l->fontMetrics().height() * 4);
  return l;
}

// Selects the last item equal to the code; an absent code leaves the current selection as it was.
void choisit(QListWidget* l, const std::string& code) {
  for (int i = 0; i < l->count(); ++i)
    if (octets_1252(l->item(i)->text()) == code) l->setCurrentRow(i);
}

// An empty string when nothing is selected.
std::string choisie(const QListWidget* l) {
  const QList<QListWidgetItem*> s = l->selectedItems();
  return s.isEmpty() ? std::string() : octets_1252(s.front()->text());
}

}  // namespace

cnf_app::cnf_app(QWidget* parent) : dialogue_reglages(parent) {
  setWindowTitle(tr_("Application Configuration"));
  auto* grille = new QGridLayout(this);

  QGroupBox* groupes[nombre_groupes];
  QVBoxLayout* dispositions[nombre_groupes];
  for (int g = 0; g < nombre_groupes; ++g) {
    groupes[g] = new QGroupBox(tr_(titres_groupes[g]), this);
    dispositions[g] = new QVBoxLayout(groupes[g]);
  }
  // Shown "Yes" before "No", as the group reads.
  const int ordre[nombre_radios] = {4, 3, 0, 1, 2, 8, 9, 5, 6, 7, 10, 11, 12};
  // Only the layout order changes: radios_ and the ids stay indexed by k, and radios sharing a
  // group box exclude each other.
  for (int k : ordre) {
    const radio& r = radios[k];
    radios_[k] = nomme(new QRadioButton(tr_(r.libelle), groupes[r.groupe]), id_premiere_radio + k);
    dispositions[r.groupe]->addWidget(radios_[k]);
  }
  dat2prj_ = nomme(new QCheckBox(tr_("Dat2Prj"), groupes[INITIALISATION]), id_dat2prj);
  dispositions[INITIALISATION]->addWidget(dat2prj_);
  superviseur_ = nomme(new QCheckBox(tr_("Supervisor"), groupes[MODE]), id_superviseur);
  dispositions[MODE]->addWidget(superviseur_);
  // Column 0 holds Initialization, Time Stamp and Running Mode from the top; column 1 holds
  // Scenario and Animations, with the Application box below them on row 2.
  const groupe_radio gauche[] = {INITIALISATION, HORODATAGE, MODE};
  const groupe_radio milieu[] = {SCENARIO, ANIMATIONS};
  for (int i = 0; i < 3; ++i) grille->addWidget(groupes[gauche[i]], i, 0);
  for (int i = 0; i < 2; ++i) grille->addWidget(groupes[milieu[i]], i, 1);

  auto* application = new QGroupBox(tr_("Application"), this);
  auto* la = new QVBoxLayout(application);
  protection_ = nomme(new QCheckBox(tr_("Protection"), application), id_protection);
  partage_ = nomme(new QCheckBox(tr_("Share Data"), application), id_partage);
  esclave_ = nomme(new QCheckBox(tr_("Slave Data"), application), id_esclave);
  synchro_ = nomme(new QCheckBox(tr_("Synchro Comm."), application), id_synchro);
  for (QWidget* c : {static_cast<QWidget*>(protection_), static_cast<QWidget*>(partage_),
                     static_cast<QWidget*>(esclave_), static_cast<QWidget*>(synchro_)})
    la->addWidget(c);
  grille->addWidget(application, 2, 1);

  // Both lists offer the same codes, taken from the project's dictionary.
  const std::vector<std::string> langues = langues_proposees(projet().dico);
  auto* langue = new QGroupBox(tr_("Language"), this);
  auto* ll = new QGridLayout(langue);
  langue_creation_ = liste_langues(langue, id_langue_creation, langues);
  langue_run_ = liste_langues(langue, id_langue_run, langues);
  ll->addWidget(new QLabel(tr_("Création"), langue), 0, 0);
  ll->addWidget(new QLabel(tr_("Runtime"), langue), 0, 1);
  ll->addWidget(langue_creation_, 1, 0);
  ll->addWidget(langue_run_, 1, 1);
  // Column 2 has Language on row 0 and Runtime below it; the editor row and the buttons then span
  // all three columns.
  grille->addWidget(langue, 0, 2);

  auto* run = new QGroupBox(tr_("Runtime"), this);
  auto* lr = new QGridLayout(run);
  priorite_ = nomme(new QLineEdit(run), id_priorite);
  periode_ = nomme(new QLineEdit(run), id_periode);
  sauvegarde_ = nomme(new QLineEdit(run), id_sauvegarde);
  const std::pair<const char*, QLineEdit*> champs[] = {
      {"Priority (1..6)", priorite_}, {"Period (1...999 ms)", periode_}, {"Backup  (0..5 min)", sauvegarde_}};
  for (int i = 0; i < 3; ++i) {
    lr->addWidget(new QLabel(tr_(champs[i].first), run), i, 0);
    lr->addWidget(champs[i].second, i, 1);
  }
  grille->addWidget(run, 1, 2);

  auto* le = new QHBoxLayout;
  editeur_ = nomme(new QLineEdit(this), id_editeur);
  editeur_->setMaxLength(longueur_editeur);
  le->addWidget(new QLabel(tr_("Unicode Editor"), this));
  le->addWidget(editeur_);
  grille->addLayout(le, 3, 0, 1, 3);

  auto* aide = nomme(new QPushButton(tr_("Help"), this), id_aide);
  // OK and Cancel close with 1 and 2, the codes conclut tests.
  const auto [boutons, ok, annuler] = boutons_ok_annuler(this, tr_("OK"), tr_("Cancel"), aide);
  grille->addLayout(boutons, 4, 0, 1, 3);
  QObject::connect(aide, &QPushButton::clicked, this, [] {
    if (fenetre_principale) fenetre_principale->ouvre_doc_pdf(page_manuel);
  });
  QObject::connect(ok, &QPushButton::clicked, this, [this] { CloseWindow(1); });
  QObject::connect(annuler, &QPushButton::clicked, this, [this] { CloseWindow(2); });

  // Opens at the top left of the main window's view area when there is a main window.
  if (fenetre_principale) move(fenetre_principale->rect_vues_ecran().topLeft());

  const entete_projet& e = entete(projet().bloc);
  // The lock is saved before the settings are read, and the read works on copie_verrou_lue().
  verrou_ = sauve_verrou(e);
  montre(lit_reglages(e, projet().dico, copie_verrou_lue()));
}

void cnf_app::montre(const reglages_application& r) {
  // champ_groupe needs a mutable settings object, hence the copy.
  reglages_application copie = r;
  for (int k = 0; k < nombre_radios; ++k)
    radios_[k]->setChecked(*champ_groupe(copie, radios[k].groupe) == radios[k].valeur);
  dat2prj_->setChecked(r.dat2prj);
  superviseur_->setChecked(r.superviseur);
  protection_->setChecked(r.protection);
  synchro_->setChecked(r.synchro);
  esclave_->setChecked(r.esclave);
  partage_->setChecked(r.partage);
  // Set before the running check, which disables Slave Data anyway.
  esclave_->setEnabled(r.esclave_modifiable);
  priorite_->setText(QString::fromStdString(r.priorite));
  periode_->setText(QString::fromStdString(r.periode));
  sauvegarde_->setText(QString::fromStdString(r.sauvegarde));
  choisit(langue_creation_, r.langue_creation);
  choisit(langue_run_, r.langue_run);
  editeur_->setText(texte_1252(r.editeur_unicode));

  // Outside edit mode every control except Supervisor is greyed, so the dialog only shows the
  // settings.
  if (projet().etat.load() != etat_run::edition) {
    for (QAbstractButton* b : radios_) b->setEnabled(false);
    for (QWidget* c : std::initializer_list<QWidget*>{priorite_, periode_, editeur_, sauvegarde_, langue_creation_,
                                                      langue_run_, protection_, partage_, esclave_, synchro_, dat2prj_})
      c->setEnabled(false);
  }
}

reglages_application cnf_app::lit_controles() const {
  reglages_application r;
  // A group with no checked radio keeps the value of a default-constructed reglages_application.
  for (int k = 0; k < nombre_radios; ++k)
    if (radios_[k]->isChecked()) *champ_groupe(r, radios[k].groupe) = radios[k].valeur;
  r.dat2prj = dat2prj_->isChecked();
  r.superviseur = superviseur_->isChecked();
  r.protection = protection_->isChecked();
  r.partage = partage_->isChecked();
  r.esclave = esclave_->isChecked();
  r.synchro = synchro_->isChecked();
  r.langue_creation = choisie(langue_creation_);
  r.langue_run = choisie(langue_run_);
  r.editeur_unicode = octets_1252(editeur_->text());
  r.priorite = priorite_->text().toStdString();
  r.periode = periode_->text().toStdString();
  r.sauvegarde = sauvegarde_->text().toStdString();
  return r;
}

QWidget* cnf_app::controle(int id) const { return controle_nomme(*this, id); }

bool cnf_app::conclut(int r) {
  entete_projet& e = entete(projet().bloc);
  // Cancel, or any close while running, stores no settings and restores the lock saved at opening.
  if (projet().etat.load() != etat_run::edition || r != 1) {
    // While running the Supervisor box acts whatever closes the dialog.
    if (projet().etat.load() != etat_run::edition) run().mode_superviseur = superviseur_->isChecked();
    restaure_verrou(e, verrou_);
  } else {
    const reglages_application reglages = lit_controles();
    // Nothing is stored while a field is out of range, so that Cancel after
    // a refused OK still leaves the project as it was.
    const std::vector<erreur_reglage> erreurs = verifie_reglages(reglages);
    // Every failing field gets its own warning box before the dialog refuses to close.
    for (erreur_reglage erreur : erreurs)
      platform::message_box(this, QString::fromUtf8(message_erreur_reglage(erreur)),
                            QString::fromUtf8(titre_erreur_reglage), platform::MB_OK | platform::MB_ICONWARNING);
    if (!erreurs.empty()) return false;
    // The settings are written before the creation language changes; the caption is refreshed only
    // when change_langue_creation reports a change and a main window exists.
    ecrit_reglages(e, projet().dico, reglages);
    if (change_langue_creation(reglages.langue_creation) && fenetre_principale) fenetre_principale->titre_fenetre();
  }
  return true;
}

void enregistre_cnf_app() {
  // Without an open project the factory makes no dialog.
  enregistre_dialogue(DIALOGUE_CNF_APP, {[](QWidget* parent, int) -> QDialog* {
                                           return projet().bloc ? new cnf_app(parent) : nullptr;
                                         },
                                         {}});
}
