#pragma once
// The end of the user's session as the program sees it: SIGTERM, SIGHUP and
// SIGINT (a logout, a shutdown, a terminal closed, Ctrl+C in it) and the desktop
// session manager's request to save. A signal the program was started with
// ignored (nohup) stays ignored. Each calls the handler on the GUI thread, from the event loop
// (never from the signal itself), so the handler may stop the run, save and close.
#include <chrono>
#include <functional>
#include <optional>

namespace platform {

// Catches those signals from the first moments of the program on: a request
// that comes before on_session_end is kept and handed to the handler once the
// event loop runs. Needs nothing else.
void catch_session_end_signals();

// Installs the handler (replacing an earlier one; null: the signals end the
// program as they would without it). Needs the application object.
void on_session_end(std::function<void()> handler);

// True once the session's end was asked: a long wait of the GUI thread (a sweep
// run under its own loop) ends early.
bool session_end_requested();

// When the end was asked, on the steady clock: the moment the first signal came
// (the handler notes it, however long the GUI thread takes to hear it), else when
// the desktop's request was taken. None until the end is asked.
std::optional<std::chrono::steady_clock::time_point> session_end_requested_at();

// The event loops run under a handler that has not returned yet: a modal dialog's,
// a wait's, events pumped by a handler. The code around each one goes on with its
// windows once it returns, so a session end closes nothing while one runs.
int nested_event_loops();

// Serves paints and timers (no user input) for a handler that waits; counted by
// nested_event_loops while it runs.
void pump_events();

}  // namespace platform
