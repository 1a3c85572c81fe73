/*
 * Converts text between the project's code page 1252 and Qt strings, and reads the project's run
 * state atomically on each call, so each test sees the state current at that moment.
 */
#pragma once
// Small helpers the variables page's files share.
#include <QString>
#include <string>

#include "platform/text_codec.h"
#include "shell/projet/projet_ouvert.h"

namespace page_var_outils {

inline QString qt(const std::string& cp1252) { return QString::fromStdString(platform::cp1252_to_utf8(cp1252)); }
inline std::string ansi(const QString& s) { return platform::utf8_to_cp1252(s.toStdString()); }
inline bool en_edition() { return projet().etat.load() == etat_run::edition; }
inline bool en_run() { return projet().etat.load() == etat_run::en_marche; }
// True while the project is changing state; EvCommand then ignores every command.
inline bool arrete() { return en_transition(projet().etat.load()); }

}  // namespace page_var_outils
