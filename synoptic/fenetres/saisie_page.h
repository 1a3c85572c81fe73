#pragma once
// The in-place widgets of a running page: `saisie_edt`, a one-line edit over a
// value object, and `saisie_lb`, the lines of a text file over a list object.
// At most one of each per page window; opening either closes both first.
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

#include "synoptic/commandes/puits_commandes.h"
#include "enregistrements/objet_ima_dyn.h"

class page_ima;

// What either widget keeps of the object it was opened on.
struct objet_saisi {
  QPointer<page_ima> page;
  objet_ima_dyn copie;
  int32_t indice, page_vue;
  puits_commandes& puits;
  bool fermee = false;
  // The end of either widget: no widget open, the copy clickable again.
  void termine();
};

class saisie_edt : public QLineEdit {
 public:
  saisie_edt(page_ima& page, const objet_ima_dyn& copie, int32_t indice, int32_t page_vue, puits_commandes& puits);
  // r = 1 takes the text, anything else cancels; the widget then goes.
  void CloseWindow(int r);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  objet_saisi objet_;
};

class saisie_lb : public QListWidget {
 public:
  saisie_lb(page_ima& page, const objet_ima_dyn& copie, int32_t indice, int32_t page_vue, puits_commandes& puits,
            const std::string& fichier);
  // r = 1 posts the selected row, anything else cancels; the widget then goes.
  void CloseWindow(int r);

 protected:
  void leaveEvent(QEvent* e) override;

 private:
  objet_saisi objet_;
};

// The acting press on object i (mode 10 or 11) of the page shown: its widget opens
// over it, or nothing when a list has no file or fewer than two lines.
void ouvre_saisie(page_ima& page, int32_t i, puits_commandes& puits);
// The open widgets close: the edit with `r_edit`, the list with `r_liste`; 0
// leaves that one open.
void ferme_saisies(page_ima& page, int r_edit, int r_liste);
