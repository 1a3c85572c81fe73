// Editing one preference from its navigator item, and the journal in the text
// editor: the main window's views that are not windows of their own.
#include <QCoreApplication>
#include <QDialog>
#include <cstdio>

#include "platform/numbers.h"
#include "shell/fenetres/editeur_texte.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/preferences/fichier_preferences.h"
#include "shell/preferences/preferences.h"

namespace {

// A null title sends the id on to the later branches of edite_preference; the strings are only
// marked here and are translated when the dialog is built.
const char* titre_saisie(int32_t id) {
  switch (id) {
    case 2208: return QT_TRANSLATE_NOOP("dor32_win", "Tabulations (1..10)");
    case 2107: case 2209: return QT_TRANSLATE_NOOP("dor32_win", "Font Size");
    case 2501: return QT_TRANSLATE_NOOP("dor32_win", "DB IO HexaMode (0/1)");
    case 2601: return QT_TRANSLATE_NOOP("dor32_win", "Invert Mouse Click (0/1)");
    default: return nullptr;
  }
}

bool est_couleur_editeur(int32_t id) { return (id >= 2102 && id <= 2106) || (id >= 2202 && id <= 2207); }
bool est_texte_reseau(int32_t id) { return id == 2302 || id == 2303 || (id >= 2305 && id <= 2307); }

}  // namespace

// The journal is edited first, and ferme_vue(-1) runs after edite_fichier_texte returns.
void dor32_win::edite_journal() {
  edite_fichier_texte(this, chemin_journal());
  ferme_vue(-1);
}

// The branches are tried in order: editor colour, number entry, custom colour, network text. Each
// dialog branch runs only when no dialog is already open.
void dor32_win::edite_preference(int32_t id) {
  bool accepte = false;
  if (est_couleur_editeur(id) && !dialogue_courant) {
    if (const fabrique_dialogue* f = fabrique_de(DIALOGUE_CHOIX_COULEUR)) {
      // The dialog starts on the preference's current number; with no factory or no dialog,
      // nothing changes.
      if (QDialog* d = f->cree(this, *nombre_preference(programme().preferences, id))) {
        dialogue_courant = d;
        accepte = d->exec() == QDialog::Accepted;
        dialogue_courant = nullptr;
        // The value is read from the dialog before it is deleted.
        if (accepte && f->valeur) modifie_preference(programme().preferences, id, f->valeur(d), projet().bloc);
        delete d;
      }
    }
  } else if (const char* titre = titre_saisie(id); titre && !dialogue_courant) {
    char texte[11];
    std::snprintf(texte, sizeof texte, "%d", *nombre_preference(programme().preferences, id));
    saisie_txt d(this, QCoreApplication::translate("dor32_win", titre), texte, sizeof texte, false);
    dialogue_courant = &d;
    accepte = d.Execute() == 1;
    dialogue_courant = nullptr;
    // The number is read from the start of the text and stored without a range check here.
    if (accepte) modifie_preference(programme().preferences, id, platform::leading_int(texte), projet().bloc);
  } else if (const int k = couleur_perso_de(id); k >= 0 && !dialogue_courant) {
    // The custom colours follow the palette's first 16 entries. The low byte is red, then green,
    // then blue: 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF.
    const COLORREF c = programme().palette[16 + k];
    if (auto choix = choisit_couleur_systeme(this, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF))) {
      accepte = true;
      modifie_couleur_perso(k, static_cast<COLORREF>(choix->red() | choix->green() << 8 | choix->blue() << 16),
                            projet().bloc);
    }
  } else if (est_texte_reseau(id)) {
    // The strings are edited in the file itself.
    preferences_ini(false);
    // Read back once the user's editing is done, not when a launcher returns.
    edite_fichier_texte(this, chemin_preferences(), platform::EditWait::editing);
    preferences_ini(true);
  }
  // An accepted change is written to the file, the list view is repainted and suites_preferences
  // runs.
  if (accepte) {
    preferences_ini(false);
    if (vues[vue_liste]) vues[vue_liste]->update();
    suites_preferences(*this);
  }
  // The selection and the current view go back to the preferences item, whatever branch ran.
  selectionne_noeud(VUE_PREFERENCES, 0);
  vue_courante = VUE_PREFERENCES;
}
