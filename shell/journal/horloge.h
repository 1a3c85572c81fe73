#pragma once
// The program's clock record: the local time of the last refresh. Journal lines
// carry this time, not the time of the call. Readable and settable from any thread.
#include "platform/clock.h"

platform::SystemTime horloge_locale();
// Reads the local clock into the record (main window set-up, one-second timer,
// clock objects, date built-in).
void rafraichit_horloge();
// Sets the record to a given time (tests, and a date fixed by the caller).
void fixe_horloge(const platform::SystemTime& t);
