#include "runtime/fenetres/couple_fct.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "runtime/horodatage/polynome_horo.h"
#include "shell/fenetres/controle_nomme.h"

// The pairs of a Polynomial block in the fields; closing with a field that is no
// number keeps the dialog open on that field; otherwise the edits go back into
// the block.
TEST(CoupleFct, PairsOfAPolynomialBlock) {
  bloc_fonction b = bloc_polynome({1.5f, -2.0f, 0.25f}, 2);
  couple_fct d(nullptr, b);
  d.show();
  QApplication::processEvents();
  EXPECT_EQ(static_cast<QLabel*>(controle_nomme(d, couple_fct::id_etiquette_premier + 2))->text(), "N3=");
  EXPECT_EQ(static_cast<QLabel*>(controle_nomme(d, couple_fct::id_etiquette_second))->text(), "C1=");
  EXPECT_EQ(d.champ(1, false)->text(), "1");
  EXPECT_EQ(d.champ(1, true)->text(), "-2");
  EXPECT_EQ(d.champ(3, false)->text(), "-1");
  EXPECT_EQ(d.champ(0, true)->maxLength(), 13);

  d.champ(2, true)->setText("0.5");
  d.champ(3, false)->setText("3");
  d.champ(3, true)->setText("1e");
  EXPECT_FALSE(d.close());
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(d.champ(3, true)->hasFocus() || QApplication::focusWidget() == d.champ(3, true));
  EXPECT_FLOAT_EQ(b.port(3, 2), 0.25f) << "nothing written while a field is wrong";

  d.champ(3, true)->setText("0.125");
  EXPECT_TRUE(d.close());
  EXPECT_FLOAT_EQ(b.port(3, 2), 0.5f);
  EXPECT_FLOAT_EQ(b.port(0, 4), 3.0f);
  EXPECT_FLOAT_EQ(b.port(3, 3), 0.125f);
}
