#pragma once
// A child process that takes something (a lock, a block) and then holds it
// until it is killed, for the tests of what survives a holder's death.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

class enfant_qui_tient {
 public:
  // `prend` runs in the child; false there makes `tient()` false here.
  explicit enfant_qui_tient(const std::function<bool()>& prend) {
    int tube[2];
    if (::pipe(tube) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      char c = prend() ? 'y' : 'n';
      (void)!::write(tube[1], &c, 1);
      ::pause();
      ::_exit(0);
    }
    char c = 0;
    tient_ = pid_ > 0 && ::read(tube[0], &c, 1) == 1 && c == 'y';
    ::close(tube[0]);
    ::close(tube[1]);
  }
  ~enfant_qui_tient() { tue(); }
  enfant_qui_tient(const enfant_qui_tient&) = delete;
  enfant_qui_tient& operator=(const enfant_qui_tient&) = delete;

  bool tient() const { return tient_; }
  void tue() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool tient_ = false;
};
