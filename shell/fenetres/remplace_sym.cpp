/*
 * Lets the user choose where each piece of a library goes and which project name each library
 * symbol takes before the import. The constructor copies every symbol's text into textes_ (same
 * index as bib_.symboles), marks the symbols etapes_de_la_grille reports, and gives each piece a
 * combo that starts with "No Import" and then lists the project's targets. Renaming (remplace) and
 * mapping by double click (choisit_variable) change textes_ and bib_ in place, then montre_liste
 * redraws the list. On OK, CloseWindow turns the combo indices into choix_, lets each window
 * refuse, and then binds the symbols with lie_symboles. ferme_ turns every later close into a
 * no-op.
 */
#include "shell/fenetres/remplace_sym.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "enregistrements/operande.h"
#include "platform/qt/message_box.h"
#include "platform/text_codec.h"
#include "shell/codec/symboles.h"
#include "shell/codec/symboles_recents.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/contenus_bibliotheque.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"
#include "shell/fenetres/controle_nomme.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate("remplace_sym", t); }


// Reads the i-th fixed-width name of taille_nom_page bytes from offset in the project block; for
// example, i = 2 starts at offset + 2 * taille_nom_page.
std::string nom_en(size_t offset, int i) {
  return platform::get_text(projet().bloc + offset + taille_nom_page * static_cast<size_t>(i), taille_nom_page);
}

// The sub-page id of a type-500 block: its own page id x 32 + its cell.
int code_sous_page(const bloc_fonction& b) { return b.page() * 32 + b.cellule(); }

}  // namespace

remplace_sym::remplace_sym(QWidget* parent, bibliotheque& b, const std::string& chemin)
    : QDialog(parent), bib_(b), chemin_(chemin) {
  setWindowTitle(tr_("Objects Import"));
  // textes_[i] stays paired with b.symboles[i]; every later step indexes both with the same i.
  for (const symbole_bim& s : b.symboles) textes_.push_back(s.fiche.symbole());
  etapes_ = etapes_de_la_grille(b);
  for (size_t i = 0; i < etapes_.size(); ++i)
    if (etapes_[i]) journal_entier(platform::cp1252_to_utf8(textes_[i]).c_str(), static_cast<int>(i), 10);

  auto* grille = new QGridLayout(this);
  mot_ = nomme(new QLineEdit(this), id_mot);
  par_ = nomme(new QLineEdit(this), id_par);
  auto* remplacer = nomme(new QPushButton(tr_("<- &Replace"), this), id_remplacer);
  liste_ = nomme(new QListWidget(this), id_liste);
  creation_ = nomme(new QCheckBox(tr_("Automatic Creation of inexistents Symbols in Database"), this), id_creation);
  grille->addWidget(new QLabel(tr_("Anciennes variables"), this), 0, 0);
  grille->addWidget(liste_, 1, 0, 6, 1);
  grille->addWidget(remplacer, 1, 1);
  grille->addWidget(new QLabel(tr_("Replace "), this), 2, 1);
  grille->addWidget(mot_, 3, 1);
  grille->addWidget(new QLabel(tr_("By String..."), this), 4, 1);
  grille->addWidget(par_, 5, 1);
  grille->addWidget(creation_, 7, 0, 1, 2);

  // The order of titres and ids must follow genre_piece, since g indexes cibles_, ids and the
  // piece kinds together.
  const char* titres[nombre_pieces] = {"Graphics", "Program", "Grafcet", "Functions"};
  const int ids[nombre_pieces] = {id_graphiques, id_programme, id_grafcet, id_fonctions};
  auto* cibles = new QGridLayout;
  for (int g = 0; g < nombre_pieces; ++g) {
    cibles_[g] = nomme(new QComboBox(this), ids[g]);
    // Entry 0 is "No Import", so combo index k + 1 stands for target k; CloseWindow subtracts 1 to
    // undo this.
    cibles_[g]->addItem(tr_("No Import"));
    cibles->addWidget(new QLabel(tr_(titres[g]), this), 0, g);
    cibles->addWidget(cibles_[g], 1, g);
  }
  for (int p = 0; p < nombre_pages_synoptique; ++p)
    cibles_[PIECE_OBJETS]->addItem(texte_1252(nom_en(offset_noms_pages_synoptique, p)));
  for (int p = 0; p < nombre_programmes; ++p) cibles_[PIECE_LIGNES]->addItem(texte_1252(nom_en(offset_noms_programmes, p)));
  for (int p = 0; p < nombre_pages_grafcet; ++p) cibles_[PIECE_GRAFCET]->addItem(texte_1252(nom_en(offset_noms_pages_grafcet, p)));
  cibles_[PIECE_BLOCS]->addItem(tr_("Main"));
  // codes_fonctions_ parallels the Functions combo from its index 1: "Main" maps to code 0, and
  // each sub-page block adds its own code.
  codes_fonctions_.push_back(0);
  for (int i = 0; i < nombre_blocs_fonction; ++i) {
    const bloc_fonction& bl = bloc_fonction_bloc(projet().bloc, i);
    // A block of type 0 ends the used blocks; blocks of other types get no entry.
    if (bl.type() == 0) break;
    if (bl.type() != bloc_fonction::type_sous_page) continue;
    cibles_[PIECE_BLOCS]->addItem(texte_1252(bl.libelle()));
    // For example, a block on page 3 in cell 5 gets code 3 * 32 + 5 = 101.
    codes_fonctions_.push_back(code_sous_page(bl));
  }
  for (int g = 0; g < nombre_pieces; ++g) {
    const fournisseur_piece* f = piece_enregistree(fenetre_de(static_cast<genre_piece>(g), b));
    // A piece goes only where a window can place it.
    const bool possible = !b.vide(static_cast<genre_piece>(g)) && f && f->importe;
    cibles_[g]->setEnabled(possible);
    // The target already open in that window is preselected; -1 means no window target or an
    // unusable piece.
    const int ouverte = possible && f->cible_ouverte ? f->cible_ouverte() : -1;
    if (ouverte < 0) continue;
    // For Functions the open value is a sub-page code, searched in codes_fonctions_; a match at k
    // selects combo index k + 1, past "No Import".
    if (g == PIECE_BLOCS) {
      for (size_t k = 0; k < codes_fonctions_.size(); ++k)
        if (codes_fonctions_[k] == ouverte) cibles_[g]->setCurrentIndex(static_cast<int>(k) + 1);
    } else if (ouverte + 1 < cibles_[g]->count()) {
      cibles_[g]->setCurrentIndex(ouverte + 1);
    }
  }
  grille->addLayout(cibles, 8, 0, 1, 2);

  const auto [boutons, ok, annuler] = boutons_ok_annuler(this, tr_("OK"), tr_("Cancel"));
  grille->addLayout(boutons, 9, 0, 1, 2);

  QObject::connect(remplacer, &QPushButton::clicked, this, [this] { remplace(); });
  QObject::connect(liste_, &QListWidget::itemDoubleClicked, this,
                   [this](QListWidgetItem* item) { choisit_variable(liste_->row(item)); });
  // OK closes with 1 and Cancel with 2; only 1 takes the binding path in CloseWindow.
  QObject::connect(ok, &QPushButton::clicked, this, [this] { CloseWindow(1); });
  QObject::connect(annuler, &QPushButton::clicked, this, [this] { CloseWindow(2); });
  montre_liste();
}

QWidget* remplace_sym::controle(int id) const { return controle_nomme(*this, id); }

void remplace_sym::montre_liste() {
  liste_->clear();
  for (size_t i = 0; i < textes_.size(); ++i) {
    auto* item = new QListWidgetItem(texte_1252(textes_[i]), liste_);
    // The steps the library's grid uses may move to free step numbers.
    if (i < etapes_.size() && etapes_[i]) {
      QFont f = item->font();
      f.setBold(true);
      item->setFont(f);
    }
  }
}

void remplace_sym::remplace() {
  const std::string mot = octets_1252(mot_->text());
  // An empty search text changes nothing.
  if (mot.empty()) return;
  // textes_ is passed with the library, so the redraw that follows shows the replaced names.
  remplace_dans_bibliotheque(bib_, textes_, mot, octets_1252(par_->text()));
  montre_liste();
}

void remplace_sym::choisit_variable(int i) {
  // An index outside the list, or no main window to host the variables page, does nothing.
  if (i < 0 || static_cast<size_t>(i) >= textes_.size() || !fenetre_principale) return;
  symbole_bim& s = bib_.symboles[static_cast<size_t>(i)];
  symbole_recent(textes_[static_cast<size_t>(i)]);
  operande o{};
  // The page opens restricted to the symbol's data type and kind.
  o.masque(s.type_donnees);
  o.type(s.genre);
  // The page opens on the row the symbol already names in its kind, row 0 when none.
  const resultat_symbole r = cherche_symbole(textes_[static_cast<size_t>(i)], aucune_variable, aucune_variable, 0);
  // The row counts only when the name exists, has the symbol's kind and carries no modifier.
  const int ligne = r.code >= 0 && r.trouve.type == s.genre && r.trouve.modificateur == 0 ? r.trouve.indice : 0;
  fenetre_principale->ouvre_page_var(this, o, ligne);
  // The picker leaves its choice at the head of the recent symbols.
  const std::string choisi = symboles_recents[0];
  // If the picker left an empty or unknown name, the symbol keeps its binding.
  if (choisi.empty() || code_symbole(choisi, aucune_variable, aucune_variable, 0) < 0) return;
  // code_symbole just succeeded, and its match is read from dernier_symbole.
  const symbole_trouve t = dernier_symbole;
  // A kind outside the variable tables or a modified reference cannot be bound.
  if (t.type >= nombre_types_var || t.modificateur != 0) return;
  s.fiche = fiche_projet(t.type, t.indice);
  s.genre = t.type;
  // Steps take their own library data type; the other kinds take the one their type gives.
  s.type_donnees = t.type == ETAPE ? type_donnees_etape_bim : code_type_donnees(t.type);
  // The list text now follows the new binding.
  textes_[static_cast<size_t>(i)] = s.fiche.symbole();
  montre_liste();
}

void remplace_sym::CloseWindow(int r) {
  // A second close after done changes nothing.
  if (ferme_) return;
  if (r == 1) {
    message_journal("Import", platform::cp1252_to_utf8(chemin_).c_str(), CONFIRMATION);
    choix_.creation_automatique = creation_->isChecked();
    for (int g = 0; g < nombre_pieces; ++g) {
      // A disabled combo and the "No Import" entry both give -1; index 3, for example, gives
      // target 2.
      const int k = cibles_[g]->isEnabled() ? cibles_[g]->currentIndex() - 1 : -1;
      // For Functions, index k is replaced by the sub-page code codes_fonctions_[k].
      choix_.cibles[g] = g == PIECE_BLOCS && k >= 0 ? codes_fonctions_[static_cast<size_t>(k)] : k;
    }
    // Each window says first whether its piece fits where it is to go.
    for (int g = 0; g < nombre_pieces; ++g) {
      const fournisseur_piece* f = piece_enregistree(fenetre_de(static_cast<genre_piece>(g), bib_));
      // Pieces not imported, or whose window has no check, are skipped.
      if (choix_.cibles[g] < 0 || !f || !f->refuse) continue;
      const std::string raison = f->refuse(bib_, choix_.cibles[g]);
      if (raison.empty()) continue;
      message_journal(raison.c_str(), "", ERREUR);
      platform::message_box(this, tr_(raison.c_str()), tr_("Objects Import"), platform::MB_OK | platform::MB_ICONWARNING);
      // The first refusal keeps the dialog open; choix_ keeps the targets just read.
      return;
    }
    refus_import refus;
    // The list is redrawn whether or not binding succeeded, because lie_symboles may have changed
    // textes_.
    const bool lie = lie_symboles(bib_, textes_, choix_, refus);
    montre_liste();
    if (!lie) {
      // A refusal without text keeps the dialog open without a message.
      if (!refus.texte.empty())
        platform::message_box(this, tr_(refus.texte.c_str()), tr_(refus.titre.c_str()),
                              platform::MB_OK | platform::MB_ICONWARNING);
      return;
    }
  }
  // Set before done, so the reject that closing may cause returns at once.
  ferme_ = true;
  QDialog::done(r == 1 ? QDialog::Accepted : QDialog::Rejected);
}

// Escape and the close box take the Cancel path.
void remplace_sym::reject() { CloseWindow(2); }
