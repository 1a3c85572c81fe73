#pragma once
// Processes: ids in place of window handles, and programs run and waited for.
#include <functional>
#include <string>
#include <vector>

namespace platform {

int current_process_id();
// The process that started this one; it changes when that process ends.
int parent_process_id();
// True while a process with that id runs (ids above 0 only): one that has ended
// and that its parent has not collected yet is no longer alive.
bool process_alive(int pid);

// Runs `program` with its argument vector (no shell line is built) in `folder`
// and waits for its end, calling `while_waiting` about every 20 ms so that the
// caller's window stays alive. The exit code; -1 when it could not be started;
// wait_ended when end_program_waits ended the wait (the program goes on by itself).
constexpr int wait_ended = -2;
int run_and_wait(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                 const std::function<void()>& while_waiting);
// The run_and_wait calls under way (on any thread).
int program_waits();
// Ends the waits under way: each returns wait_ended at its next round.
void end_program_waits();

// Ends this process at once with `status`, after flushing what stdio holds:
// no destructor runs, so nothing a thread still uses is taken from under it.
[[noreturn]] void end_process_now(int status);

// Calls `handler` with the status when the process ends through exit() (a
// library's own included), before the objects with static storage built before
// this call are destroyed; it may end the process itself (end_process_now).
void call_on_exit(void (*handler)(int status));
// Calls `handler` when this thread calls exit() (a library's own included), before
// any object with static storage is destroyed (C++ destroys the calling thread's
// own objects first), and when this thread ends. One handler a thread.
void call_first_at_exit(void (*handler)());

// Starts `program` with its argument vector (no shell line is built) in `folder`
// without waiting. It inherits this program's environment, with the entries of
// `environment` ("NAME=value") set over it. Its process id, or -1 when it could
// not be started (a program that cannot be executed included). It is reaped as
// soon as it ends, whether or not anything asks after it.
int start_program(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                  const std::vector<std::string>& environment = {});
// True while a program that start_program started runs.
bool program_running(int pid);
// Asks a program that start_program started to end (SIGTERM, the close request)
// and waits up to `wait_ms` for it to go. True when it has ended.
bool stop_program(int pid, int wait_ms);

// Starts `program` (looked up in PATH when it has no '/') with its argument
// vector in `folder`, without waiting; the child is reaped in the background.
// The process id, or -1 when it could not be started (missing program included).
int spawn_detached(const std::string& program, const std::vector<std::string>& args, const std::string& folder);

}  // namespace platform
