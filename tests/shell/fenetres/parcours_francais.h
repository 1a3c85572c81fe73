#pragma once
// The walk of the French program: a window (or an action that shows message
// boxes) is opened once in English and once in French, and every text the user
// reads is compared. A text that reads the same in both programs, or that went
// through the translation wrapper and found no French, is reported, unless it
// is the same word in French (a short list below).
//
// Adding a window to the walk is one entry: a name and a function that opens it
// on a started main window (essai_francais) and returns the widget to read (null
// when only message boxes are read). See test_traduction_francaise.cpp.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTranslator>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/fenetres/traductions.h"
#include "tests/shell/fenetres/fenetre_test.h"

const char* ressource_traductions_fr();

namespace parcours_francais {

// Asked last of all translators, it hears of every text that found no French;
// asked first, of every text that went through the translation wrapper.
class espion : public QTranslator {
 public:
  std::set<std::pair<std::string, std::string>> entendus;
  bool isEmpty() const override { return false; }
  QString translate(const char* contexte, const char* source, const char*, int) const override {
    if (actif && contexte && source && *source) const_cast<espion*>(this)->entendus.insert({contexte, source});
    return {};
  }
  bool actif = false;
};

// The same in French as in English.
inline const std::set<QString>& identiques() {
  static const std::set<QString> mots = {
      "OK", "Page", "Scenario", "Supervisor", "Protection", "Bits", "Transitions", "Dat2Prj", "Expert",
      "Objects", "Messages", "Grafcet", "Fonction", "Date", "Type", "Ladder", "Action", "Actions", "Options",
      "Simulation", "Variables", "Configuration", "Symbol", "Symboles", "Menu", "Zoom", "Zoom[+]", "Zoom[-]", "Bool",
      "Instr.", "car", "Variable", "Frigo", "Commentaire",
      "Initialisation", "Message", "Code", "Normal", "Local", "Global", "Animation", "Animations", "Production",
      "Maintenance", "Collection", "Distribution", "Modification", "Application", "Auto", "Format", "Port",
      "Synchro Comm.", "oibwr_", "Normal", "Commentaires", "Description", "Contact", "Mode", "Version",
      // texts the English program already shows in French
      "Création", "Configuration Echanges", "Entrées TANDORIL (série)", "Forçage", "Liste", "Raz",
      // object families the French catalogue names as the English one does
      "Robot", "Mobile", "Tables", "Media", "Dialog",
      // the literal editor's Insert pop-ups, named alike in both programs
      "Keyword", "Function",
      // codes and names the About box shows
      "TimerRes", "Linux"};
  return mots;
}

using textes = std::map<std::string, QString>;

inline void lit_menu(const QString& chemin, QMenu* menu, textes& t, int profondeur = 0) {
  if (!menu || profondeur > 4) return;
  int i = 0;
  for (QAction* a : menu->actions()) {
    const QString ici = chemin + "/" + QString::number(i++);
    if (!a->isSeparator()) t[ici.toStdString()] = a->text();
    if (a->menu()) lit_menu(ici, a->menu(), t, profondeur + 1);
  }
}

inline void lit_arbre(const QString& chemin, QTreeWidgetItem* item, textes& t) {
  for (int c = 0; c < item->columnCount(); ++c) t[(chemin + "#" + QString::number(c)).toStdString()] = item->text(c);
  for (int i = 0; i < item->childCount(); ++i) lit_arbre(chemin + "/" + QString::number(i), item->child(i), t);
}

// Every text of the widget and of its children, keyed by where it is.
inline void lit(QWidget* w, const QString& chemin, textes& t) {
  if (!w) return;
  if (w->isWindow() || w->parentWidget() == nullptr) t[(chemin + ":titre").toStdString()] = w->windowTitle();
  if (!w->toolTip().isEmpty()) t[(chemin + ":bulle").toStdString()] = w->toolTip();
  if (auto* l = qobject_cast<QLabel*>(w)) t[(chemin + ":texte").toStdString()] = l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) t[(chemin + ":texte").toStdString()] = b->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) t[(chemin + ":titre").toStdString()] = g->title();
  if (auto* o = qobject_cast<QTabBar*>(w))
    for (int i = 0; i < o->count(); ++i) t[(chemin + ":onglet" + QString::number(i)).toStdString()] = o->tabText(i);
  if (auto* c = qobject_cast<QComboBox*>(w))
    for (int i = 0; i < c->count(); ++i) t[(chemin + ":choix" + QString::number(i)).toStdString()] = c->itemText(i);
  if (auto* a = qobject_cast<QTreeWidget*>(w))
    for (int i = 0; i < a->topLevelItemCount(); ++i) lit_arbre(chemin + ":arbre" + QString::number(i), a->topLevelItem(i), t);
  if (auto* m = qobject_cast<QMenuBar*>(w)) {
    int i = 0;
    for (QAction* a : m->actions()) {
      const QString ici = chemin + ":menu" + QString::number(i++);
      t[ici.toStdString()] = a->text();
      lit_menu(ici, a->menu(), t);
    }
  }
  if (auto* m = qobject_cast<QMenu*>(w)) lit_menu(chemin + ":menu", m, t);
  std::map<QString, int> rangs;
  for (QObject* o : w->children()) {
    auto* enfant = qobject_cast<QWidget*>(o);
    if (!enfant) continue;
    const QString classe = enfant->metaObject()->className();
    lit(enfant, chemin + "/" + classe + QString::number(rangs[classe]++), t);
  }
}

// Text of the program languages, which both programs show alike: the literal
// editor's templates ("Abs(;)", "If  Then: Else: End_if").
inline bool code_programme(const QString& texte) {
  static const QRegularExpression modele("^[A-Za-z_]\\w*\\s*\\(.*\\)$|^(If|While|For) ");
  static const std::set<QString> mots = {"Not", "Re", "Fe", "Fst", "Set", "Reset", "UnF", "And", "Or", "Xor", "Call"};
  return texte.contains(modele) || mots.count(texte);
}

// Units and short words too short for the rule below that the French program
// writes otherwise.
inline const std::set<QString>& abreges_anglais() {
  static const std::set<QString> mots = {"kB", "MB", "GB", "I/O"};
  return mots;
}

// A text the user reads as English: a word of three letters or more, not the same
// word in French, not a code or a name (no lower-case letter, the program's name).
inline bool anglais(const QString& texte) {
  QString sans = texte;
  sans.remove('&');
  if (abreges_anglais().count(sans.trimmed())) return true;
  if (identiques().count(sans.trimmed()) || code_programme(sans)) return false;
  if (!sans.contains(QRegularExpression("[a-z]")) || sans.contains("Tandoril")) return false;
  return sans.contains(QRegularExpression("[A-Za-z]{3,}"));
}

// The fixture of a walk: the main window is started anew for each language, by
// demarre(francais) and arrete(), which a walk's fixture extends.
class essai_francais : public FenetreTest {
 public:
  void SetUp() override {}
  void TearDown() override {}
  virtual void demarre(bool) {
    FenetreTest::SetUp();
    donne_verrou_dessin();
    boites.clear();
  }
  virtual void arrete() {
    projet().etat = etat_run::edition;
    FenetreTest::TearDown();
  }
  const std::vector<boite_vue>& boites_vues() const { return boites; }
};

struct ouverture {
  const char* nom;
  // Opens on the started main window; the widget to read, or null.
  std::function<QWidget*(FenetreTest&)> ouvre;
  // Texts built by formatting (a message with its data): also compared word by
  // word, so that an English word left among French ones is caught.
  bool mots = false;
};

// The words of a text: letters, with the dots and slashes inside them ("Instr.", "I/O").
inline std::set<QString> mots_de(const QString& texte) {
  static const QRegularExpression mot("[A-Za-z\\x{00C0}-\\x{00FF}][A-Za-z\\x{00C0}-\\x{00FF}./]*");
  std::set<QString> mots;
  for (auto it = mot.globalMatch(texte); it.hasNext();) mots.insert(it.next().captured());
  return mots;
}

// Runs the fixture's demarre(francais) and arrete() around each language; returns
// what the French program still shows in English.
inline std::vector<std::string> anglais_restant(essai_francais& essai, const ouverture& o) {
  textes vus[2];
  espion manques, demandes;
  QCoreApplication::installTranslator(&manques);
  for (int langue = 0; langue < 2; ++langue) {
    if (langue == 1) {
      EXPECT_TRUE(installe_traductions(ressource_traductions_fr()));
      QCoreApplication::installTranslator(&demandes);
      manques.actif = demandes.actif = true;
    }
    essai.demarre(langue == 1);
    QPointer<QWidget> w = o.ouvre(essai);
    QApplication::processEvents();
    lit(w, o.nom, vus[langue]);
    int b = 0;
    for (const boite_vue& boite : essai.boites_vues()) {
      vus[langue][std::string(o.nom) + ":boite" + std::to_string(b) + ":texte"] = boite.texte;
      vus[langue][std::string(o.nom) + ":boite" + std::to_string(b++) + ":titre"] = boite.titre;
    }
    if (w && !w->isWindow()) w->hide();
    essai.arrete();
    manques.actif = demandes.actif = false;
    QCoreApplication::removeTranslator(&demandes);
    retire_traductions();
  }
  QCoreApplication::removeTranslator(&manques);
  // A text the same in both programs is English left over unless it went through
  // the wrapper and found a French that reads the same.
  std::set<QString> traduits;
  for (const auto& [contexte, source] : demandes.entendus)
    if (!manques.entendus.count({contexte, source})) traduits.insert(QString::fromStdString(source));
  std::vector<std::string> restes;
  for (const auto& [ou, texte] : vus[1]) {
    auto en = vus[0].find(ou);
    if (en == vus[0].end()) continue;
    if (en->second == texte && anglais(texte) && !traduits.count(texte))
      restes.push_back(ou + " \"" + texte.toStdString() + "\"");
    if (!o.mots || en->second == texte) continue;
    const std::set<QString> francais = mots_de(texte);
    for (const QString& m : mots_de(en->second))
      if (francais.count(m) && anglais(m)) restes.push_back(ou + " \"" + texte.toStdString() + "\": " + m.toStdString());
  }
  // The status bar passes every title and text through the wrapper, data included:
  // what it shows is compared above.
  for (const auto& [contexte, source] : manques.entendus)
    if (contexte != "messages" && anglais(QString::fromStdString(source)))
      restes.push_back("[" + contexte + "] \"" + source + "\" has no French");
  return restes;
}

}  // namespace parcours_francais
