/*
 * Keeps the status gadgets' texts and colours in a table under its own mutex. Writers take the
 * instance's drawing lock, then the table mutex, and ask for a repaint afterwards; readers copy
 * one gadget under the table mutex alone, through lit_gadget.
 */
#include "shell/barre_etat/barre_etat.h"

#include <atomic>
#include <chrono>
#include "shell/projet/projet_ouvert.h"


namespace {
std::mutex verrou_etat;  // guards the copies below against the painting thread
etat_gadget gadgets[nombre_gadgets];
std::atomic<bool> barre_presente{false};

template <typename F>
void sous_verrou_dessin(F&& f) {
  std::recursive_timed_mutex* v = projet().verrou_dessin;
  // With no drawing lock (no project open), or none obtained within 50 ms, the change is dropped
  // and no repaint is asked.
  if (!v || !v->try_lock_for(std::chrono::milliseconds(50))) return;
  {
    std::lock_guard lock(verrou_etat);
    f();
  }
  // Both locks are released before barre_changee runs, so the repaint request holds neither.
  v->unlock();
  liaisons_barre_etat().barre_changee();
}
}  // namespace

void barre_etat_creee(bool existe) { barre_presente = existe; }
bool barre_etat_existe() { return barre_presente; }

void textes_barre_etat(std::string_view texte0, std::string_view texte2) {
  sous_verrou_dessin([&] {
    gadgets[gadget_etat].texte = texte0;
    gadgets[gadget_texte].texte = texte2;
  });
}

void texte_gadget(int gadget, std::string_view texte) {
  if (gadget < 0 || gadget >= nombre_gadgets) return;
  sous_verrou_dessin([&] { gadgets[gadget].texte = texte; });
}

void message_gadget(std::string_view texte, int couleur) {
  sous_verrou_dessin([&] {
    gadgets[gadget_message].texte = texte;
    gadgets[gadget_message].couleur = couleur;
  });
}

etat_gadget lit_gadget(int gadget) {
  // A gadget outside 0..2 reads as the default: empty text, colour 7.
  if (gadget < 0 || gadget >= nombre_gadgets) return {};
  std::lock_guard lock(verrou_etat);
  return gadgets[gadget];
}

bool grille_synoptique_visible() { return liaisons_barre_etat().grille_visible(); }

liaisons_barre_etat_t& liaisons_barre_etat() {
  static liaisons_barre_etat_t liaisons;
  return liaisons;
}

namespace {
// Made at start, so the registry lists these links before anything calls them.
[[maybe_unused]] const liaisons_barre_etat_t& amorce = liaisons_barre_etat();
}  // namespace
