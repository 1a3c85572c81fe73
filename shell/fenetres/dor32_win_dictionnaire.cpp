/*
 * Dictionary commands of the main window. commande_dictionnaire gives back an action for Export,
 * Import, Initialize or a language entry, and an empty function for any other id. Export asks for
 * a file, then for the options in dicobox, saves the project and writes the dictionary. Import
 * reads a file, then shows the journal. Switching language translates the labels; when they
 * changed and the synoptic view is visible, it is redrawn. installe_traduction_fenetre puts the
 * same refresh behind the project's translation hook, holding the window through a QPointer so a
 * destroyed window is skipped.
 */
#include "shell/fenetres/dor32_win_dictionnaire.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/files.h"
#include "platform/qt/document.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "shell/fenetres/editeur_texte.h"
#include "shell/configuration/changement_langue.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/dictionnaire/echange_dictionnaire.h"
#include "shell/dictionnaire/traduction.h"
#include "shell/fenetres/dicobox.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/journal/message_journal.h"
#include "shell/menus/commandes.h"
#include "shell/projet/sauve_projet.h"
#include "runtime/run/liaisons_run.h"

namespace {

// The filter is used as it stands, without translation.
const QString filtre = "Unicode Text Files (*.TXT)";

QString tr_(const char* t) { return QCoreApplication::translate("dor32_win", t); }

QString chemin_initial() {
  // The default name is the dictionary file in the project folder.
  return QString::fromStdString(projet().dossier + "/" + nom_fichier_dictionnaire);
}

// The title is refreshed on every call; `change` only decides the redraw.
void montre_traduction(dor32_win& w, bool change) {
  w.titre_fenetre();
  // New labels need the whole page drawn again: a hollow text redrawn over its
  // old pixels would show both.
  if (change && w.vues[vue_synoptique] && w.vues[vue_synoptique]->isVisible()) liaisons_run().redessins_synoptique();
}

void importe(dor32_win& w) {
  const QString chemin = platform::open_file_dialog(&w, tr_("Import Dictionary file"),
                                                    QString::fromStdString(projet().dossier), filtre);
  if (chemin.isEmpty()) return;
  const auto octets = platform::read_file(chemin.toStdString());
  // A file that cannot be read and content the import refuses give the same message.
  if (!octets || !importe_dictionnaire(*octets)) {
    platform::message_box(&w, tr_(erreur_fichier_dictionnaire), tr_("Import UNICODE"), platform::MB_OK);
    return;
  }
  w.titre_fenetre();
  platform::message_box(&w, tr_("Configure Source Language"), tr_("Import UNICODE"), platform::MB_OK);
  // The journal of the import, in the user's text editor, waited for.
  edite_fichier_texte(&w, chemin_journal());
}

void exporte(dor32_win& w) {
  const QString chemin = platform::save_file_dialog(&w, tr_("Export Dictionary file"), chemin_initial(), filtre, "TXT");
  // dialogue_courant is checked after the file chooser; if a dialog is open, export stops without
  // saving.
  if (chemin.isEmpty() || dialogue_courant) return;
  int options = 0;
  {
    dicobox boite(&w);
    dialogue_courant = &boite;
    const int r = boite.exec();
    dialogue_courant = nullptr;
    if (r != QDialog::Accepted) return;
    options = boite.options();
  }
  // The project is saved before the dictionary is written.
  sauve_projet(SAUVER);
  switch (exporte_dictionnaire(chemin.toStdString(), options)) {
    case issue_export::langue_source_absente:
      platform::message_box(&w, tr_("Configure Source Language"), tr_("Export UNICODE"), platform::MB_OK);
      return;
    case issue_export::fichier_non_cree:
      platform::message_box(&w, tr_(erreur_fichier_dictionnaire), tr_("Export UNICODE"), platform::MB_OK);
      return;
    case issue_export::fait: break;
  }
  // An editor setting asks for the file to be opened; the editor it names is never
  // run: the file opens in the user's own editor.
  if (projet().dico.editeur_unicode().empty()) return;
  // EditWait::none: the command returns without waiting for the editor.
  edite_fichier_texte(&w, chemin.toStdString(), platform::EditWait::none);
}

void initialise(dor32_win& w) {
  // Only an explicit No cancels; any other answer clears the dictionary.
  if (platform::message_box(&w, tr_("Initialisation ?"), tr_("Dictionary"),
                            platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDNO) {
    return;
  }
  raz_dictionnaire();
  w.titre_fenetre();
}

void choisit_langue(dor32_win& w, int i) {
  const std::vector<std::string> langues = langues_dictionnaire();
  // An index past the list does nothing: with 3 languages, entry 5 is ignored.
  if (i >= static_cast<int>(langues.size())) return;
  // The last argument is true whenever the project is not in the edit state.
  projet().libelles_traduits = traduit_application(programme().langue, langues[static_cast<size_t>(i)], projet().etat.load() != etat_run::edition);
  montre_traduction(w, projet().libelles_traduits);
}

}  // namespace

std::function<void()> commande_dictionnaire(dor32_win& w, int id) {
  switch (id) {
    case CM_DICO_EXPORTER: return [&w] { exporte(w); };
    case CM_DICO_IMPORTER: return [&w] { importe(w); };
    case CM_DICO_INITIALISER: return [&w] { initialise(w); };
    default: break;
  }
  // Every language the menu lists switches, the last ten too.
  if (id >= CM_LANGUE_0 && id < CM_LANGUE_0 + dictionnaire::langues_max)
    return [&w, id] { choisit_langue(w, id - CM_LANGUE_0); };
  return {};
}

void installe_traduction_fenetre(dor32_win& w) {
  QPointer<dor32_win> fenetre(&w);
  // The hook returns `change` to its caller after the window refresh.
  liaisons_projet().traduit_application = [fenetre](const std::string& de, const std::string& vers, bool en_marche) {
    const bool change = traduit_application(de, vers, en_marche);
    if (fenetre) montre_traduction(*fenetre, change);
    return change;
  };
}
