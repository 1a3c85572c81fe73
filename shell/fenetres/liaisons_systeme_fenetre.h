#pragma once
// What the system built-ins ask of the main frame while the application runs:
// its placement and show state, and the mouse cursor (ScreenParam, InfoApp 4,
// MouseCtrl). The run thread reads what the GUI thread last saw and posts its
// moves; it never touches a widget.
class QWidget;

// Installed by the main window at set-up on its frame.
void installe_liaisons_systeme_fenetre(QWidget* cadre);

// The platform's show commands of a window placement (InfoApp 4).
enum commande_affichage : int { affichage_cache = 0, affichage_normal = 1, affichage_reduit = 2, affichage_agrandi = 3 };
