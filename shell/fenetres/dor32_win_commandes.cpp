// The main window's own commands: About, manual, Reset Messages, Priority,
// Select screen and the instance windows.
#include <QCoreApplication>
#include <cstdio>

#include "platform/bytes.h"
#include "platform/numbers.h"
#include "platform/qt/document.h"
#include "platform/qt/message_box.h"
#include "resources/edition.h"
#include "shell/demarrage/a_propos.h"
#include "shell/demarrage/ligne_journal_directe.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/globaux.h"
#include "shell/journal/message_journal.h"
#include "shell/instances/session_instance.h"
#include "shell/provisoire/services_a_venir.h"

namespace {
// Header fields (entete_projet) the main window reads.
constexpr size_t entete_version = 0, taille_version = 15, entete_priorite = 21;
constexpr size_t entete_langue_creation = 25, taille_langue = 4;
}  // namespace

void dor32_win::a_propos() {
  if (verrou_actif) return;
  donnees_a_propos d;
  d.code_edition = edition.code_edition;
  d.version = texte_version;
  if (projet) {
    d.version_projet = platform::get_text(projet + entete_version, taille_version);
    d.langue_creation = platform::get_text(projet + entete_langue_creation, taille_langue);
  }
  d.info_systeme = info_systeme();
  d.resolution_timer = base_temps_init(1);
  platform::message_box(this, QString::fromUtf8(texte_a_propos(d).c_str()), QString::fromUtf8(titre_cadre.c_str()),
                        platform::MB_OK | platform::MB_ICONINFORMATION);
}

void dor32_win::ouvre_doc_pdf(int page) {
  const std::string chemin = dossier_programme + "/" + edition.manuel_pdf;
  // The desktop viewer is handed the file alone; it has no page argument.
  if (platform::open_document(QString::fromStdString(chemin))) return;
  char parametres[1100];
  std::snprintf(parametres, sizeof parametres, "/A page=%d %s", page, chemin.c_str());
  message_journal("No reader or file found", parametres, 12);
}

void dor32_win::reset_messages() {
  message_journal("TANDORIL.LOG deleted", "", 14);
  std::remove(chemin_journal().c_str());
}

void dor32_win::priorite() {
  if (verrou_actif || dialogue_courant || !projet) return;
  char texte[11];
  std::snprintf(texte, sizeof texte, "%d", platform::get_i16(projet + entete_priorite));
  saisie_txt dialogue(this, QCoreApplication::translate("dor32_win", "Priority (1..6)"), texte, sizeof texte, false);
  dialogue_courant = &dialogue;
  int r = dialogue.Execute();
  dialogue_courant = nullptr;
  if (r != 1) return;
  int32_t p = std::clamp(platform::leading_int(texte), 1, 6);
  platform::put_i16(projet + entete_priorite, static_cast<int16_t>(p));
  priorites_regle();
}

void dor32_win::choix_ecran() {
  if (verrou_actif) return;
  table_ecrans();
  ecran_courant = (ecran_courant + 1) % nombre_ecrans;
  if (cadre) cadre->place_sur_ecran(ecran_courant);
}

void dor32_win::fenetre_instance(int slot) {
  if (verrou_actif) return;
  active_instance(slot);
}
