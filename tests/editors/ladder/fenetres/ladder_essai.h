#pragma once
// The program started on a project of the test folder (named variables, a
// 10 ms period, no time stamping), with the variables page and the list editor
// registered as the program registers them; the journal calls are recorded.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <QTimer>
#include <fstream>
#include <string>
#include <vector>

#include "editors/ladder/fenetres/enregistre_liste_ladder.h"
#include "editors/ladder/fenetres/lad_instr.h"
#include "editors/ladder/fenetres/liste_ladder.h"
#include "editors/ladder/fenetres/maliste.h"
#include "editors/ladder/fenetres/menus_ladder.h"
#include "enregistrements/entete_projet.h"
#include "enregistrements/ligne_programme.h"
#include "runtime/run/run_en_cours.h"
#include "runtime/run/liaisons_run.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/enregistre_page_var.h"
#include "shell/fenetres/myedt.h"
#include "shell/fenetres/navigateur.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "tests/shell/fenetres/fenetre_test.h"
#include "tests/shell/fenetres/noms_isoles.h"
#include "tests/shell/journal/releve_journal.h"

class LadderFenetre : public FenetreTest {
 protected:
  noms_isoles_test noms{"lad"};

  // Symbols the tests type: outputs LAMP and VALVE3/VALVE4, integer COUNT.
  static void variables(uint8_t* bloc) {
    auto fiche = [bloc](int type, int i) -> fiche_variable& {
      return *reinterpret_cast<fiche_variable*>(adresse_variable(bloc, type, i));
    };
    fiche(SORTIE, 0).symbole("LAMP");
    fiche(SORTIE, 3).symbole("VALVE3");
    fiche(SORTIE, 4).symbole("VALVE4");
    fiche(ENTREE, 1).symbole("START");
    fiche(ENTIER, 22).symbole("COUNT");
    fiche(ENTIER, 23).symbole("LEVEL");
  }
  std::vector<std::string> arguments() override {
    std::vector<uint8_t> bloc(taille_bloc_projet, 0);
    dictionnaire dico;
    remplit_nouveau_projet(bloc.data(), dico, 1);
    entete(bloc.data()).periode(10);
    entete(bloc.data()).horodatage(0);
    entete(bloc.data()).scenario(4);
    variables(bloc.data());
    const std::vector<uint8_t> image = image_sim(bloc.data(), dico);
    std::ofstream(dossier / "Essai.SIM", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return {(dossier / "Essai.SIM").string()};
  }
  void SetUp() override {
    FenetreTest::SetUp();
    efface_enregistrements_vues();
    enregistre_page_var();
    enregistre_liste_ladder();
    run().attente_fin_ms = 0;
    donne_verrou_dessin();
    journal.installe();
    // The start-up project opens 250 ms after the start (its Run would come 250 ms later).
    fenetre_principale->timers().advance(250);
    ASSERT_EQ(projet().nom, "ESSAI.SIM");
  }
  void TearDown() override {
    installe_temoin_journal(nullptr);
    liaisons_run().redessin_programmes = nullptr;
    liaisons_run().periode_programmes = nullptr;
    efface_enregistrements_vues();
    run().attente_fin_ms = 500;
    FenetreTest::TearDown();
  }

  // The slot's list editor, opened by choosing its navigator item; an empty slot
  // is first added to the Programs group, as the user does.
  liste_ladder* ouvre(int slot) {
    navigateur* nav = fenetre_principale->navigateur;
    QTreeWidgetItem* item = nav->item_de(VUE_PROGRAMMES + 1 + slot);
    if (!item) {
      nav->setCurrentItem(nav->item_de(VUE_PROGRAMMES));
      nav->ajoute_page();
      item = nav->item_de(VUE_PROGRAMMES + 1 + slot);
    }
    if (!item) return nullptr;
    fenetre_principale->navigateur->setCurrentItem(item);
    QApplication::processEvents();
    return liste_ladder_ouverte();
  }
  static ligne_programme& L(int slot, int i) { return ligne_bloc(projet().bloc, slot, i); }
  static QString texte_item(liste_ladder* l, int i) { return l->liste()->item(i)->data(maliste::ROLE_TEXTE).toString(); }
  static QString label_item(liste_ladder* l, int i) { return l->liste()->item(i)->data(maliste::ROLE_LABEL).toString(); }
  static void touche(QWidget* w, Qt::Key cle, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& texte = {}) {
    QKeyEvent e(QEvent::KeyPress, cle, m, texte);
    QApplication::sendEvent(w, &e);
  }
  // The modal dialog a command opens gets `remplit` once it is shown.
  template <class D, class F>
  static void quand_ouvert(F remplit) {
    QTimer::singleShot(0, [remplit] {
      auto* d = dynamic_cast<D*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      remplit(d);
    });
  }
  // Typed into field `id` of the instruction dialog (replacing its text).
  static void saisit(lad_instr* d, int id, const char* texte) {
    auto* e = d->findChild<myedt*>(QString::number(id));
    ASSERT_NE(e, nullptr) << id;
    e->setFocus();
    e->setText(QString::fromUtf8(texte));
    e->modifie = 1;
  }
  // A Run started by a test journals on the run thread too.
  releve_journal journal;
};
