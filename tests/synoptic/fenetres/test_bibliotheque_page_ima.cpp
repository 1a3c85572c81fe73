// Object libraries through the synoptic page: selected objects exported from
// one project, imported into another with the import dialog.
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <cstring>
#include <fstream>

#include "enregistrements/objet_bim.h"
#include "enregistrements/objet_graphique.h"
#include "platform/files.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/file_dialog.h"
#include "shell/bibliotheque/fichier_bim.h"
#include "shell/fenetres/enregistre_page_var.h"
#include "shell/fenetres/page_var.h"
#include "shell/fenetres/contenus_bibliotheque.h"
#include "shell/fenetres/myedt.h"
#include "shell/fenetres/remplace_sym.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/menus/commandes.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/fenetres/enregistre_page_ima.h"
#include "synoptic/edition/presse_papier_objets.h"
#include "synoptic/fenetres/page_ima.h"
#include "tests/shell/fenetres/dialogue_modal.h"
#include "tests/shell/fenetres/fenetre_test.h"

namespace {

// The object type given to every object these tests build.
constexpr int type_bouton = 1200;

class BibliothequePageIma : public FenetreTest {
 protected:
  // Page windows are registered after the view registrations are cleared, so affiche_vue can open
  // a synoptic view. The file dialog hook always answers `chemin`, so export and import both use
  // POMPES.BIM in the test folder.
  void SetUp() override {
    FenetreTest::SetUp();
    donne_verrou_dessin();
    efface_enregistrements_vues();
    efface_pieces();
    enregistre_page_ima();
    chemin = (dossier / "POMPES.BIM").string();
    platform::set_file_dialog_hook([this](const QString&, const QString&) { return QString::fromStdString(chemin); });
    // Builds a fresh project before the main window is sized and its views are placed.
    nouveau_projet();
    fenetre_principale->resize(900, 700);
    fenetre_principale->show();
    fenetre_principale->place_vues();
    QApplication::processEvents();
  }
  void TearDown() override {
    // Clears the hook first, because its lambda captures `this`.
    platform::set_file_dialog_hook({});
    FenetreTest::TearDown();
    efface_enregistrements_vues();
    efface_pieces();
  }
  static void nouveau_projet() {
    // Refills the open project's block and dictionary, then its tables. The tests call it again to
    // switch to "another project" while the library file stays on disk.
    remplit_nouveau_projet(projet().bloc, projet().dico, 1);
    tables_vers_projet();
  }
  // Zeroes record i of the page, then makes a 40 x 40 green button at (x, 40) with all five
  // operands empty. For example, x = 10 gives 10..50 by 40..80.
  static objet_graphique& objet(int page, int i, int x, const char16_t* libelle) {
    objet_graphique& o = objet_bloc(projet().bloc, page, i);
    std::memset(o.octets, 0, sizeof o.octets);
    o.type_objet(type_bouton);
    o.xa(x);
    o.ya(40);
    o.xb(x + 40);
    o.yb(80);
    o.epaisseur(1);
    o.style_fond(6);
    o.couleur_fond(0x00FF00);
    o.libelle(libelle);
    for (int k = 0; k < 5; ++k) o.variable(k).type(K_VIDE);
    return o;
  }
  // Returns null when the view area holds something other than a page_ima.
  page_ima* montre(int page) {
    fenetre_principale->affiche_vue(vue_page_synoptique(page));
    QApplication::processEvents();
    return dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data());
  }
  static operande variable(uint8_t masque, uint8_t type, int32_t indice, uint8_t modificateur = 0) {
    operande o{};
    o.masque(masque);
    o.type(type);
    o.valeur(indice);
    o.modificateur(modificateur);
    return o;
  }
  void repond_boites(int reponse) {
    // Keeps each box's title, text and flags in `boites`, and answers every box with `reponse`
    // without showing it.
    platform::set_message_box_hook([this, reponse](const QString& t, const QString& c, unsigned f) {
      boites.push_back({t, c, f});
      return reponse;
    });
  }

  std::string chemin;
};

// The first project: a pump button on output PUMP, a level on integer LEVEL, a
// start button on input START; the first two are selected and exported.
TEST_F(BibliothequePageIma, ObjectsExportedFromOneProjectComeBackInAnother) {
  fiche_projet(SORTIE, 4).symbole("PUMP");
  fiche_projet(ENTIER, 22).symbole("LEVEL");
  fiche_projet(ENTIER, 22).initiale(75);
  fiche_projet(ENTREE, 3).symbole("START");
  // Only objects 0 and 2 get exported later. START on object 1 therefore never reaches the
  // library, and the two symbols come out as PUMP then LEVEL.
  objet_graphique& p = objet(0, 0, 10, u"Pump");
  p.variable(0) = variable(T_BOOL, SORTIE, 4, M_NEG);
  p.variable(1) = variable(T_INT, ENTIER, 22);
  objet(0, 1, 80, u"Start").variable(0) = variable(T_BOOL, ENTREE, 3);
  objet(0, 2, 150, u"Level").variable(0) = variable(T_INT, ENTIER, 22);
  // Copies taken before any export, so later edits to the block cannot change what the import is
  // compared against.
  const objet_graphique pompe = objet_bloc(projet().bloc, 0, 0), niveau = objet_bloc(projet().bloc, 0, 2);
  page_ima* page = montre(0);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->installee());

  // Nothing selected: nothing written.
  fenetre_principale->EvCommand(CM_EXPORTER);
  EXPECT_FALSE(platform::file_exists(chemin));

  // A mark set on an object selects it for export.
  page->rendu().etat.marques[0] = page->rendu().etat.marques[2] = 1;
  fenetre_principale->EvCommand(CM_EXPORTER);
  lecture_bim l = lit_fichier_bibliotheque(chemin);
  ASSERT_EQ(l.erreur, erreur_bim::aucune);
  ASSERT_EQ(l.bib.objets.size(), 2u);
  ASSERT_EQ(l.bib.symboles.size(), 2u);
  EXPECT_EQ(l.bib.symboles[0].fiche.symbole(), "PUMP");
  EXPECT_EQ(l.bib.symboles[1].fiche.symbole(), "LEVEL");

  // Exporting again asks before replacing the objects; No leaves the file.
  const auto fichier = platform::read_file(chemin);
  repond_boites(platform::IDNO);
  // With only object 2 marked, a file that was rewritten would differ. Equal bytes show that No
  // wrote nothing.
  page->rendu().etat.marques[0] = 0;
  fenetre_principale->EvCommand(CM_EXPORTER);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, "Replace Graphical elements ?");
  EXPECT_EQ(platform::read_file(chemin), fichier);
  page->rendu().etat.marques[0] = 1;

  // The other project: PUMP is output 1, LEVEL does not exist, page 3 holds
  // one object already.
  nouveau_projet();
  // PUMP now lives on output 1 rather than 4. COUNT takes integer 21.
  fiche_projet(SORTIE, 1).symbole("PUMP");
  fiche_projet(ENTIER, 21).symbole("COUNT");
  // Page 3 already holds object 0, so the imported records have to go after it.
  objet(3, 0, 300, u"Old");
  page = montre(3);
  ASSERT_NE(page, nullptr);
  bool vu = false;
  // The handler runs when the import opens remplace_sym. The test later requires `vu`, so the
  // dialog must have appeared.
  sur_dialogue<remplace_sym>(
      [](remplace_sym& d) {
        auto* liste = dynamic_cast<QListWidget*>(d.controle(remplace_sym::id_liste));
        ASSERT_EQ(liste->count(), 2);
        EXPECT_EQ(liste->item(1)->text(), "LEVEL");
        auto* graphiques = dynamic_cast<QComboBox*>(d.controle(remplace_sym::id_graphiques));
        EXPECT_TRUE(graphiques->isEnabled());
        EXPECT_EQ(graphiques->currentIndex(), 4) << "the open page is proposed";
        EXPECT_FALSE(d.controle(remplace_sym::id_grafcet)->isEnabled()) << "no cells in the library";
        // Without creation LEVEL is refused and the dialog stays open.
        dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
        EXPECT_TRUE(d.isVisible());
        dynamic_cast<QCheckBox*>(d.controle(remplace_sym::id_creation))->setChecked(true);
        dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
      },
      &vu);
  fenetre_principale->EvCommand(CM_IMPORTER);
  EXPECT_TRUE(vu);
  // LEVEL lands on integer 22 beside COUNT on 21, and carries its initial value 75 from the
  // library.
  EXPECT_EQ(fiche_projet(ENTIER, 22).symbole(), "LEVEL") << "created after COUNT";
  EXPECT_EQ(fiche_projet(ENTIER, 22).initiale(), 75);

  // The old object, the two imported ones and their group frame.
  const objet_graphique& a = objet_bloc(projet().bloc, 3, 1);
  const objet_graphique& b = objet_bloc(projet().bloc, 3, 2);
  const objet_graphique& cadre = objet_bloc(projet().bloc, 3, 3);
  EXPECT_EQ(objet_bloc(projet().bloc, 3, 0).libelle(), u"Old");
  EXPECT_EQ(a.libelle(), u"Pump");
  EXPECT_EQ(b.libelle(), u"Level");
  EXPECT_EQ(cadre.type_objet(), OBJ_CADRE_GROUPE);
  EXPECT_EQ(cadre.libelle(), u"Group 1");
  EXPECT_EQ(a.groupe(), 1);
  EXPECT_EQ(b.groupe(), 1);
  // The imported objects span x 10..50 and 150..190, so the frame at 5..195 sits 5 pixels outside
  // them on each side.
  EXPECT_EQ(cadre.xa(), 5);
  EXPECT_EQ(cadre.xb(), 195);
  EXPECT_EQ(objet_bloc(projet().bloc, 3, 4).type_objet(), 0);
  EXPECT_EQ(a.variable(0).type(), SORTIE);
  // Output 4 becomes output 1 through the name PUMP, and the negation modifier travels with it.
  EXPECT_EQ(a.variable(0).valeur(), 1) << "mapped by name";
  EXPECT_EQ(a.variable(0).modificateur(), M_NEG);
  EXPECT_EQ(a.variable(1).valeur(), 22);
  EXPECT_EQ(b.variable(0).valeur(), 22);
  // Apart from the group and the variables, the same records.
  objet_graphique x = a, y = pompe;
  for (objet_graphique* o : {&x, &y}) {
    o->groupe(0);
    for (int k = 0; k < 5; ++k) o->variable(k) = operande{};
  }
  EXPECT_EQ(std::memcmp(x.octets, y.octets, objet_graphique::taille), 0);
  // The level object is compared from byte 24 to byte 100 only.
  EXPECT_EQ(std::memcmp(b.octets + 24, niveau.octets + 24, 100 - 24), 0);
  const etat_page& e = page->rendu().etat;
  EXPECT_TRUE(e.marques[0] == 0 && e.marques[1] == 1 && e.marques[2] == 1 && e.marques[3] == 1)
      << "the imported group is selected";
}

TEST_F(BibliothequePageIma, RenamedSymbolsMapToOtherVariables) {
  fiche_projet(SORTIE, 4).symbole("PUMP");
  // This library holds one object on output 4 with the symbol PUMP.
  objet(0, 0, 10, u"Pump P").variable(0) = variable(T_BOOL, SORTIE, 4);
  page_ima* page = montre(0);
  ASSERT_NE(page, nullptr);
  page->rendu().etat.marques[0] = 1;
  fenetre_principale->EvCommand(CM_EXPORTER);

  nouveau_projet();
  fiche_projet(SORTIE, 6).symbole("VALVE");
  montre(0);
  sur_dialogue<remplace_sym>([](remplace_sym& d) {
    // The search word is lowercase, yet it renames the symbol PUMP and the label "Pump P". The
    // match ignores case.
    dynamic_cast<QLineEdit*>(d.controle(remplace_sym::id_mot))->setText("pump");
    dynamic_cast<QLineEdit*>(d.controle(remplace_sym::id_par))->setText("VALVE");
    dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_remplacer))->click();
    auto* liste = dynamic_cast<QListWidget*>(d.controle(remplace_sym::id_liste));
    EXPECT_EQ(liste->item(0)->text(), "VALVE");
    dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
  });
  fenetre_principale->EvCommand(CM_IMPORTER);
  const objet_graphique& o = objet_bloc(projet().bloc, 0, 0);
  EXPECT_EQ(o.libelle(), u"VALVE P") << "the label renamed too";
  EXPECT_EQ(o.variable(0).valeur(), 6);
  EXPECT_EQ(o.groupe(), 0) << "one object makes no group";
  // Output 4 staying unnamed shows that the renamed symbol created no variable.
  EXPECT_TRUE(fiche_projet(SORTIE, 4).symbole().empty()) << "nothing created";
}

TEST_F(BibliothequePageIma, ADoubleClickMapsASymbolToAVariableChosenInTheVariablesPage) {
  enregistre_page_var();
  fiche_projet(SORTIE, 4).symbole("PUMP");
  objet(0, 0, 10, u"Pump").variable(0) = variable(T_BOOL, SORTIE, 4);
  page_ima* page = montre(0);
  ASSERT_NE(page, nullptr);
  page->rendu().etat.marques[0] = 1;
  fenetre_principale->EvCommand(CM_EXPORTER);

  nouveau_projet();
  fiche_projet(SORTIE, 7).symbole("MOTOR");
  montre(0);
  sur_dialogue<remplace_sym>([](remplace_sym& d) {
    // The variables page opens on the outputs; the user double-clicks MOTOR's row.
    sur_dialogue<page_var>([](page_var& p) {
      EXPECT_EQ(p.etat().genre, SORTIE);
      // Converts absolute output row 7 to its row among the visible ones.
      p.double_clic_ligne(7 - p.etat().premiere_ligne);
    });
    d.choisit_variable(0);
    auto* liste = dynamic_cast<QListWidget*>(d.controle(remplace_sym::id_liste));
    EXPECT_EQ(liste->item(0)->text(), "MOTOR");
    dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
  });
  fenetre_principale->EvCommand(CM_IMPORTER);
  EXPECT_EQ(objet_bloc(projet().bloc, 0, 0).variable(0).valeur(), 7);
  EXPECT_TRUE(fiche_projet(SORTIE, 4).symbole().empty()) << "PUMP was not created";
}

TEST_F(BibliothequePageIma, TheVariablesPageOpensOnTheRowThatCarriesTheSymbol) {
  enregistre_page_var();
  fiche_projet(SORTIE, 4).symbole("PUMP");
  fiche_projet(SORTIE, 5).symbole("LAMP");
  objet_graphique& o = objet(0, 0, 10, u"Pump");
  o.variable(0) = variable(T_BOOL, SORTIE, 4);
  o.variable(1) = variable(T_BOOL, SORTIE, 5);
  page_ima* page = montre(0);
  ASSERT_NE(page, nullptr);
  page->rendu().etat.marques[0] = 1;
  fenetre_principale->EvCommand(CM_EXPORTER);

  nouveau_projet();
  // LAMP now sits on row 27. PUMP has no variable in this project.
  fiche_projet(SORTIE, 27).symbole("LAMP");
  montre(0);
  // LAMP is row 27 of the outputs: shown and selected alone. PUMP is nowhere:
  // row 0, whatever row the outputs were left at.
  const struct {
    int symbole, premiere, ligne;
    const char* texte;
  } cas[] = {{1, 16, 27, "LAMP"}, {0, 0, 0, ""}};
  sur_dialogue<remplace_sym>([&cas](remplace_sym& d) {
    for (const auto& c : cas) {
      sur_dialogue<page_var>([&c](page_var& p) {
        EXPECT_EQ(p.etat().genre, SORTIE);
        EXPECT_EQ(p.etat().premiere_ligne, c.premiere);
        EXPECT_EQ(p.defilement()->value(), c.premiere);
        EXPECT_EQ(p.etat().nombre_selectionnees(), 1);
        EXPECT_TRUE(p.etat().selection[static_cast<size_t>(c.ligne)]);
        const int visible = c.ligne - p.etat().premiere_ligne;
        ASSERT_TRUE(visible >= 0 && visible < lignes_visibles);
        EXPECT_TRUE(p.etiquette(visible)->isVisible());
        EXPECT_EQ(p.etiquette(visible)->text(), QString("< %1 >").arg(c.ligne));
        // The cell offset by lignes_visibles holds the symbol text of that visible row.
        EXPECT_EQ(p.cellule(lignes_visibles + visible)->text(), c.texte);
        p.reject();
      });
      d.choisit_variable(c.symbole);
    }
    // Rejecting the outer dialog ends the import without applying anything.
    d.reject();
  });
  fenetre_principale->EvCommand(CM_IMPORTER);
}

TEST_F(BibliothequePageIma, AFullPageOrADamagedFileChangesNothing) {
  objet(0, 0, 10, u"A");
  objet(0, 1, 60, u"B");
  page_ima* page = montre(0);
  ASSERT_NE(page, nullptr);
  page->rendu().etat.marques[0] = page->rendu().etat.marques[1] = 1;
  fenetre_principale->EvCommand(CM_EXPORTER);
  ASSERT_TRUE(platform::file_exists(chemin));

  // Fills page 5 with 126 objects, at x = 0 to 125.
  for (int i = 0; i < 126; ++i) objet(5, i, i, u"x");
  montre(5);
  // A snapshot of the whole block, to prove the refused import left every byte alone.
  const std::vector<uint8_t> avant(projet().bloc, projet().bloc + taille_bloc_projet);
  sur_dialogue<remplace_sym>([this](remplace_sym& d) {
    dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].texte, "Too many objects");
    // After the box the dialog stays open, and rejecting it ends the import.
    EXPECT_TRUE(d.isVisible());
    d.reject();
  });
  fenetre_principale->EvCommand(CM_IMPORTER);
  EXPECT_TRUE(std::equal(avant.begin(), avant.end(), projet().bloc)) << "126 + 2 + the frame pass 128";

  // Counts out of range, a truncated file, a symbol without its end.
  boites.clear();
  std::vector<uint8_t> f = *platform::read_file(chemin);
  // Overwrites the file's first 16-bit field with 200. The import reports this as an object count
  // out of range.
  platform::put_i16(f.data(), 200);
  std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), static_cast<std::streamsize>(f.size()));
  fenetre_principale->EvCommand(CM_IMPORTER);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_NE(boites[0].texte.indexOf("Object count out of range"), -1);
  EXPECT_EQ(boites[0].titre, "Import from...");
  EXPECT_TRUE(std::equal(avant.begin(), avant.end(), projet().bloc));

  // Export onto a damaged library keeps it.
  boites.clear();
  // Exporting onto the damaged file shows exactly one box and leaves its bytes as `f`.
  fenetre_principale->EvCommand(CM_EXPORTER);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(*platform::read_file(chemin), f);
}


// Export copies the objects as Copy does: they can be pasted at once.
TEST_F(BibliothequePageIma, ExportedObjectsAreOnTheClipboard) {
  objet(0, 0, 10, u"Pump");
  objet(0, 1, 80, u"Start");
  objet(0, 2, 150, u"Level");
  page_ima* page = montre(0);
  ASSERT_NE(page, nullptr);
  // Clearing the clipboard first means the private format can only come from the export.
  QApplication::clipboard()->clear();
  ASSERT_FALSE(platform::private_clipboard(nom_format_objets).has_value());
  page->rendu().etat.marques[0] = page->rendu().etat.marques[2] = 1;
  fenetre_principale->EvCommand(CM_EXPORTER);
  ASSERT_TRUE(platform::file_exists(chemin));
  const auto bloc = platform::private_clipboard(nom_format_objets);
  ASSERT_TRUE(bloc.has_value());
  const std::optional<objets_colles> colles = objets_cf_objets(*bloc);
  ASSERT_TRUE(colles.has_value());
  // The two selected objects come back in record order, 0 then 2.
  ASSERT_EQ(colles->objets.size(), 2u);
  EXPECT_EQ(colles->objets[0].libelle(), u"Pump");
  EXPECT_EQ(colles->objets[1].libelle(), u"Level");
}

}  // namespace
