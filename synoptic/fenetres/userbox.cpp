/*
 * A faceplate dialog for one object. It reads a description file named by the object's label in
 * the project folder, builds one Qt widget per control, and shows the object's operand values in
 * them. User actions become CLIC_ECRIT commands posted to the command sink. The dialog owns one
 * entry of a shared table_boites and frees it only while that entry still points to it.
 * rafraichit_userbox rereads the values and updates only what changed, and a process-wide flag
 * drops any refresh that overlaps another. Scale controls get a bare frame, and their ticks and
 * labels are painted by the dialog itself.
 */
#include "synoptic/fenetres/userbox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QRadioButton>
#include <atomic>

#include "platform/numbers.h"
#include "platform/qt/gdi_font.h"
#include "platform/text_codec.h"
#include "shell/fenetres/controle_nomme.h"
#include "shell/palette.h"
#include "synoptic/boites_dialogue/ecritures_userbox.h"
#include "synoptic/commandes/puits_commandes.h"
#include "synoptic/fenetres/boutons_userbox.h"
#include "synoptic/fenetres/table_boites.h"

namespace {

// One refresh at a time, whichever faceplate it is for.
std::atomic<bool> rafraichissement_en_cours{false};

// The dialog font, MS Sans Serif 8 (Arial's stand-in), is 11 pixels high.
constexpr int hauteur_police_dialogue = 11;

// Only the three colour channels are used, so the result is opaque.
QColor couleur_qt(uint32_t c) { return QColor(rouge(c), vert(c), bleu(c)); }
QColor couleur_texte(const controle_userbox& c) {
  // The text colour index is masked to 0..31 before indexing the palette.
  return couleur_qt(programme().palette[static_cast<size_t>(c.couleur_texte & 31)]);
}
// A negative width or height becomes 0.
QRect en_qrect(const rect_userbox& r) { return QRect(r.x, r.y, std::max(0, r.largeur), std::max(0, r.hauteur)); }

// 1 centres, 2 aligns right, and any other value aligns left.
Qt::Alignment alignement_texte(int a) { return a == 1 ? Qt::AlignHCenter : a == 2 ? Qt::AlignRight : Qt::AlignLeft; }

// The control's colour behind it and its text colour in front.
void colore(QWidget* w, const controle_prepare& c) {
  // Background roles take the control's colour and text roles take its text colour, so labels,
  // edits and buttons all follow it.
  QPalette p = w->palette();
  const QColor fond = couleur_qt(c.couleur), texte = couleur_texte(c.d);
  for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(r, fond);
  for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(r, texte);
  w->setPalette(p);
}

QString texte_qt(const std::string& t) { return texte_1252(t); }

std::string texte_limite(const controle_prepare& c, int32_t v) {
  // For a real control, the 32-bit value holds float bits and is printed with the control's
  // format; otherwise it prints as an integer.
  return c.reel() ? platform::format_c(c.format.c_str(), static_cast<double>(platform::bits_float(v))) : std::to_string(v);
}

}  // namespace

userbox::userbox(QWidget* parent, const objet_ima_dyn& objet, std::shared_ptr<table_boites> table, int entree,
                 const std::string& dossier, puits_commandes& puits)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      objet_(objet), table_(std::move(table)), entree_(entree), dossier_(dossier), puits_(puits) {
  setObjectName(QString::number(id_dialogue));
  police_dialogue_ = QFont(platform::installed_face("Arial"), 8);
  setFont(police_dialogue_);

  // Operand types are read before values, and both come before the loop below, since
  // calcule_valeur reads operandes_.
  lit_fichier_description(dossier_, platform::utf16_to_cp1252(objet_.libelle()), description_);
  types_operandes(objet_, operandes_);
  lit_operandes(objet_, operandes_);

  // The frame and probe get their final geometry in SetupWindow.
  cadre_ = nomme(new QFrame(this), id_cadre);
  cadre_->setFrameStyle(QFrame::Box | QFrame::Sunken);
  cadre_->setGeometry(3, 11, 122, 312);
  sonde_ = nomme(new QLabel(QStringLiteral("Line 1"), this), id_sonde);
  couleurs_ = couleurs_objet(objet_);

  controles_.resize(description_.controles.size());
  // Kept parallel to controles_ by index; an entry stays null where no widget of that kind was
  // built.
  objets_.assign(controles_.size(), nullptr);
  axes_.assign(controles_.size(), nullptr);
  for (size_t i = 0; i < controles_.size(); ++i) {
    controle_prepare& c = controles_[i];
    c.d = description_.controles[i];
    c.couleur = couleurs_.fond;
    prepare_controle(c, operandes_);
    calcule_valeur(c, operandes_, couleurs_);
    construit_controle(static_cast<int>(i));
  }
}

userbox::~userbox() {
  // The entry is freed only if it still names this window; after CloseWindow it no longer does.
  if (entree_a_moi()) table_->entrees[static_cast<size_t>(entree_)].vide();
}

bool userbox::entree_a_moi() const {
  // Checks the index range and that the entry's window is this one, since another faceplate may
  // have taken the entry since.
  return table_ && entree_ >= 0 && entree_ < boites_max && table_->entrees[static_cast<size_t>(entree_)].fenetre == this;
}

QFont userbox::police_controle(const controle_userbox& c) const {
  // With neither size nor bold set, the dialog font is used. Otherwise the height scales from 11
  // pixels at size 8, e.g. size 12 gives 16, never below 1.
  if (c.taille_police == 0 && c.gras == 0) return police_dialogue_;
  const int hauteur = c.taille_police == 0 ? hauteur_police_dialogue : hauteur_police_dialogue * c.taille_police / 8;
  return platform::make_font("Arial", -std::max(1, hauteur), c.gras ? 700 : 400).qfont;
}

void userbox::construit_controle(int i) {
  controle_prepare& c = controles_[static_cast<size_t>(i)];
  const rect_userbox place = place_controle(c.d, description_.entete);
  const QRect r = en_qrect(place);
  // EvCommand subtracts id_premier_controle to get back the control's index.
  const int id = id_premier_controle + i;
  const QString texte = texte_qt(c.texte);
  const bool bordure = c.d.cadre != 0;
  QWidget* w = nullptr;
  switch (c.d.genre) {
    case CTRL_TEXTE:
    case CTRL_TEXTE_VALEUR:
    case CTRL_BARRE: {
      // A bar shows no text; applique sets its geometry to the filled part.
      auto* l = new QLabel(c.d.genre == CTRL_BARRE ? QString() : texte, this);
      l->setAutoFillBackground(true);
      l->setAlignment(alignement_texte(c.d.alignement) | Qt::AlignTop);
      if (bordure) {
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setLineWidth(1);
      }
      w = l;
      break;
    }
    case CTRL_BOUTON:
    case CTRL_BOUTON_VALEUR: {
      auto* b = new QPushButton(texte, this);
      // Without auto-default, Return does not click the button; keyPressEvent sends it to
      // EvCommand(1).
      b->setAutoDefault(false);
      connect(b, &QPushButton::clicked, this, [this, id] { EvCommand(id, 0); });
      w = b;
      break;
    }
    case CTRL_BOUTON_COULEUR:
    case CTRL_BOUTON_COULEUR_VALEUR:
    case CTRL_BOUTON_IMAGE: {
      mybutton* b = c.d.genre == CTRL_BOUTON_IMAGE ? new myIconButton(this, id, texte, r, &c, dossier_)
                                                   : new mybutton(this, id, texte, r, &c);
      connect(b, &QPushButton::clicked, this, [this, id] { EvCommand(id, 0); });
      w = b;
      break;
    }
    case CTRL_RADIO: {
      auto* b = new QRadioButton(this);
      // Not exclusive: each radio button shows its own operand, so checking one must not uncheck
      // the others.
      b->setAutoExclusive(false);
      b->setAutoFillBackground(true);
      connect(b, &QRadioButton::clicked, this, [this, id] { EvCommand(id, 0); });
      w = b;
      break;
    }
    case CTRL_CASE: {
      auto* b = new QCheckBox(this);
      b->setAutoFillBackground(true);
      connect(b, &QCheckBox::clicked, this, [this, id] { EvCommand(id, 0); });
      w = b;
      break;
    }
    case CTRL_EDITION: {
      auto* e = new QLineEdit(texte, this);
      e->setAlignment(alignement_texte(c.d.alignement) | Qt::AlignVCenter);
      e->setFrame(bordure);
      w = e;
      break;
    }
    case CTRL_LISTE: {
      auto* l = new QListWidget(this);
      l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      l->setSelectionMode(QAbstractItemView::SingleSelection);
      l->setSortingEnabled(false);
      if (!bordure) l->setFrameShape(QFrame::NoFrame);
      // A row change comes as notification 1, which EvCommand treats as a list write.
      connect(l, &QListWidget::currentRowChanged, this, [this, id](int) { EvCommand(id, 1); });
      w = l;
      break;
    }
    case CTRL_ECHELLE: {
      // A scale builds only an axis frame, kept in axes_ and not objets_, and skips the common
      // setup below; its marks are painted in paintEvent.
      auto* axe = new QFrame(this);
      axe->setAutoFillBackground(true);
      axe->setGeometry(en_qrect(axe_echelle(place, c.d.alignement)));
      colore(axe, c);
      axes_[static_cast<size_t>(i)] = axe;
      return;
    }
    default: return;  // a kind the faceplates do not know builds nothing
  }
  w->setObjectName(QString::number(id));
  w->setGeometry(r);
  w->setFont(police_controle(c.d));
  colore(w, c);
  objets_[static_cast<size_t>(i)] = w;
}

void userbox::SetupWindow(const cadre_placement& placement) {
  const entete_userbox& e = description_.entete;
  setWindowTitle(texte_qt(e.titre));
  const int32_t lc = largeur_client(e), hc = hauteur_client(e);
  // Fixed client size from the header; the frame fills below the band and is lowered behind the
  // controls.
  setFixedSize(lc, hc);
  const position_userbox p = place_userbox(e, placement);
  move(p.x, p.y);
  const int32_t bande = bande_userbox(hc);
  cadre_->setGeometry(0, bande, lc, hc - bande);
  cadre_->lower();
  sonde_->setText(QStringLiteral(" "));
  // The probe is shrunk to one pixel.
  sonde_->setGeometry(0, 0, 1, 1);
  setFocus();
}

void userbox::rafraichit_userbox(int drapeaux) {
  // A closed faceplate, or one whose entry has passed to another window, is not refreshed.
  if (ferme_ || !entree_a_moi()) return;
  // If another refresh is running, this call returns at once and its flags are dropped, not
  // queued.
  if (rafraichissement_en_cours.exchange(true)) return;
  // A full refresh is remembered until a call that refreshes controls carries it out.
  if (drapeaux & rafraichit_tout) complet_en_attente_ = true;
  if (drapeaux & rafraichit_controles) {
    const bool complet = complet_en_attente_;
    // Updates are held during a full refresh and painted once at the end.
    if (complet) setUpdatesEnabled(false);
    if (drapeaux & lit_valeurs) lit_operandes(objet_, operandes_);
    for (size_t i = 0; i < controles_.size(); ++i) {
      controle_prepare& c = controles_[i];
      const uint32_t couleur_avant = c.couleur;
      calcule_valeur(c, operandes_, couleurs_);
      QWidget* w = objets_[i] ? objets_[i] : axes_[i];
      if (w) {
        w->setVisible(visible(c, operandes_));
        w->setEnabled(actif(c, operandes_));
        // A control is recoloured only when its computed colour changed.
        if (c.couleur != couleur_avant) colore(w, c);
      }
      // A control is applied on a full refresh or when its value differs from the last one
      // applied.
      if (complet || c.courante != c.derniere) {
        applique(static_cast<int>(i), complet);
        c.derniere = c.courante;
      }
    }
    if (complet) {
      complet_en_attente_ = false;
      setUpdatesEnabled(true);
      update();
    }
  }
  rafraichissement_en_cours = false;
}

void userbox::applique(int i, bool) {
  controle_prepare& c = controles_[static_cast<size_t>(i)];
  QWidget* w = objets_[static_cast<size_t>(i)];
  const double valeur = c.en_double(c.courante);
  switch (c.d.genre) {
    case CTRL_RADIO:
    case CTRL_CASE:
      // A radio button or check box is checked when the value equals the control's minimum.
      if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setChecked(valeur == c.en_double(c.minimum));
      return;
    case CTRL_LISTE:
      if (auto* l = qobject_cast<QListWidget*>(w)) {
        // Blocks currentRowChanged, so setting the row here posts no write back to the operand.
        const QSignalBlocker bloque(l);
        // The list is filled once, with only the texts textes_de_liste keeps.
        if (l->count() == 0) {
          const std::array<bool, 4> gardes = textes_de_liste(c.d);
          for (size_t k = 0; k < 4; ++k)
            if (gardes[k]) l->addItem(texte_qt(c.d.textes[k]));
        }
        // A value outside the rows leaves no row selected.
        l->setCurrentRow(c.courante >= 0 && c.courante < l->count() ? c.courante : -1);
      }
      return;
    case CTRL_BARRE:
      if (w) {
        const rect_userbox place = place_controle(c.d, description_.entete);
        const auto barre = barre_remplie(place, valeur, c.en_double(c.minimum), c.en_double(c.maximum));
        // With no filled part, the bar gets zero height at the bottom of its place.
        w->setGeometry(barre ? en_qrect(*barre) : QRect(place.x, place.y + place.hauteur, place.largeur, 0));
      }
      return;
    // A scale is painted by the dialog, so the whole dialog is repainted.
    case CTRL_ECHELLE: update(); return;
    default:
      // Other kinds show the computed text in whichever widget they were built as.
      if (auto* l = qobject_cast<QLabel*>(w)) l->setText(texte_qt(c.texte));
      else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(texte_qt(c.texte));
      else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(texte_qt(c.texte));
      if (w) w->update();
      return;
  }
}

void userbox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The frame area is painted in the faceplate colour, then every visible scale is drawn over it.
  p.fillRect(cadre_->geometry(), couleur_qt(couleurs_.fond));
  for (size_t i = 0; i < controles_.size(); ++i) {
    const controle_prepare& c = controles_[i];
    if (c.d.genre == CTRL_ECHELLE && axes_[i] && axes_[i]->isVisible()) dessine_echelle(p, c);
  }
}

void userbox::dessine_echelle(QPainter& p, const controle_prepare& c) {
  const rect_userbox place = place_controle(c.d, description_.entete);
  const int a = c.d.alignement;
  const echelle_userbox e = dessin_echelle(place, a, c.en_double(c.courante), c.en_double(c.minimum),
                                           c.en_double(c.maximum));
  const QColor encre = couleur_texte(c.d), fond = couleur_qt(couleurs_.selecteur(c.d.selecteurs[0]));
  p.save();
  p.setFont(police_controle(c.d));
  p.fillRect(en_qrect(e.fond), fond);
  p.setPen(QPen(encre, 1));
  for (const echelle_userbox::trait& t : e.traits) p.drawLine(t.x1, t.y1, t.x2, t.y2);
  const QFontMetrics m(p.font());
  // Labels end at x_labels when they sit on the left and start there otherwise; vertically, the
  // top, bottom or middle meets y.
  auto label = [&](const QString& texte, int y, Qt::Alignment vertical) {
    const int l = m.horizontalAdvance(texte), h = m.height();
    const int x = e.labels_a_gauche ? e.x_labels - l : e.x_labels;
    const int haut = vertical == Qt::AlignTop ? y : vertical == Qt::AlignBottom ? y - h : y - h / 2;
    p.drawText(QRect(x, haut, l, h), static_cast<int>(alignement_texte(a) | Qt::TextSingleLine), texte);
  };
  // The maximum goes at the top, the first text in the middle and the minimum at the bottom.
  label(texte_qt(texte_limite(c, c.maximum)), e.y_maximum, Qt::AlignTop);
  label(texte_qt(c.d.textes[0]), e.y_milieu, Qt::AlignVCenter);
  label(texte_qt(texte_limite(c, c.minimum)), e.y_minimum, Qt::AlignBottom);
  // The pointer is a triangle from its tip to a vertical base, filled with the second selector
  // colour.
  if (e.pointeur) {
    p.setBrush(couleur_qt(couleurs_.selecteur(c.d.selecteurs[1])));
    p.drawPolygon(QPolygon({QPoint(e.pointe_x, e.pointe_y), QPoint(e.base_x, e.base_haut), QPoint(e.base_x, e.base_bas)}));
  }
  p.restore();
}

void userbox::poste(const std::vector<ecriture_userbox>& ecritures) {
  for (const ecriture_userbox& e : ecritures) {
    const commande_clic commande{CLIC_ECRIT, objet_.variable(e.operande), e.valeur};
    // Each write is posted as its own single command.
    puits_.poste(std::span<const commande_clic>(&commande, 1));
  }
}

void userbox::EvCommand(int id, int notification) {
  // Return (id 1) posts the text of every edit control as writes, converted to cp1252 bytes.
  if (id == 1) {
    for (size_t i = 0; i < controles_.size(); ++i) {
      const controle_prepare& c = controles_[i];
      if (c.d.genre != CTRL_EDITION) continue;
      if (auto* e = qobject_cast<QLineEdit*>(objets_[i])) poste(ecritures_edition(c, operandes_, octets_1252(e->text())));
    }
    return;
  }
  if (id == 2) return;  // Esc does not close a faceplate
  const int i = id - id_premier_controle;
  // Ids outside the controls are ignored.
  if (i < 0 || i >= nombre_controles()) return;
  const controle_prepare& c = controles_[static_cast<size_t>(i)];
  QWidget* w = objets_[static_cast<size_t>(i)];
  // A list's row change writes the chosen row.
  if (notification == 1) {
    if (auto* l = qobject_cast<QListWidget*>(w); l && c.d.genre == CTRL_LISTE)
      poste(ecritures_liste(c, operandes_, l->currentRow()));
    return;
  }
  switch (c.d.genre) {
    case CTRL_CASE:
      // The check box posts its new checked state.
      if (auto* b = qobject_cast<QCheckBox*>(w)) poste(ecritures_clic(c, b->isChecked()));
      return;
    case CTRL_RADIO:
      poste(ecritures_clic(c));
      // A radio button shows its operand's state, not the click.
      if (auto* b = qobject_cast<QRadioButton*>(w)) b->setChecked(c.en_double(c.courante) == c.en_double(c.minimum));
      return;
    case CTRL_BOUTON:
    case CTRL_BOUTON_VALEUR:
    case CTRL_BOUTON_COULEUR:
    case CTRL_BOUTON_COULEUR_VALEUR:
    case CTRL_BOUTON_IMAGE: poste(ecritures_clic(c)); return;
    default: return;
  }
}

void userbox::keyPressEvent(QKeyEvent* e) {
  // Return and Enter send every edit's text; Esc is swallowed, and other keys go to QDialog.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    EvCommand(1);
    return;
  }
  if (e->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(e);
}

// Left empty, so a reject, for instance from Esc, never closes the faceplate.
void userbox::reject() {}

void userbox::CloseWindow(int) {
  // The entry is freed only on the first close.
  if (!ferme_) {
    ferme_ = true;
    if (entree_a_moi()) table_->entrees[static_cast<size_t>(entree_)].vide();
  }
  hide();
  // Deletion is deferred to the event loop, so the dialog is not destroyed inside its own handler.
  deleteLater();
}

void userbox::closeEvent(QCloseEvent* e) {
  // A window close is accepted and goes through CloseWindow, which frees the entry and deletes the
  // dialog later.
  e->accept();
  CloseWindow(2);
}
