// The main window's own commands: About, manual, Reset Messages, Priority,
// Select screen and the instance windows.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "platform/bytes.h"
#include "platform/numbers.h"
#include "platform/qt/document.h"
#include "platform/files.h"
#include "platform/qt/message_box.h"
#include "platform/qt/tr_text.h"
#include "resources/edition.h"
#include "shell/demarrage/a_propos.h"
#include "shell/demarrage/ligne_journal_directe.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/journal/message_journal.h"
#include "shell/manuel/sections_manuel.h"
#include "shell/instances/session_instance.h"
#include "runtime/run/info_systeme.h"
#include "runtime/run/base_temps.h"
#include "shell/fenetres/dor32_win_run.h"

namespace {
// Header fields (entete_projet) the main window reads.
constexpr size_t entete_version = 0, taille_version = 15, entete_priorite = 21;
constexpr size_t entete_langue_creation = 25, taille_langue = 4;
}  // namespace

void dor32_win::a_propos() {
  if (projet().verrou_actif) return;
  donnees_a_propos d;
  d.code_edition = edition.code_edition;
  d.version = programme().version;
  if (projet().bloc) {
    d.version_projet = platform::get_text(projet().bloc + entete_version, taille_version);
    d.langue_creation = platform::get_text(projet().bloc + entete_langue_creation, taille_langue);
  }
  d.info_systeme = info_systeme();
  // The journal's English words, in the program's language here.
  const std::string memoire = "Available memory";
  if (d.info_systeme.starts_with(memoire))
    d.info_systeme = platform::tr_text("dor32_win", "Available memory").toStdString() + d.info_systeme.substr(memoire.size());
  d.objets = platform::tr_text("dor32_win", "Objects").toStdString();
  d.taille_max = platform::tr_text("dor32_win", "Max project size").toStdString();
  d.entrees_sorties = platform::tr_text("dor32_win", "I/O").toStdString();
  d.kilo_octets = platform::tr_text("dor32_win", "kB").toStdString();
  const std::string mega = " MB";
  if (const size_t m = d.info_systeme.find(mega); m != std::string::npos)
    d.info_systeme.replace(m + 1, mega.size() - 1, platform::tr_text("dor32_win", "MB").toStdString());
  d.resolution_timer = base_temps_init(1);
  platform::message_box(this, QString::fromUtf8(texte_a_propos(d).c_str()), QString::fromUtf8(titre_cadre.c_str()),
                        platform::MB_OK | platform::MB_ICONINFORMATION);
}

void dor32_win::ouvre_doc_pdf(int page) {
  const std::string chemin = programme().dossier + "/" + edition.manuel_pdf;
  // The manual's build recorded where each window's section begins; the viewer is
  // asked for that page when it takes one, else it shows the first page.
  const int page_pdf = page_section_fichier(chemin, page);
  if (platform::open_document_at_page(QFile::decodeName(QByteArray::fromStdString(chemin)), page_pdf)) return;
  // The page the viewer was asked for, not the window's help number.
  const std::string parametres = "/A page=" + std::to_string(page_pdf) + " " + chemin;
  message_journal("No reader or file found", parametres.c_str(), ERREUR);
  // The journal line is cut in the status bar: the user is told which file and where.
  const QString fichier = QFile::decodeName(QByteArray::fromStdString(chemin));
  QString texte;
  if (!platform::file_exists(chemin))
    texte = platform::tr_text("dor32_win", "The manual file is missing: it was looked for as\n%1").arg(fichier);
  else if (!platform::pdf_viewer_installed())
    // Neither a PDF viewer nor the desktop's opener: the user is told what to install.
    texte = platform::tr_text("dor32_win",
                              "No PDF viewer was found to open the manual.\n"
                              "Install a PDF viewer and xdg-utils (which gives xdg-open), for example:\n"
                              "    sudo apt-get install evince xdg-utils\n"
                              "The manual is the file\n%1")
                .arg(fichier);
  else
    texte = platform::tr_text("dor32_win", "No program of the desktop could open the manual\n%1").arg(fichier);
  platform::message_box(this, texte, platform::tr_text("dor32_win", "Help"), platform::MB_OK | platform::MB_ICONWARNING);
}

void dor32_win::reset_messages() {
  message_journal("TANDORIL.LOG deleted", "", AVIS);
  std::remove(chemin_journal().c_str());
}

void dor32_win::priorite() {
  if (projet().verrou_actif || dialogue_courant || !projet().bloc) return;
  char texte[11];
  std::snprintf(texte, sizeof texte, "%d", platform::get_i16(projet().bloc + entete_priorite));
  saisie_txt dialogue(this, QCoreApplication::translate("dor32_win", "Priority (1..6)"), texte, sizeof texte, false);
  dialogue_courant = &dialogue;
  int r = dialogue.Execute();
  dialogue_courant = nullptr;
  if (r != 1) return;
  int32_t p = std::clamp(platform::leading_int(texte), 1, 6);
  platform::put_i16(projet().bloc + entete_priorite, static_cast<int16_t>(p));
  priorites_regle();
}

void dor32_win::choix_ecran() {
  if (projet().verrou_actif) return;
  table_ecrans();
  programme().ecran_courant = (programme().ecran_courant + 1) % programme().nombre_ecrans;
  if (cadre) cadre->place_sur_ecran(programme().ecran_courant);
}

void dor32_win::fenetre_instance(int slot) {
  if (projet().verrou_actif) return;
  active_instance(slot);
}
