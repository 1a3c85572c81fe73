/*
 * The exchange settings dialog is a view of forme_, a form built from the project's exchange
 * block, the header's local IP choice, the running state and the machine's IPv4 address. Widgets
 * are created from id tables and kept in controles_. Each user action is handed to forme_
 * (choisit, tape, quitte, coche), and synchronise copies the form's lists, selections, texts,
 * checks, labels and enables back into every widget. The synchronisation_ flag stops the signals
 * raised by that copy from being fed back into the form. OK has the form check itself and, when it
 * passes, store into the exchange block and the header.
 */
#include "shell/fenetres/cnf_exch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "enregistrements/entete_projet.h"
#include "platform/local_address.h"
#include "platform/qt/message_box.h"
#include "platform/text_codec.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/myedt.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/fenetres/controle_nomme.h"

namespace {

// Translations use "cnf_exch" as their context; the string overload serves texts the form
// supplies.
QString tr_(const char* t) { return QCoreApplication::translate("cnf_exch", t); }
QString tr_(const std::string& t) { return tr_(t.c_str()); }

constexpr int page_manuel = 81;
constexpr const char* titre_erreur = "Configuration Error";


// A colour of the program palette, by index.
QColor couleur(int indice) {
  const COLORREF c = programme().palette[indice];
  return QColor(rouge(c), vert(c), bleu(c));
}

// The edits and their text limits.
struct edit {
  int id, limite;
};
// Each limit goes to the myedt built for that id.
constexpr edit edits[] = {
    {EX_ENTREES_AUTOMATE, 3}, {EX_SORTIES_AUTOMATE, 3}, {EX_ADRESSE_CARTE_BINAIRE, 3},
    {EX_ADRESSE_CARTE_ANALOGIQUE, 3}, {EX_ADRESSE_CIBLE, 48}, {EX_PERIODE, 24}, {EX_DELAI, 24},
    {EX_BINAIRES_EMIS, 24}, {EX_BINAIRES_RECUS, 24}, {EX_MOTS_EMIS, 24}, {EX_MOTS_RECUS, 24},
    {EX_BLOC_EMIS, 24}, {EX_BLOC_RECUS, 24}, {EX_ADRESSE_EMIS, 24}, {EX_ADRESSE_RECUS, 24},
    {EX_SYMBOLE_EMIS, 28}, {EX_SYMBOLE_RECU, 28}, {EX_ESSAIS, 5}, {EX_IP_LOCALE, 19},
};
constexpr int combos[] = {EX_CARTE_BINAIRE, EX_CARTE_ANALOGIQUE, EX_FORMAT_ANALOGIQUE, EX_PILOTE, EX_CIBLE,
                          EX_PORT, EX_VITESSE, EX_FORMAT_TRAME, EX_CHOIX_ADRESSE, EX_PREMIER_BINAIRE_EMIS,
                          EX_PREMIER_BINAIRE_RECU};
constexpr int cases[] = {EX_PERMUTE_BIN_EMIS, EX_PERMUTE_ANA_EMIS, EX_PERMUTE_BIN_RECUS, EX_PERMUTE_ANA_RECUS};
constexpr int libelles[] = {EX_LIBELLE_PERIODE, EX_LIBELLE_ESSAIS, EX_LIBELLE_CIBLE, EX_LIBELLE_BLOC_EMIS,
                            EX_LIBELLE_ADRESSE_EMIS, EX_LIBELLE_BLOC_RECUS, EX_LIBELLE_ADRESSE_RECUS,
                            EX_LIBELLE_DELAI, EX_LIBELLE_CARTE};

// Any state other than edition counts as running.
bool en_marche() { return projet().etat.load() != etat_run::edition; }

}  // namespace

cnf_exch::cnf_exch(QWidget* parent)
    : dialogue_reglages(parent),
      forme_(echanges(projet().bloc), entete(projet().bloc).adresse_ip(), en_marche(), platform::local_ipv4_address()) {
  setWindowTitle(tr_("Configuration Echanges"));
  // A combo's choice goes to the form at once, and then the whole dialog is refreshed from it.
  for (int id : combos) {
    auto* c = nomme(new QComboBox(this), id);
    controles_[id] = c;
    // Refilling a combo during synchronise emits this signal too; the flag keeps that from
    // reaching the form.
    QObject::connect(c, &QComboBox::currentIndexChanged, this, [this, id](int index) {
      if (synchronisation_) return;
      forme_.choisit(id, index);
      synchronise();
    });
  }
  for (const edit& e : edits) {
    auto* m = nomme(new myedt(this, e.id, e.limite), e.id);
    controles_[e.id] = m;
    // Each keystroke reaches the form, but only the symbol colours are redone; the full refresh
    // waits until the field loses focus.
    QObject::connect(m, &QLineEdit::textChanged, this, [this, id = e.id](const QString& t) {
      if (synchronisation_) return;
      forme_.tape(id, octets_1252(t));
      colore_symboles();
    });
    // Records the focus state on the field; on losing focus the form is told through quitte and
    // every widget is refreshed.
    m->focus_change = [this](myedt* champ, bool gagne) {
      champ->focus = gagne ? 1 : 0;
      if (gagne) return;
      forme_.quitte(champ->id());
      synchronise();
    };
  }
  // Check boxes only report to the form; nothing else follows a toggle until the next refresh.
  for (int id : cases) {
    auto* b = nomme(new QCheckBox(this), id);
    controles_[id] = b;
    QObject::connect(b, &QCheckBox::toggled, this, [this, id](bool c) {
      if (!synchronisation_) forme_.coche(id, c);
    });
  }
  // The relabelled fields are as wide as their longest label from the start.
  const char* const textes_libelles[] = {
      "Target address", "Exchange period (ms)", "Connexion timeout (s)", "Exchange timeout (ms)", "Retries",
      "Delay before retry (s)", "First PLC Word Number", "Modbus address access", "First DB Word Number",
      "File number Nx", "DBx number", "Card number", "Tag Name", "Ethernet Module", "Card address (decimal)",
      "Period (ms)", "Period(ms)"};
  for (int id : libelles) {
    auto* l = nomme(new QLabel(this), id);
    int largeur = 0;
    for (const char* t : textes_libelles) largeur = std::max(largeur, l->fontMetrics().horizontalAdvance(tr_(t)));
    l->setMinimumWidth(largeur);
    controles_[id] = l;
  }
  // at() throws for an id missing from controles_; every id laid out below was registered by the
  // loops above.
  auto w = [this](int id) { return controles_.at(id); };
  auto etiquette = [this](const char* t) { return new QLabel(tr_(t), this); };

  auto* grille = new QGridLayout(this);

  // Cards.
  auto* cartes = new QGroupBox(tr_("Cards"), this);
  auto* lc = new QGridLayout(cartes);
  lc->addWidget(etiquette("Binary card"), 0, 0);
  lc->addWidget(w(EX_CARTE_BINAIRE), 0, 1);
  lc->addWidget(etiquette("PLC Inputs (x16)"), 1, 0);
  lc->addWidget(w(EX_ENTREES_AUTOMATE), 1, 1);
  lc->addWidget(etiquette("PLC Outputs (x16)"), 2, 0);
  lc->addWidget(w(EX_SORTIES_AUTOMATE), 2, 1);
  // The binary card address takes a label the form sets instead of a fixed one.
  lc->addWidget(w(EX_LIBELLE_CARTE), 3, 0);
  lc->addWidget(w(EX_ADRESSE_CARTE_BINAIRE), 3, 1);
  lc->addWidget(etiquette("Analog card"), 4, 0);
  lc->addWidget(w(EX_CARTE_ANALOGIQUE), 4, 1);
  lc->addWidget(etiquette("Format"), 5, 0);
  lc->addWidget(w(EX_FORMAT_ANALOGIQUE), 5, 1);
  lc->addWidget(etiquette("Card Address (decimal)"), 6, 0);
  lc->addWidget(w(EX_ADRESSE_CARTE_ANALOGIQUE), 6, 1);
  grille->addWidget(cartes, 0, 0);

  // Driver.
  auto* pilote = new QGroupBox(tr_("Driver"), this);
  auto* lp = new QGridLayout(pilote);
  const std::pair<const char*, int> lignes_pilote[] = {
      {"Driver", EX_PILOTE}, {"Target", EX_CIBLE}, {"Port", EX_PORT}, {"Speed", EX_VITESSE},
      {"Frame format", EX_FORMAT_TRAME}};
  int r = 0;
  for (auto [t, id] : lignes_pilote) {
    lp->addWidget(etiquette(t), r, 0);
    lp->addWidget(w(id), r++, 1);
  }
  // The driver's four relabelled fields follow its five combos, on rows 5 to 8.
  const std::pair<int, int> champs_pilote[] = {{EX_LIBELLE_CIBLE, EX_ADRESSE_CIBLE}, {EX_LIBELLE_PERIODE, EX_PERIODE},
                                               {EX_LIBELLE_DELAI, EX_DELAI}, {EX_LIBELLE_ESSAIS, EX_ESSAIS}};
  for (auto [l, id] : champs_pilote) {
    lp->addWidget(w(l), r, 0);
    lp->addWidget(w(id), r++, 1);
  }
  grille->addWidget(pilote, 0, 1);

  // The two directions: words the simulator sends towards the PLC inputs, and
  // words it receives from the PLC outputs.
  struct sens {
    const char *titre, *vers;
    int premier_binaire, binaires, libelle_bloc, bloc, symbole, mots, libelle_adresse, adresse, bin, ana;
  };
  const sens directions[] = {
      {"Serial TANDORIL Outputs", "PLC Inputs", EX_PREMIER_BINAIRE_EMIS, EX_BINAIRES_EMIS, EX_LIBELLE_BLOC_EMIS,
       EX_BLOC_EMIS, EX_SYMBOLE_EMIS, EX_MOTS_EMIS, EX_LIBELLE_ADRESSE_EMIS, EX_ADRESSE_EMIS, EX_PERMUTE_BIN_EMIS,
       EX_PERMUTE_ANA_EMIS},
      {"Entrées TANDORIL (série)", "PLC Outputs", EX_PREMIER_BINAIRE_RECU, EX_BINAIRES_RECUS, EX_LIBELLE_BLOC_RECUS,
       EX_BLOC_RECUS, EX_SYMBOLE_RECU, EX_MOTS_RECUS, EX_LIBELLE_ADRESSE_RECUS, EX_ADRESSE_RECUS,
       EX_PERMUTE_BIN_RECUS, EX_PERMUTE_ANA_RECUS},
  };
  int colonne = 0;
  for (const sens& s : directions) {
    auto* g = new QGroupBox(tr_(s.titre), this);
    auto* lg = new QGridLayout(g);
    // The first-binary combo sits alone in column 0 with no label of its own.
    lg->addWidget(w(s.premier_binaire), 0, 0);
    lg->addWidget(etiquette("Binary amount (16 bits)"), 1, 0);
    lg->addWidget(w(s.binaires), 1, 1);
    lg->addWidget(etiquette("First numeric variable (symbol)"), 2, 0);
    lg->addWidget(w(s.symbole), 2, 1);
    lg->addWidget(etiquette("Words amount (16 bits)"), 3, 0);
    lg->addWidget(w(s.mots), 3, 1);
    auto* automate = new QGroupBox(tr_(s.vers), g);
    auto* la = new QGridLayout(automate);
    la->addWidget(w(s.libelle_bloc), 0, 0);
    la->addWidget(w(s.bloc), 0, 1);
    la->addWidget(w(s.libelle_adresse), 1, 0);
    la->addWidget(w(s.adresse), 1, 1);
    lg->addWidget(automate, 4, 0, 1, 2);
    auto* permute = new QHBoxLayout;
    permute->addWidget(etiquette("Switch Bytes"));
    // These casts hold because the `cases` ids were created as check boxes above.
    static_cast<QCheckBox*>(w(s.bin))->setText(tr_("BIN"));
    static_cast<QCheckBox*>(w(s.ana))->setText(tr_("ANA"));
    permute->addWidget(w(s.bin));
    permute->addWidget(w(s.ana));
    lg->addLayout(permute, 5, 0, 1, 2);
    // Sending goes to column 0 and receiving to column 1 of row 1, under the cards and the driver.
    grille->addWidget(g, 1, colonne++);
  }

  auto* ip = new QGroupBox(tr_("Addr. local IP"), this);
  auto* li = new QGridLayout(ip);
  li->addWidget(etiquette("Default (fix)"), 0, 0);
  li->addWidget(etiquette("N° Preferences"), 0, 1);
  li->addWidget(w(EX_IP_LOCALE), 1, 0);
  li->addWidget(w(EX_CHOIX_ADRESSE), 1, 1);
  grille->addWidget(ip, 2, 0);

  auto* aide = nomme(new QPushButton(tr_("&Help"), this), EX_AIDE);
  const auto [boutons, ok, annuler] = boutons_ok_annuler(this, tr_("OK"), tr_("Cancel"), aide);
  grille->addLayout(boutons, 2, 1);
  QObject::connect(aide, &QPushButton::clicked, this, [] {
    if (fenetre_principale) fenetre_principale->ouvre_doc_pdf(page_manuel);
  });
  QObject::connect(ok, &QPushButton::clicked, this, [this] { CloseWindow(1); });
  QObject::connect(annuler, &QPushButton::clicked, this, [this] { CloseWindow(2); });

  if (fenetre_principale) move(fenetre_principale->rect_vues_ecran().topLeft());
  // Fills every widget from the form before the dialog shows; until then the combos are empty and
  // the labels blank.
  synchronise();
}

QWidget* cnf_exch::controle(int id) const {
  auto i = controles_.find(id);
  // Ids outside the map, such as the Help button's, are looked up by object name.
  return i != controles_.end() ? i->second : controle_nomme(*this, id);
}

// The widgets follow the form: its lists, selections, texts and enables.
void cnf_exch::synchronise() {
  // Set for the whole pass, since clearing and refilling combos and setting texts and checks all
  // emit the signals connected in the constructor.
  synchronisation_ = true;
  for (auto [id, widget] : controles_) {
    const etat_controle& k = forme_.controle(id);
    widget->setEnabled(k.actif);
    if (auto* c = dynamic_cast<QComboBox*>(widget)) {
      QStringList entrees;
      for (const std::string& e : k.entrees) entrees << tr_(e);
      QStringList actuelles;
      for (int i = 0; i < c->count(); ++i) actuelles << c->itemText(i);
      // A combo is refilled only when its translated entries differ, so an unchanged list keeps
      // its items and only the selection is set.
      if (actuelles != entrees) {
        c->clear();
        c->addItems(entrees);
      }
      c->setCurrentIndex(k.selection);
    } else if (auto* m = dynamic_cast<QLineEdit*>(widget)) {
      // An edit is rewritten only when its bytes differ from the form's text, so a field being
      // typed in is not reset to the same text.
      if (octets_1252(m->text()) != k.texte) m->setText(texte_1252(k.texte));
    } else if (auto* b = dynamic_cast<QCheckBox*>(widget)) {
      b->setChecked(k.coche);
    } else if (auto* l = dynamic_cast<QLabel*>(widget)) {
      // An empty form text gives a blank label rather than a translation of the empty string.
      l->setText(k.texte.empty() ? QString() : tr_(k.texte));
    }
  }
  synchronisation_ = false;
  // The colours are redone after the flag drops, as they do not touch the form.
  colore_symboles();
}

// Black on light grey, yellow for a symbol the exchange would use.
void cnf_exch::colore_symboles() {
  for (int id : {EX_SYMBOLE_EMIS, EX_SYMBOLE_RECU}) {
    QWidget* champ = controles_.at(id);
    QPalette p = champ->palette();
    p.setColor(QPalette::Base, couleur(forme_.fond_jaune(id) ? YELLOW : L_GRAY));
    // The text is forced black so it stays readable on either background.
    p.setColor(QPalette::Text, Qt::black);
    champ->setPalette(p);
  }
}

bool cnf_exch::conclut(int r) {
  if (r == 1) {
    // Each error gets its own box: either a number outside its range or a field that must name an
    // integer or real variable.
    const std::vector<erreur_echange> erreurs = forme_.verifie();
    for (const erreur_echange& e : erreurs) {
      const QString libelle = tr_(e.libelle);
      const QString message = e.genre == erreur_echange::NOMBRE
                                  ? tr_("%1: a number from %2 to %3").arg(libelle).arg(e.minimum).arg(e.maximum)
                                  : tr_("%1: the symbol of an integer or real variable").arg(libelle);
      platform::message_box(this, message, tr_(titre_erreur), platform::MB_OK | platform::MB_ICONWARNING);
    }
    if (!erreurs.empty()) {
      // Focus goes to the first failing field, and the dialog stays open.
      if (QWidget* champ = controle(erreurs.front().id)) champ->setFocus();
      return false;
    }
    // choix starts as the header's IP choice and is written back to the header after the form has
    // stored the exchange settings.
    uint8_t choix = entete(projet().bloc).adresse_ip();
    forme_.enregistre(echanges(projet().bloc), choix);
    entete(projet().bloc).adresse_ip(choix);
  }
  return true;
}

void enregistre_cnf_exch() {
  // Without an open project the factory makes no dialog.
  enregistre_dialogue(DIALOGUE_CNF_EXCH, {[](QWidget* parent, int) -> QDialog* {
                                            return projet().bloc ? new cnf_exch(parent) : nullptr;
                                          },
                                          {}});
}
