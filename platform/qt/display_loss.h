#pragma once
// The loss of the display: the X server has ended or its connection broke. Qt
// then says so and calls exit(1), whose destruction of the program's objects a
// thread still running would meet; the handler runs before that exit.

namespace platform {

// Installs `handler` (null: none), called once on the GUI thread as it hears of
// the loss, before Qt ends the program. It should end the program itself
// (end_process_now); when it returns, Qt goes on to its exit.
void on_display_lost(void (*handler)());

// True when the program's connection to its X display has broken (never for a
// program without one, headless included).
bool display_connection_broken();

}  // namespace platform
