/*
 * Helpers shared by the block parameter dialogs: a label that runs its callback on a left click, a
 * palette colour set on a control, conversions between cp1252 strings and Qt text, and a variable
 * picker that reads back the symbol the variables page recorded.
 */
#include "editors/fonctions/fenetres/controles_blocs.h"

#include <QMouseEvent>

#include "platform/qt/dc.h"
#include "platform/text_codec.h"
#include "shell/codec/symboles.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/variables/tables_variables.h"

void legende_bloc::mousePressEvent(QMouseEvent* e) {
  // Only the left button calls the callback, and an empty callback is skipped.
  if (e->button() == Qt::LeftButton && clic_) clic_();
}

void fond_palette(QWidget* w, QPalette::ColorRole role, int indice) {
  QPalette p = w->palette();
  // Only the low five bits of the index are used, so 33 picks entry 1.
  p.setColor(role, platform::to_qcolor(programme().palette[static_cast<size_t>(indice & 31)]));
  w->setPalette(p);
}

QString texte_qt(const std::string& cp1252) { return QString::fromStdString(platform::cp1252_to_utf8(cp1252)); }
std::string texte_8(const QString& t) { return platform::utf8_to_cp1252(t.toStdString()); }

std::optional<variable_choisie> choisit_variable(QWidget* parent, const operande& o) {
  if (!fenetre_principale) return std::nullopt;
  // Cleared first, so that only a choice made on this opening is read back.
  dernier_symbole = symbole_trouve{};
  fenetre_principale->ouvre_page_var(parent, o);
  const symbole_trouve s = dernier_symbole;
  if (s.type >= nombre_types_var || !indice_valide(s.indice)) return std::nullopt;
  return variable_choisie{s.type, s.indice, fiche_projet(s.type, s.indice).symbole()};
}
