#pragma once
// Opening a project: the Open command, New's and the start-up's opening.

enum class resultat_ouverture {
  ouvert,
  annule,              // the Open dialog was cancelled
  non_lu,              // no mutex, or the file could not be read
  deja_ouvert,         // another instance holds the project; this one closes
  trop_de_projets,     // three instances run already; this one closes
  defaut_memoire,      // "Tandoril Exchange" or its mutex could not be had
};

// Opens the project named by the globals, or asks for one when the name is empty.
resultat_ouverture ouvre_projet();
// Menu command 503 "&New": a new project saved under a chosen name, then opened.
resultat_ouverture commande_nouveau();
// The start-up project (timer 40000): true when it is open now.
bool ouvre_projet_demarrage();
