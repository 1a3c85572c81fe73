#pragma once
// System texts and figures of the run: available memory and word size, CPU share,
// priorities.
#include <string>

// "Available memory: %ld MB (OS:Linux x86_64)": the memory, the kernel and the
// machine, or their "???" forms.
std::string info_systeme();

// The CPU share of this program in percent, refreshed by charge_cpu.
// Refreshes charge_uc while running; otherwise forgets the previous sample.
void charge_cpu();
