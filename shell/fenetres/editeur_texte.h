#pragma once
// A text file of the program (the journal, the preferences) opened in the user's
// own text editor and waited for; when no editor starts, the user is told.
#include <string>

class QWidget;

// False when no editor could be started (a box then says so and names the file).
bool edite_fichier_texte(QWidget* fenetre, const std::string& chemin);
