#pragma once
// The printing service of the main window: the print dialog (a printer or a PDF
// file, landscape), the documents, and the printing of one page of each kind
// under its header, announced in the journal and by a small information box.
//
// A page printed while no report runs is a document of its own; during a
// report (masque_impression not 0) the pages join the document the report
// opened. Pages are numbered from 1 in each document.
//
// Printing happens on the GUI thread only: a request from another thread is
// posted there (with copies of what it prints) and the caller goes on at once.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/printer.h"
#include "shell/fenetres/aff_value.h"

class QTimer;
class QWidget;

namespace platform {
class Dc;
}

// What a page is printed from, by kind.
struct source_impression {
  // Kinds 10 and 300: the window's image; its top-left `largeur` x `hauteur`
  // pixels are printed (the page's first and count).
  QImage image;
  // Kinds 300, 500 and 600: the window's client size, stretched over the page.
  QSize client;
  // Kind 450: the program's lines as the editor holds them (Windows-1252).
  std::vector<std::string> lignes;
  // Kind 500: one cell drawn into the printer context (mapped to the window).
  std::function<void(platform::Dc& dc, int colonne, int rangee)> dessine_case;
  // Kind 600: one block drawn into the printer context (mapped to the window).
  std::function<void(platform::Dc& dc, int bloc)> dessine_bloc;
};

class imprimante : public QObject {
 public:
  // `fenetre`, the main window, is the parent of the dialogs and of the box.
  explicit imprimante(QWidget* fenetre);
  ~imprimante() override;

  // The print dialog preset to landscape; true when confirmed.
  bool configure_imprimante();
  // Opens a document; false when the dialog was cancelled (nothing said) or the
  // document did not start ("Problem...", and the report mask cleared).
  bool debut_impression();
  // Clears the report mask and ends the open document.
  void fin_impression();
  bool document_ouvert() const { return travail_.active(); }

  // One page (a document of its own when no report runs). Titles are UTF-8.
  // index: the variable kind (200), the program slot (400), the page level
  // (600); premier and nombre: the image's size (10, 300), the line count
  // (400), the blocks first .. nombre - 1 (600).
  void imprime_page(const std::string& titre, const std::string& sous_titre, int32_t genre, int32_t index,
                    int32_t premier, int32_t nombre, const source_impression& source);

  // Page counter of the open document, printed in every header.
  int32_t numero_page = 1;
  // The information box while a page prints and half a second after.
  aff_value* boite() const { return boite_; }
  const platform::PrintJob& travail() const { return travail_; }

 private:
  void annonce(const std::string& titre, const std::string& sous_titre);
  void dessine(platform::Dc& dc, const std::string& titre, const std::string& sous_titre, int32_t genre,
               int32_t index, int32_t premier, int32_t nombre, const source_impression& source);
  void dessine_listing(platform::Dc& dc, const std::string& titre, const std::string& sous_titre, int32_t genre,
                       int32_t index, int32_t nombre, const source_impression& source);

  QWidget* fenetre_;
  platform::PrintJob travail_;
  QPointer<aff_value> boite_;
  QTimer* fin_boite_;
};

// The service of the main window (made with it unless started with RUNWIN);
// null when there is none.
imprimante* service_impression();
void cree_imprimante(QWidget* fenetre);

// The windows' entries, one a page kind. Each prints one page (a document of
// its own outside a report); nothing when there is no printing service. Names
// are UTF-8.
// Kind 10: an image of a window, stretched over the page without a header.
void imprime_page_image(const std::string& titre, const std::string& sous_titre, const QImage& image);
// Kind 200: the named variables of kind 0..6 ("DataBase", the kind's name).
void imprime_page_variables(int genre);
// Kind 300: a synoptic page's image, the top-left `etendue` of it, fitted into
// the window's client size ("Graphics", the page's name).
void imprime_page_synoptique(const std::string& nom_page, const QImage& image, QSize etendue, QSize client);
// Kind 400: lines 0 .. lignes - 1 of a program slot ("Ladder", its name).
void imprime_page_liste(const std::string& nom, int slot, int lignes);
// Kind 450: a literal program's lines ("Litteral", its name).
void imprime_page_litterale(const std::string& nom, const std::vector<std::string>& lignes);
// Kind 500: the 26 x 20 cells of a GRAFCET page, each drawn by the window
// ("Grafcet", the page's name).
void imprime_page_grafcet(const std::string& nom_page, QSize client,
                     std::function<void(platform::Dc& dc, int colonne, int rangee)> dessine_case);
// Kind 600: the blocks 0 .. nombre - 1 whose page is `niveau`, each drawn by
// the function page window ("Functions", the path of the level).
void imprime_page_blocs(const std::string& chemin, int32_t niveau, int nombre, QSize client,
                   std::function<void(platform::Dc& dc, int bloc)> dessine_bloc);
