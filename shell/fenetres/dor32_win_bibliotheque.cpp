/*
 * Export and Import of a library piece or a variables list. The action from commande_bibliotheque
 * checks its guard each time it runs, then sends the variables page to the list functions and
 * every other view to exporte or importe here. Both use the piece provider registered for the
 * window in front. Export first reads any existing file, so pieces of other kinds already in it
 * are kept, and it replaces the same kind only after the user agrees. Import reads and journals
 * the file, lets remplace_sym choose a target for each kind, then binds operands and hands each
 * chosen piece to its provider.
 */
#include "shell/fenetres/dor32_win_bibliotheque.h"

#include <QCoreApplication>

#include "platform/files.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/text_codec.h"
#include "shell/bibliotheque/fichier_bim.h"
#include "shell/bibliotheque/import_bim.h"
#include "shell/bibliotheque/symboles_bim.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/liste_variables_txt.h"
#include "shell/fenetres/contenus_bibliotheque.h"
#include "shell/fenetres/remplace_sym.h"
#include "shell/journal/message_journal.h"
#include "shell/menus/commandes.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/projet/projet_ouvert.h"

namespace {

// Strings are looked up in the "dor32_win" context, so they share the main window's translations.
QString tr_(const char* t) { return QCoreApplication::translate("dor32_win", t); }

const char* const filtre = "Library Files (*.BIM)";

// The window of the view in front that has a piece; false for a view without one.
bool fenetre_active(fenetre_piece& f) {
  // Views without a piece, such as the variables page, return false and leave `f` untouched.
  switch (vue_active.load()) {
    case ACTIVE_SYNOPTIQUE: f = FENETRE_OBJETS; return true;
    case ACTIVE_LISTE: f = FENETRE_LISTE; return true;
    case ACTIVE_LITTERAL: f = FENETRE_LITTERAL; return true;
    case ACTIVE_GRAFCET: f = FENETRE_GRAFCET; return true;
    case ACTIVE_FONCTIONS: f = FENETRE_BLOCS; return true;
    default: return false;
  }
}

// The word is passed through tr_ in the Replace question; an unknown kind gives an empty word.
const char* mot_de(genre_piece g) {
  switch (g) {
    case PIECE_OBJETS: return "Graphical";
    case PIECE_LIGNES: return "Ladder/literal";
    case PIECE_GRAFCET: return "Grafcet";
    case PIECE_BLOCS: return "Functions";
    default: return "";
  }
}

// The window the dialogs belong to: the view in front, else the main window.
QWidget* parent_de(dor32_win& w, fenetre_piece f) {
  // The table is indexed by `f`, so its entries must stay in the order of fenetre_piece.
  const vue_fenetre vues[nombre_fenetres_piece] = {vue_synoptique, vue_liste, vue_litteral, vue_grafcet, vue_fonctions};
  // The views are QPointers, so a closed view reads null and the main window is used.
  QWidget* v = w.vues[vues[f]];
  return v ? v : &w;
}

// A file refused whole: a box, and a journal line with the path.
void refuse_fichier(QWidget* parent, const QString& titre, const std::string& chemin, erreur_bim e) {
  // The journal gets the untranslated message after the path; the box shows the translated one.
  message_journal(titre.toUtf8().constData(), (chemin + " " + message_erreur_bim(e)).c_str(), ERREUR);
  platform::message_box(parent, tr_("%1\n%2").arg(QString::fromStdString(chemin), tr_(message_erreur_bim(e))), titre,
                        platform::MB_OK | platform::MB_ICONWARNING);
}

// ".BIM" is added unless the name has it (in any case).
std::string avec_extension(std::string chemin) {
  // The test runs on an upper-case copy, so the returned path keeps its case: "plan" becomes
  // "plan.BIM", and "Plan.bim" is left as it is.
  std::string majuscules = chemin;
  for (char& c : majuscules) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (majuscules.find(".BIM") == std::string::npos) chemin += ".BIM";
  return chemin;
}

void exporte(dor32_win& w) {
  fenetre_piece fenetre;
  // Export has nothing to take when no piece view is in front.
  if (!fenetre_active(fenetre)) return;
  const fournisseur_piece* f = piece_enregistree(fenetre);
  if (!f || !f->exporte) return;
  const genre_piece g = piece_de(fenetre);
  QWidget* parent = parent_de(w, fenetre);
  const QString titre = tr_("Export to...");
  // The chooser opens in the project folder on *.BIM, with "BIM" as the default suffix.
  const QString choisi = platform::save_file_dialog(parent, titre, QString::fromStdString(projet().dossier + "/*.BIM"),
                                                    tr_(filtre), "BIM");
  if (choisi.isEmpty()) return;
  const std::string chemin = avec_extension(choisi.toStdString());
  bibliotheque b;
  // An existing file is merged into, not truncated.
  if (platform::file_exists(chemin)) {
    lecture_bim l = lit_fichier_bibliotheque(chemin);
    // A damaged library is not written over: what it holds may be the user's.
    if (l.erreur != erreur_bim::aucune) {
      refuse_fichier(parent, titre, chemin, l.erreur);
      return;
    }
    b = std::move(l.bib);
  }
  // Only a non-empty piece of the same kind asks before being replaced.
  if (!b.vide(g)) {
    const QString question = tr_("Replace %1 elements ?").arg(tr_(mot_de(g)));
    if (platform::message_box(parent, question, tr_("Export"), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
        platform::IDYES)
      return;
    retire_piece(b, g);
  }
  // Nothing is written unless the provider added its piece.
  switch (f->exporte(b)) {
    case issue_export::rien_selectionne: return;
    case issue_export::trop_de_variables:
      platform::message_box(parent, tr_("More than 32 variables in the library"), tr_("Export"),
                            platform::MB_OK | platform::MB_ICONWARNING);
      return;
    case issue_export::ajoutee: break;
  }
  if (!ecrit_fichier_bibliotheque(chemin, b))
    platform::message_box(parent, tr_("Cannot write %1").arg(QString::fromStdString(chemin)), tr_("Export"),
                          platform::MB_OK | platform::MB_ICONWARNING);
}

void importe(dor32_win& w) {
  // Import may run with no piece view in front; the objects window is then only a default, and the
  // dialogs belong to the main window.
  fenetre_piece fenetre = FENETRE_OBJETS;
  const bool vue = fenetre_active(fenetre);
  QWidget* parent = vue ? parent_de(w, fenetre) : &w;
  const QString titre = tr_("Import from...");
  const QString choisi =
      platform::open_file_dialog(parent, titre, QString::fromStdString(projet().dossier), tr_(filtre));
  if (choisi.isEmpty()) return;
  const std::string chemin = choisi.toStdString();
  lecture_bim l = lit_fichier_bibliotheque(chemin);
  if (l.erreur != erreur_bim::aucune) {
    refuse_fichier(parent, titre, chemin, l.erreur);
    return;
  }
  bibliotheque& b = l.bib;
  journalise_bibliotheque(b);
  choix_import choix;
  {
    // The dialog is scoped so it is gone before the providers run; dialogue_courant marks it as
    // open during exec.
    remplace_sym d(parent, b, chemin);
    dialogue_courant = &d;
    const int r = d.exec();
    dialogue_courant = nullptr;
    if (r != QDialog::Accepted) return;
    choix = d.choix();
  }
  for (int k = 0; k < nombre_pieces; ++k) {
    const auto piece = static_cast<genre_piece>(k);
    // The provider is looked up per kind and per library, not from the view in front.
    const fournisseur_piece* f = piece_enregistree(fenetre_de(piece, b));
    // A negative target skips that kind.
    if (choix.cibles[k] < 0 || b.vide(piece) || !f || !f->importe) continue;
    // Operands are bound before the provider imports the piece.
    lie_operandes(b, piece, choix.cibles[k]);
    f->importe(b, choix.cibles[k]);
  }
}

}  // namespace

std::function<void()> commande_bibliotheque(dor32_win& w, int id) {
  // The empty function tells the caller that `id` is not one of these two commands.
  if (id != CM_EXPORTER && id != CM_IMPORTER) return {};
  // The window is captured by reference and must outlive the action.
  return [&w, id] {
    // The guard is checked when the action runs: no open dialog, an open project, and the edit
    // state.
    if (dialogue_courant || !projet().bloc || projet().etat.load() != etat_run::edition) return;
    const bool variables = vue_active.load() == ACTIVE_VARIABLES;
    if (id == CM_EXPORTER) {
      if (variables) exporte_liste_variables(w);
      else exporte(w);
    } else {
      if (variables) importe_liste_variables(w);
      else importe(w);
    }
  };
}
