#pragma once
// Keeps the floating-point exception flags of the calling thread as they were
// across a piece of work. The run thread's interpreters report the flags after
// each program line, so work done between lines (drawing, animation) must not
// leave flags of its own behind.
#include <cfenv>

namespace platform {

class FloatFlagsGuard {
 public:
  FloatFlagsGuard() { std::fegetexceptflag(&flags_, FE_ALL_EXCEPT); }
  ~FloatFlagsGuard() { std::fesetexceptflag(&flags_, FE_ALL_EXCEPT); }
  FloatFlagsGuard(const FloatFlagsGuard&) = delete;
  FloatFlagsGuard& operator=(const FloatFlagsGuard&) = delete;

 private:
  std::fexcept_t flags_;
};

}  // namespace platform
