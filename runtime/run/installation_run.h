#pragma once
// The run-time subsystems plugged into the cycle and the variable writer, once at start.
void run_installe();
