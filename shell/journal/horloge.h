#pragma once
// The program's clock record: the local time of the last refresh, which the
// programs' date and the status bar read. Readable and settable from any thread.
#include "platform/clock.h"

platform::SystemTime horloge_locale();
// Reads the local clock into the record (main window set-up, one-second timer,
// clock objects, date built-in).
void rafraichit_horloge();
// Sets the record to a given time (tests, and a date fixed by the caller).
void fixe_horloge(const platform::SystemTime& t);

// The time a journal line is stamped with: the local clock at the moment the line
// is written (the record stops while no project runs, so lines minutes apart
// would share one stamp). A test may pin it (null: the clock again).
platform::SystemTime heure_journal();
void fixe_heure_journal(const platform::SystemTime* t);
