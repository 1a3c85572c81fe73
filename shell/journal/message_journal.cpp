/*
 * Writes journal lines to TANDORIL.LOG and echoes them to the status bar. message_journal is the
 * entry point. It returns at once when this thread is muted; otherwise it hands the line to the
 * installed witness, appends it under the journal mutex with a 100 ms wait, then posts it to the
 * GUI thread. The mutex and witness are guarded by garde_mutex, and the display and translator
 * callbacks by garde_afficheur; each is copied under its lock and used outside it.
 */
#include "shell/journal/message_journal.h"
#include "platform/tr_text.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>

#include "platform/gui_post.h"
#include "platform/named_mutex.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/journal/horloge.h"

namespace {

constexpr auto attente_mutex = std::chrono::milliseconds(100);

std::mutex garde_mutex;
// Held as a shared_ptr so that message_journal's copy keeps the mutex alive while
// ferme_mutex_journal resets it.
std::shared_ptr<platform::NamedMutex> mutex_journal;

std::mutex garde_afficheur;
afficheur_message afficheur;
traducteur_message traducteur;

// Journal texts come from records (Windows-1252) as well as from file names
// (UTF-8); the file is UTF-8.
std::string en_utf8(std::string_view t) { return platform::any_to_utf8(t); }

// Pads with leading zeros (7 with 2 digits gives "07"); longer numbers are never cut.
std::string deux(int v, int chiffres) {
  std::string s = std::to_string(v);
  while (static_cast<int>(s.size()) < chiffres) s.insert(s.begin(), '0');
  return s;
}

void ajoute_au_fichier(const std::string& ligne) {
  // The file is reopened in append mode for each line; a failed open drops the line silently.
  std::FILE* f = std::fopen(chemin_journal().c_str(), "a");
  if (!f) return;
  std::fwrite(ligne.data(), 1, ligne.size(), f);
  std::fclose(f);
}

}  // namespace

std::string chemin_journal() {
  // The project's folder is used, or the program's folder when no project is open.
  return (projet().dossier.empty() ? programme().dossier : projet().dossier) + "/TANDORIL.LOG";
}

std::string ligne_journal(std::string_view titre, std::string_view texte) {
  platform::SystemTime t = heure_journal();
  std::string l = en_utf8(projet().nom);
  l += " \t";
  l += deux(t.day, 2) + "/" + deux(t.month, 2) + "/" + deux(t.year, 4) + "-" + deux(t.hour, 2) + ":" +
       deux(t.minute, 2) + ":" + deux(t.second, 2) + ":" + deux(t.milliseconds, 3);
  // The run state's number is written in parentheses after the time.
  l += "(" + std::to_string(numero(projet().etat.load())) + ")";
  l += " \t";
  l += en_utf8(titre);
  l += " \t";
  l += en_utf8(texte);
  l += "\n";
  return l;
}

bool ouvre_mutex_journal(const std::string& nom) {
  std::lock_guard<std::mutex> g(garde_mutex);
  if (!mutex_journal) mutex_journal = platform::NamedMutex::open(nom);
  return mutex_journal != nullptr;
}

void ferme_mutex_journal() {
  std::lock_guard<std::mutex> g(garde_mutex);
  // The mutex's name is removed as well as the handle closed.
  if (mutex_journal) mutex_journal->remove_name();
  mutex_journal.reset();
}

bool mutex_journal_ouvert() {
  std::lock_guard<std::mutex> g(garde_mutex);
  return mutex_journal != nullptr;
}

void installe_traducteur_message(traducteur_message t) {
  std::lock_guard<std::mutex> g(garde_afficheur);
  traducteur = std::move(t);
}

void installe_afficheur_message(afficheur_message a) {
  std::lock_guard<std::mutex> g(garde_afficheur);
  afficheur = std::move(a);
}

void message_barre(const char* titre, const char* texte, int couleur) {
  etat_run etat = projet().etat.load();
  // Nothing is shown for a colour of 0 or less, or in a state other than editing or running.
  if (couleur <= 0 || (etat != etat_run::edition && etat != etat_run::en_marche)) return;
  {
    std::lock_guard<std::mutex> g(garde_afficheur);
    // This early check avoids posting when no display is installed; the callback is read again on
    // the GUI thread, since it may change before the post runs.
    if (!afficheur) return;
  }
  const std::string t = en_utf8(titre ? titre : ""), x = en_utf8(texte ? texte : "");
  // The effacement flag is true while running and false in editing.
  bool effacement = etat != etat_run::edition;
  // The run thread never touches a widget: the gadget is written on the GUI thread,
  // and only when the window still has it. The journal keeps the English; the
  // status bar shows the program's language.
  platform::post_to_gui([t, x, couleur, effacement] {
    afficheur_message a;
    traducteur_message tr;
    {
      std::lock_guard<std::mutex> g(garde_afficheur);
      a = afficheur;
      tr = traducteur;
    }
    // Title and text are translated separately.
    if (a) a(tr ? tr(t) + " " + tr(x) : t + " " + x, couleur, effacement);
  });
}

namespace {
temoin_journal temoin;
// thread_local, so muting one thread leaves the others writing.
thread_local int niveau_muet = 0;
}  // namespace

journal_muet::journal_muet() { ++niveau_muet; }
journal_muet::~journal_muet() { --niveau_muet; }

void installe_temoin_journal(temoin_journal t) {
  std::lock_guard<std::mutex> g(garde_mutex);
  temoin = std::move(t);
}

void message_journal(const char* titre, const char* texte, int couleur) {
  // A muted line skips the witness, the file and the status bar.
  if (niveau_muet > 0) return;
  std::shared_ptr<platform::NamedMutex> m;
  temoin_journal t;
  {
    std::lock_guard<std::mutex> g(garde_mutex);
    m = mutex_journal;
    t = temoin;
  }
  if (t) t(titre ? titre : "", texte ? texte : "", couleur);
  if (m) {
    // A contested line is dropped rather than delayed: the run thread must not block.
    platform::NamedMutexLock verrou(m.get(), attente_mutex);
    if (verrou) ajoute_au_fichier(ligne_journal(titre ? titre : "", texte ? texte : ""));
  }
  // The status bar still gets the line when there is no mutex or the lock timed out.
  message_barre(titre, texte, couleur);
}

void erreur_type(const char* titre, const char* texte, int masque) {
  std::string t = texte ? texte : "";
  if (masque >= 0) {
    // Shown in the status bar, where the window translates each name.
    static const char* const noms[5] = {UI_TEXT("messages", "Bool"), UI_TEXT("messages", "Int"),
                                        UI_TEXT("messages", "Float"), UI_TEXT("messages", "Step"),
                                        UI_TEXT("messages", "Instr.")};
    std::string liste;
    // Bits 0 to 4 choose the names, and higher bits are ignored: masque 5 gives "(Bool/Float)",
    // and masque 0 gives "()".
    for (int b = 0; b < 5; ++b) {
      if (!(masque & (1 << b))) continue;
      if (!liste.empty()) liste += "/";
      liste += noms[b];
    }
    t += " (" + liste + ")";
  }
  message_journal(titre, t.c_str(), ERREUR);
}

void journal_entier(const char* texte, int valeur, int base) {
  std::string titre = std::string(texte ? texte : "") + " " +
                      (base == 16 ? platform::format_c("%llx", static_cast<long long>(static_cast<uint32_t>(valeur)))
                                  : std::to_string(valeur));
  message_journal(titre.c_str(), "", AVIS);
}

void journal_valeur(const char* texte, int valeur) {
  // This skips the mutex, witness, muting, timestamp and status bar.
  ajoute_au_fichier(en_utf8(texte ? texte : "") + " " + std::to_string(valeur) + "\n");
}
