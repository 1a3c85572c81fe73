#pragma once
// Library maths with their faults caught: the platform's maths library has no
// error hook, so each call is watched through the floating-point flags. A fault
// (domain, pole or overflow) writes a "MATHERR EXCEPTION" line to the journal,
// sets the run-time error code (DOMAIN, ZERODIVIDE or OVERFLOW) and yields 1.0 so
// that the computation goes on. Flags raised before the call are kept for the
// interpreter's own check after the instruction.

double math_verifiee(const char* nom, double (*fonction)(double), double x);
double math_verifiee(const char* nom, double (*fonction)(double, double), double x, double y);
