#pragma once
// A started main window on a new project with the literal editor registered,
// and the gestures of a user: choosing a language, typing, pressing keys.
#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QPushButton>
#include <QTimer>
#include <string>

#include "editors/litteral/fenetres/choix_lad_litt.h"
#include "editors/litteral/fenetres/enregistre_litteral.h"
#include "editors/litteral/fenetres/litteral.h"
#include "editors/litteral/fenetres/myeditor.h"
#include "editors/recherche/recherche_programmes.h"
#include "enregistrements/page_litterale.h"
#include "platform/bytes.h"
#include "runtime/litteral/couleurs_litteral.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/navigateur.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/preferences/preferences.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "tests/shell/fenetres/fenetre_test.h"
#include "tests/shell/journal/releve_journal.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join("|").toStdString() << '}'; }

// Answers the next language chooser: Literal (true) or Ladder, then OK.
inline void repond_choix(bool litteral_choisi) {
  QTimer::singleShot(0, [litteral_choisi] {
    auto* d = dynamic_cast<choix_lad_litt*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    (litteral_choisi ? d->bouton_litteral() : d->bouton_ladder())->setChecked(true);
    d->bouton_ok()->click();
  });
}

inline void touche(QWidget* w, int cle, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& texte = {}) {
  QKeyEvent appui(QEvent::KeyPress, cle, m, texte);
  QApplication::sendEvent(w, &appui);
}

// Types a text key by key ('\n' is Enter).
inline void tape(QWidget* w, std::string_view texte) {
  for (char c : texte) {
    if (c == '\n') {
      touche(w, Qt::Key_Return);
      continue;
    }
    const char majuscule = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    touche(w, majuscule, Qt::NoModifier, QString(QChar(c)));
  }
}

class LitteralFenetre : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    efface_enregistrements_vues();
    remplit_nouveau_projet(projet().bloc, dico, 1);
    tables_vers_projet();
    projet().nom = "ESSAI.SIM";
    projet().fichier = "Essai.SIM";
    projet().dossier = dossier.string();
    programme().preferences = preferences_utilisateur{};
    couleurs_litteral = couleurs_syntaxe{};
    donne_verrou_dessin();
    w = fenetre_principale;
    w->resize(900, 600);
    w->place_vues();
    w->show();
    enregistre_litteral();
    w->construit_navigateur();
    journal.installe();
  }
  void TearDown() override {
    installe_temoin_journal(nullptr);
    if (litteral* l = litteral_ouvert()) delete l;
    efface_enregistrements_vues();
    desinstalle_table("liaisons_recherche");
    recherche() = etat_recherche{};
    FenetreTest::TearDown();
  }

  static void nomme(int p, const char* nom) {
    platform::put_text(adresse_nom_programme(projet().bloc, p), taille_nom_page, nom);
  }
  static page_litterale& page(int p) { return page_litterale_bloc(projet().bloc, p); }
  // Program p made a literal program holding the text, then opened.
  litteral& ouvre_texte(int p, const std::string& texte) {
    page(p).entete().commentaire(page_litterale::marque);
    page(p).code(LIGNE_LITTERALE);
    page(p).texte(texte);
    return ouvre(p);
  }
  litteral& ouvre(int p) {
    w->affiche_vue(vue_programme(p));
    QApplication::processEvents();
    litteral* l = litteral_ouvert();
    EXPECT_NE(l, nullptr);
    return *l;
  }
  static myeditor& editeur() { return *litteral_ouvert()->editeur(); }
  // "Add" on the Programs group, as the user does it: the first free program
  // gets an item, under its stored name.
  int32_t ajoute_programme() {
    w->noeud_courant = VUE_PROGRAMMES;
    w->navigateur->ajoute_page();
    QTreeWidgetItem* g = w->navigateur->item_de(VUE_PROGRAMMES);
    return g && g->childCount() ? navigateur::id_de(g->child(g->childCount() - 1)) : -1;
  }
  // The user selects the program's item in the navigator.
  void choisit_item(int32_t id) {
    w->navigateur->setCurrentItem(w->navigateur->item_de(id));
    QApplication::processEvents();
  }
  QString texte_arbre(int32_t id) {
    QTreeWidgetItem* i = w->navigateur->item_de(id);
    return i ? i->text(0) : "<absent>";
  }

  // The run thread journals too.
  releve_journal journal;

  dictionnaire dico;
  dor32_win* w = nullptr;
};
