/*
 * Dialog that edits one graphic object: its two corners and size, its label, three option boxes,
 * five variable operands and five animation colours, with buttons for object colours, style and
 * font. Picker dialogs are reached only through the services passed in, so empty services disable
 * those buttons. Colours, style, font and options are written to the object as soon as their
 * picker or box is accepted. Variables are parsed as their fields lose focus and again on OK,
 * while corners and label are stored only by CloseWindow_ok. done funnels OK, Cancel and Escape,
 * sets ferme_ so focus-loss handlers stop reading, and Execute registers the dialog for renames
 * made on the variables page.
 */
#include "synoptic/fenetres/renseigne_obj.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <cstdio>

#include "enregistrements/types_objets.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/gdi_font.h"
#include "shell/codec/symboles.h"
#include "shell/codec/symboles_recents.h"
#include "shell/codec/texte_operande.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/col_choix.h"
#include "shell/fenetres/controle_nomme.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/myedt.h"
#include "shell/fenetres/myedtw.h"
#include "shell/fenetres/police_choix.h"
#include "shell/fenetres/style_choix.h"
#include "shell/page_var/etat_page_var.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/lecture_operande.h"
#include "synoptic/proprietes/regles_proprietes.h"
#include "synoptic/proprietes/sens_proprietes.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate("renseigne_obj", t); }

constexpr int limite_operande = 28, limite_coin = 4;

QColor couleur_qt(uint32_t c) { return QColor(rouge(c), vert(c), bleu(c)); }
// The index is masked to 0..31 before the palette is read, so any int picks an entry.
QColor couleur_palette(int index) { return couleur_qt(programme().palette[static_cast<size_t>(index & 31)]); }

void peint(QWidget* w, QPalette::ColorRole fond, QColor couleur, QPalette::ColorRole texte, QColor encre) {
  QPalette p = w->palette();
  p.setColor(fond, couleur);
  p.setColor(texte, encre);
  w->setPalette(p);
}

// A corner or size field: digits only, 4 typed at most; a longer value the
// dialog writes into it stays whole, so reading it back never moves the object.
class champ_chiffres : public QLineEdit {
 public:
  champ_chiffres(QWidget* parent, int id, std::function<void(int)> perd_focus)
      : QLineEdit(parent), id_(id), perd_focus_(std::move(perd_focus)) {
    setObjectName(QString::number(id));
  }

 protected:
  // A paste is reduced to its digits; a printable key is kept only if it is a digit; other keys,
  // such as Backspace and the arrows, keep the line edit's handling.
  void keyPressEvent(QKeyEvent* e) override {
    if (e->matches(QKeySequence::Paste)) {
      QString chiffres;
      for (QChar c : QGuiApplication::clipboard()->text())
        if (c.isDigit()) chiffres += c;
      tape(chiffres);
      return;
    }
    const QString t = e->text();
    if (!t.isEmpty() && t.at(0).isPrint()) {
      if (t.at(0).isDigit()) tape(t);
      return;
    }
    QLineEdit::keyPressEvent(e);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    // The callback runs after the base class has handled the focus loss.
    if (perd_focus_) perd_focus_(id_);
  }

 private:
  void tape(const QString& chiffres) {
    // Room counts the selection as freed: with text "123" and "2" selected, room is 4-3+1 = 2, so
    // pasting "4567" gives "1453". A five-digit value the dialog wrote gives room -1, and nothing
    // is typed.
    const int place = limite_coin - static_cast<int>(text().size()) + static_cast<int>(selectedText().size());
    if (place > 0) insert(chiffres.left(place));
  }
  int id_;
  std::function<void(int)> perd_focus_;
};

// A static that reports its clicks.
class legende : public QLabel {
 public:
  legende(QWidget* parent, int id, std::function<void()> clic) : QLabel(parent), clic_(std::move(clic)) {
    setObjectName(QString::number(id));
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // Only the left button reports a click; other buttons are ignored.
    if (e->button() == Qt::LeftButton && clic_) clic_();
  }

 private:
  std::function<void()> clic_;
};

std::optional<int32_t> lit_entier(const QLineEdit* e) {
  const auto v = platform::parse_int(e->text().toStdString());
  // Text that does not parse, or whose value lies outside the int32 range, gives no value, so the
  // caller can refuse it.
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*v);
}

// A null meaning stands for an unused field and shows the translated texte_non_utilise.
QString texte_sens(const char* t) { return t ? tr_(t) : tr_(texte_non_utilise); }

}  // namespace

renseigne_obj::services renseigne_obj::services_programme() {
  services s;
  s.choix_variable = [](QWidget* parent, const operande& o) {
    // The symbol is cleared first, so an empty result means nothing was chosen. Without a main
    // window it stays empty.
    symbole_choisi.clear();
    if (fenetre_principale) fenetre_principale->ouvre_page_var(parent, o);
    return symbole_choisi;
  };
  s.choix_couleur = [](QWidget* parent, uint32_t& a, uint32_t& b, bool deux, uint32_t& changements) {
    return col_choix::choisit(parent, a, b, deux, nullptr, changements);
  };
  s.choix_style = [](QWidget* parent, uint32_t page, uint32_t trait, uint32_t fond, int16_t& epaisseur,
                     int16_t& style_trait, int16_t& style_fond, uint32_t& changements) {
    return style_choix::choisit(parent, page, trait, fond, epaisseur, style_trait, style_fond, changements);
  };
  s.choix_police = [](QWidget* parent, uint16_t& mot, uint16_t& masque) {
    return police_choix::choisit(parent, mot, masque);
  };
  return s;
}

renseigne_obj::renseigne_obj(QWidget* parent, objet_graphique* objet, int page, int indice, uint32_t couleur_page,
                             services s)
    : QDialog(parent), objet_(objet), page_(page), indice_(indice), couleur_page_(couleur_page),
      services_(std::move(s)) {
  setObjectName(QString::number(id_dialogue));
  // The resource font, MS Sans Serif 8, whose stand-in is Arial's.
  setFont(QFont(platform::installed_face("Arial"), 8));
  // construit makes every widget that SetupWindow then fills from the object, so the order
  // matters.
  construit();
  SetupWindow();
}

QWidget* renseigne_obj::controle(int id) const { return controle_nomme(*this, id); }
QLineEdit* renseigne_obj::champ_coin(int id) const { return findChild<QLineEdit*>(QString::number(id)); }

void renseigne_obj::construit() {
  const platform::DialogUnits u = platform::dialog_units(font());
  setFixedSize(u.x(304), u.y(191));

  auto groupe = [&](int id, const char* titre, QRect r) {
    auto* g = nomme(new QGroupBox(tr_(titre), this), id);
    g->setGeometry(r);
    // Each group box is lowered behind the fields built on top of it, so it does not hide them.
    g->lower();
  };
  auto statique = [&](int id, const char* texte, QRect r) {
    auto* l = nomme(new QLabel(tr_(texte), this), id);
    l->setGeometry(r);
  };
  groupe(1231, "Position", u.rect(5, 3, 148, 60));
  statique(1232, "Point 1 (X,Y)", u.rect(10, 16, 48, 10));
  statique(1233, "Point 2 (X,Y)", u.rect(10, 31, 48, 10));
  statique(1234, "Size (X,Y)", u.rect(10, 46, 48, 10));
  const int ids_coins[6] = {id_p1x, id_p1y, id_p2x, id_p2y, id_taille_x, id_taille_y};
  for (int k = 0; k < 6; ++k) {
    auto* c = new champ_chiffres(this, ids_coins[k], [this](int id) { perd_focus_coin(id); });
    // Two columns of three rows: k % 2 picks X or Y and k / 2 picks point 1, point 2 or size, so k
    // = 3 (point 2 Y) sits at 106, 29 in dialog units.
    c->setGeometry(u.rect(62 + (k % 2) * 44, 14 + (k / 2) * 15, 40, 12));
  }

  sens_libelle_ = nomme(new QLabel(this), id_sens_libelle);
  sens_libelle_->setGeometry(u.rect(160, 6, 132, 10));
  cree_libelle();

  const char* const textes_cases[3] = {"Animation", "Force", "Dev. Only"};
  for (int k = 0; k < 3; ++k) {
    auto* c = nomme(new QCheckBox(tr_(textes_cases[k]), this), id_animation + k);
    c->setGeometry(u.rect(160 + 46 * k, 37, 46, 10));
    const int id = id_animation + k;
    connect(c, &QCheckBox::clicked, this, [this, id] { clic_case(id); });
    cases_[static_cast<size_t>(k)] = c;
  }
  struct bouton_def {
    int id;
    const char* texte;
    QRect r;
  };
  const bouton_def boutons[] = {
      {id_couleurs_objet, "Obj.Color", u.rect(160, 50, 44, 14)},
      {id_style, "Style", u.rect(206, 50, 42, 14)},
      {id_police, "Font", u.rect(250, 50, 44, 14)},
      {id_couleurs_animation, "Ani.Colors[0][1..5]", u.rect(222, 156, 72, 14)},
      {id_ok, "OK", u.rect(190, 173, 50, 14)},
      {id_annuler, "Cancel", u.rect(244, 173, 50, 14)},
  };
  for (const bouton_def& b : boutons) {
    auto* p = nomme(new QPushButton(tr_(b.texte), this), b.id);
    p->setGeometry(b.r);
    // Only OK is the default button, so Enter in any field means OK and never another push button.
    p->setAutoDefault(false);
    const int id = b.id;
    if (id == id_ok) {
      p->setDefault(true);
      connect(p, &QPushButton::clicked, this, [this] { done(1); });
    } else if (id == id_annuler) {
      connect(p, &QPushButton::clicked, this, [this] { done(2); });
    } else {
      connect(p, &QPushButton::clicked, this, [this, id] { clic_bouton(id); });
    }
  }

  groupe(1235, "Variables", u.rect(5, 66, 214, 88));
  groupe(1236, "Animation colors", u.rect(222, 66, 77, 88));
  for (int k = 0; k < 5; ++k) {
    const int y = 77 + 15 * k;
    auto* lv = new legende(this, id_legende_variable + k, [this, k] { clic_legende_variable(k); });
    lv->setGeometry(u.rect(10, y, 92, 12));
    legendes_variables_[static_cast<size_t>(k)] = lv;
    auto* e = new myedt(this, id_variable + k, limite_operande);
    e->setGeometry(u.rect(106, y, 110, 12));
    // Keys the variable field does not handle itself go to clavier, for Escape and moving between
    // fields.
    e->clavier_proprietaire = [this](int vk, Qt::KeyboardModifiers) { clavier(vk); };
    e->focus_change = [this, k](myedt* champ, bool gagne) {
      champ->focus = gagne ? 1 : 0;
      if (gagne) {
        QTextCursor c = libelle_->textCursor();
        c.clearSelection();
        libelle_->setTextCursor(c);
      } else if (!ferme_) {
        lit_variable(k);
      }
    };
    variables_[static_cast<size_t>(k)] = e;
    auto* lc = new legende(this, id_legende_couleur + k, [this, k] { clic_legende_couleur(k); });
    lc->setGeometry(u.rect(226, y, 69, 12));
    legendes_couleurs_[static_cast<size_t>(k)] = lc;
  }
}

void renseigne_obj::cree_libelle() {
  const platform::DialogUnits u = platform::dialog_units(font());
  QString texte;
  // When the editor is rebuilt, its text carries over to the new one.
  if (libelle_) {
    texte = libelle_->text();
    delete libelle_;
  }
  // The editor is built with the low byte of the object's font word, which is why a font change
  // rebuilds it.
  libelle_ = new myedtW(this, id_libelle, static_cast<int16_t>(objet_->police() & 0xFF));
  // Over the dialog at 160/304 of its width and 19/191 of its height.
  libelle_->setGeometry(u.x(160), u.y(19), u.x(132), u.y(14));
  if (!texte.isEmpty()) libelle_->setText(texte);
  libelle_->show();
}

void renseigne_obj::SetupWindow() {
  const objet_graphique& o = *objet_;
  charge_texte_unicode(libelle_, o.libelle());
  const int32_t valeurs[6] = {o.xa(), o.ya(), o.xb(), o.yb(), o.xb() - o.xa(), o.yb() - o.ya()};
  const int ids_coins[6] = {id_p1x, id_p1y, id_p2x, id_p2y, id_taille_x, id_taille_y};
  const sens_proprietes s = sens_objet(o.type_objet());
  for (int k = 0; k < 6; ++k) {
    QLineEdit* c = champ_coin(ids_coins[k]);
    c->setText(QString::number(valeurs[k]));
    // Types whose positions are fixed show their corners and size but disable all six fields.
    c->setEnabled(!s.positions_figees);
  }
  const cases_options cases = cases_des_options(o.options());
  cases_[0]->setChecked(cases.animation);
  cases_[1]->setChecked(cases.force);
  cases_[2]->setChecked(cases.developpeur);

  sens_libelle_->setText(tr_(s.libelle));
  for (int k = 0; k < 5; ++k) {
    legendes_variables_[static_cast<size_t>(k)]->setText(texte_sens(s.variables[k]));
    legendes_couleurs_[static_cast<size_t>(k)]->setText(texte_sens(s.couleurs[k]));
    variables_[static_cast<size_t>(k)]->setText(texte_1252(operande_texte(o.variable(k))));
  }
  // couleurs_suivent_fond adjusts the object's colours before the legends are painted from them.
  couleurs_suivent_fond(*objet_);
  for (int k = 0; k < 5; ++k) {
    colore_variable(k);
    colore_couleur(k);
  }
  char suite[48];
  // The title ends with the page, the index and the group of the object.
  std::snprintf(suite, sizeof suite, " (p=%d n=%d g=%d)", page_, indice_, o.groupe());
  setWindowTitle(tr_(s.mot) + QString::fromLatin1(suite));
}

namespace {
// The dialog open, for the variables page's renames.
QPointer<renseigne_obj> dialogue_ouvert;
}  // namespace

int renseigne_obj::Execute() {
  // The previous open dialog is put back afterwards, so nested dialogs hand the slot back in
  // order.
  QPointer<renseigne_obj> avant = dialogue_ouvert;
  dialogue_ouvert = this;
  const int r = exec();
  dialogue_ouvert = avant;
  return r;
}

void renseigne_obj_variable_renommee(int genre, int indice) {
  renseigne_obj* d = dialogue_ouvert;
  if (!d) return;
  // The page stores the new symbol once its hook returns: the fields read it then.
  QTimer::singleShot(0, d, [d, genre, indice] {
    for (int k = 0; k < 5; ++k) {
      const operande& o = d->objet_->variable(k);
      if (o.type() == genre && o.valeur() == indice)
        d->variables_[static_cast<size_t>(k)]->setText(texte_1252(operande_texte(o)));
    }
  });
}

void renseigne_obj::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  // The first paint happens once the dialog is shown, so focus and selection land in the label
  // editor on opening.
  if (!premiere_peinture_) return;
  premiere_peinture_ = false;
  libelle_->setFocus();
  libelle_->selectAll();
}

void renseigne_obj::colore_variable(int k) {
  const operande& op = objet_->variable(k);
  peint(variables_[static_cast<size_t>(k)], QPalette::Base, couleur_palette(couleur_champ_variable(op)), QPalette::Text,
        Qt::black);
  peint(legendes_variables_[static_cast<size_t>(k)], QPalette::Window,
        couleur_palette(operande_vraie(op) ? L_GREEN : L_GRAY), QPalette::WindowText, Qt::black);
}

void renseigne_obj::colore_couleur(int k) {
  const uint32_t c = objet_->couleur(k);
  // The legend text is black or white, whichever texte_noir_sur picks for this background.
  peint(legendes_couleurs_[static_cast<size_t>(k)], QPalette::Window, couleur_qt(c), QPalette::WindowText,
        texte_noir_sur(c) ? Qt::black : Qt::white);
}

bool renseigne_obj::lit_variable(int k) {
  myedt* e = variables_[static_cast<size_t>(k)];
  std::string texte = octets_1252(e->text());
  // The text goes to texte_operande with the object's operand; a negative result rejects it, and
  // then the flags and colour stay as they were.
  if (texte_operande(texte, objet_->variable(k)) < 0) return false;
  // Only a symbol taken from the picker, and now accepted, is added to the recent symbols.
  if (du_choix_[static_cast<size_t>(k)]) symbole_recent(texte);
  du_choix_[static_cast<size_t>(k)] = false;
  colore_variable(k);
  return true;
}

void renseigne_obj::perd_focus_coin(int id) {
  if (ferme_) return;
  auto valeur = [this](int i) { return lit_entier(champ_coin(i)).value_or(0); };
  // A corner change recomputes the size and a size change recomputes point 2: p1x 10 with size 30
  // gives p2x 40. A field that cannot be read counts as 0.
  if (id >= id_p1x && id <= id_p2y) {
    champ_coin(id_taille_x)->setText(QString::number(valeur(id_p2x) - valeur(id_p1x)));
    champ_coin(id_taille_y)->setText(QString::number(valeur(id_p2y) - valeur(id_p1y)));
  } else {
    champ_coin(id_p2x)->setText(QString::number(valeur(id_p1x) + valeur(id_taille_x)));
    champ_coin(id_p2y)->setText(QString::number(valeur(id_p1y) + valeur(id_taille_y)));
  }
}

void renseigne_obj::clavier(int vk) {
  using namespace platform;
  int courant = -1;
  for (int k = 0; k < 5; ++k)
    if (variables_[static_cast<size_t>(k)]->hasFocus()) courant = k;
  // Escape cancels from any field; the arrow and page keys only move focus when a variable field
  // has it.
  if (vk == VK_ESCAPE) {
    done(2);
    return;
  }
  if (courant < 0) return;
  // Moving wraps around the five fields: up from field 0 goes to field 4, and down from field 4 to
  // field 0.
  if (vk == VK_PRIOR || vk == VK_UP) variables_[static_cast<size_t>((courant + 4) % 5)]->setFocus();
  else if (vk == VK_NEXT || vk == VK_DOWN) variables_[static_cast<size_t>((courant + 1) % 5)]->setFocus();
}

void renseigne_obj::clic_legende_variable(int k) {
  QTextCursor c = libelle_->textCursor();
  c.clearSelection();
  libelle_->setTextCursor(c);
  myedt* e = variables_[static_cast<size_t>(k)];
  e->setFocus();
  if (!services_.choix_variable) return;
  const operande avant = objet_->variable(k);
  const std::string symbole = services_.choix_variable(this, avant);
  if (symbole.empty()) return;
  const resultat_symbole r = cherche_symbole(symbole, aucune_variable, aucune_variable, aucun_prefixe);
  // A symbol that is not found, or whose type is above 6, is refused.
  if (r.code < 0 || r.trouve.type > 6) return;
  // Choosing the operand already set changes nothing, so the field is not marked as modified.
  if (r.trouve.type == avant.type() && r.trouve.indice == avant.valeur()) return;
  e->setText(texte_1252(symbole));
  // Only the field changes here; the operand is updated when lit_variable reads the field.
  e->modifie = 1;
  du_choix_[static_cast<size_t>(k)] = true;
}

void renseigne_obj::clic_legende_couleur(int k) {
  if (!services_.choix_couleur) return;
  uint32_t a = objet_->couleur(k), b = 0, changements = 0;
  // Only result 1 accepts; the colour is then written to the object at once, so Cancel does not
  // undo it.
  if (services_.choix_couleur(this, a, b, false, changements) != 1) return;
  objet_->couleur(k, a);
  colore_couleur(k);
}

void renseigne_obj::clic_bouton(int id) {
  objet_graphique& o = *objet_;
  const sens_proprietes s = sens_objet(o.type_objet());
  uint32_t changements = 0;
  if (id == id_couleurs_objet && services_.choix_couleur) {
    uint32_t trait = o.couleur_trait(), fond = o.couleur_fond();
    if (services_.choix_couleur(this, trait, fond, true, changements) != 1) return;
    // Only the colours the picker reports as changed are written back.
    if (changements & col_choix::change_a) o.couleur_trait(trait);
    if (changements & col_choix::change_b) o.couleur_fond(fond);
  } else if (id == id_style && services_.choix_style) {
    int16_t epaisseur = o.epaisseur(), style_trait = o.style_trait(), style_fond = o.style_fond();
    if (services_.choix_style(this, couleur_page_, o.couleur_trait(), o.couleur_fond(), epaisseur, style_trait,
                              style_fond, changements) != 1)
      return;
    if (changements & style_choix::change_epaisseur) o.epaisseur(epaisseur);
    if (changements & style_choix::change_trait) o.style_trait(style_trait);
    if (changements & style_choix::change_fond) o.style_fond(style_fond);
  } else if (id == id_police && services_.choix_police) {
    const int t = o.type_objet();
    // Pictures and 3D objects keep their cache index or slot in the font word.
    if (o.police() < 0 || t == OBJ_IMAGE || t == OBJ_GIF || t == OBJ_OBJ3D) return;
    uint16_t mot = static_cast<uint16_t>(o.police()), masque = 0xFFFF;
    if (services_.choix_police(this, mot, masque) != 1) return;
    // The font bits the mask keeps are merged with the new word: old 0x3456, mask 0xFF00 and word
    // 0x0012 give 0x3412.
    o.police(static_cast<int16_t>((static_cast<uint16_t>(o.police()) & masque) | mot));
    // The label editor is rebuilt so it shows the new font.
    cree_libelle();
  } else if (id == id_couleurs_animation && services_.choix_couleur) {
    uint32_t a = o.couleur(0), b = 0;
    if (services_.choix_couleur(this, a, b, false, changements) != 1) return;
    for (int k = 0; k < 5; ++k) {
      // A used slot takes the chosen colour and an unused one takes the object's fill colour.
      o.couleur(k, s.couleur_utilisee(k) ? a : o.couleur_fond());
      colore_couleur(k);
    }
  }
}

void renseigne_obj::clic_case(int id) {
  cases_options c{cases_[0]->isChecked(), cases_[1]->isChecked(), cases_[2]->isChecked()};
  const case_option cliquee = id == id_animation ? case_option::animation
                              : id == id_force   ? case_option::force
                                                 : case_option::developpeur;
  // suit_clic_option decides the combination the click leads to; it is shown on the three boxes
  // and written to the object at once.
  c = suit_clic_option(c, cliquee);
  cases_[0]->setChecked(c.animation);
  cases_[1]->setChecked(c.force);
  cases_[2]->setChecked(c.developpeur);
  objet_->options(options_des_cases(c));
}

bool renseigne_obj::CloseWindow_ok() {
  objet_graphique& o = *objet_;
  couleurs_suivent_fond(o);
  for (int k = 0; k < 5; ++k) {
    // The first variable that does not parse takes the focus and keeps the dialog open.
    if (!lit_variable(k)) {
      variables_[static_cast<size_t>(k)]->setFocus();
      return false;
    }
  }
  // Only the two corners are stored; the size fields were derived from them.
  const int ids[4] = {id_p1x, id_p1y, id_p2x, id_p2y};
  int32_t coins[4];
  for (int k = 0; k < 4; ++k) {
    const auto v = lit_entier(champ_coin(ids[k]));
    if (!v) {
      champ_coin(ids[k])->setFocus();
      return false;
    }
    coins[k] = *v;
  }
  o.xa(coins[0]);
  o.ya(coins[1]);
  o.xb(coins[2]);
  o.yb(coins[3]);
  char16_t lu[objet_graphique::unites_libelle] = {};
  lit_texte_unicode(libelle_, lu, static_cast<int>(objet_graphique::unites_libelle));
  const std::u16string nouveau(lu), ancien = o.libelle();
  if (nouveau != ancien) {
    // The dictionary rename runs with the old label, before the new label is stored on the object.
    renomme_mot_dictionnaire(o.type_objet(), ancien, nouveau, projet().dico, programme().langue);
    o.libelle(nouveau);
  }
  return derive_mode(o);
}

void renseigne_obj::done(int r) {
  if (ferme_) return;
  // OK closes only when CloseWindow_ok succeeds. ferme_ is set before closing so focus-loss
  // handlers fired by the close skip their reads, and any result other than 1 reports 2.
  if (r == 1 && !CloseWindow_ok()) return;
  ferme_ = true;
  QDialog::done(r == 1 ? 1 : 2);
}
