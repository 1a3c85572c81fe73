#pragma once
// The main window's timers, armed and killed from any thread (the handler runs in
// the GUI thread). Nothing happens while the main window does not exist.
#include "platform/timers.h"

// Set by the main window while it exists.
extern platform::TimerSet* minuterie_principale;

void arme_timer_principal(int id, int ms);
void tue_timer_principal(int id);
