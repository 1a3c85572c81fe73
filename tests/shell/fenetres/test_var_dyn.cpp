/*
 * Tests the dynamic variable lists (forced, monitored and per-program) while a project runs. The
 * fixture fills a new project, empties the command queue, zeroes the forcing count, sets every
 * type's variable count to `variables_par_type`, names three variables and marks the project
 * running; TearDown deletes any list windows. Edits made in a list are only queued as commands.
 * `cycle_run` executes them and the display period on another thread, as the run thread would,
 * then processes Qt events so that posted refreshes reach the windows. Forcing lives in two
 * places: each record's `forcage` flag and the project's `nombre_forcages`, which `force` keeps in
 * step.
 */
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <thread>

#include "enregistrements/commande.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/tables_run.h"
#include "enregistrements/ligne_programme.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/dor32_win_run.h"
#include "shell/fenetres/var_dyn.h"
#include "shell/menus/commandes.h"
#include "shell/page_var/liaisons_page_var.h"
#include "enregistrements/liste_surveillance.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/liaisons_ecriture.h"
#include "shell/variables/ecriture_variable.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/operande.h"
#include "shell/variables/tables_variables.h"
#include "fenetre_test.h"
#include "runtime/run/run_en_cours.h"

namespace {

class VarDyn : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    remplit_nouveau_projet(projet().bloc, dico, 1);
    tables_vers_projet();
    w = fenetre_principale;
    run().file_commandes.index_poste = 0;
    run().file_commandes.index_lu = 0;
    projet().nombre_forcages = 0;
    // Every type counts as having `variables_par_type` variables, so any index the tests use is in
    // range.
    for (int t = 0; t < nombre_types_var; ++t) run().nombre_variables[t] = variables_par_type;
    nomme(BIT, 7, "MOTEUR");
    nomme(ENTIER, 22, "COMPTE");
    nomme(ENTIER, 23, "NIVEAU");
    projet().etat = etat_run::en_marche;
  }
  void TearDown() override {
    projet().etat = etat_run::edition;
    for (auto& l : w->listes)
      if (l) delete l.data();
    FenetreTest::TearDown();
  }
  // The monitored list: these integers, in order.
  static void surveille(std::initializer_list<int16_t> entiers) {
    // Writes the count, then one type and index per slot in the order given; the count is stored
    // as uint8_t.
    liste_surveillance& s = surveillance(projet().bloc);
    s.nombre(static_cast<uint8_t>(entiers.size()));
    int i = 0;
    for (int16_t e : entiers) {
      s.type(i, ENTIER);
      s.index(i++, e);
    }
  }
  static void nomme(int type, int i, const char* s) { fiche_projet(type, i).symbole(s); }
  // Sets the record's flag and raises the project count together, as a real forcing would.
  static void force(int type, int i) {
    fiche_projet(type, i).forcage(1);
    projet().nombre_forcages.fetch_add(1);
  }
  // The run thread executes the queued commands, then its display period.
  static void cycle_run() {
    // The thread is joined at once, so the work happens off the GUI thread, and anything it posts
    // waits for the processEvents call that follows.
    std::thread([] {
      commandes_execute();
      if (liaisons_run().periode_listes) liaisons_run().periode_listes();
    }).join();
    QCoreApplication::processEvents();
  }
  static QStringList lignes(var_dyn* l) {
    QStringList r;
    for (int i = 0; i < l->boite()->count(); ++i) r << l->boite()->item(i)->text();
    return r;
  }
  // Slot 0 of the main window's lists is the forced list; the result is null while that list is
  // not open.
  var_dyn* forcees() { return dynamic_cast<var_dyn*>(w->listes[0].data()); }
  dictionnaire dico;
  dor32_win* w = nullptr;
};

TEST_F(VarDyn, CommandOpensForcedListWhileRunning) {
  force(ENTIER, 22);
  fiche_projet(ENTIER, 22).courante(12);
  force(BIT, 7);
  fiche_projet(BIT, 7).courante(1);
  // `commande_controle_run` returns the command's handler, which is called at once.
  commande_controle_run(*w, CM_LISTE_FORCAGE)();
  var_dyn* l = forcees();
  ASSERT_NE(l, nullptr);
  // A value of 1 marks the list open; the last test shows 2 while closing and 0 once deleted.
  EXPECT_EQ(w->listes_ouvertes[0], 1);
  EXPECT_EQ(l->windowTitle(), "Force Variables");
  // Each line is symbol, tab, current value, with " *" added when the variable is forced.
  EXPECT_EQ(lignes(l), (QStringList{"COMPTE\t12 *", "MOTEUR\t1 *"}));
  // The last line added is shown in the edit fields.
  EXPECT_TRUE(l->case_f()->isChecked());
  EXPECT_EQ(l->edit_valeur()->text(), QString("12"));

  // Asked again: the same window.
  commande_controle_run(*w, CM_LISTE_FORCAGE)();
  EXPECT_EQ(forcees(), l);
}

TEST_F(VarDyn, ForcingFromMonitoredListAddsToForcedList) {
  surveille({23, 22});
  commande_controle_run(*w, CM_LISTE_FORCAGE)();
  var_dyn* m = liste_dyn_ouvre(*w, LISTE_SURVEILLEES);
  EXPECT_EQ(m->windowTitle(), "Selected Variables");
  // Given 23 then 22, the lines still show COMPTE (22) before NIVEAU (23). The forced list stays
  // empty because nothing is forced yet.
  EXPECT_EQ(lignes(m), (QStringList{"COMPTE\t0", "NIVEAU\t0"}));
  EXPECT_TRUE(lignes(forcees()).isEmpty());

  // Row 1 is NIVEAU; the refresh loads it into the edit fields before the F box is clicked.
  m->boite()->setCurrentRow(1);
  m->rafraichit_var_dyn();
  m->case_f()->click();
  // The click only queues CMD_FORCE; the count and both lists change after `cycle_run`.
  EXPECT_EQ(run().file_commandes.entrees[0].code(), CMD_FORCE);
  cycle_run();
  EXPECT_EQ(projet().nombre_forcages.load(), 1);
  EXPECT_EQ(lignes(forcees()), (QStringList{"NIVEAU\t0 *"}));
  EXPECT_EQ(lignes(m), (QStringList{"COMPTE\t0", "NIVEAU\t0 *"}));

  // Unforced from the forced list: its line goes at once, the flag at the next cycle.
  var_dyn* f = forcees();
  f->boite()->setCurrentRow(0);
  f->rafraichit_var_dyn();
  f->case_f()->click();
  EXPECT_TRUE(lignes(f).isEmpty());
  EXPECT_TRUE(f->edit_valeur()->text().isEmpty());
  cycle_run();
  EXPECT_EQ(fiche_projet(ENTIER, 23).forcage(), 0);
  EXPECT_EQ(projet().nombre_forcages.load(), 0);
  EXPECT_EQ(lignes(m), (QStringList{"COMPTE\t0", "NIVEAU\t0"}));
}

TEST_F(VarDyn, UnforcingByWriteOrVariablesPageRebuildsForcedList) {
  force(ENTIER, 22);
  commande_controle_run(*w, CM_LISTE_FORCAGE)();
  ASSERT_EQ(lignes(forcees()).size(), 1);

  // U# in a program: the hook comes from the run thread.
  fiche_projet(ENTIER, 22).forcage(0);
  // The unforce hook is called from a thread, as the run thread would call it; its refresh reaches
  // the list through processEvents.
  std::thread([] { liaisons_ecriture().variable_deforcee(ENTIER, 22); }).join();
  QCoreApplication::processEvents();
  forcees()->rafraichit_var_dyn();
  EXPECT_TRUE(lignes(forcees()).isEmpty());

  // Forced from the variables page.
  force(BIT, 7);
  // The variables page calls its hook from the GUI thread.
  liaisons_page_var().forcages_modifies();
  forcees()->rafraichit_var_dyn();
  EXPECT_EQ(lignes(forcees()), (QStringList{"MOTEUR\t0 *"}));
}

TEST_F(VarDyn, TypedValueLandsInTheTableAfterTheCycleForcedOrNot) {
  force(ENTIER, 22);
  surveille({22, 23});
  commande_controle_run(*w, CM_LISTE_FORCAGE)();
  var_dyn* l = forcees();
  struct cas {
    const char* texte;
    int32_t valeur;  // the value in the table after the cycle
  };
  // "16#10" reads as 16. "abc" does not read, so the value written by the previous case, 16,
  // stays. "-5" is written as -5.
  for (const cas& c : {cas{"16#10", 16}, cas{"abc", 16}, cas{"-5", -5}}) {
    l->edit_valeur()->setText(c.texte);
    l->valide();
    cycle_run();
    EXPECT_EQ(fiche_projet(ENTIER, 22).courante(), c.valeur) << c.texte;
    EXPECT_EQ(fiche_projet(ENTIER, 22).forcage(), 1) << "a typed value keeps the variable forced";
    EXPECT_EQ(projet().nombre_forcages.load(), 1);
    EXPECT_EQ(lignes(l), QStringList{QString("COMPTE\t%1 *").arg(c.valeur)});
  }
  // A variable that is not forced is written and stays free.
  var_dyn* m = liste_dyn_ouvre(*w, LISTE_SURVEILLEES);
  m->boite()->setCurrentRow(1);
  m->rafraichit_var_dyn();
  ASSERT_EQ(m->edit_valeur()->isEnabled(), true);
  m->edit_valeur()->setText("7");
  m->valide();
  cycle_run();
  EXPECT_EQ(fiche_projet(ENTIER, 23).courante(), 7);
  EXPECT_EQ(fiche_projet(ENTIER, 23).forcage(), 0);
  // Not while stopping.
  projet().etat = etat_run::tache_finie;
  run().file_commandes.index_poste = 0;
  l->edit_valeur()->setText("3");
  l->valide();
  EXPECT_EQ(run().file_commandes.index_poste.load(), 0);
}

TEST_F(VarDyn, RunThreadRefreshReachesListByPost) {
  force(ENTIER, 22);
  commande_controle_run(*w, CM_LISTE_FORCAGE)();
  var_dyn* l = forcees();
  fiche_projet(ENTIER, 22).courante(41);
  std::thread([] { liaisons_run().periode_listes(); }).join();
  EXPECT_EQ(lignes(l), (QStringList{"COMPTE\t0 *"})) << "nothing before the GUI thread runs the post";
  QCoreApplication::processEvents();
  EXPECT_EQ(lignes(l), (QStringList{"COMPTE\t41 *"}));
}

TEST_F(VarDyn, SystemRowReadsProjectBlockWhileShared) {
  // Shared tables of a master: a system integer still comes from the project block.
  fiche_variable partagees[variables_par_type];
  // Copies the project's integer records and points the integer table at the copy, as a master's
  // shared tables would be.
  for (int i = 0; i < variables_par_type; ++i) partagees[i] = fiche_projet(ENTIER, i);
  projet().tables_variables[ENTIER] = partagees;
  partagees[1].courante(5);
  partagees[22].courante(6);
  fiche_projet(ENTIER, 1).courante(77);
  surveille({1, 22});
  var_dyn* m = liste_dyn_ouvre(*w, LISTE_SURVEILLEES);
  const QString sys = QString::fromStdString(fiche_projet(ENTIER, 1).symbole());
  // Row 1 reads 77 from the project block, not 5 from the shared copy, while row 22 reads its 6
  // from the copy.
  EXPECT_TRUE(lignes(m).contains(sys + "\t77")) << lignes(m).join('|').toStdString();
  EXPECT_TRUE(lignes(m).contains("COMPTE\t6"));
  fiche_projet(ENTIER, 1).courante(78);
  m->rafraichit_var_dyn();
  EXPECT_TRUE(lignes(m).contains(sys + "\t78"));
  // Points the tables back at the project before `partagees` goes out of scope.
  tables_vers_projet();
}

TEST_F(VarDyn, ProgramListFollowsTheProgramAskedFor) {
  for (int p : {3, 4}) {
    // Programs 3 and 4 each get a name and one equation with the same integer in operands 0 and 1
    // (the others are empty), followed by an end line.
    platform::put_text(adresse_nom_programme(projet().bloc, p), taille_nom_page, p == 3 ? "POMPE" : "VANNE");
    ligne_programme& l = ligne_bloc(projet().bloc, p, 0);
    l.code(LIGNE_EQUATION);
    for (int k = 0; k < ligne_programme::nombre_operandes; ++k) {
      operande o{};
      o.type(K_VIDE);
      l.operande_ligne(k) = o;
    }
    operande o{};
    o.type(ENTIER);
    o.valeur(p == 3 ? 22 : 23);
    l.operande_ligne(0) = o;
    l.operande_ligne(1) = o;
    ligne_bloc(projet().bloc, p, 1).code(LIGNE_FIN);
  }
  // List number 3 is program 3's list. The integer used twice in its equation gives a single line.
  var_dyn* l = liste_dyn_ouvre(*w, 3);
  EXPECT_EQ(l->windowTitle(), "Program POMPE");
  EXPECT_EQ(lignes(l), (QStringList{"COMPTE\t0"}));
  // Asking for program 4 reuses the same window and replaces its title and lines.
  EXPECT_EQ(liste_dyn_ouvre(*w, 4), l);
  EXPECT_EQ(l->windowTitle(), "Program VANNE");
  EXPECT_EQ(lignes(l), (QStringList{"NIVEAU\t0"}));
}

TEST_F(VarDyn, ScrolledListRefreshesTheLinesInView) {
  // Thirty-two forced integers named E100 to E131, more lines than the box shows at once.
  for (int i = 0; i < 32; ++i) {
    fiche_projet(ENTIER, i).symbole("E" + std::to_string(100 + i));
    fiche_projet(ENTIER, i).format(1);
    force(ENTIER, i);
  }
  commande_controle_run(*w, CM_LISTE_FORCAGE)();
  var_dyn* l = forcees();
  ASSERT_EQ(l->boite()->count(), 32);
  l->boite()->scrollToBottom();
  QCoreApplication::processEvents();
  fiche_projet(ENTIER, 31).courante(9);
  std::thread([] { liaisons_run().periode_listes(); }).join();
  QCoreApplication::processEvents();
  // The last line, reachable only by scrolling, gets the new value 9 from the run thread's
  // refresh.
  EXPECT_EQ(l->boite()->item(31)->text(), "E131\t9 *");
  EXPECT_GT(l->boite()->indexAt(QPoint(1, 1)).row(), 0) << "the view stays where it was scrolled";
}

TEST_F(VarDyn, ListsCascadeAndCloseMarksState) {
  commande_controle_run(*w, CM_LISTE_FORCAGE)();
  var_dyn* m = liste_dyn_ouvre(*w, LISTE_SURVEILLEES);
  // The second list opens 50 pixels right and 50 pixels down from the first.
  EXPECT_EQ(m->pos() - forcees()->pos(), QPoint(50, 50));
  // The list already open comes to the front at its next refresh; asked again, only the one asked.
  EXPECT_EQ(forcees()->liste().demande.load(), DEMANDE_DEVANT);
  forcees()->rafraichit_var_dyn();
  liste_dyn_ouvre(*w, LISTE_SURVEILLEES);
  EXPECT_EQ(forcees()->liste().demande.load(), DEMANDE_AUCUNE);
  // Closing marks the slot with 2 until Qt's deferred delete runs; after that the slot reads 0 and
  // the pointer is null.
  m->ferme_var_dyn();
  EXPECT_EQ(w->listes_ouvertes[1], 2);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(w->listes_ouvertes[1], 0);
  EXPECT_EQ(w->listes[1].data(), nullptr);
}

}  // namespace
