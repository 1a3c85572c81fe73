/*
 * The literal program editor window: a menu bar over a myeditor text control that shows one
 * program slot at a time. programme_courant is the slot asked for and programme_charge the slot
 * whose text the control holds (-1 for none). charge_litteral copies the slot into the control,
 * and sauve_litteral compiles the text and stores it back, only while the two agree. Focus changes
 * drive activation: gaining focus loads a pending program and losing it stores the text. Menu
 * commands go through commande, which both runs a command and tells whether it is enabled.
 */
#include "editors/litteral/fenetres/litteral.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "editors/litteral/fenetres/menus_litteral.h"
#include "editors/litteral/choix_langage.h"
#include "editors/litteral/fenetres/myeditor.h"
#include "editors/litteral/gestes_editeur.h"
#include "editors/litteral/modeles_litteral.h"
#include "editors/litteral/stockage_litteral.h"
#include "editors/recherche/recherche_programmes.h"
#include "enregistrements/page_litterale.h"
#include "platform/bytes.h"
#include "platform/qt/menu_background.h"
#include "platform/qt/view_window.h"
#include "platform/text_codec.h"
#include "runtime/litteral/colorie_litteral.h"
#include "runtime/litteral/compile_litteral.h"
#include "runtime/litteral/couleurs_litteral.h"
#include "runtime/run/run_en_cours.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/codec/symboles.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/demarrage/timers_principaux.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/imprimante.h"
#include "shell/fenetres/var_dyn.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate(contexte_litteral, t); }

constexpr int page_manuel = 46;
// Run asks the main timer, numbered 35000, to fire after 100 ms once the text is stored.
constexpr int timer_run = 35000, delai_run_ms = 100;
// The view kind of the literal editor among the redraw requests of the run.
constexpr int genre_redessin_litteral = 5;

// A QPointer becomes null when the window is destroyed, so litteral_ouvert returns null instead of
// a dangling pointer.
QPointer<litteral> ouvert;

etat_run etat() { return projet().etat.load(); }
bool en_edition() { return etat() == etat_run::edition; }
// The states that show MENU_AIDE_PROG: running, starting, run accepted.
bool menu_de_run(etat_run e) {
  return e == etat_run::en_marche || e == etat_run::demarrage || e == etat_run::run_accepte;
}

void dialogue_principal_devant() {
  if (dialogue_courant) dialogue_courant->raise();
}

}  // namespace

litteral* litteral_ouvert() { return ouvert.data(); }

litteral::litteral(QWidget* parent) : QWidget(parent) {
  // The window built last is the one litteral_ouvert returns.
  ouvert = this;
  QVBoxLayout* l = nullptr;
  barre_ = platform::add_view_menu_bar(*this, l);
  platform::view_mnemonics_first(barre_);
  editeur_ = new myeditor(this);
  l->addWidget(editeur_, 1);
  setFocusProxy(editeur_);
  // Focus is watched across the whole application, because activation is detected from focus
  // entering or leaving this window.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* a, QWidget* n) { focus_change(a, n); });
}

litteral::~litteral() {
  // The text control going away moves the focus: that is no deactivation to store.
  fermee_ = true;
  // Disconnecting stops focus_change from running on an object being destroyed.
  QObject::disconnect(qApp, nullptr, this, nullptr);
  // The open flag is cleared only when the main window's view slot is empty or still points to
  // this window, not to a newer one.
  if (fenetre_principale && (!fenetre_principale->vues[vue_litteral] || fenetre_principale->vues[vue_litteral] == this))
    fenetre_principale->vues_ouvertes[vue_litteral] = 0;
}

page_litterale& litteral::page_chargee() const {
  // When nothing is loaded, the page of the slot asked for is used.
  return page_litterale_bloc(projet().bloc, programme_charge >= 0 ? programme_charge : programme_courant);
}

std::string litteral::nom() const {
  return platform::cp1252_to_utf8(platform::get_text(adresse_nom_programme(projet().bloc, programme_courant), taille_nom_page));
}

// --- Lifecycle ----------------------------------------------------------------------

void litteral::SetupWindow() {
  // installee_ makes montre_programme run this setup only once.
  installee_ = true;
  if (fenetre_principale) fenetre_principale->vues_ouvertes[vue_litteral] = 1;
  // Setting -1 forces the load below even for the same slot.
  programme_charge = -1;
  enregistre_menus_litteral();
  menu_.reset();
  inserer_.reset();
  const etat_run e = etat();
  if (e == etat_run::edition) menu_ = std::make_unique<platform::Menu>("MENU_LITT", contexte_litteral);
  else if (menu_de_run(e)) menu_ = std::make_unique<platform::Menu>("MENU_AIDE_PROG", contexte_litteral);
  if (menu_) {
    menu_->on_command([this](int id) { EvCommand(id); });
    menu_->on_enable([this](int id) { return EvCommandEnable(id); });
    menu_->attach(barre_);
  }
  if (e == etat_run::edition) {
    construit_menu_inserer();
    // Mode 1 compiles the loaded text, which tidies and colours it.
    charge_litteral(1);
  }
  platform::menu_background(barre_, platform::page_menu_colour);
  barre_->setVisible(menu_ != nullptr);
}

void litteral::construit_menu_inserer() {
  inserer_ = std::make_unique<QMenu>(tr_("&Insert"));
  auto commande = [this](QMenu* m, const QString& texte, int id) {
    connect(m->addAction(texte), &QAction::triggered, this, [this, id] { EvCommand(id); });
  };
  commande(inserer_.get(), QStringLiteral("&Variable"), CM_INSERE_VARIABLE);
  QMenu* mots = inserer_->addMenu(QStringLiteral("&Keyword"));
  for (const modele_insertion& m : modeles_mots_cles()) commande(mots, QString::fromUtf8(m.menu), m.commande);
  QMenu* fonctions = inserer_->addMenu(QStringLiteral("&Function"));
  int g = 0;
  for (const groupe_fonctions& groupe : groupes_fonctions()) {
    QMenu* sous = fonctions->addMenu(tr_(groupe.nom));
    // Function ids start again at CM_PREMIERE_FONCTION in every group, so the second item of any
    // group has id CM_PREMIERE_FONCTION + 1. groupe_ouvert tells insere_fonction which group the
    // id belongs to.
    connect(sous, &QMenu::aboutToShow, this, [this, g] { groupe_ouvert = g; });
    int i = 0;
    for (const char* item : groupe.items) {
      const int id = CM_PREMIERE_FONCTION + i++;
      connect(sous->addAction(texte_qt(item)), &QAction::triggered, this, [this, g, id] {
        groupe_ouvert = g;
        EvCommand(id);
      });
    }
    ++g;
  }
  commande(inserer_.get(), QStringLiteral("&Commentaire"), CM_INSERE_COMMENTAIRE);
  platform::menu_background(inserer_.get(), platform::page_menu_colour);
  const std::vector<QAction*>& haut = menu_->top();
  // The Insert menu goes before the top entry at place_menu_inserer, or at the end of the bar when
  // the menu has fewer entries.
  barre_->insertMenu(haut.size() > place_menu_inserer ? haut[place_menu_inserer] : nullptr, inserer_.get());
}

void litteral::montre_programme(int p, bool nouveau) {
  if (p < 0 || p >= nombre_programmes || !projet().bloc) return;
  // While the text holds unstored changes, the slot shown does not switch.
  if (!modifie) programme_courant = p;
  // A program the chooser has just made starts from its new text.
  if (nouveau && programme_courant == p) programme_charge = -1;
  if (!installee_) SetupWindow();
  const etat_run e = etat();
  // A program is not loaded while the run task has finished or a stop has been asked for.
  if (programme_courant != programme_charge && e != etat_run::tache_finie && e != etat_run::arret_demande) {
    charge_litteral(e == etat_run::edition ? TIDY_TOUT : -1);
  } else {
    // The program already loaded is shown again: the status texts are its own.
    montre_devant();
    editeur_->position_editeur();
    active();
  }
}

bool litteral::CanClose() {
  // Edits are stored before the window goes; state 2 then marks the view as closed.
  if (en_edition()) sauve_litteral(true);
  vue_active = ACTIVE_AUCUNE;
  if (fenetre_principale) {
    fenetre_principale->vue_courante = -1;
    fenetre_principale->vues_ouvertes[vue_litteral] = 2;
    // A program asked for after this gets a new window.
    fenetre_principale->vues[vue_litteral] = nullptr;
    fenetre_principale->ferme_vue(HISTO_PROGRAMME);
  }
  // Clearing programme_charge keeps later calls from storing into the slot.
  programme_charge = -1;
  inserer_.reset();
  return true;
}

void litteral::CloseWindow() { close(); }

void litteral::closeEvent(QCloseEvent* e) {
  platform::close_view(*this, e, fermee_, [this] { return CanClose(); });
}

// --- Load and store ----------------------------------------------------------------

void litteral::montre_devant() {
  const int32_t devant = vue_active.load();
  // The window stays back when another view is active, a print is in progress or a dialog is open.
  if ((devant != ACTIVE_LITTERAL && devant != ACTIVE_AUCUNE) || projet().masque_impression != 0 || dialogue_courant) return;
  if (en_edition()) textes_barre_etat((tr_("literal ").toStdString() + nom()), "");
  if (fenetre_principale && fenetre_principale->navigateur_construit)
    fenetre_principale->selectionne_noeud(VUE_PROGRAMMES, programme_courant + 1);
  editeur_->setFocus();
}

int litteral::charge_litteral(int mode) {
  if (!projet().bloc || programme_courant < 0 || programme_courant >= nombre_programmes) return 0;
  montre_devant();
  // VALIDATION reloads the text even when the same program is already in the control.
  if (mode == VALIDATION || programme_courant != programme_charge) {
    const page_litterale& page = page_litterale_bloc(projet().bloc, programme_courant);
    // sauvegarde keeps the stored text to compare with later edits.
    editeur_->sauvegarde = page.texte();
    editeur_->taille_caracteres(programme().preferences.police_litteral);
    editeur_->setReadOnly(false);
    // Drawing is held off while the text is replaced and compiled, and turned back on further
    // down.
    editeur_->redessin(false);
    editeur_->charge_texte(editeur_->sauvegarde);
    programme_charge = programme_courant;
    // A negative mode only colours the text and puts the caret at the start; nothing is compiled.
    if (mode < 0) {
      colorie_litteral(*editeur_);
      editeur_->selectionne(0, 0);
      editeur_->defile_vers(page.premiere_ligne());
    } else {
      // With VALIDATION, neither the saved scroll position nor the saved selection is restored.
      if (mode != VALIDATION) editeur_->defile_vers(page.premiere_ligne());
      // Inserted, the text counts as changed: the compiler tidies and colours it.
      editeur_->modifie(true);
      compile(mode);
      if (mode != VALIDATION) editeur_->selectionne(page.debut_selection(), page.fin_selection());
    }
    // A program just loaded holds no change of the user's.
    modifie = false;
    editeur_->modifie(false);
    editeur_->redessin(true);
    // The control becomes read-only after a validation or outside the edit state.
    editeur_->setReadOnly(!en_edition() || mode == VALIDATION);
    lecture_seule();
    editeur_->viewport()->update();
  }
  editeur_->position_editeur();
  // The run's redraw request for this view kind is cleared once the text is up to date.
  run().demandes_redessin[genre_redessin_litteral] = 0;
  return 0;
}

void litteral::lecture_seule() {
  const bool lecture = !en_edition();
  if (lecture) editeur_->setReadOnly(true);
  // Read-only, the caret still moves and selects.
  if (editeur_->isReadOnly())
    editeur_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void litteral::sauve_litteral(bool force) {
  // Only the program actually in the control is stored, and only in the edit state.
  if (!en_edition() || !projet().bloc || programme_charge < 0 || programme_charge != programme_courant) return;
  // The compile runs before the change test because it can set modifie itself, through compile.
  compile(TIDY_CARET);
  if (!modifie && !force) return;
  texte_edite t;
  t.texte = editeur_->texte_stocke();
  t.nombre_lignes = editeur_->nombre_lignes();
  editeur_->selection(t.debut_selection, t.fin_selection);
  t.premiere_ligne = editeur_->premiere_ligne_visible();
  // stocke_texte writes the page and returns the text that now counts as saved.
  editeur_->sauvegarde = stocke_texte(page_chargee(), t, modifie);
  modifie = false;
}

void litteral::montre_faute(const faute_litteral& faute) {
  if (!en_edition() || programme_charge < 0) return;
  editeur_->setReadOnly(false);
  editeur_->setTextInteractionFlags(Qt::TextEditorInteraction);
  if (faute.presente()) {
    editeur_->selectionne(faute.debut, faute.fin);
    editeur_->ensureCursorVisible();
  }
  if (!faute.titre.empty()) message_barre(faute.titre.c_str(), faute.texte.c_str(), ERREUR);
  editeur_->setFocus();
  editeur_->position_editeur();
}

int litteral::compile(int mode) {
  // The control's change flag is carried into modifie, so sauve_litteral sees edits made since the
  // last store.
  if (editeur_->modifie()) modifie = true;
  return compile_litteral(*editeur_, mode);
}

void litteral::imprime_litteral() {
  const int n = editeur_->nombre_lignes();
  if (!service_impression() || !projet().bloc || n < 1) return;
  std::vector<std::string> lignes;
  // Each printed line is cut to its first 1023 characters.
  for (int i = 0; i < n; ++i) lignes.push_back(editeur_->texte_ligne(i).substr(0, 1023));
  const int slot = programme_charge >= 0 ? programme_charge : programme_courant;
  imprime_page_litterale(platform::cp1252_to_utf8(nom_programme(projet().bloc, slot)), lignes);
}

// --- Activation --------------------------------------------------------------------

void litteral::devient_active() { vue_active = ACTIVE_LITTERAL; }

void litteral::active() {
  // Nothing happens unless this view is the active one and no print is in progress.
  if (vue_active.load() != ACTIVE_LITTERAL || projet().masque_impression != 0) return;
  const etat_run e = etat();
  if (e == etat_run::edition || e == etat_run::en_marche) {
    if (fenetre_principale && fenetre_principale->navigateur_construit)
      fenetre_principale->selectionne_noeud(VUE_PROGRAMMES, programme_courant + 1);
    if (!editeur_->hasFocus() && !dialogue_courant) editeur_->setFocus();
  }
  dialogue_principal_devant();
}

void litteral::desactive() {
  if (en_edition()) {
    sauve_litteral(true);
  } else if (etat() == etat_run::en_marche && programme_charge >= 0 && programme_charge == programme_courant) {
    page_chargee().premiere_ligne(static_cast<int16_t>(editeur_->premiere_ligne_visible()));
  }
  dialogue_principal_devant();
}

void litteral::focus_change(QWidget* ancien, QWidget* nouveau) {
  if (fermee_) return;
  // Only a crossing counts: focus moving inside the window, or between two other widgets, changes
  // nothing.
  const bool avant = ancien && (ancien == this || isAncestorOf(ancien));
  const bool apres = nouveau && (nouveau == this || isAncestorOf(nouveau));
  if (avant == apres) return;
  if (apres) {
    devient_active();
    // A program asked for while the window lacked focus is loaded as soon as it gains focus.
    if (en_edition() && programme_courant != programme_charge) charge_litteral(TIDY_TOUT);
    active();
  } else {
    desactive();
  }
}

// --- Commands ----------------------------------------------------------------------

std::function<void()> litteral::commande(int id) {
  switch (id) {
    case CM_LITT_FERMER:
    case CM_LITT_FERMER_2: return [this] { CloseWindow(); };
    case CM_LITT_IMPRIMER: return [this] { imprime_litteral(); };
    case CM_LITT_VALIDER:
      return [this] {
        if (!en_edition()) return;
        editeur_->modifie(true);
        compile(VALIDATION);
        editeur_->position_editeur();
      };
    case CM_LITT_COUPER: return [this] { editeur_->EvCommand(myeditor::CM_ED_COUPER); };
    case CM_LITT_COPIER: return [this] { editeur_->EvCommand(myeditor::CM_ED_COPIER); };
    case CM_LITT_COLLER: return [this] { editeur_->EvCommand(myeditor::CM_ED_COLLER); };
    case CM_LITT_ANNULER: return [this] { editeur_->EvCommand(myeditor::CM_ED_ANNULER); };
    case CM_CHERCHER:
    case CM_SUIVANT:
    case CM_REMPLACER:
    case CM_REMPLACER_TOUT: return [this, id] { cherche_remplace_litteral(id); };
    case CM_LITT_AIDE:
      return [] {
        if (fenetre_principale) fenetre_principale->ouvre_doc_pdf(page_manuel);
      };
    case CM_LITT_VISUDYN: return [this] { visudyn(); };
    case CM_LITT_RUN:
      return [this] {
        sauve_litteral(true);
        arme_timer_principal(timer_run, delai_run_ms);
      };
    case CM_INSERE_VARIABLE: return [this] { insere_variable(); };
    default: break;
  }
  // Ids not in the switch are tried as insertion templates, then as function ids. An empty
  // function marks the command disabled.
  if (const modele_insertion* m = modele_de(id)) return [this, m] { insere_modele(*m); };
  if (id >= CM_PREMIERE_FONCTION) return [this, id] { insere_fonction(id); };
  return {};
}

void litteral::visudyn() {
  if (!fenetre_principale) return;
  // The list reads the program's compiled statements: while editing, a text not
  // compiled since it was loaded or changed is compiled first.
  if (en_edition() && programme_charge >= 0 && programme_charge == programme_courant) {
    sauve_litteral(true);
    // A negative compiled count means the text has not been compiled since it was loaded or
    // changed.
    if (page_chargee().nombre_compile() < 0) {
      editeur_->modifie(true);
      compile(VALIDATION);
      editeur_->position_editeur();
    }
  }
  liste_dyn_ouvre(*fenetre_principale, programme_courant);
}

void litteral::liste_suit_texte() {
  if (!fenetre_principale || !en_edition() || programme_charge < 0 || programme_charge != programme_courant) return;
  // List slot 2 counts only when the main window marks it open (state 1).
  auto* liste = fenetre_principale->listes_ouvertes[2] == 1 ? dynamic_cast<var_dyn*>(fenetre_principale->listes[2].data())
                                                              : nullptr;
  if (!liste || liste->programme_var_dyn() != programme_courant) return;
  // A text that does not compile yet (an If still without its End_If) leaves the
  // list as it was rather than empty.
  if (page_chargee().nombre_compile() < 0 && liaisons_listes().compile_programme(programme_courant) != 1) return;
  liste_dyn_ouvre(*fenetre_principale, programme_courant);
}

void litteral::EvCommand(int id) {
  if (auto action = commande(id)) action();
}

// A command is enabled exactly when commande returns an action for it.
bool litteral::EvCommandEnable(int id) { return static_cast<bool>(commande(id)); }

// Records the current selection in the loaded page and reports whether an insertion may go ahead.
bool litteral::selection_dans_entete() {
  if (!en_edition() || programme_charge < 0 || editeur_->isReadOnly()) return false;
  int debut, fin;
  editeur_->selection(debut, fin);
  page_chargee().debut_selection(static_cast<int16_t>(debut));
  page_chargee().fin_selection(static_cast<int16_t>(fin));
  return true;
}

void litteral::insere_modele(const modele_insertion& m) {
  if (!selection_dans_entete()) return;
  const std::string texte = m.texte;
  if (!editeur_->tient(static_cast<int>(texte.size()))) return;
  int debut, fin;
  editeur_->selection(debut, fin);
  const bool commentaire = m.commande == CM_INSERE_COMMENTAIRE;
  editeur_->insere_texte_couleur(texte, commentaire ? couleurs_litteral.commentaire : -1);
  // The template's selection offsets are counted from where it was inserted.
  editeur_->selectionne(debut + m.debut_selection, debut + m.fin_selection);
  editeur_->position_editeur();
}

void litteral::insere_fonction(int commande) {
  if (!en_edition() || editeur_->isReadOnly()) return;
  // The text comes from the submenu group last opened, because function ids repeat across groups.
  const std::string texte = texte_fonction(groupe_ouvert, commande);
  if (texte.empty() || !editeur_->tient(static_cast<int>(texte.size()))) return;
  editeur_->insere_texte_couleur(texte, -1);
  editeur_->position_editeur();
}

void litteral::insere_variable() {
  if (!en_edition() || !fenetre_principale || editeur_->isReadOnly()) return;
  operande o;
  o.masque(masque_type(genre_variable));
  o.type(static_cast<uint8_t>(genre_variable));
  o.valeur(indice_variable);
  o.modificateur(0);
  // The variables page opens on the variable chosen last time; the new choice is read from
  // dernier_symbole once it returns.
  fenetre_principale->ouvre_page_var(this, o);
  const symbole_trouve choisi = dernier_symbole;
  // A type or index out of range means nothing was chosen.
  if (choisi.type >= nombre_types_var || choisi.indice >= variables_par_type) return;
  genre_variable = choisi.type;
  indice_variable = choisi.indice;
  const std::string texte = " " + fiche_projet(choisi.type, choisi.indice).symbole();
  if (!editeur_->tient(static_cast<int>(texte.size()))) return;
  editeur_->insere_texte_couleur(texte, -1);
  sauve_litteral(true);
  editeur_->position_editeur();
}

void litteral::bascule_commentaire(bool ouverture) {
  if (!en_edition() || editeur_->isReadOnly()) return;
  const int ligne = editeur_->ligne_caret();
  const int debut = editeur_->debut_ligne(ligne);
  const std::vector<changement_ligne> changements =
      ouverture ? bascule_ouverture(editeur_->texte_ligne(ligne)) : bascule_fermeture(editeur_->texte_ligne(ligne));
  int sel_debut, sel_fin;
  editeur_->selection(sel_debut, sel_fin);
  for (const changement_ligne& c : changements) {
    // ajout is the change in length; removing "(*" gives longueur 2, an empty texte and ajout -2.
    const int p = debut + c.position, ajout = static_cast<int>(c.texte.size()) - c.longueur;
    editeur_->selectionne(p, p + c.longueur);
    // When the text would not fit, this change and the ones after it are skipped.
    if (!editeur_->tient(static_cast<int>(c.texte.size()))) break;
    editeur_->insere_texte_couleur(c.texte, c.texte.empty() ? -1 : couleurs_litteral.commentaire);
    // The caret keeps its place in the line's text.
    auto suit = [&](int x) { return x >= p + c.longueur ? x + ajout : x > p ? p : x; };
    // With p 10, longueur 2 and ajout -2, a caret at 15 moves to 13, one at 11 moves to 10, and
    // one at 5 stays where it is.
    sel_debut = suit(sel_debut);
    sel_fin = suit(sel_fin);
  }
  editeur_->selectionne(sel_debut, sel_fin);
}

// --- Search -------------------------------------------------------------------------

void litteral::cherche_remplace_litteral(int commande) {
  if (!projet().bloc) return;
  const etat_run e = etat();
  // Replacing changes texts: the edit state only.
  if ((commande == CM_REMPLACER || commande == CM_REMPLACER_TOUT) && e != etat_run::edition) return;
  if (commande != CM_SUIVANT) {
    int debut, fin;
    editeur_->selection(debut, fin);
    // A selection shorter than 50 characters becomes the search text.
    if (fin > debut && fin - debut < 50)
      texte_recherche_depuis(editeur_->texte_stocke().substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut)));
  }
  // The search reads stored texts, so the editor's text is stored first.
  if (e == etat_run::edition) sauve_litteral(true);
  if (commande == CM_REMPLACER_TOUT) {
    remplace_tout();
    return;
  }
  // A new Search drops the previous replacement text.
  if (commande == CM_CHERCHER) recherche().remplacement.clear();
  const int trouve = cherche_programmes(commande, mode_recherche::litteral, programme_courant, 0);
  // The window is brought forward only when the text was found in the program it shows.
  if (trouve >= 0 && trouve == programme_courant) {
    if (fenetre_principale) fenetre_principale->vue_courante = -1;
    raise();
    editeur_->ensureCursorVisible();
  }
}

void litteral::remplace_tout() {
  auto& saisie = liaisons_recherche().saisie;
  std::string texte = recherche().texte;
  // Cancelling either input, or leaving it empty, stops before anything is replaced.
  if (!saisie("Search a string", texte, longueur_saisie_recherche) || texte.empty()) return;
  std::string remplacement = recherche().remplacement;
  if (!saisie("Replace by ", remplacement, longueur_saisie_recherche) || remplacement.empty()) return;
  texte_recherche_depuis(texte);
  recherche().remplacement = remplacement;
  remplace_tous(projet().bloc, recherche().texte, remplacement);
  // Every text may have changed, so the shown program is reloaded from its slot.
  programme_charge = -1;
  charge_litteral(TIDY_TOUT);
}
