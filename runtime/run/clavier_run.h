#pragma once
// The run keyboard that every page window shares while the application runs.
#include <atomic>

// 1 when the key (a virtual-key code) was consumed.
int clavier_run(int touche);
