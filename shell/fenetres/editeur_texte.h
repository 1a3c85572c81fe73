#pragma once
// A text file opened in the user's own text editor (the journal, the preferences,
// a report, an export). When no editor starts, or it fails, the user is told which
// editor was tried and why: in the journal, and in a box when `boite` is set.
#include <string>

#include "platform/qt/text_editor.h"

class QWidget;

// False when no editor could be started or it failed.
bool edite_fichier_texte(QWidget* fenetre, const std::string& chemin,
                         platform::EditWait attente = platform::EditWait::editor, bool boite = true);
