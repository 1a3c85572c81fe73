#pragma once
// The journal TANDORIL.LOG and the status-bar message.
#include <functional>
#include <string>
#include <string_view>

// Colour indexes the callers use.
enum couleur_journal : int { JOURNAL_SEUL = 0, CONFIRMATION = 10, ERREUR = 12, NOTE = 13, AVIS = 14 };

// Appends one line under the journal mutex and, for a colour above 0 while
// editing or running, shows "title text" in the status bar.
void message_journal(const char* titre, const char* texte, int couleur);
// The status message alone.
void message_barre(const char* titre, const char* texte, int couleur);
// Journal line in red; with a mask of 0 or more, the names of its type bits follow the text.
void erreur_type(const char* titre, const char* texte, int masque);
// Title "text value" in decimal (base 10) or hexadecimal (base 16), colour 14.
void journal_entier(const char* texte, int valeur, int base);
// "text value" straight into the file: no mutex, no date, no project.
void journal_valeur(const char* texte, int valeur);

// The journal mutex "Dor32fileUse" is created by Open and closed by the last
// Close; until then no journal line is written. False when it cannot be created.
// (Tests give another name, so that they never contend with a running program.)
bool ouvre_mutex_journal(const std::string& nom = "Dor32fileUse");
void ferme_mutex_journal();
// The journal mutex is open: journal lines are written.
bool mutex_journal_ouvert();

// "%s\TANDORIL.LOG" of the project folder, of the program folder without one.
std::string chemin_journal();
// The journal line of one call, as written (time from the clock record).
std::string ligne_journal(std::string_view titre, std::string_view texte);

// The status gadget is the main window's: it installs this function at set-up and
// removes it (nullptr) when it closes. It always runs on the GUI thread (the call
// is posted), with the text "title text", the colour index and whether the message
// is to be cleared after 2 s (the application is running).
using afficheur_message = std::function<void(const std::string& texte, int couleur, bool effacement)>;
void installe_afficheur_message(afficheur_message afficheur);
// The status bar shows the title and the text in the program's language: each is
// passed through this (UTF-8 in and out) on the GUI thread; none: as written.
using traducteur_message = std::function<std::string(const std::string& texte)>;
void installe_traducteur_message(traducteur_message traducteur);

// While one lives on a thread, that thread's journal lines are dropped: a text
// tried on every keystroke reports nothing.
class journal_muet {
 public:
  journal_muet();
  ~journal_muet();
  journal_muet(const journal_muet&) = delete;
  journal_muet& operator=(const journal_muet&) = delete;
};

// Sees every call of message_journal as it is made, on the caller's thread, before
// the mutex and the file: for tests that check what a module reports. A call in
// progress on another thread (the run thread) finishes with the witness it found,
// after a new one is installed: a witness owns, or shares, what it writes to.
using temoin_journal = std::function<void(const char* titre, const char* texte, int couleur)>;
void installe_temoin_journal(temoin_journal temoin);
