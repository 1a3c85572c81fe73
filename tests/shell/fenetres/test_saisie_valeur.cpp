/*
 * Tests that a click on an integer or real operand, posted while the program runs, opens the
 * text-entry box under the variable's symbol and queues the value that was typed. The fixture
 * fills a new project, empties the command queue by zeroing both of its indexes, clears the key
 * modifiers and marks the project running; TearDown puts it back into editing. Each call to
 * `repond` arranges the answer to the next `saisie_txt` before `commande_poste` opens it, and it
 * hands back the box's title and initial text when asked. The tests check the count returned by
 * `commande_poste` and the value at the head of the queue.
 */
#include "shell/fenetres/saisie_valeur.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "enregistrements/commande.h"
#include "platform/bytes.h"
#include "platform/keys.h"
#include "runtime/run/file_commandes.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "tests/shell/fenetres/dialogue_modal.h"
#include "tests/shell/fenetres/fenetre_test.h"

namespace {

// The started program's click-edit on an integer or a real, as a synoptic
// object posts it while running.
class SaisieValeur : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    remplit_nouveau_projet(projet().bloc, dico, 1);
    tables_vers_projet();
    // With both indexes at 0, the first queued command lands in `entrees[0]`, which is where the
    // tests read it.
    run().file_commandes.index_poste = 0;
    run().file_commandes.index_lu = 0;
    platform::set_modifiers(false, false, false);
    projet().etat = etat_run::en_marche;  // current values, as a running page reads them
  }
  void TearDown() override {
    projet().etat = etat_run::edition;
    FenetreTest::TearDown();
  }
  // Builds an operand that names variable `indice` of `type`; reals get the T_FLOAT mask and every
  // other type gets T_INT.
  static operande op(int type, int indice) {
    operande o{};
    o.masque(type == REEL ? T_FLOAT : T_INT);
    o.type(static_cast<uint8_t>(type));
    o.valeur(indice);
    return o;
  }
  // Types `texte` and confirms with the keypad's OK key, or closes the box.
  static void repond(const QString& texte, bool ok = true, QString* titre = nullptr, QString* initial = nullptr) {
    // The lambda captures by value because it runs later, when `commande_poste` opens the box,
    // after `repond` has returned.
    sur_dialogue<saisie_txt>([=](saisie_txt& d) {
      if (titre) *titre = d.windowTitle();
      if (initial) *initial = d.champ()->text();
      d.champ()->setText(texte);
      // Key 14 is the keypad's OK key, so the answer goes through the same path as a user's click.
      if (ok) d.touche(14)->click();
      else d.close();
    });
  }
  dictionnaire dico;
};

TEST_F(SaisieValeur, AnIntegerClickAsksItsValueUnderItsSymbolAndQueuesWhatIsTyped) {
  fiche_variable& f = fiche_projet(ENTIER, 25);
  f.symbole("LEVEL");
  f.format(1);
  f.courante(12);
  const operande v = op(ENTIER, 25);
  QString titre, initial;
  repond("345", true, &titre, &initial);
  EXPECT_EQ(commande_poste(CMD_CLIC, &v, 0), 1);
  EXPECT_EQ(titre, "LEVEL");
  EXPECT_EQ(initial, "12") << "the current value in the variable's format";
  EXPECT_EQ(run().file_commandes.entrees[0].valeur(), 345);

  repond("TWELVE");
  EXPECT_EQ(commande_poste(CMD_CLIC, &v, 0), 0) << "a text that does not read queues nothing";
  repond("7", false);
  EXPECT_EQ(commande_poste(CMD_CLIC, &v, 0), 0) << "the close box queues nothing";
  // Only the first answer queued an entry: the refused text and the close box both leave the post
  // index at 1.
  EXPECT_EQ(run().file_commandes.index_poste.load(), 1);
}

TEST_F(SaisieValeur, ARealIsReadAsAReal) {
  fiche_variable& f = fiche_projet(REEL, 8);
  f.symbole("FLOW");
  f.format(3);
  // A real's current value is stored as its float bit pattern in the int32 field.
  f.courante(static_cast<int32_t>(platform::float_bits(2.5f)));
  const operande v = op(REEL, 8);
  QString initial;
  repond("1.5e2", true, nullptr, &initial);
  EXPECT_EQ(commande_poste(CMD_CLIC, &v, 0), 1);
  EXPECT_TRUE(initial.startsWith("2.5")) << initial.toStdString();
  // "1.5e2" reads as 150.0, and it is queued as that float's bits.
  EXPECT_EQ(platform::bits_float(run().file_commandes.entrees[0].valeur()), 150.0f);
}

}  // namespace
