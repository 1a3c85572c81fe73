#pragma once
// System texts and figures of the run: available memory and word size, CPU share,
// priorities.
#include <string>

// "Available memory: %ld MB (OS:Win64)" or its "???" forms.
std::string info_systeme();

// The CPU share of this program in percent, refreshed by charge_cpu.
// Refreshes charge_uc while running; otherwise forgets the previous sample.
void charge_cpu();
