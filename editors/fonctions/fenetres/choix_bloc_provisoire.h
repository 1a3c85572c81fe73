#pragma once
// The catalogue as a tree from which the type of a new block is picked, until
// the block chooser of the parameter dialogs takes its place.
class QWidget;
struct bloc_fonction;

// Modal; true when a type was chosen: the record's type and label are set.
bool choix_bloc_provisoire(QWidget* parent, bloc_fonction& bloc);
