#pragma once
// The end of the user's session as the program sees it: SIGTERM and SIGHUP (a
// logout, a shutdown, a terminal closed) and the desktop session manager's
// request to save. Each calls the handler on the GUI thread, from the event loop
// (never from the signal itself), so the handler may stop the run, save and close.
#include <functional>

namespace platform {

// Installs the handler (replacing an earlier one; null: the signals end the
// program as they would without it). Needs the application object.
void on_session_end(std::function<void()> handler);

}  // namespace platform
