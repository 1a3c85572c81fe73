#pragma once
// Save and Save as of the menu, with the registry of instances.

// Menu commands 507 and 508. Save as refuses a target that another instance has
// open, and this instance's slot follows the new name.
int commande_enregistrer(int commande);
