// A headless instance of the program's project session, for the tests that need
// several processes: it opens the project named on its command line, serves its
// one-second timer, and obeys lines on its standard input ("ferme" closes the
// project and ends; "occupe" keeps it busy, serving no timer, as a window in a
// dialog would, until "libre" comes). It tells what happens on its standard
// output, one line per event ("occupe" once it is busy, "libre" once it is not;
// "attente <ms> fermeture <ms>" after the opening when it gives up).
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/text_codec.h"
#include "platform/timers.h"
#include "shell/demarrage/timers_principaux.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/instances/session_instance.h"
#include "shell/journal/horloge.h"
#include "enregistrements/bloc_projet.h"
#include "shell/projet/fermeture_projet.h"
#include "shell/projet/liaisons_session.h"
#include "shell/projet/ouverture_projet.h"

namespace {

using horloge = std::chrono::steady_clock;

class minuterie : public platform::TimerSet {
 public:
  void arm(int id, int ms) override {
    std::lock_guard<std::mutex> g(m_);
    armes_[id] = {std::chrono::milliseconds(ms), horloge::now() + std::chrono::milliseconds(ms)};
  }
  void kill(int id) override {
    std::lock_guard<std::mutex> g(m_);
    armes_.erase(id);
  }
  // The period `id` is armed with; 0 when it is not armed.
  int periode(int id) {
    std::lock_guard<std::mutex> g(m_);
    const auto it = armes_.find(id);
    return it == armes_.end() ? 0 : static_cast<int>(it->second.first.count());
  }
  // The ids due now, re-armed for their next period.
  std::vector<int> echus() {
    std::lock_guard<std::mutex> g(m_);
    std::vector<int> ids;
    for (auto& [id, t] : armes_) {
      if (horloge::now() < t.second) continue;
      ids.push_back(id);
      t.second = horloge::now() + t.first;
    }
    return ids;
  }

 private:
  std::mutex m_;
  std::map<int, std::pair<std::chrono::milliseconds, horloge::time_point>> armes_;
};

void dit(const std::string& ligne) {
  std::printf("%s\n", ligne.c_str());
  std::fflush(stdout);
}

const char* nom_resultat(resultat_ouverture r) {
  switch (r) {
    case resultat_ouverture::ouvert: return "ouvert";
    case resultat_ouverture::annule: return "annule";
    case resultat_ouverture::non_lu: return "non_lu";
    case resultat_ouverture::deja_ouvert: return "deja_ouvert";
    case resultat_ouverture::trop_de_projets: return "trop_de_projets";
    case resultat_ouverture::defaut_memoire: return "defaut_memoire";
  }
  return "?";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  programme().dossier = projet().dossier = argv[1];
  projet().fichier = argv[2];
  projet().nom = platform::utf8_upper(projet().fichier);
  programme().version = "V12.07A4";
  projet().bloc = alloue_bloc_projet();
  rafraichit_horloge();
  minuterie timers;
  minuterie_principale = &timers;
  liaisons_projet().taille_fenetre = [](int& l, int& h) { l = 800, h = 600; };
  liaisons_session().execute_demande = [](demande_fenetre d) { dit("demande " + std::to_string(d)); };
  // The waits the session asks for are waited for, and added up.
  int attendu_ms = 0;
  liaisons_session().patiente = [&attendu_ms](int ms) {
    attendu_ms += ms;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  };

  resultat_ouverture r = ouvre_projet();
  dit(std::string("ouverture ") + nom_resultat(r) + " " + std::to_string(slot_instance()));
  // An instance that gives up says how long the session asked it to wait and when
  // it closes: what the program asks for, not how long the machine took.
  if (const int fermeture = timers.periode(45000))
    dit("attente " + std::to_string(attendu_ms) + " fermeture " + std::to_string(fermeture));

  std::string entree;
  bool occupe = false;
  for (;;) {
    // Busy, it serves no timer: what falls due meanwhile is served once it is free.
    for (int id : occupe ? std::vector<int>{} : timers.echus()) {
      if (id == 30005) {
        rafraichit_horloge();
        reponse_test_plantage();
      } else if (id == 45000) {
        dit("fin");
        return 0;
      }
    }
    pollfd p{0, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    char tampon[256];
    ssize_t n = ::read(0, tampon, sizeof tampon);
    if (n <= 0) return 0;
    entree.append(tampon, static_cast<size_t>(n));
    size_t fin;
    while ((fin = entree.find('\n')) != std::string::npos) {
      std::string commande = entree.substr(0, fin);
      entree.erase(0, fin + 1);
      if (commande == "ferme") {
        ferme_session();
        dit("ferme " + std::to_string(slot_instance()));
        return 0;
      }
      if (commande == "occupe" || commande == "libre") {
        occupe = commande == "occupe";
        dit(commande);
      }
    }
  }
}
