/*
 * Checks that status-bar texts are stored only while the open project's drawing lock can be taken,
 * and that durations format as hours, minutes, seconds and optional milliseconds. The lock test
 * installs its own lock and change callback, then sets both back to null so later tests see no
 * project open.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "shell/barre_etat/barre_etat.h"
#include "shell/barre_etat/texte_duree.h"
#include "shell/projet/projet_ouvert.h"

namespace {
// File-wide counter, reset before counting.
int avis_recus = 0;
void compte_avis() { ++avis_recus; }
}  // namespace

TEST(BarreEtat, TextsNeedTheDrawingLock) {
  std::recursive_timed_mutex verrou;
  projet().verrou_dessin = nullptr;
  textes_barre_etat("a", "c");
  EXPECT_EQ(lit_gadget(gadget_etat).texte, "") << "no project open: dropped";

  projet().verrou_dessin = &verrou;
  liaisons_barre_etat().barre_changee = compte_avis;
  avis_recus = 0;
  textes_barre_etat("a", "c");
  message_gadget("Stop Order", 12);
  texte_gadget(5, "ignored");
  EXPECT_EQ(lit_gadget(gadget_etat).texte, "a");
  EXPECT_EQ(lit_gadget(gadget_texte).texte, "c");
  EXPECT_EQ(lit_gadget(gadget_message).texte, "Stop Order");
  EXPECT_EQ(lit_gadget(gadget_message).couleur, 12);
  EXPECT_EQ(avis_recus, 2);

  // Held by another thread for longer than 50 ms: the text is dropped.
  std::promise<void> pris, fini;
  // Holds the lock until fini is set, so the write below finds it taken.
  std::thread autre([&] {
    std::lock_guard l(verrou);
    pris.set_value();
    fini.get_future().wait();
  });
  pris.get_future().wait();
  texte_gadget(gadget_etat, "late");
  fini.set_value();
  autre.join();
  EXPECT_EQ(lit_gadget(gadget_etat).texte, "a");

  liaisons_barre_etat().barre_changee = nullptr;
  projet().verrou_dessin = nullptr;
}

TEST(BarreEtat, DurationTexts) {
  EXPECT_EQ(texte_duree(0, false), "00:00:00");
  // 3723004 ms is 1 h, 2 min, 3 s and 4 ms.
  EXPECT_EQ(texte_duree(3723004, true), "01:02:03(004)");
  EXPECT_EQ(texte_duree(90000000, false), "25:00:00") << "hours are not wrapped";
}
