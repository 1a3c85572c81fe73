/*
 * View that edits one program slot as a list: a menu bar above a maliste with one row per used
 * line, rebuilt from the project block by affiche_ladder. It keeps the shown slot, a sorted
 * selection and a staging buffer. Menu commands, keys and the right-click menu all go through
 * commande, which maps an id to an action; EvCommandEnable enables exactly the ids it maps. Edits
 * call the edition_liste block operations, then invalide, which redraws at once in edit mode and
 * otherwise raises the run thread's redraw counter. The open editor is published through a
 * file-level pointer and the liaisons_ladder callbacks, and modifie_instruction runs the
 * instruction dialogs in a loop for Previous and Next.
 */
#include "editors/ladder/fenetres/liste_ladder.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "editors/ladder/fenetres/lad_instr.h"
#include "editors/ladder/fenetres/maliste.h"
#include "editors/ladder/fenetres/menus_ladder.h"
#include "editors/ladder/increment_ladder.h"
#include "editors/ladder/instruction_ladder.h"
#include "editors/ladder/items_ladder.h"
#include "editors/ladder/liaisons_ladder.h"
#include "editors/ladder/presse_papier_ladder.h"
#include "editors/ladder/sauts_ladder.h"
#include "platform/keys.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/keyboard.h"
#include "platform/qt/menu_background.h"
#include "platform/qt/message_box.h"
#include "platform/qt/view_window.h"
#include "platform/text_codec.h"
#include "runtime/run/fil_run.h"
#include "runtime/run/run_en_cours.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/fenetres/var_dyn.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/clavier_run.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate(contexte_ladder, t); }
QString texte_qt(const std::string& cp1252) { return QString::fromStdString(platform::cp1252_to_utf8(cp1252)); }
// A journal line in a colour, its title translated.
void journal(const char* titre, const char* texte, int couleur) {
  // Both the title and the text are translated in the ladder context before going to the journal.
  message_journal(tr_(titre).toUtf8().constData(), tr_(texte).toUtf8().constData(), couleur);
}

constexpr int timer_run = 35000;
constexpr int page_aide = 32;
constexpr int longueur_commentaire_saisie = 29;  // 28 characters and the NUL

liste_ladder* ouverte = nullptr;

std::string nom_programme(int slot) {
  // The name is read straight from the block, at most taille_nom_page bytes.
  return platform::get_text(adresse_nom_programme(projet().bloc, slot), taille_nom_page);
}

// In these run states the editor is set up with the MENU_AIDE_PROG menu instead of MENU_L1.
bool etat_aide(etat_run e) {
  return e == etat_run::en_marche || e == etat_run::demarrage || e == etat_run::run_accepte;
}

}  // namespace

liste_ladder* liste_ladder_ouverte() { return ouverte; }

liste_ladder::liste_ladder(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("liste_ladder"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  barre_ = new QMenuBar(this);
  barre_->setNativeMenuBar(false);
  barre_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  l->addWidget(barre_);
  platform::view_mnemonics_first(barre_);
  liste_ = new maliste(this);
  l->addWidget(liste_, 1);
  liste_->clavier = [this](QKeyEvent* e) { return clavier(e); };
  // After each key in edit mode, the status bar shows the program and the first selected line.
  liste_->apres_touche = [this] {
    if (en_edition()) texte_position();
  };
  liste_->clic = [this](bool droit, QPoint global) { clic(droit, global); };
  liste_->roulette = [this](int vk) { roulette(vk); };
  // Selection changes made while the rows are rebuilt are ignored (see remplissage_).
  connect(liste_, &QListWidget::itemSelectionChanged, this, [this] { selection_lue(); });
  connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { EvCommand(CM_LAD_MODIFIER); });
  // The last editor built becomes the published one.
  ouverte = this;

  liaisons_ladder_t& s = liaisons_ladder();
  s.programme_montre = [] { return ouverte ? ouverte->programme_ : -1; };
  // -1 when no editor is open or nothing is selected.
  s.premiere_selection = [] { return ouverte && !ouverte->selection_.empty() ? ouverte->selection_.front() : -1; };
  s.selectionne_ligne = [](int ligne) {
    if (!ouverte) return;
    ouverte->selectionne({ligne});
    // In edit mode invalide rebuilds the rows, and the rebuild selects selection_ again.
    ouverte->invalide();
  };
}

liste_ladder::~liste_ladder() {
  // The links are cleared only if this editor is still the published one.
  if (ouverte == this) {
    ouverte = nullptr;
    liaisons_ladder_t& s = liaisons_ladder();
    s.programme_montre = nullptr;
    s.premiere_selection = nullptr;
    s.selectionne_ligne = nullptr;
  }
  // CanClose empties the main window's slot, so the view is then marked as not open (0).
  if (fenetre_principale && fenetre_principale->vues[vue_liste] == nullptr) fenetre_principale->vues_ouvertes[vue_liste] = 0;
}

bool liste_ladder::en_edition() const { return projet().etat.load() == etat_run::edition; }

void liste_ladder::montre(int slot) {
  if (!dialogue_instruction_ && !dialogue_commentaire_ && slot >= 0 && slot < nombre_programmes) {
    if (slot != programme_) selection_ = {0};
    programme_ = slot;
  }
  // The first show builds the menu; later shows only redraw.
  if (!installee_) SetupWindow();
  else affiche_ladder();
}

void liste_ladder::SetupWindow() {
  installee_ = true;
  if (fenetre_principale) fenetre_principale->vues_ouvertes[vue_liste] = 1;
  selection_ = {0};
  enregistre_menus_ladder();
  // The menu is chosen by the run state at setup time; it does not change later.
  menu_ = std::make_unique<platform::Menu>(etat_aide(projet().etat.load()) ? "MENU_AIDE_PROG" : "MENU_L1", contexte_ladder);
  menu_->on_command([this](int id) { EvCommand(id); });
  menu_->on_enable([this](int id) { return EvCommandEnable(id); });
  menu_->attach(barre_);
  platform::menu_background(barre_, platform::page_menu_colour);
  affiche_ladder();
}

void liste_ladder::affiche_ladder() {
  if (!projet().bloc) return;
  const int active = vue_active.load();
  // Focus, status text and navigator node change only when the list or no view is active, nothing
  // is printing and no dialog is open; the rows are rebuilt in every case.
  if ((active == ACTIVE_LISTE || active == ACTIVE_AUCUNE) && projet().masque_impression == 0 && !dialogue_instruction_ &&
      !dialogue_courant) {
    if (en_edition()) textes_barre_etat("Ladder " + nom_programme(programme_), "");
    const etat_run etat = projet().etat.load();
    if ((etat == etat_run::edition || etat == etat_run::en_marche) && fenetre_principale &&
        fenetre_principale->navigateur_construit)
      fenetre_principale->selectionne_noeud(VUE_PROGRAMMES, programme_ + 1);
    liste_->setFocus();
  }
  // Set so that clearing the rows does not reach selection_lue and wipe selection_.
  remplissage_ = true;
  liste_->setUpdatesEnabled(false);
  liste_->clear();
  const int taille = programme().preferences.police_ladder;
  // Converts the font size from points to pixels: a 12-point font at 96 pixels per inch gives 16
  // pixels, with a minimum of 1.
  const int h = std::max(1, taille * programme().pixels_par_pouce_y / 72);
  const int largeur = 2 * fontMetrics().horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQ"));
  liste_->fixe_dimensions(h, largeur);
  liste_->retrait_texte = 5 * taille;

  // Counts the lines through the END line, so the END line has a row of its own.
  lignes_ = compte_instructions(projet().bloc, programme_);
  // More than 15 used lines only warns; every line up to the END line is still listed.
  if (lignes_ > lignes_utilisables) {
    char texte[128];
    std::snprintf(texte, sizeof texte, "%s %d %s", tr_("The limit of").toUtf8().constData(), lignes_par_programme,
                  tr_("Instructions on this list is reach...").toUtf8().constData());
    platform::message_box(this, QString::fromUtf8(texte), tr_("Ladder Editor"), platform::MB_OK | platform::MB_ICONWARNING);
  }
  for (int i = 0; i < lignes_; ++i) {
    const ligne_programme& l = ligne_bloc(projet().bloc, programme_, i);
    const texte_item t = texte_item_ligne(l);
    auto* item = new QListWidgetItem(liste_);
    item->setData(maliste::ROLE_GENRE, genre_item_ligne(l.code()));
    item->setData(maliste::ROLE_LABEL, texte_qt(t.label));
    item->setData(maliste::ROLE_TEXTE, texte_qt(t.texte));
  }
  // The rows now match the block, so any pending redraw request is dropped.
  run().demandes_redessin[ACTIVE_LISTE] = 0;
  liste_->setUpdatesEnabled(true);
  remplissage_ = false;
  // Indexes past the last row find no item and are skipped.
  selectionne(selection_);
}

void liste_ladder::selectionne(std::vector<int> lignes) {
  std::sort(lignes.begin(), lignes.end());
  // Sorted and deduplicated: {5, 2, 5} becomes {2, 5}, ascending as the edit operations expect.
  lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
  selection_ = lignes;
  remplissage_ = true;
  liste_->clearSelection();
  for (int i : lignes)
    if (QListWidgetItem* item = liste_->item(i)) item->setSelected(true);
  if (!lignes.empty())
    if (QListWidgetItem* item = liste_->item(lignes.front()))
      liste_->setCurrentItem(item, QItemSelectionModel::NoUpdate);
  remplissage_ = false;
}

void liste_ladder::selection_lue() {
  if (remplissage_) return;
  std::vector<int> s;
  // selectedItems gives items, turned back into row indexes here.
  for (QListWidgetItem* item : liste_->selectedItems()) s.push_back(liste_->row(item));
  // Sorted so that front() is the topmost selected line.
  std::sort(s.begin(), s.end());
  selection_ = s;
}

void liste_ladder::invalide() {
  if (en_edition()) {
    affiche_ladder();
  } else if (vue_active.load() == ACTIVE_LISTE) {
    run().demandes_redessin[ACTIVE_LISTE].fetch_add(1);
  }
}

void liste_ladder::texte_position() {
  char texte[48];
  // Ins is -1 when nothing is selected.
  std::snprintf(texte, sizeof texte, "Prg=%d Ins=%d", programme_, selection_.empty() ? -1 : selection_.front());
  texte_gadget(gadget_texte, texte);
}

// An id with no action gets an empty function, which EvCommandEnable turns into a disabled menu
// entry. The actions check the run state themselves.
std::function<void()> liste_ladder::commande(int id) {
  switch (id) {
    case CM_LAD_FERMER:
    case CM_LAD_FERMER_2: return [this] { close(); };
    case CM_LAD_IMPRIMER: return [this] { imprime_ladder(); };
    case CM_LAD_MODIFIER: return [this] { modifie_instruction(); };
    case CM_LAD_COMPTEUR: return [this] { insere_instructions(LIGNE_COMPTEUR); };
    case CM_LAD_TEMPO: return [this] { insere_instructions(LIGNE_TEMPO); };
    case CM_LAD_EQUATION: return [this] { insere_instructions(LIGNE_EQUATION); };
    case CM_LAD_CALCUL: return [this] { insere_instructions(LIGNE_CALCUL); };
    case CM_LAD_COMMENTAIRE: return [this] { insere_instructions(LIGNE_COMMENTAIRE); };
    case CM_LAD_COUPER: return [this] { coupe_instructions(); };
    case CM_LAD_COPIER: return [this] { copie_instructions(); };
    case CM_LAD_COLLER: return [this] { colle_instructions(); };
    case CM_LAD_COLLER_INCREMENT: return [this] { colle_increment(); };
    case CM_LAD_COLLER_SUIVANT: return [this] { colle_suivant(); };
    case CM_LAD_CHERCHER:
    case CM_LAD_SUIVANT: return [this, id] { cherche_liste(id); };
    case CM_LAD_AIDE:
      return [] {
        if (fenetre_principale) fenetre_principale->ouvre_doc_pdf(page_aide);
      };
    case CM_LAD_VISUDYN:
      return [this] {
        const etat_run e = projet().etat.load();
        if ((e == etat_run::edition || e == etat_run::en_marche) && fenetre_principale)
          liste_dyn_ouvre(*fenetre_principale, programme_);
      };
    default: return {};
  }
}

void liste_ladder::EvCommand(int id) {
  if (auto action = commande(id)) action();
}

bool liste_ladder::EvCommandEnable(int id) { return static_cast<bool>(commande(id)); }

void liste_ladder::insere_instructions(uint8_t code) {
  if (!en_edition()) return;
  // Each refusal but sans_fin is reported in the journal; a refusal changes nothing, so nothing is
  // redrawn.
  switch (::insere_instructions(projet().bloc, programme_, selection_, code)) {
    case refus_liste::sans_selection: journal("Select a Line", "", ERREUR); return;
    case refus_liste::trop_d_instructions: journal("Too many instructions...", "", ERREUR); return;
    case refus_liste::sans_fin: return;
    case refus_liste::aucun: break;
  }
  invalide();
}

void liste_ladder::presse_papier_ladder(int n, bool fermeture) {
  const std::vector<uint8_t> bloc =
      bloc_cf_ladder(std::span<const ligne_programme>(tampon_.lignes.data(), static_cast<size_t>(n)), fermeture);
  platform::set_private_clipboard(nom_format_ladder, bloc);
}

void liste_ladder::copie_instructions() {
  if (!en_edition()) return;
  const int n = ::copie_instructions(projet().bloc, programme_, selection_, tampon_);
  if (n > 0) presse_papier_ladder(n, true);
}

void liste_ladder::coupe_instructions() {
  if (!en_edition()) return;
  // The list is redrawn even when nothing was cut.
  const int n = ::coupe_instructions(projet().bloc, programme_, selection_, tampon_);
  if (n > 0) presse_papier_ladder(n, true);
  invalide();
}

void liste_ladder::colle_lignes(const std::vector<ligne_programme>& lignes) {
  // On success colle_instructions leaves the pasted lines as the selection.
  if (::colle_instructions(projet().bloc, programme_, selection_, lignes) == refus_liste::trop_d_instructions) {
    journal("Too many instructions...", "", ERREUR);
    return;
  }
  invalide();
}

void liste_ladder::colle_instructions() {
  if (!en_edition()) return;
  const auto bloc = platform::private_clipboard(nom_format_ladder);
  // No ladder data on the clipboard: Paste does nothing.
  if (!bloc) return;
  // The clipboard block is checked whole; when the check fails, nothing is pasted.
  const auto lignes = lignes_cf_ladder(*bloc);
  if (!lignes) {
    journal("Paste", "The clipboard holds no valid instruction lines: nothing pasted", ERREUR);
    return;
  }
  // The pasted lines are staged as well, as a Copy would stage them.
  for (size_t k = 0; k < lignes->size(); ++k) tampon_.lignes[k] = (*lignes)[k];
  colle_lignes(*lignes);
}

void liste_ladder::duplique(bool increment) {
  if (!en_edition()) return;
  // Stages the selected lines (the END line excluded), then alters the staged copies in place, by
  // increment or by next.
  const int n = ::copie_instructions(projet().bloc, programme_, selection_, tampon_);
  std::span<ligne_programme> lignes(tampon_.lignes.data(), static_cast<size_t>(n));
  const bool change = increment ? incremente_lignes(lignes) : suivant_lignes(lignes);
  if (!change) {
    if (increment)
      platform::message_box(this, tr_("Impossible to increment..."), tr_("Paste+Inc"), platform::MB_OK);
    else
      journal("Paste Next", "No match found", NOTE);
    return;
  }
  selection_ = {selection_.back() + 1};
  // The altered lines go through the clipboard and are pasted back from it, so Duplicate also
  // replaces the clipboard.
  presse_papier_ladder(n, false);
  colle_instructions();
}

void liste_ladder::colle_increment() { duplique(true); }
void liste_ladder::colle_suivant() { duplique(false); }

void liste_ladder::modifie_instruction() {
  const etat_run etat = projet().etat.load();
  if ((etat != etat_run::edition && etat != etat_run::en_marche) || selection_.empty() || !projet().bloc) return;
  controle_instruction controle;
  // Editing starts at the first selected line; navigation then follows Previous and Next.
  controle.navigation = selection_.front();
  do {
    const int index = controle.navigation;
    if (index < 0 || index >= lignes_par_programme) return;
    // The dialog edits a copy; the block is written only after the dialog ends.
    ligne_programme travail = ligne_bloc(projet().bloc, programme_, index);
    const ::dialogue_instruction d = dialogue_de_code(travail.code());
    // A code with no dialog (the END line, for one) ends the loop.
    if (d == AUCUN_DIALOGUE) return;
    controle.ligne_editee = index;
    controle.dialogue = d;
    if (d == DIALOGUE_COMMENTAIRE) {
      // 29 bytes: snprintf cuts the commentary at 28 characters.
      char texte[longueur_commentaire_saisie] = {};
      const std::string c = travail.commentaire();
      std::snprintf(texte, sizeof texte, "%s", c.c_str());
      auto* saisie = new saisie_txt(this, tr_("Commentary"), texte, sizeof texte, false);
      dialogue_commentaire_ = saisie;
      const int r = saisie->Execute();
      delete saisie;
      // The commentary is stored only on result 1, and only if the project is still in edit mode.
      if (r == 1 && en_edition()) {
        travail.commentaire(texte);
        ligne_bloc(projet().bloc, programme_, index) = travail;
        invalide();
      }
      return;
    }
    auto* dialogue = new lad_instr(this, d, &travail, &controle);
    // Recorded while the dialog runs: it keeps montre from switching slots and CanClose from
    // closing the view.
    dialogue_instruction_ = dialogue;
    const int r = dialogue->exec();
    dialogue_instruction_ = nullptr;
    delete dialogue;
    // The project block may be gone once the dialog returns.
    if (!projet().bloc) return;
    // In edit mode Previous and Next also return FIN_OK from the dialog, so their edits are stored
    // too.
    if (r == FIN_OK && en_edition()) ligne_bloc(projet().bloc, programme_, index) = travail;
    // The next or previous line that is not a commentary, before the END line; when there is none,
    // the same index comes back and that line opens again.
    if (controle.resultat == FIN_SUIVANT)
      controle.navigation = instruction_voisine(projet().bloc, programme_, controle.navigation, 1);
    else if (controle.resultat == FIN_PRECEDENT)
      controle.navigation = instruction_voisine(projet().bloc, programme_, controle.navigation, -1);
    if (controle.resultat != FIN_ANNULE && controle.navigation < compte_instructions(projet().bloc, programme_) - 1) {
      selection_ = {controle.navigation};
      invalide();
    }
  } while (controle.resultat != FIN_OK && controle.resultat != FIN_ANNULE);
}

void liste_ladder::cherche_liste(int commande) {
  // Without the program search nothing is searched.
  const auto& cherche = liaisons_ladder().cherche_programmes;
  if (!cherche) return;
  const int r = cherche(commande, programme_, lignes_);
  // When the search lands in this program, the view is raised.
  if (r >= 0 && r == programme_ && fenetre_principale) {
    fenetre_principale->vue_courante = -1;
    raise();
  }
}

void liste_ladder::imprime_ladder() {
  if (lignes_ < 1) return;
  liaisons_ladder().imprime_page("Ladder", nom_programme(programme_), 400, programme_, lignes_);
}

bool liste_ladder::clavier(QKeyEvent* e) {
  using namespace platform;
  const etat_run etat = projet().etat.load();
  // Outside edit and run modes, every key is swallowed here.
  if (etat != etat_run::edition && etat != etat_run::en_marche) return true;
  const int vk = virtual_key(*e);
  const Qt::KeyboardModifiers m = e->modifiers();
  const bool ctrl = m & Qt::ControlModifier, shift = m & Qt::ShiftModifier;
  // Alt keys go to the run keys while running and are otherwise left to the list.
  if (m & Qt::AltModifier) {
    if (etat == etat_run::en_marche) clavier_run(vk);
    return false;
  }
  // Return or F2 edits; Ctrl+Insert, Shift+Insert, Delete and the Ctrl letters give the clipboard,
  // search and duplicate commands; F3 searches next.
  if (vk == VK_RETURN || vk == vk_function(2)) modifie_instruction();
  else if (vk == VK_INSERT && ctrl) EvCommand(CM_LAD_COPIER);
  else if (vk == VK_INSERT && shift) EvCommand(CM_LAD_COLLER);
  else if (vk == VK_DELETE || (ctrl && vk == 'X')) EvCommand(CM_LAD_COUPER);
  else if (ctrl && vk == 'C') EvCommand(CM_LAD_COPIER);
  else if (ctrl && vk == 'V') EvCommand(CM_LAD_COLLER);
  else if (ctrl && vk == 'F') EvCommand(CM_LAD_CHERCHER);
  else if (vk == vk_function(3)) EvCommand(CM_LAD_SUIVANT);
  else if (ctrl && vk == 'I') EvCommand(CM_LAD_COLLER_INCREMENT);
  else if (ctrl && vk == 'J') EvCommand(CM_LAD_COLLER_SUIVANT);
  else if (ctrl && vk == vk_function(9)) {
    // Ctrl+F9 arms the main window's timer_run timer.
    if (fenetre_principale) fenetre_principale->timers().arm(timer_run, 100);
  } else {
    // While running, another key is taken when the run keys use it, or when it is Escape; every
    // other key is left to the list.
    if (etat == etat_run::en_marche && (clavier_run(vk) || vk == VK_ESCAPE)) return true;
    return false;
  }
  return true;
}

void liste_ladder::clic(bool droit, QPoint global) {
  const etat_run etat = projet().etat.load();
  if (!droit) {
    // A left click only makes the list the active view, with the position shown in edit mode.
    vue_active = ACTIVE_LISTE;
    if (etat == etat_run::edition) texte_position();
    return;
  }
  if (etat != etat_run::edition && etat != etat_run::en_marche) return;
  vue_active = ACTIVE_LISTE;
  // While running, a right click opens the dynamic view of this program instead of the menu.
  if (etat == etat_run::en_marche) {
    if (fenetre_principale) liste_dyn_ouvre(*fenetre_principale, programme_);
    return;
  }
  texte_position();
  menu_clic_droit(global);
}

void liste_ladder::menu_clic_droit(QPoint global) {
  struct item {
    int commande, vers;
    const char* texte;
  };
  static const item items[] = {{CM_CLIC_COUPER, CM_LAD_COUPER, "Cut [Ctrl][X]/[DEL]"},
                               {CM_CLIC_COPIER, CM_LAD_COPIER, "Copy [Ctrl][C]/[CTRL][Inser]"},
                               {CM_CLIC_COLLER, CM_LAD_COLLER, "Paste [Ctrl][V]/[SHIFT][Inser]"},
                               {CM_CLIC_INCREMENT, CM_LAD_COLLER_INCREMENT, "Duplicate+Increment [Ctrl][I]"},
                               {CM_CLIC_SUIVANT, CM_LAD_COLLER_SUIVANT, "Duplicate+Next [Ctrl][J]"}};
  QMenu menu(this);
  // Each action carries the list command it stands for, so the context menu runs the same actions
  // as the main menu.
  for (const item& it : items) menu.addAction(tr_(it.texte))->setData(it.vers);
  platform::menu_background(&menu, platform::page_menu_colour);
  if (QAction* a = menu.exec(global)) EvCommand(a->data().toInt());
}

void liste_ladder::roulette(int vk) {
  // The wheel's direction arrives as a virtual key and becomes an arrow key sent to the list
  // widget, which then moves the current row as the keyboard would; any key other than Down, Up or
  // Right becomes Left.
  QKeyEvent e(QEvent::KeyPress, vk == platform::VK_DOWN ? Qt::Key_Down : vk == platform::VK_UP ? Qt::Key_Up
                                : vk == platform::VK_RIGHT ? Qt::Key_Right : Qt::Key_Left,
              Qt::NoModifier);
  QCoreApplication::sendEvent(liste_, &e);
}

bool liste_ladder::CanClose() {
  // The view does not close while an instruction dialog is open.
  if (dialogue_instruction_) return false;
  // In edit mode, code-0 lines before the END line are removed before the view goes.
  if (en_edition() && projet().bloc) compacte_instructions(projet().bloc, programme_);
  vue_active = ACTIVE_AUCUNE;
  if (fenetre_principale) {
    fenetre_principale->vue_courante = -1;
    // State 2 marks a view on its way out; liste_ouverte and the view registration ignore it.
    fenetre_principale->vues_ouvertes[vue_liste] = 2;
    // The window goes once the event loop runs again: a list asked for before
    // then gets a new window.
    fenetre_principale->vues[vue_liste] = nullptr;
    fenetre_principale->ferme_vue(HISTO_PROGRAMME);
  }
  return true;
}

void liste_ladder::closeEvent(QCloseEvent* e) {
  // The first accepted close sets fermee_, so any later close event passes at once.
  if (fermee_) {
    e->accept();
    return;
  }
  if (dialogue_instruction_) {
    e->ignore();
    return;
  }
  // Jumps are checked only when no run thread exists; an unresolved one keeps the view open.
  if (projet().bloc && !fil_run_existe()) {
    if (const auto saut = resout_sauts(projet().bloc)) {
      platform::message_box(this, texte_qt(texte_saut_introuvable(projet().bloc, *saut)), tr_("UNRESOLVED JUMP"),
                            platform::MB_OK | platform::MB_ICONWARNING);
      e->ignore();
      return;
    }
  }
  if (!CanClose()) {
    e->ignore();
    return;
  }
  fermee_ = true;
  e->accept();
  // Deleted on the next turn of the event loop, not inside the close event.
  deleteLater();
}

void liste_ladder::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Showing the view gives the keyboard focus to the list.
  if (liste_) liste_->setFocus();
}
