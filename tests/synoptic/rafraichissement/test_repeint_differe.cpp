/*
 * Tests repeint_differe, which gathers zones into one pending repaint and posts it once. When the
 * posted work runs, the callback gets either the bounding union of the zones or null, which stands
 * for the whole page. platform::run_posted runs whatever is waiting, and the tests expect its
 * count to be 1 where one repaint waits. Each test drains it first so that it starts from an empty
 * queue.
 */
#include "synoptic/rafraichissement/repeint_differe.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/gui_post.h"

namespace {

struct repeints {
  std::vector<rectangle_page> zones;
  int pages = 0;
  // The callback keeps each zone it is given and counts a null zone as a whole-page repaint. It
  // captures this, so the struct must outlive every drain that can reach the callback.
  std::shared_ptr<repeint_differe> r = std::make_shared<repeint_differe>([this](const rectangle_page* z) {
    if (z) zones.push_back(*z);
    else ++pages;
  });
};

TEST(RepeintDiffere, ManyZonesMakeOneRepaintOfTheirUnion) {
  platform::run_posted();
  repeints p;
  // vide has zero width (x 30 to 30). The expected union, 10,5 to 60,20, is that of a and b alone,
  // so an empty zone never widens it; including it would push the bottom to 40.
  const rectangle_page a{10, 10, 20, 20}, b{50, 5, 60, 15}, vide{30, 30, 30, 40};
  p.r->ajoute(&a);
  p.r->ajoute(&b);
  p.r->ajoute(&vide);
  EXPECT_TRUE(p.r->en_attente());
  EXPECT_EQ(platform::run_posted(), 1) << "one repaint waits, whatever was added";
  ASSERT_EQ(p.zones.size(), 1u);
  EXPECT_EQ(p.zones[0], (rectangle_page{10, 5, 60, 20}));
  EXPECT_FALSE(p.r->en_attente());
  p.r->ajoute(&a);
  // A null after a zone turns the pending repaint into a whole page: the callback gets null once
  // and no second zone.
  p.r->ajoute(nullptr);
  EXPECT_EQ(platform::run_posted(), 1);
  EXPECT_EQ(p.pages, 1);
  EXPECT_EQ(p.zones.size(), 1u) << "the whole page covers the zone";
}

TEST(RepeintDiffere, ARunThreadOfManyCyclesNeverQueuesMoreThanOneRepaint) {
  platform::run_posted();
  repeints p;
  std::thread run([&] {
    for (int k = 0; k < 1000; ++k) {
      // The zones run from x 0..5 up to 99..104, so their union is 0,0 to 104,5. All 1000
      // additions from another thread still leave a single posted repaint.
      const rectangle_page z{k % 100, 0, k % 100 + 5, 5};
      p.r->ajoute(&z);
    }
  });
  run.join();
  EXPECT_EQ(platform::run_posted(), 1);
  EXPECT_EQ(p.zones.at(0), (rectangle_page{0, 0, 104, 5}));
}

TEST(RepeintDiffere, ARepaintPostedForAWindowThatWentDoesNothing) {
  platform::run_posted();
  int appels = 0;
  auto r = std::make_shared<repeint_differe>([&](const rectangle_page*) { ++appels; });
  r->ajoute(nullptr);
  // The last owner goes before the drain, so the posted repaint finds its object gone and must not
  // call back.
  r.reset();
  platform::run_posted();
  EXPECT_EQ(appels, 0);
}

}  // namespace
