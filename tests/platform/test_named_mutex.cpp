#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/named_mutex.h"

using namespace std::chrono_literals;

TEST(NamedMutex, RecursivePerThreadAndExclusiveBetweenThreads) {
  auto m = platform::NamedMutex::open("dor_test_recursif");
  ASSERT_TRUE(m);
  ASSERT_TRUE(m->lock_for(10ms));
  ASSERT_TRUE(m->lock_for(10ms)) << "the holder takes it again";
  std::atomic<int> autre{-1};
  std::thread([&] { autre = m->lock_for(20ms) ? 1 : 0; }).join();
  EXPECT_EQ(autre, 0);
  m->unlock();
  std::thread([&] { autre = m->lock_for(20ms) ? 1 : 0; }).join();
  EXPECT_EQ(autre, 0) << "still held once";
  m->unlock();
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
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  pid_t enfant = ::fork();
  if (enfant == 0) {
    auto n = platform::NamedMutex::open("dor_test_mort");
    char c = n && n->lock_for(1000ms) ? 'y' : 'n';
    (void)!::write(tube[1], &c, 1);
    ::pause();  // dies holding the mutex
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(tube[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  EXPECT_FALSE(m->lock_for(20ms)) << "held by the other process";
  ::kill(enfant, SIGKILL);
  ::waitpid(enfant, nullptr, 0);
  EXPECT_TRUE(m->lock_for(1000ms));
  m->unlock();
  ::close(tube[0]);
  ::close(tube[1]);
}
