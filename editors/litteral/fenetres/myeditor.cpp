/*
 * Implements the text control of the literal editor: a plain-text QTextEdit whose document holds
 * one block per line, while the stored slot text uses CR LF line ends in Windows-1252. Because of
 * that, every position is converted by vers_stocke and vers_document, and texte_stocke rebuilds
 * the stored form. Keys, mouse, paste and drop are first filtered by the run state and by the text
 * limit checked in tient and remplace_selection. After changing text, they ask the owning litteral
 * window to compile, either at the caret (TIDY_CARET) or for the whole text (TIDY_TOUT). Most
 * actions end with position_editeur, which refreshes the caret and length status text.
 */
#include "editors/litteral/fenetres/myeditor.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "editors/litteral/fenetres/litteral.h"
#include "editors/litteral/fenetres/menus_litteral.h"
#include "enregistrements/operande.h"
#include "enregistrements/page_litterale.h"
#include "editors/litteral/gestes_editeur.h"
#include "editors/litteral/stockage_litteral.h"
#include "editors/recherche/recherche_programmes.h"
#include "platform/keys.h"
#include "platform/qt/gdi_font.h"
#include "platform/qt/keyboard.h"
#include "platform/text_codec.h"
#include "platform/qt/tr_text.h"
#include "runtime/litteral/compile_litteral.h"
#include "runtime/litteral/couleurs_litteral.h"
#include "runtime/litteral/jetons_litteral.h"
#include "runtime/run/clavier_run.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/codec/symboles.h"
#include "shell/codec/symboles_recents.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/var_dyn.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"

namespace {

// Translates under the "litteral" context, the same one position_editeur uses for its status
// model.
QString tr_(const char* t) { return QCoreApplication::translate("litteral", t); }

// A selection shorter than this is taken for a symbol (Copy, DataBase).
constexpr int longueur_symbole_selection = 30;
// Line height factor: charge_texte sets every block to 110 % proportional height.
constexpr double interligne = 1.1;

bool en_edition() { return projet().etat.load() == etat_run::edition; }
bool en_marche() { return projet().etat.load() == etat_run::en_marche; }
// Keys work in the edit state and while running, not in between.
bool touches_actives() {
  // Reads the state once, so both comparisons test the same value even if it changes meanwhile.
  const etat_run e = projet().etat.load();
  return e == etat_run::edition || e == etat_run::en_marche;
}

// A COLORREF keeps red in its low byte, then green, then blue: 0x00FF8000 gives R 0x00, G 0x80, B
// 0xFF. An index outside the palette gives black.
QColor couleur_palette(int indice) {
  const COLORREF c = indice >= 0 && indice < taille_palette ? programme().palette[indice] : 0;
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// The text of a selection taken as a symbol: shorter than 30 characters, less
// one trailing blank; empty otherwise.
std::string symbole_selectionne(const std::string& s) {
  // Only one trailing blank is dropped: "abc " gives "abc", "abc  " gives "abc ", and a selection
  // of 30 or more characters gives an empty string.
  if (s.empty() || s.size() >= static_cast<size_t>(longueur_symbole_selection)) return {};
  return s.back() == ' ' ? s.substr(0, s.size() - 1) : s;
}

// A pasted or dropped text as the slot stores it: CR LF line ends, Windows-1252.
std::string texte_colle(const QString& t) {
  // Every kind of break becomes a single LF first, so a CR LF is not counted twice. Each LF then
  // gets a CR before it and NULs are dropped: "a\r\nb\rc" becomes "a\r\nb\r\nc".
  QString n = t;
  n.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  n.replace(QChar('\r'), QChar('\n'));
  n.replace(QChar::ParagraphSeparator, QChar('\n'));
  n.replace(QChar::LineSeparator, QChar('\n'));
  std::string r;
  for (char c : texte_cp1252(n)) {
    if (c == '\n') r += '\r';
    if (c != '\0') r += c;
  }
  return r;
}

}  // namespace

// Converts through UTF-16 with the platform codec; texte_cp1252 below is the reverse conversion,
// and characters outside Windows-1252 do not survive the round trip.
QString texte_qt(std::string_view cp1252) {
  const std::u16string u = platform::cp1252_to_utf16(cp1252);
  return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

std::string texte_cp1252(const QString& texte) {
  return platform::utf16_to_cp1252(std::u16string_view(reinterpret_cast<const char16_t*>(texte.utf16()),
                                                       static_cast<size_t>(texte.size())));
}

// Undo is off because annule restores the stored copy instead. Rich text is refused, and with no
// wrapping each document block stays one visual line.
myeditor::myeditor(litteral* proprietaire)
    : QTextEdit(proprietaire), proprietaire_(proprietaire), jetons_(std::make_unique<jetons_litteral>()) {
  setObjectName(QString::number(id_controle));
  setAcceptRichText(false);
  setUndoRedoEnabled(false);
  setLineWrapMode(QTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setTabChangesFocus(false);
  taille_caracteres(programme().preferences.police_litteral);
}

myeditor::~myeditor() = default;

// --- The mapping between the document and the stored text --------------------

int myeditor::vers_stocke(int position_document) const {
  const QTextBlock b = document()->findBlock(position_document);
  return position_document + (b.isValid() ? b.blockNumber() : std::max(0, document()->blockCount() - 1));
}

// Zero or less maps to 0. Otherwise a binary search finds the line whose stored start is the last
// one not after the position.
int myeditor::vers_document(int position_stockee) const {
  if (position_stockee <= 0) return 0;
  // The line holding it: the last whose stored start is not after it.
  int bas = 0, haut = document()->blockCount() - 1;
  while (bas < haut) {
    // The upper middle makes bas always move forward when it is set, so the loop ends.
    const int milieu = (bas + haut + 1) / 2;
    if (debut_ligne(milieu) <= position_stockee) bas = milieu;
    else haut = milieu - 1;
  }
  const QTextBlock b = document()->findBlockByNumber(bas);
  // A position on the CR or the LF of a line end stands for the end of the line.
  const int colonne = std::min(position_stockee - debut_ligne(bas), b.length() - 1);
  return b.position() + colonne;
}

int myeditor::nombre_lignes() const { return document()->blockCount(); }

int myeditor::debut_ligne(int ligne) const {
  if (ligne < 0) return 0;
  if (ligne >= nombre_lignes()) return longueur_texte();
  // Each line end before it counts two characters where the document has one.
  return document()->findBlockByNumber(ligne).position() + ligne;
}

std::string myeditor::texte_ligne(int ligne) const {
  if (ligne < 0 || ligne >= nombre_lignes()) return {};
  return texte_cp1252(document()->findBlockByNumber(ligne).text());
}

// characterCount includes the document's final separator, hence the - 1. One character is then
// added for each line end to reach the CR LF length: two lines "ab" and "c" give 4 - 1 + 1, which
// is 4.
int myeditor::longueur_texte() const { return document()->characterCount() - 1 + (document()->blockCount() - 1); }

// The lines are joined with CR LF, with none after the last line.
std::string myeditor::texte_stocke() const {
  std::string r;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    if (b != document()->begin()) r += "\r\n";
    r += texte_cp1252(b.text());
  }
  return r;
}

// Both ends come back in stored positions, so they can index texte_stocke directly.
void myeditor::selection(int& debut, int& fin) const {
  const QTextCursor c = textCursor();
  debut = vers_stocke(c.selectionStart());
  fin = vers_stocke(c.selectionEnd());
}

// Stored positions are clamped to 0 through the stored length before conversion; the anchor is
// debut and the caret ends at fin.
void myeditor::selectionne(int debut, int fin) {
  const int n = longueur_texte();
  debut = std::clamp(debut, 0, n);
  fin = std::clamp(fin, 0, n);
  QTextCursor c(document());
  c.setPosition(vers_document(debut));
  c.setPosition(vers_document(fin), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

QTextCharFormat myeditor::format_couleur(int couleur) const {
  QTextCharFormat f;
  QFont police(platform::installed_face("Arial"));
  // The character size less 2 twips, as the default format has it.
  police.setPointSizeF(points_ - 0.1);
  police.setBold(false);
  // Only the comment colour is italic; a negative colour means black.
  police.setItalic(couleur >= 0 && couleur == couleurs_litteral.commentaire);
  f.setFont(police);
  f.setForeground(couleur < 0 ? QColor(Qt::black) : couleur_palette(couleur));
  return f;
}

// The limit counts the text left after the selection is removed. For example, with room for 3 more
// characters, "ab\r\ncd" is cut to "ab\r", and the lone CR is dropped, leaving "ab".
void myeditor::remplace_selection(std::string_view texte, int couleur) {
  int debut, fin;
  selection(debut, fin);
  // What does not fit the text's limit is not inserted (a line end whole or not at all).
  const int reste = longueur_texte() - (fin - debut);
  if (reste + static_cast<int>(texte.size()) > limite_texte) {
    texte = texte.substr(0, static_cast<size_t>(std::max(0, limite_texte - reste)));
    if (!texte.empty() && texte.back() == '\r') texte.remove_suffix(1);
  }
  std::string lignes;
  // The CRs are removed so each LF alone becomes one block separator when insertText runs.
  for (char c : texte)
    if (c != '\r') lignes += c;
  QTextCursor c = textCursor();
  const QTextCharFormat f = format_couleur(couleur);
  c.insertText(texte_qt(lignes), f);
  // Typing after it goes on neither italic nor bold.
  QTextCharFormat droit = f;
  droit.setFontItalic(false);
  c.setCharFormat(droit);
  setTextCursor(c);
}

void myeditor::insere_texte_couleur(std::string_view texte, int couleur) { remplace_selection(texte, couleur); }

// Merges only the foreground and italic, so the font and size of the selected text stay as they
// were. Without a selection nothing happens.
void myeditor::colore_selection(int couleur) {
  QTextCursor c = textCursor();
  if (!c.hasSelection()) return;
  QTextCharFormat f;
  f.setForeground(couleur < 0 ? QColor(Qt::black) : couleur_palette(couleur));
  f.setFontItalic(couleur >= 0 && couleur == couleurs_litteral.commentaire);
  c.mergeCharFormat(f);
}

void myeditor::supprime_ligne(int ligne) {
  if (ligne < 0 || ligne >= nombre_lignes()) return;
  int debut = debut_ligne(ligne);
  const int fin = ligne + 1 < nombre_lignes() ? debut_ligne(ligne + 1) : longueur_texte();
  // The last line has no line end after it, so it takes the CR LF before it instead; otherwise an
  // empty line would remain.
  if (ligne + 1 >= nombre_lignes() && ligne > 0) debut -= 2;  // the line end before the last line
  int sd, sf;
  selection(sd, sf);
  selectionne(debut, fin);
  textCursor().removeSelectedText();
  // Old selection ends after the removed range move back by its length, and those inside it fall
  // to its start. With debut 10 and fin 20, position 25 becomes 15 and position 12 becomes 10.
  auto suit = [&](int p) { return p >= fin ? p - (fin - debut) : std::min(p, debut); };
  selectionne(suit(sd), suit(sf));
}

int myeditor::ligne_caret() const { return textCursor().blockNumber(); }

// The block under the viewport's top-left corner.
int myeditor::premiere_ligne_visible() const { return cursorForPosition(QPoint(0, 0)).blockNumber(); }

void myeditor::defile_vers(int premiere_ligne) {
  // The line is clamped to the existing lines, and the scroll value is set to that block's top in
  // layout pixels.
  const QTextBlock b = document()->findBlockByNumber(std::clamp(premiere_ligne, 0, nombre_lignes() - 1));
  const qreal haut = document()->documentLayout()->blockBoundingRect(b).top();
  verticalScrollBar()->setValue(static_cast<int>(haut));
}

// annule brackets its reload with false and true, so the steps in between are not painted.
void myeditor::redessin(bool actif) { viewport()->setUpdatesEnabled(actif); }

bool myeditor::modifie() const { return document()->isModified(); }

void myeditor::modifie(bool m) { document()->setModified(m); }

// -1 when the editor has no owner.
int myeditor::page() const { return proprietaire_ ? proprietaire_->programme_charge : -1; }

jetons_litteral& myeditor::jetons() { return *jetons_; }

// --- Content, fonts, status ------------------------------------------------------

void myeditor::charge_texte(std::string_view texte) {
  clear();
  // Lone CR or LF (a text made elsewhere) become line ends: one document
  // separator must stand for exactly one CR LF of the stored text.
  std::string normal;
  for (size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') continue;
    normal += texte[i] == '\r' ? '\n' : texte[i];
  }
  QTextCursor c(document());
  QTextBlockFormat bloc;
  bloc.setLineHeight(interligne * 100, QTextBlockFormat::ProportionalHeight);
  c.setBlockFormat(bloc);
  // The block format is set before inserting and merged over the whole document afterwards, so
  // every line, not just the first, gets the 110 % height.
  c.insertText(texte_qt(normal), format_couleur(-1));
  c.select(QTextCursor::Document);
  c.mergeBlockFormat(bloc);
  c.setPosition(0);
  setTextCursor(c);
  // Typing at the start then uses the default black, non-italic format.
  setCurrentCharFormat(format_couleur(-1));
}

void myeditor::taille_caracteres(int points) {
  // A size of zero or less falls back to 11 points. Tab stops are recomputed because they depend
  // on the font width.
  points_ = points > 0 ? points : 11;
  QFont police(platform::installed_face("Arial"));
  police.setPointSizeF(points_);
  document()->setDefaultFont(police);
  tabulations_editeur();
}

// Stops at i x w x n / b dialog units (w the width of "ABCDE", n the tab-count
// preference, b the dialog base unit): one dialog unit being b / 4 pixels, the
// distance between stops is w x n / 4 pixels.
void myeditor::tabulations_editeur() {
  QFont police(platform::installed_face("Arial"));
  police.setPointSizeF(points_);
  const qreal w = QFontMetricsF(police).horizontalAdvance(QStringLiteral("ABCDE"));
  // A tab-count preference of zero or less counts as 4. For example, with "ABCDE" 40 px wide and n
  // = 4, stops are 40 px apart.
  const int n = programme().preferences.tabulations > 0 ? programme().preferences.tabulations : 4;
  setTabStopDistance(w * n / 4.0);
}

// Caches the caret line, the line count and the stored length (the last line's stored start plus
// its text). Only in the edit state does it write them to the status gadget.
void myeditor::position_editeur() {
  ligne_caret_ = ligne_caret();
  nombre_lignes_ = nombre_lignes();
  longueur_ = debut_ligne(nombre_lignes_ - 1) + static_cast<int>(texte_ligne(nombre_lignes_ - 1).size());
  if (en_edition())
    texte_gadget(gadget_texte, texte_position(ligne_caret_, nombre_lignes_, longueur_,
                                              platform::tr_text("litteral", modele_position).toStdString()));
}

// With 100 characters, 10 of them selected, adding 2 checks 92 against limite_texte.
bool myeditor::tient(int ajout) const {
  int debut, fin;
  selection(debut, fin);
  return longueur_texte() - (fin - debut) + ajout <= limite_texte;
}

// --- Commands --------------------------------------------------------------------

void myeditor::copie() {
  int debut, fin;
  selection(debut, fin);
  // A short selection that codes as a known symbol joins the recent symbols before the usual
  // clipboard copy.
  const std::string s = symbole_selectionne(texte_stocke().substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut)));
  if (!s.empty() && code_symbole(s, aucune_variable, aucune_variable, aucun_prefixe) >= 0) symbole_recent(s);
  copy();
}

void myeditor::colle() {
  if (isReadOnly()) return;
  // The pasted text is prefixed with two blanks and relies on remplace_selection to cut it at the
  // limit; the whole text is compiled afterwards.
  const std::string t = "  " + texte_colle(QApplication::clipboard()->text());
  insere_texte_couleur(t, -1);
  if (proprietaire_) proprietaire_->compile(TIDY_TOUT);
}

void myeditor::coupe() {
  if (isReadOnly()) return;
  cut();
  if (proprietaire_) proprietaire_->compile(TIDY_CARET);
}

void myeditor::annule() {
  // Needs a loaded slot and projet().bloc. The text comes back from sauvegarde, not from an undo
  // stack, and is marked modified.
  if (!proprietaire_ || proprietaire_->programme_charge < 0 || !projet().bloc) return;
  const page_litterale& page = proprietaire_->page_chargee();
  setReadOnly(false);
  redessin(false);
  charge_texte(sauvegarde);
  modifie(true);
  defile_vers(page.premiere_ligne());
  proprietaire_->compile(TIDY_TOUT);
  selectionne(page.debut_selection(), page.fin_selection());
  redessin(true);
  // Reapplies read-only when the application is running, after the reload set it writable.
  proprietaire_->lecture_seule();
  position_editeur();
}

void myeditor::insere_symbole(const std::string& symbole) {
  if (isReadOnly() || symbole.empty()) return;
  const std::string t = " " + symbole;
  // A symbol that does not fit is refused whole rather than truncated.
  if (!tient(static_cast<int>(t.size()))) return;
  insere_texte_couleur(t, -1);
}

void myeditor::base_de_donnees() {
  if (!fenetre_principale) return;
  int debut, fin;
  selection(debut, fin);
  const std::string s = symbole_selectionne(texte_stocke().substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut)));
  // Preset to integer 0 unless the selection codes as a symbol, in which case it takes the type
  // and index left in dernier_symbole.
  operande o;
  o.masque(2);
  o.type(ENTIER);
  o.valeur(0);
  o.modificateur(0);
  if (!s.empty() && code_symbole(s, aucune_variable, aucune_variable, aucun_prefixe) >= 0) {
    o.type(dernier_symbole.type);
    o.valeur(dernier_symbole.indice);
  }
  fenetre_principale->ouvre_page_var(this, o);
  // After the variable page, the symbol in dernier_symbole is inserted when its type and index are
  // in range.
  if (dernier_symbole.type < nombre_types_var && dernier_symbole.indice < variables_par_type)
    insere_symbole(fiche_projet(dernier_symbole.type, dernier_symbole.indice).symbole());
}

void myeditor::EvCommand(int id) {
  if (!en_edition()) return;
  switch (id) {
    case CM_ED_COUPER: coupe(); break;
    case CM_ED_COPIER: copie(); break;
    case CM_ED_COLLER: colle(); break;
    case CM_ED_ANNULER: annule(); break;
    case CM_ED_BASE: base_de_donnees(); break;
    default:
      // Recent symbols use consecutive ids: CM_ED_RECENT + 2 inserts the third. These ids, and
      // unknown ones, return without position_editeur.
      if (id >= CM_ED_RECENT && id < CM_ED_RECENT + nombre_symboles_recents)
        insere_symbole(symboles_recents[static_cast<size_t>(id - CM_ED_RECENT)]);
      return;
  }
  position_editeur();
}

std::unique_ptr<QMenu> myeditor::menu_contextuel() {
  auto menu = std::make_unique<QMenu>(this);
  // Each action's data holds its command id, which contextMenuEvent hands back to EvCommand.
  auto ajoute = [&](const QString& texte, int id) { menu->addAction(texte)->setData(id); };
  ajoute(tr_("Cut [Ctrl][X]/[DEL]"), CM_ED_COUPER);
  ajoute(tr_("Copy [Ctrl][C]/[CTRL][Inser]"), CM_ED_COPIER);
  ajoute(tr_("Paste [Ctrl][V]/[SHIFT][Inser]"), CM_ED_COLLER);
  ajoute(tr_("Undo [Ctrl][Z]"), CM_ED_ANNULER);
  bool separe = false;
  for (int i = 0; i < nombre_symboles_recents; ++i) {
    const std::string& s = symboles_recents[static_cast<size_t>(i)];
    // Empty slots are skipped but keep their index, so ids stay aligned with symboles_recents. The
    // separator goes only before the first shown symbol.
    if (s.empty()) continue;
    if (!separe) menu->addSeparator();
    separe = true;
    ajoute(texte_qt(s), CM_ED_RECENT + i);
  }
  menu->addSeparator();
  ajoute(tr_("DataBase"), CM_ED_BASE);
  return menu;
}

// --- Keys and mouse ----------------------------------------------------------------

// The keys of the table that act in the edit state; true when handled.
bool myeditor::touche_edition(QKeyEvent* e) {
  using namespace platform;
  const int vk = virtual_key(*e);
  const Qt::KeyboardModifiers m = e->modifiers();
  const bool ctrl = m & Qt::ControlModifier, shift = m & Qt::ShiftModifier;
  if (vk == VK_RETURN) {
    // A new line costs CR LF, two stored characters. The line is compiled before splitting, and
    // the selection collapses to its start, so Enter never deletes selected text.
    if (!tient(2)) return true;
    if (proprietaire_) proprietaire_->compile(TIDY_CARET);
    int debut, fin;
    selection(debut, fin);
    selectionne(debut, debut);
    // A plain paragraph, never the line separator of Shift+Enter.
    textCursor().insertBlock();
    ensureCursorVisible();
    if (proprietaire_) proprietaire_->liste_suit_texte();
    return true;
  }
  if (vk == VK_UP || vk == VK_DOWN) {
    QTextEdit::keyPressEvent(e);
    // Compiled after the caret has moved.
    if (proprietaire_) proprietaire_->compile(TIDY_CARET);
    return true;
  }
  if (vk == VK_INSERT && (ctrl || shift)) {
    EvCommand(ctrl ? CM_ED_COPIER : CM_ED_COLLER);
    return true;
  }
  if (vk == VK_DELETE && shift) {
    EvCommand(CM_ED_COUPER);
    return true;
  }
  if (ctrl && vk == 'V') {
    EvCommand(CM_ED_COLLER);
    return true;
  }
  if (ctrl && vk == 'Z') {
    EvCommand(CM_ED_ANNULER);
    return true;
  }
  if (vk == vk_function(1) || vk == vk_function(2)) {
    if (proprietaire_) proprietaire_->bascule_commentaire(vk == vk_function(1));
    return true;
  }
  // Anything else that types text stays within the limit.
  const QString t = e->text();
  // Ctrl chords are excluded. If Windows-1252 cannot hold a typed character, the converted text is
  // inserted instead. Otherwise false lets QTextEdit type it normally.
  if (!t.isEmpty() && (t.at(0).isPrint() || t.at(0) == QChar('\t')) && !ctrl) {
    const std::string c = texte_cp1252(t);
    if (!tient(static_cast<int>(c.size()))) return true;
    if (QString s = texte_qt(c); s != t) {
      textCursor().insertText(s);
      return true;
    }
  }
  return false;
}

void myeditor::keyPressEvent(QKeyEvent* e) {
  using namespace platform;
  // Other states ignore every key. Ctrl+A, Ctrl+F, F3 and Ctrl+F9 come before the state test, so
  // they also work while running.
  if (!touches_actives()) return;
  const int vk = virtual_key(*e);
  const Qt::KeyboardModifiers m = e->modifiers();
  const bool ctrl = m & Qt::ControlModifier;
  if (ctrl && vk == 'A') {
    selectAll();
  } else if (ctrl && vk == 'F') {
    if (proprietaire_) proprietaire_->EvCommand(CM_CHERCHER);
  } else if (vk == vk_function(3)) {
    if (proprietaire_) proprietaire_->EvCommand(CM_SUIVANT);
  } else if (ctrl && vk == vk_function(9)) {
    if (proprietaire_) proprietaire_->EvCommand(CM_LITT_RUN);
  } else if (ctrl && (vk == 'C' || vk == 'X')) {
    // Ctrl+C and Ctrl+X go straight to QTextEdit. They do not pass through copie or coupe, so they
    // neither note a recent symbol nor compile.
    if (vk == 'C') copy();
    else if (!isReadOnly()) cut();
  } else if (en_edition()) {
    if (!touche_edition(e)) QTextEdit::keyPressEvent(e);
  } else {
    // Running: the run keyboard first; Esc stops there. The text is read-only.
    clavier_run(vk);
    if (vk == VK_ESCAPE) return;
    QTextEdit::keyPressEvent(e);
  }
  position_editeur();
}

void myeditor::inputMethodEvent(QInputMethodEvent* e) {
  if (!en_edition()) return;
  const std::string c = texte_cp1252(e->commitString());
  // Committed input that would pass the limit is dropped whole.
  if (!c.empty() && !tient(static_cast<int>(c.size()))) return;
  QTextEdit::inputMethodEvent(e);
}

void myeditor::mousePressEvent(QMouseEvent* e) {
  if (proprietaire_) proprietaire_->devient_active();
  if (e->button() == Qt::RightButton) {
    // Running, the right button opens the list of the program's variables.
    if (en_marche() && fenetre_principale && proprietaire_) liste_dyn_ouvre(*fenetre_principale, proprietaire_->programme_courant);
    if (!en_edition()) return;
  } else if (en_edition() && proprietaire_) {
    // Compiled at the current caret, before the click moves it.
    proprietaire_->compile(TIDY_CARET);
  }
  QTextEdit::mousePressEvent(e);
  position_editeur();
}

void myeditor::mouseDoubleClickEvent(QMouseEvent* e) {
  QTextEdit::mouseDoubleClickEvent(e);
  int debut, fin;
  selection(debut, fin);
  const std::string texte = texte_stocke();
  // QTextEdit selects a word first; elargit_selection then widens it over the stored text, in
  // stored positions.
  elargit_selection(texte, debut, fin);
  selectionne(debut, fin);
  position_editeur();
}

void myeditor::contextMenuEvent(QContextMenuEvent* e) {
  if (!en_edition()) return;
  std::unique_ptr<QMenu> menu = menu_contextuel();
  if (QAction* a = menu->exec(e->globalPos())) EvCommand(a->data().toInt());
}

// Any text is accepted; insertFromMimeData then decides on the state.
bool myeditor::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

// Only plain text comes in, through Paste's road (two blanks, then compiled).
void myeditor::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText() || !en_edition() || isReadOnly()) return;
  // Same path as colle: two blanks, truncation at the limit, then a whole-text compile.
  insere_texte_couleur("  " + texte_colle(source->text()), -1);
  if (proprietaire_) proprietaire_->compile(TIDY_TOUT);
}
