#pragma once
// The type chooser (dialog 1030): the catalogue as a tree with one icon per
// type, previewed in the colours the new object will have on its page. Picking
// a type fills the caller's new object with the type's defaults and asks for
// its text or its file. Result 1: the object is ready; 2: no object.
#include <QDialog>
#include <QImage>
#include <QList>
#include <QRect>
#include <functional>
#include <optional>
#include <string>

#include "synoptic/objets/catalogue_objets.h"
#include "synoptic/objets/choix_type.h"

class QTreeWidget;
struct objet_graphique;

class objets_choix : public QDialog {
 public:
  enum : int { id_dialogue = 1030, id_arbre = 1031 };
  static constexpr int capacite_catalogue = 128;

  // What the chooser asks of the rest of the program.
  struct services {
    langue_objets langue = langue_edition_objets();
    QRect rect_vue;              // the main window's view rectangle, screen pixels
    std::string dossier_projet;  // where the file dialog starts
    // The Unicode text entry: caption, text in and out (at most n - 1
    // characters); 1 for OK. Without it the proposed label is kept.
    std::function<int(QWidget*, const std::string& titre, char16_t* texte, int n)> saisie_texte;
    // The open-file dialog: title, filter description and pattern, folder; the
    // chosen path, nothing when cancelled. Defaults to the platform's dialog.
    std::function<std::optional<std::u16string>(QWidget*, const std::string& titre, const std::string& description,
                                                 const std::string& motif, const std::string& dossier)>
        choix_fichier;
    // The natural size of an image file, known only while the page window's
    // graphics layer is set up.
    std::function<std::optional<taille_image>(const std::u16string& chemin)> taille_image_fichier;
    // The program's bitmaps by resource name.
    std::function<QImage(const std::string& nom)> bitmap;
  };

  objets_choix(QWidget* parent, objet_graphique* objet, uint32_t couleur_page);
  objets_choix(QWidget* parent, objet_graphique* objet, uint32_t couleur_page, services s);

  int Execute();
  QTreeWidget* arbre() const { return arbre_; }
  const QList<QImage>& images() const { return images_; }

  void reject() override;
  // The user's size is kept for the next chooser.
  void done(int r) override;

 private:
  struct entree {
    int32_t code;
    std::string texte;
  };
  void SetupWindow();
  void choix(int index);

  uint32_t couleur_page_;
  QTreeWidget* arbre_;
  QList<QImage> images_;
  objet_graphique* objet_;
  std::vector<entree> catalogue_;
  services services_;
  bool en_choix_ = false;
};
