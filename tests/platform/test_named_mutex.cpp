/*
 * Checks a mutex known by name across threads and processes. It is recursive for the thread that
 * holds it and excludes other threads and other openings of the same name. It is freed when a
 * holding process dies, and name prefixes keep runs apart. Each handle comes from
 * NamedMutex::open, and lock_for waits at most the given time and returns whether it got the lock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/kernel_names.h"
#include "platform/named_mutex.h"
#include "tests/platform/enfant_qui_tient.h"
#include "tests/platform/prefixe_noms.h"

using namespace std::chrono_literals;

namespace {
// Every name of this program is its own, whichever test runs.
const prefixe_noms prefixe_programme("nm");
}  // namespace

TEST(NamedMutex, RecursivePerThreadAndExclusiveBetweenThreads) {
  auto m = platform::NamedMutex::open("dor_test_recursif");
  ASSERT_TRUE(m);
  // Taken twice, it must be unlocked twice before another thread can have it.
  ASSERT_TRUE(m->lock_for(10ms));
  ASSERT_TRUE(m->lock_for(10ms)) << "the holder takes it again";
  std::atomic<int> autre{-1};
  std::thread([&] { autre = m->lock_for(20ms) ? 1 : 0; }).join();
  EXPECT_EQ(autre, 0);
  m->unlock();
  std::thread([&] { autre = m->lock_for(20ms) ? 1 : 0; }).join();
  EXPECT_EQ(autre, 0) << "still held once";
  m->unlock();
  // The thread unlocks what it took, so the handle ends free.
  std::thread([&] {
    autre = m->lock_for(20ms) ? 1 : 0;
    if (autre) m->unlock();
  }).join();
  EXPECT_EQ(autre, 1);
}

TEST(NamedMutex, TwoOpeningsOfOneNameExcludeEachOther) {
  auto a = platform::NamedMutex::open("dor_test_deux");
  auto b = platform::NamedMutex::open("dor_test_deux");
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(a->lock_for(10ms));
  std::atomic<int> r{-1};
  // Two handles to one name exclude each other even inside one process.
  std::thread([&] { r = b->lock_for(20ms) ? 1 : 0; }).join();
  EXPECT_EQ(r, 0);
  a->unlock();
  std::thread([&] {
    r = b->lock_for(20ms) ? 1 : 0;
    if (r) b->unlock();
  }).join();
  EXPECT_EQ(r, 1);
}

TEST(NamedMutex, FreedWhenTheHolderDies) {
  auto m = platform::NamedMutex::open("dor_test_mort");
  ASSERT_TRUE(m);
  enfant_qui_tient enfant([] {
    auto n = platform::NamedMutex::open("dor_test_mort");
    // release gives up the pointer without destroying the handle, so nothing unlocks it and the
    // child holds it until it is killed.
    return n && n->lock_for(1000ms) && (n.release(), true);  // dies holding it
  });
  ASSERT_TRUE(enfant.tient());
  EXPECT_FALSE(m->lock_for(20ms)) << "held by the other process";
  enfant.tue();
  // The longer wait leaves time for the child's death to free it.
  EXPECT_TRUE(m->lock_for(1000ms));
  m->unlock();
}

TEST(NamedMutex, ATimedLockGivesUpWhileAnotherProcessHoldsIt) {
  auto m = platform::NamedMutex::open("dor_test_delai");
  ASSERT_TRUE(m);
  enfant_qui_tient enfant([] {
    auto n = platform::NamedMutex::open("dor_test_delai");
    return n && n->lock_for(1000ms) && (n.release(), true);
  });
  ASSERT_TRUE(enfant.tient());
  // A zero wait tries once and fails at once.
  EXPECT_FALSE(m->lock_for(0ms));
  EXPECT_FALSE(m->lock_for(30ms));
  std::atomic<int> autre{-1};
  std::thread([&] { autre = m->lock_for(10ms) ? 1 : 0; }).join();
  EXPECT_EQ(autre, 0) << "the in-process lock is free again after a failed try";
}

TEST(NamedMutex, APrefixKeepsRunsSideBySideApart) {
  std::unique_ptr<platform::NamedMutex> a, b;
  {
    // Each prefix lasts only while open runs, so a and b get different names and do not exclude
    // each other.
    prefixe_noms p("essai_a");
    a = platform::NamedMutex::open("dor_test_prefixe");
  }
  {
    prefixe_noms p("essai_b");
    b = platform::NamedMutex::open("dor_test_prefixe");
  }
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(a->lock_for(10ms));
  std::atomic<int> r{-1};
  std::thread([&] {
    r = b->lock_for(10ms) ? 1 : 0;
    if (r) b->unlock();
  }).join();
  EXPECT_EQ(r, 1);
  a->unlock();
}

// The last user removes the lock file; a handle opened before that and one opened
// after it still exclude each other (the next lock follows the name to its new file).
TEST(NamedMutex, ItsNameRemovedTheMutexStillExcludes) {
  // This is the file path for the name, checked before and after the removal.
  const std::string fichier = platform::lock_folder() + "/" + platform::kernel_object_name("dor_test_retire") + ".lock";
  auto a = platform::NamedMutex::open("dor_test_retire");
  auto ancien = platform::NamedMutex::open("dor_test_retire");
  ASSERT_TRUE(a && ancien);
  ASSERT_TRUE(std::filesystem::exists(fichier));
  a->remove_name();
  EXPECT_FALSE(std::filesystem::exists(fichier)) << "nothing stays in the lock folder";
  auto nouveau = platform::NamedMutex::open("dor_test_retire");
  ASSERT_TRUE(nouveau);
  // ancien was opened before the removal and nouveau after it, yet a lock taken through one still
  // blocks the other.
  ASSERT_TRUE(ancien->lock_for(10ms));
  std::atomic<int> autre{-1};
  std::thread([&] { autre = nouveau->lock_for(20ms) ? 1 : 0; }).join();
  EXPECT_EQ(autre, 0) << "the handle opened before the removal holds the mutex of the name";
  ancien->unlock();
  std::thread([&] {
    autre = nouveau->lock_for(20ms) ? 1 : 0;
    if (autre) nouveau->unlock();
  }).join();
  EXPECT_EQ(autre, 1);
  // Removes the name again, so no file stays in the lock folder.
  nouveau->remove_name();
}
