/*
 * Maps the priority setting onto a process class and the levels of the GUI and run threads. It
 * keeps what the platform actually granted, so the journal line reports the result and not the
 * request. The GUI thread's id lives in a file-scope variable, and both setters take it themselves
 * when nobody noted it first. That only gives the right thread when they are called from the GUI
 * thread.
 */
#include "runtime/run/priorites.h"

#include <cstdio>

#include "platform/priorities.h"
#include "runtime/run/fil_run.h"
#include "shell/journal/message_journal.h"

namespace {

using platform::ProcessClass;
using platform::ThreadLevel;

struct reglage {
  ProcessClass processus;
  ThreadLevel run, gui;
};

// Row priorite - 1: setting 1 gives the lowest levels, setting 6 the realtime class with a
// time-critical run thread.
constexpr reglage reglages[6] = {
    {ProcessClass::normal, ThreadLevel::lowest, ThreadLevel::below_normal},
    {ProcessClass::normal, ThreadLevel::below_normal, ThreadLevel::normal},
    {ProcessClass::normal, ThreadLevel::normal, ThreadLevel::normal},
    {ProcessClass::above_normal, ThreadLevel::above_normal, ThreadLevel::normal},
    {ProcessClass::high, ThreadLevel::highest, ThreadLevel::above_normal},
    {ProcessClass::realtime, ThreadLevel::time_critical, ThreadLevel::highest},
};

int fil_gui = 0;
int classe_obtenue = static_cast<int>(ProcessClass::normal);
int niveau_gui = 0, niveau_run = 0;

}  // namespace

void priorites_note_fil_gui() { fil_gui = platform::current_thread_id(); }

void priorites_regle(int priorite) {
  if (fil_gui == 0) priorites_note_fil_gui();
  if (priorite >= 1 && priorite <= 6) {
    const reglage& r = reglages[priorite - 1];
    classe_obtenue = platform::set_process_class(r.processus);
    niveau_gui = platform::set_thread_level(fil_gui, r.gui);
    const int run = fil_run_id();
    // With no run thread yet (id 0) only the process and the GUI thread change, and the run level
    // reads 0.
    niveau_run = run ? platform::set_thread_level(run, r.run) : 0;
  }
  char titre[160];
  std::snprintf(titre, sizeof titre, "Setting Priorities: P.Class=%x  Th.Ide=%d  Th.Run=%d  Th.Com=%d  Th.Run.Slack=%ldns",
                classe_obtenue, niveau_gui, fil_run_id() ? niveau_run : 0, 0, fil_run_id() ? fil_run_marge_ns() : 0L);
  message_journal(titre, "", AVIS);
}

void priorites_normales() {
  if (fil_gui == 0) priorites_note_fil_gui();
  classe_obtenue = platform::set_process_class(ProcessClass::normal);
  niveau_gui = platform::set_thread_level(fil_gui, ThreadLevel::normal);
}
