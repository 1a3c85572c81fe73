#pragma once
// Key presses as X11 delivers them on a US and a French (AZERTY) keyboard: the
// Qt key, the modifiers, the key code (evdev's + 8), the keysym and the typed
// text. The same physical key types different characters on each layout.
#include <QApplication>
#include <QKeyEvent>
#include <vector>

struct touche_clavier {
  Qt::Key cle;
  Qt::KeyboardModifiers modificateurs;
  quint32 code_touche, keysym, etat;
  const char* texte;
};

namespace touches {
constexpr quint32 maj = 0x1, verr_num = 0x10;
// US: the key right of the full stop, "/" and "?" above it.
const touche_clavier us_maj_barre{Qt::Key_Question, Qt::ShiftModifier, 61, 0x3F, maj, "?"};
// The keypad's "/" types "/" with Shift on every layout.
const touche_clavier pave_maj_barre{Qt::Key_Slash, Qt::ShiftModifier | Qt::KeypadModifier, 106, 0xFFAF,
                                    maj | verr_num, "/"};
// French: ":" with "/" above it, "!" with "§", "," with "?".
const touche_clavier fr_maj_deux_points{Qt::Key_Slash, Qt::ShiftModifier, 60, 0x2F, maj, "/"};
const touche_clavier fr_maj_exclamation{Qt::Key_section, Qt::ShiftModifier, 61, 0xA7, maj, "\u00A7"};
const touche_clavier fr_maj_virgule{Qt::Key_Question, Qt::ShiftModifier, 58, 0x3F, maj, "?"};
// Unshifted US letters and digits.
const touche_clavier lettre_i{Qt::Key_I, Qt::NoModifier, 31, 0x69, 0, "i"};
const touche_clavier lettre_n{Qt::Key_N, Qt::NoModifier, 57, 0x6E, 0, "n"};
const touche_clavier chiffre_1{Qt::Key_1, Qt::NoModifier, 10, 0x31, 0, "1"};
const touche_clavier chiffre_5{Qt::Key_5, Qt::NoModifier, 14, 0x35, 0, "5"};
}  // namespace touches

inline void presse(QWidget* w, const touche_clavier& t) {
  QKeyEvent e(QEvent::KeyPress, t.cle, t.modificateurs, t.code_touche, t.keysym, t.etat, QString::fromUtf8(t.texte));
  QApplication::sendEvent(w, &e);
}

inline void presse(QWidget* w, const std::vector<touche_clavier>& suite) {
  for (const touche_clavier& t : suite) presse(w, t);
}
