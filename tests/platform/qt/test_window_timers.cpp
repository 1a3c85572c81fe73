/*
 * Checks a timer set driven by a virtual clock. Each test arms ids with periods, moves the clock
 * with advance, and records every firing in order through the handler. Horloge bundles the
 * recorder and the timers, so every test starts from an empty log.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <thread>
#include <vector>

#include "platform/qt/window_timers.h"

namespace {
struct Horloge {
  // tirs is declared before timers, so it exists before the handler can push into it and outlives
  // timers on destruction. The virtual clock is chosen before any arm.
  Horloge() : timers(nullptr, [this](int id) { tirs.push_back(id); }) { timers.use_virtual_clock(); }
  std::vector<int> tirs;
  platform::WindowTimers timers;
};
}  // namespace

TEST(WindowTimers, RepeatUntilKilledInDueOrder) {
  Horloge h;
  h.timers.arm(1, 100);
  h.timers.arm(2, 250);
  // Over 500 ms, id 1 fires at 100, 200, 300, 400 and 500, and id 2 fires at 250 and 500, which
  // gives seven entries.
  h.timers.advance(500);
  // Due together at 500: the lower id first.
  EXPECT_EQ(h.tirs, (std::vector<int>{1, 1, 2, 1, 1, 1, 2}));
  h.timers.kill(1);
  EXPECT_EQ(h.timers.period(1), -1);
  h.tirs.clear();
  h.timers.advance(250);
  EXPECT_EQ(h.tirs, (std::vector<int>{2}));
}

TEST(WindowTimers, RearmingRestarts) {
  Horloge h;
  h.timers.arm(7, 1500);
  h.timers.advance(1000);
  h.timers.arm(7, 3000);
  // Rearming at 1000 restarts the count from then, so the old deadline at 1500 never fires and the
  // new one falls at 4000, one step after 2999.
  h.timers.advance(2999);
  EXPECT_TRUE(h.tirs.empty());
  h.timers.advance(1);
  EXPECT_EQ(h.tirs, (std::vector<int>{7}));
  EXPECT_EQ(h.timers.period(7), 3000);
}

TEST(WindowTimers, AHandlerMayKillItsOwnTimer) {
  std::vector<int> tirs;
  platform::WindowTimers t(nullptr);
  t.set_handler([&](int id) {
    tirs.push_back(id);
    t.kill(id);
  });
  t.use_virtual_clock();
  t.arm(40000, 250);
  // The timer is killed inside its first firing at 250, so 1000 ms give a single entry.
  t.advance(1000);
  EXPECT_EQ(tirs, (std::vector<int>{40000}));
}

TEST(WindowTimers, ArmedFromAnotherThreadIsQueuedToTheGuiThread) {
  Horloge h;
  std::thread run([&] {
    // Calls from a plain thread take effect only when the GUI thread handles events, and in call
    // order, so the kill of 45000 comes after its arm.
    h.timers.arm(50000, 50);
    h.timers.arm(45000, 250);
    h.timers.kill(45000);
  });
  run.join();
  EXPECT_EQ(h.timers.period(50000), -1) << "not before the GUI thread runs it";
  QCoreApplication::processEvents();
  EXPECT_EQ(h.timers.period(50000), 50);
  EXPECT_EQ(h.timers.period(45000), -1);
  h.timers.advance(50);
  EXPECT_EQ(h.tirs, (std::vector<int>{50000}));
}
