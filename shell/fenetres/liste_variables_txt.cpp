/*
 * Exports the open variables page's selected rows to a text file and opens that file in the text
 * editor, and imports such a file from the page's one selected row. Export asks for a path, builds
 * the text from the page's kind and selection, writes it in one atomic write and then opens it.
 * Import reads the chosen file, parses it against the kind and starting row, refuses duplicated,
 * existing or over-limit symbols, asks before overwriting, then writes and refreshes the page.
 */
#include "shell/fenetres/liste_variables_txt.h"

#include <QCoreApplication>

#include "platform/files.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "shell/bibliotheque/liste_variables.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/editeur_texte.h"
#include "shell/fenetres/page_var.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/projet_ouvert.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate("dor32_win", t); }
const char* const filtre = "Text Files (*.TXT)";

}  // namespace

void exporte_liste_variables(dor32_win& w) {
  page_var* page = page_var_ouverte();
  if (!page) return;
  const QString choisi = platform::save_file_dialog(page, tr_("Export to..."),
                                                    QString::fromStdString(projet().dossier + "/*.TXT"), tr_(filtre), "TXT");
  if (choisi.isEmpty()) return;
  std::string chemin = choisi.toStdString();
  // The extension is added only when ".TXT" is absent. The test ignores case and matches anywhere
  // in the path, so "a.txt.bak" keeps its name.
  if (choisi.toUpper().indexOf(".TXT") < 0) chemin += ".TXT";
  const std::string texte = texte_liste_variables(page->etat().genre, page->etat().selection);
  if (platform::write_file_atomic(chemin, reinterpret_cast<const uint8_t*>(texte.data()), texte.size()) !=
      platform::WriteResult::done) {
    platform::message_box(page, tr_("Cannot write %1").arg(QString::fromStdString(chemin)), tr_("Export"),
                          platform::MB_OK | platform::MB_ICONWARNING);
    return;
  }
  // The editor opens only after the write succeeded, so it shows what was written.
  edite_fichier_texte(&w, chemin);
}

void importe_liste_variables(dor32_win&) {
  page_var* page = page_var_ouverte();
  if (!page) return;
  const etat_page_var& e = page->etat();
  // The import fills rows from one starting row on, so zero or several selected rows are refused
  // before any dialog opens.
  if (e.nombre_selectionnees() != 1) {
    message_journal("Select a position", "", ERREUR);
    return;
  }
  const int premiere = e.premiere_selectionnee(), genre = e.genre;
  const QString chemin = platform::open_file_dialog(page, tr_("Import from..."),
                                                    QString::fromStdString(projet().dossier), tr_(filtre));
  if (chemin.isEmpty()) return;
  const auto octets = platform::read_file(chemin.toStdString());
  // An unreadable file ends the import without a message.
  if (!octets) return;
  const liste_lue l = lit_liste_variables(*octets, genre, premiere);
  const QString abandon = tr_("Import variables ABORTED");
  auto refuse = [&](const QString& texte) {
    platform::message_box(page, texte, abandon, platform::MB_OK | platform::MB_ICONWARNING);
  };
  // The refusals are checked in this order and only the first nonzero count is reported; none of
  // them writes anything.
  if (l.repetes > 0) return refuse(tr_("%1 Duplicated symbols in .TXT file").arg(l.repetes));
  if (l.existants > 0) return refuse(tr_("%1 Symbols already exists in DataBase").arg(l.existants));
  if (l.depassement > 0)
    return refuse(tr_("%1 variables are over the limit (%2)").arg(l.depassement).arg(variables_par_type));
  // The user is asked only when some rows would be overwritten; any answer but Yes writes nothing.
  if (l.ecrases > 0 &&
      platform::message_box(page, tr_("Overwriting %1 variables ?").arg(l.ecrases), tr_("Import variables"),
                            platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
    return;
  ecrit_liste_variables(l, genre, premiere);
  page->rafraichit_page_var();
}
