/*
 * Checks CoalescedPost. post returns true only when it queues the work, and further posts return
 * false until that work runs. run_posted runs the queued work and returns how many ran. Copies
 * share one pending state, and queued work survives the copies.
 */
#include "platform/gui_post.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// No poster is installed in these tests: posted work waits for run_posted().
class PosteRegroupe : public ::testing::Test {
 protected:
  // Drains work other tests left, before and after each test, so every count starts from zero.
  void SetUp() override { platform::run_posted(); }
  void TearDown() override { platform::run_posted(); }
};

TEST_F(PosteRegroupe, PostsWhileOneIsPendingAreDroppedAndTheWorkRunsOnce) {
  int fois = 0;
  platform::CoalescedPost poste([&] { ++fois; });
  EXPECT_TRUE(poste.post());
  // The work is already pending, so these posts are dropped and it still runs once.
  EXPECT_FALSE(poste.post());
  EXPECT_FALSE(poste.post());
  EXPECT_TRUE(poste.pending());
  EXPECT_EQ(platform::run_posted(), 1);
  EXPECT_EQ(fois, 1);
  EXPECT_FALSE(poste.pending());
  EXPECT_TRUE(poste.post()) << "the next post after the work ran goes out";
  EXPECT_EQ(platform::run_posted(), 1);
  EXPECT_EQ(fois, 2);
}

TEST_F(PosteRegroupe, APostMadeWhileTheWorkRunsIsNotLost) {
  int fois = 0;
  bool reposte = false;
  std::unique_ptr<platform::CoalescedPost> poste;
  poste = std::make_unique<platform::CoalescedPost>([&] {
    // A post from inside the work returns true, so the pending mark is cleared before the work is
    // called, and the second run_posted runs it.
    if (++fois == 1) reposte = poste->post();
  });
  poste->post();
  EXPECT_EQ(platform::run_posted(), 1);
  EXPECT_TRUE(reposte);
  EXPECT_EQ(platform::run_posted(), 1);
  EXPECT_EQ(fois, 2);
}

TEST_F(PosteRegroupe, CopiesShareOnePendingPostThatOutlivesThem) {
  int fois = 0;
  {
    platform::CoalescedPost a([&] { ++fois; });
    const platform::CoalescedPost b = a;
    EXPECT_TRUE(a.post());
    // b shares a's pending state, so its post is dropped.
    EXPECT_FALSE(b.post());
  }
  EXPECT_EQ(platform::run_posted(), 1);
  EXPECT_EQ(fois, 1);
}

TEST_F(PosteRegroupe, ManyThreadsPostingLeaveOnePendingPost) {
  std::atomic<int> fois{0};
  platform::CoalescedPost poste([&] { fois.fetch_add(1); });
  std::vector<std::thread> fils;
  for (int f = 0; f < 8; ++f)
    fils.emplace_back([&] {
      for (int i = 0; i < 1000; ++i) poste.post();
    });
  for (auto& f : fils) f.join();
  // 8000 posts from eight threads still give one run.
  EXPECT_EQ(platform::run_posted(), 1);
  EXPECT_EQ(fois.load(), 1);
}

}  // namespace
