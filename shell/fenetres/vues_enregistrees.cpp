/*
 * Holds the registries the view dispatcher reads, filled by the view modules. Factories and print
 * hooks for views and dialogs live in fixed arrays indexed by kind. The report, the run-fault
 * display and the colour dialog each have one slot. The other hooks live in vectors and are called
 * as a group. Registering a kind again replaces its entry, while group hooks only accumulate until
 * efface_enregistrements_vues empties everything, and lookups give null until an entry is
 * complete.
 */
#include "shell/fenetres/vues_enregistrees.h"

#include <QColorDialog>
#include <vector>

#include "shell/demarrage/programme_en_cours.h"
#include "shell/navigateur/ids_vues.h"

namespace {
// Indexed directly by the view or dialog kind with no range test, so a kind must lie below
// nombre_vues or nombre_dialogues_vue.
fabrique_vue vues_enregistrees[nombre_vues];
fabrique_dialogue dialogues_enregistres[nombre_dialogues_vue];
std::function<void(dor32_win&)> rapport_enregistre;
impression_vue impressions[nombre_vues];
// Each group vector runs its entries in the order they were pushed, and registering the same
// function twice makes it run twice.
std::vector<std::function<void(dor32_win&, int32_t)>> suites_vue;
std::vector<std::function<void(dor32_win&)>> suites_pref;
std::vector<std::function<void()>> avants_sauvegarde;
std::vector<std::function<void()>> avants_arret;
std::vector<std::function<void()>> oublis;
dialogue_couleur_systeme couleur_systeme;
std::function<void(dor32_win&, int)> faute_run;

// Default chooser: QColorDialog's custom slots, which are shared by the whole application, take
// palette entries 16 onward. Each COLORREF is unpacked with red in the low byte, so 0x00FF8000
// becomes red 0x00, green 0x80, blue 0xFF. The result is empty on Cancel.
std::optional<QColor> dialogue_couleur_qt(QWidget* parent, QColor initiale) {
  QColorDialog d(initiale, parent);
  for (int k = 0; k < 16 && k < QColorDialog::customCount(); ++k) {
    const COLORREF c = programme().palette[16 + k];
    QColorDialog::setCustomColor(k, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
  }
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.selectedColor();
}
}  // namespace

void enregistre_vue(vue_fenetre genre, fabrique_vue fabrique) { vues_enregistrees[genre] = std::move(fabrique); }

const fabrique_vue* fabrique_de(vue_fenetre genre) {
  const fabrique_vue& f = vues_enregistrees[genre];
  // A view needs both functions, and an entry with only one of them counts as unregistered.
  return f.cree && f.montre ? &f : nullptr;
}

void enregistre_dialogue(dialogue_vue genre, fabrique_dialogue fabrique) {
  dialogues_enregistres[genre] = std::move(fabrique);
}

const fabrique_dialogue* fabrique_de(dialogue_vue genre) {
  const fabrique_dialogue& f = dialogues_enregistres[genre];
  // Only cree is required here; valeur and place may still be empty.
  return f.cree ? &f : nullptr;
}

void enregistre_rapport(std::function<void(dor32_win&)> rapport) { rapport_enregistre = std::move(rapport); }
// Returns the slot itself, which is empty before registration, and calling an empty std::function
// throws.
const std::function<void(dor32_win&)>& execute_rapport() { return rapport_enregistre; }

void enregistre_impression_vue(vue_fenetre genre, impression_vue impression) {
  impressions[genre] = std::move(impression);
}
// Returns the entry even when nothing was registered for the kind, with both members empty.
const impression_vue& impression_de(vue_fenetre genre) { return impressions[genre]; }

void enregistre_suite_affichage(std::function<void(dor32_win&, int32_t)> suite) {
  suites_vue.push_back(std::move(suite));
}
void suites_affichage(dor32_win& w, int32_t id) {
  for (auto& s : suites_vue) s(w, id);
}

void enregistre_suite_preferences(std::function<void(dor32_win&)> suite) { suites_pref.push_back(std::move(suite)); }
void suites_preferences(dor32_win& w) {
  for (auto& s : suites_pref) s(w);
}

void enregistre_avant_sauvegarde(std::function<void()> avant) { avants_sauvegarde.push_back(std::move(avant)); }
void avant_sauvegarde() {
  for (auto& a : avants_sauvegarde) a();
}

void enregistre_avant_arret(std::function<void()> avant) { avants_arret.push_back(std::move(avant)); }
void avant_arret() {
  for (auto& a : avants_arret) a();
}

void enregistre_oubli_projet(std::function<void()> oubli) { oublis.push_back(std::move(oubli)); }
void oublis_projet() {
  for (auto& o : oublis) o();
}

void enregistre_faute_run(std::function<void(dor32_win&, int)> montre) { faute_run = std::move(montre); }
void montre_faute_run(dor32_win& w, int programme) {
  // Without a registered display, the program's own view is shown instead.
  if (faute_run) faute_run(w, programme);
  else w.affiche_vue(vue_programme(programme));
}

void remplace_dialogue_couleur_systeme(dialogue_couleur_systeme d) { couleur_systeme = std::move(d); }
std::optional<QColor> choisit_couleur_systeme(QWidget* parent, QColor initiale) {
  // A replacement installed with remplace_dialogue_couleur_systeme takes precedence over the Qt
  // dialog.
  return couleur_systeme ? couleur_systeme(parent, initiale) : dialogue_couleur_qt(parent, initiale);
}

// After this, fabrique_de returns null for every kind and choisit_couleur_systeme falls back to
// the Qt dialog.
void efface_enregistrements_vues() {
  for (auto& v : vues_enregistrees) v = {};
  for (auto& d : dialogues_enregistres) d = {};
  rapport_enregistre = nullptr;
  for (auto& i : impressions) i = {};
  suites_vue.clear();
  suites_pref.clear();
  avants_sauvegarde.clear();
  avants_arret.clear();
  oublis.clear();
  couleur_systeme = nullptr;
  faute_run = nullptr;
}
