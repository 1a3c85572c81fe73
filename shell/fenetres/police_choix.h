#pragma once
// "Fonts" (dialog 1040): the face, alignment and size mode of text objects.
// The word it hands back holds only the fields the user changed, and its mask
// the bits every object keeps.
#include <QDialog>
#include <cstdint>

#include "shell/choix/mot_police.h"

class zone_dessin;

class police_choix : public QDialog {
 public:
  enum : int { id_face = 1041, id_alignement = 1042, id_taille = 1043, id_exemple = 1044, id_ok = 1, id_annuler = 2 };
  police_choix(QWidget* parent, uint16_t mot_police);

  // The dialog starts from the mask 0xFFFF and the word 0; each list the user
  // changes writes its field into the word and clears it in the mask. On OK
  // both are written back and the caller applies (old AND mask) OR word to
  // each object; Cancel writes nothing. 1 for OK.
  static int choisit(QWidget* parent, uint16_t& mot_police, uint16_t& masque);

  const choix_police& choix() const { return choix_; }
  QWidget* controle(int id) const;

 private:
  choix_police choix_;
  int face_, alignement_, taille_;
  zone_dessin* exemple_;
};
