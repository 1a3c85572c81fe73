/*
 * Runs the monitored-variable dialog, a list of up to 100 project variables. Each item's text is
 * the symbol, followed by "\t[HVS]" when the chart's day has a channel with that symbol, and then
 * by "[Scale=x.xxx]" when that channel is visible. Each item's user data packs type*65536+index.
 * Add, Remove and the View, Color and Scale commands change both the item and the matching chart
 * channel. apres_changement then repaints the colour strips, saves the chart settings and reloads
 * the day. Close writes the packed pairs back into the project's monitored list.
 */
#include "runtime/fenetres/listevar.h"

#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QWheelEvent>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "enregistrements/liste_surveillance.h"
#include "enregistrements/operande.h"
#include "platform/numbers.h"
#include "platform/qt/dialog_units.h"
#include "runtime/fenetres/horodateur.h"
#include "platform/qt/tr_text.h"
#include "runtime/fenetres/textes_horodateur.h"
#include "shell/codec/symboles.h"
#include "shell/fenetres/col_choix.h"
#include "shell/fenetres/controle_nomme.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/journal/message_journal.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

namespace {

// Item texts are parsed with these markers. The symbol is everything before "\t[HVS]", and the
// scale suffix starts at "[Scale=".
const QString marque_hvs = QStringLiteral("\t[HVS]");
const QString marque_echelle = QStringLiteral("[Scale=");

// Uses three decimals, so a scale of 2.5 gives "[Scale=2.500]". liste_modifie cuts the text from
// this marker onward before adding the suffix again.
QString texte_echelle(float echelle) {
  return QString::fromStdString(platform::format_c("[Scale=%.3f]", static_cast<double>(echelle)));
}

// Returns the text before "\t[HVS]", or the whole text when the marker is absent. It comes back as
// CP1252 bytes so it can be compared with channel symbols.
std::string symbole_article(const QString& texte) {
  const int tab = texte.indexOf(marque_hvs);
  return octets_1252(tab >= 0 ? texte.left(tab) : texte);
}

// The text's tab stop at three quarters of the list's width.
class delegue_tabulation : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The style draws the item's background and selection with the text emptied. The text is then
  // drawn by hand, so the tab before "[HVS]" lines up with a stop at three quarters of the item's
  // width.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    const QString texte = o.text;
    o.text.clear();
    const QWidget* w = o.widget;
    (w ? w->style() : nullptr)->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
    QTextOption t;
    t.setWrapMode(QTextOption::NoWrap);
    // max(1, …) keeps the tab stop positive when the item rectangle is narrower than 2 pixels.
    t.setTabStopDistance(std::max(1, o.rect.width() * 3 / 4));
    // The text colour follows the selection state, so selected rows use the highlighted-text
    // colour.
    p->setPen(o.palette.color((o.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    p->drawText(o.rect.adjusted(2, 0, 0, 0), texte, t);
  }
};

}  // namespace

// The strips beside the list: the colour of each shown channel level with its line.
class bandes_listevar : public QWidget {
 public:
  bandes_listevar(listevar& d, QWidget* parent) : QWidget(parent), d_(d) {}

 protected:
  // Paints a yellow background inset by one pixel. A strip is drawn only for items that have a
  // channel, carry "[HVS]" and whose channel is visible. The strip uses the palette colour nearest
  // the channel's colour.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(0xFF, 0xFF, 0));
    QListWidget* l = d_.liste_;
    for (int i = 0; i < l->count(); ++i) {
      const int voie = d_.voie_de(symbole_article(l->item(i)->text()));
      if (voie < 0 || !l->item(i)->text().contains(marque_hvs)) continue;
      const voie_hvs& v = d_.chart_.voies[static_cast<size_t>(voie)];
      if (!v.visible()) continue;
      const COLORREF c = programme().palette[couleur_palette_proche(v.couleur())];
      const QRect r = l->visualItemRect(l->item(i));
      // The item's top is mapped from the list viewport to the dialog, then the strip widget's y
      // is subtracted. Items partly scrolled out of the strip area get no strip.
      const int haut = l->viewport()->mapTo(parentWidget(), r.topLeft()).y() - y();
      const int bas = haut + r.height();
      if (haut >= 0 && bas < height())
        p.fillRect(QRect(QPoint(5, haut + 1), QPoint(width() - 5 - 1, bas - 1 - 1)),
                   QColor(rouge(c), vert(c), bleu(c)));
    }
  }

 private:
  listevar& d_;
};

listevar::listevar(horodateur& chart, QWidget* parent) : QDialog(parent), chart_(chart) {
  setWindowTitle(platform::tr_text(contexte_horo, "Monitored variable (100 max)"));
  QFont police(QStringLiteral("MS Sans Serif"));
  police.setPointSize(8);
  setFont(police);
  const platform::DialogUnits du = platform::dialog_units(font());
  // The size is fixed in dialog units of the 8-point font, so the layout scales with that font.
  setFixedSize(du.x(263), du.y(254));
  struct bouton {
    int id;
    const char* texte;
    int x, largeur;
  };
  const bouton boutons[] = {{id_ajoute, QT_TRANSLATE_NOOP("horodateur", "&Add"), 8, 35},
                            {id_retire, QT_TRANSLATE_NOOP("horodateur", "&Remove"), 45, 35},
                            {id_voir, QT_TRANSLATE_NOOP("horodateur", "&View"), 91, 35},
                            {id_couleur, QT_TRANSLATE_NOOP("horodateur", "&Color"), 128, 35},
                            {id_echelle, QT_TRANSLATE_NOOP("horodateur", "&Scale"), 165, 35},
                            {id_fermer, QT_TRANSLATE_NOOP("horodateur", "Close"), 208, 50}};
  for (const bouton& b : boutons) {
    // Each button is named with its dialog id. View, Color and Scale all go to liste_modifie with
    // their own id.
    auto* w = nomme(new QPushButton(platform::tr_text(contexte_horo, b.texte), this), b.id);
    w->setGeometry(du.rect(b.x, 8, b.largeur, 14));
    // Turning autoDefault off keeps a focused button from becoming the dialog's default button.
    w->setAutoDefault(false);
    const int id = b.id;
    connect(w, &QPushButton::clicked, this, [this, id] {
      switch (id) {
        case id_ajoute: liste_ajoute(); break;
        case id_retire: liste_retire(); break;
        case id_fermer: ferme(); break;
        default: liste_modifie(id); break;
      }
    });
  }
  liste_ = nomme(new QListWidget(this), id_liste);
  liste_->setGeometry(du.rect(4, 28, 208, 220));
  liste_->setItemDelegate(new delegue_tabulation(liste_));
  // Wheel and paint events on the viewport are routed through eventFilter.
  liste_->viewport()->installEventFilter(this);
  // A double-click toggles View, the same as the View button.
  connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { liste_modifie(id_voir); });
  bandes_ = nomme(new bandes_listevar(*this, this), id_bandes);
  bandes_->setGeometry(du.rect(216, 28, 40, 220));
  // Scrolling the list repaints the strips so they follow their rows.
  connect(liste_->verticalScrollBar(), &QScrollBar::valueChanged, bandes_, [this] { bandes_->update(); });

  // Without a project block, the list stays empty.
  if (!projet().bloc) return;
  const liste_surveillance& s = surveillance(projet().bloc);
  // At most 100 entries are read. Entries whose type is outside the variable tables, whose index
  // is invalid or whose symbol is empty are skipped.
  const int n = std::min<int>(s.nombre(), nombre_max);
  for (int i = 0; i < n; ++i) {
    const int type = s.type(i), index = s.index(i);
    if (type >= nombre_types_var || !indice_valide(index)) continue;
    const std::string symbole = fiche_projet(type, index).symbole();
    if (symbole.empty()) continue;
    QString texte = texte_1252(symbole);
    const int voie = voie_de(symbole);
    if (voie >= 0) {
      texte += marque_hvs;
      if (chart_.voies[static_cast<size_t>(voie)].visible())
        texte += texte_echelle(chart_.voies[static_cast<size_t>(voie)].echelle());
    }
    // The type goes in the high part and the index in the low 16 bits: type 4, index 12 gives
    // 262156.
    ajoute_article(texte, type * 65536 + index);
  }
  if (liste_->count() > 0) liste_->setCurrentRow(0);
}

QStringList listevar::textes() const {
  QStringList t;
  for (int i = 0; i < liste_->count(); ++i) t << liste_->item(i)->text();
  return t;
}

// The item is created with liste_ as its parent list.
void listevar::ajoute_article(const QString& texte, int donnee) {
  auto* a = new QListWidgetItem(texte, liste_);
  a->setData(Qt::UserRole, donnee);
}

// A linear search over the chart's channels; when several channels share a symbol, the first one
// wins.
int listevar::voie_de(const std::string& symbole) const {
  for (size_t c = 0; c < chart_.voies.size(); ++c)
    if (chart_.voies[c].symbole() == symbole) return static_cast<int>(c);
  return -1;
}

// Hides the channel and resets its colour and its scale to 1. Callers use this both when a
// variable is added and when it is removed.
void listevar::remet_voie(int voie) {
  voie_hvs& v = chart_.voies[static_cast<size_t>(voie)];
  v.visible(0);
  v.couleur(couleur_remise_voie);
  v.echelle(1.0f);
}

// The chart behind the dialog follows at once.
void listevar::apres_changement() {
  bandes_->update();
  chart_.sauve_param_horo(false);
  chart_.recharge_jour();
}

// Does nothing when the list is full. The registered chooser service is tried first, then the main
// window's variable page. When neither exists, the defaults stay as they are, and the validity
// check below decides whether anything is added.
void listevar::liste_ajoute() {
  if (liste_->count() >= nombre_max) return;
  int type = 128, index = 0;
  if (auto& choix = services_horo().choix_variable) {
    std::tie(type, index) = choix(this, dernier_type_, dernier_index_);
  } else if (fenetre_principale) {
    operande o{};
    o.type(static_cast<uint8_t>(dernier_type_));
    o.masque(code_type_donnees(dernier_type_));
    o.valeur(dernier_index_);
    // Cleared before the page opens, so closing the page without a pick reads back
    // default-constructed values.
    dernier_symbole = symbole_trouve{};
    fenetre_principale->ouvre_page_var(this, o);
    type = dernier_symbole.type;
    index = dernier_symbole.indice;
  }
  if (type >= nombre_types_var || !indice_valide(index)) return;
  const int donnee = type * 65536 + index;
  // A duplicate variable is not added again. Its existing item is selected and a notice is logged.
  for (int i = 0; i < liste_->count(); ++i)
    if (liste_->item(i)->data(Qt::UserRole).toInt() == donnee) {
      liste_->setCurrentRow(i);
      message_journal("Variable already in list", "", AVIS);
      return;
    }
  dernier_type_ = type;
  dernier_index_ = index;
  const std::string symbole = fiche_projet(type, index).symbole();
  QString texte = texte_1252(symbole);
  bool canal = false;
  // Every channel with the symbol is reset, not just the first. The new item gets "[HVS]" but no
  // scale suffix, because reset channels are hidden.
  for (size_t c = 0; c < chart_.voies.size(); ++c)
    if (chart_.voies[c].symbole() == symbole) {
      canal = true;
      remet_voie(static_cast<int>(c));
    }
  if (canal) texte += marque_hvs;
  ajoute_article(texte, donnee);
  liste_->setCurrentRow(liste_->count() - 1);
  apres_changement();
}

// Does nothing without a selection.
void listevar::liste_retire() {
  const int ligne = liste_->currentRow();
  if (ligne < 0) return;
  const int voie = voie_de(symbole_article(liste_->item(ligne)->text()));
  if (voie >= 0) remet_voie(voie);
  delete liste_->takeItem(ligne);
  // Keeps the same row selected. Removing the last row leaves nothing selected.
  liste_->setCurrentRow(ligne < liste_->count() ? ligne : -1);
  apres_changement();
}

// Acts only on an item that carries "[HVS]" and has a channel; any other item logs an error and
// nothing changes.
void listevar::liste_modifie(int commande) {
  QListWidgetItem* a = liste_->currentItem();
  if (!a) return;
  QString texte = a->text();
  const int voie = texte.contains(marque_hvs) ? voie_de(symbole_article(texte)) : -1;
  if (voie < 0) {
    message_journal("No [HVS] values", "Unavailable selection", ERREUR);
    return;
  }
  voie_hvs& v = chart_.voies[static_cast<size_t>(voie)];
  // Visibility is read from the "[Scale=" suffix. The suffix is then removed and added again from
  // the current scale whenever the channel stays visible.
  bool montre = texte.contains(marque_echelle);
  if (montre) texte = texte.left(texte.indexOf(marque_echelle));
  if (commande == id_voir) {
    montre = !montre;
  } else if (commande == id_echelle) {
    // The current scale is offered with three decimals. Input is limited to 8 characters, matching
    // the 9-byte buffer.
    std::string t = platform::format_c("%.3f", static_cast<double>(v.echelle()));
    const QString titre = QStringLiteral("%1 %2 ?").arg(platform::tr_text(contexte_horo, "Coefficient"), texte_1252(v.symbole()));
    bool ok = false;
    if (auto& s = services_horo().saisie_texte) {
      ok = s(this, titre, t, 8);
    } else {
      char tampon[9] = {};
      std::snprintf(tampon, sizeof tampon, "%s", t.c_str());
      saisie_txt d(this, titre, tampon, sizeof tampon, false);
      ok = d.Execute() == 1;
      t = tampon;
    }
    if (ok) {
      // The number up to the first character that is not part of one ("2,5" gives 2).
      const float e = static_cast<float>(platform::leading_double(t));
      // A non-finite result falls back to a scale of 1.
      v.echelle(std::isfinite(e) ? e : 1.0f);
    }
    // Scale and Color both make the channel visible, while View toggles visibility.
    montre = true;
  } else if (commande == id_couleur) {
    uint32_t couleur = v.couleur();
    if (auto& s = services_horo().choix_couleur) {
      s(this, couleur);
    } else {
      // The chooser also fills b and changements, but only couleur is used.
      uint32_t b = couleur, changements = 0;
      col_choix::choisit(this, couleur, b, false, nullptr, changements);
    }
    v.couleur(couleur);
    montre = true;
  }
  v.visible(montre ? 1 : 0);
  if (montre) texte += texte_echelle(v.echelle());
  a->setText(texte);
  liste_->setCurrentItem(a);
  apres_changement();
}

// Stores at most the first 100 items in the project block. The count is written after the entries.
void listevar::ferme() {
  if (projet().bloc) {
    liste_surveillance& s = surveillance(projet().bloc);
    const int n = std::min(liste_->count(), nombre_max);
    for (int i = 0; i < n; ++i) {
      const int donnee = liste_->item(i)->data(Qt::UserRole).toInt();
      // Division recovers the type and the low 16 bits give the index: 262156 gives type 4 and
      // index 12.
      s.type(i, static_cast<uint8_t>(donnee / 65536));
      s.index(i, static_cast<int16_t>(donnee & 0xFFFF));
    }
    s.nombre(static_cast<uint8_t>(n));
  }
  // Escape and the close box do not reach this code, so the project list is left unchanged on
  // those paths.
  accept();
}

// The wheel moves the selection one row per event instead of scrolling. Turning down (negative
// delta) selects the next row, and the row is clamped to the list, so row 0 with an upward turn
// stays at 0. Returning true stops the list from scrolling itself.
bool listevar::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == liste_->viewport() && evenement->type() == QEvent::Wheel) {
    const int delta = static_cast<QWheelEvent*>(evenement)->angleDelta().y();
    if (delta == 0) return false;
    const int ligne = std::clamp(liste_->currentRow() + (delta < 0 ? 1 : -1), 0, std::max(0, liste_->count() - 1));
    if (liste_->count() > 0) liste_->setCurrentRow(ligne);
    return true;
  }
  // Any repaint of the viewport also repaints the strips, so they match after a scroll or resize.
  // The event is still passed on.
  if (objet == liste_->viewport() && evenement->type() == QEvent::Paint) bandes_->update();
  return QDialog::eventFilter(objet, evenement);
}
