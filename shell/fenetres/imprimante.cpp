/*
 * Prints pages of the open project through one shared imprimante held in a guarded pointer,
 * created by cree_imprimante and reached by the free imprime_page_* functions. Each of those
 * functions packs its data into a source_impression and calls imprime_page. imprime_page first
 * moves itself onto the GUI thread. It then either runs a one-page job or adds a page to a job the
 * caller opened, which a nonzero projet().masque_impression signals. dessine sets the page mapping
 * for the kind of page and draws an image, a listing, a grafcet grid or function blocks, with a
 * header carrying numero_page. A small box names the device while printing and goes away shortly
 * after the last page.
 */
#include "shell/fenetres/imprimante.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QThread>
#include <QTimer>

#include "enregistrements/bloc_fonction.h"
#include "platform/gui_post.h"
#include "platform/qt/dc.h"
#include "platform/qt/gdi_font.h"
#include "platform/qt/message_box.h"
#include "shell/codec/symboles.h"
#include "shell/fenetres/aff_value.h"
#include "shell/impression/listings.h"
#include "shell/impression/mise_en_page.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/projet_ouvert.h"

namespace {

// QPointer turns null when the imprimante is destroyed, including by its parent window, so
// service_impression then returns null rather than a dangling pointer.
QPointer<imprimante> service;

QString tr_(const char* t) { return QCoreApplication::translate("imprimante", t); }

// How long the information box stays after a page.
constexpr int duree_boite_ms = 500;
// The font of the headers that are drawn over a window's drawing.
constexpr int hauteur_police_entete = -11;

// Returns false when no application exists yet, or when the caller is on any thread other than the
// application's.
bool fil_graphique() { return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread(); }

QString entete(int32_t numero, const std::string& titre, const std::string& sous_titre) {
  return QString::fromStdString(texte_entete(projet().nom, numero, titre, sous_titre));
}

// The PDF file proposed when the desktop has no printer: beside the project,
// under its name.
QString chemin_pdf() {
  // Only a last dot past the first character cuts the extension, so "plan.v2.dor" gives
  // "plan.v2.pdf" and ".x" stays whole. An empty name falls back to a fixed one, and an empty
  // folder to the home directory.
  QString base = QString::fromStdString(projet().fichier);
  if (const int point = base.lastIndexOf('.'); point > 0) base.truncate(point);
  if (base.isEmpty()) base = QStringLiteral("Tandoril");
  const QString dossier = projet().dossier.empty() ? QDir::homePath() : QString::fromStdString(projet().dossier);
  return dossier + '/' + base + QStringLiteral(".pdf");
}

// Copies the mapping computed by correspondance into the device context, so drawing in logical
// units lands scaled on the printed page.
void applique(platform::Dc& dc, const correspondance_page& c) {
  dc.set_map_mode(c.mode);
  dc.set_viewport_org(c.origine_x, c.origine_y);
  dc.set_viewport_ext(c.vue_x, c.vue_y);
  dc.set_window_ext(c.fenetre_x, c.fenetre_y);
}

}  // namespace

// The box is deleted a set time after a page; if annonce runs for the next page first, it stops
// the timer and the box stays.
imprimante::imprimante(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {
  fin_boite_ = new QTimer(this);
  fin_boite_->setSingleShot(true);
  connect(fin_boite_, &QTimer::timeout, this, [this] {
    if (boite_) boite_->deleteLater();
  });
  // A print job that is not valid only raises a message; the object is still built.
  if (!travail_.valid())
    platform::message_box(fenetre_, tr_("Printer Error"), tr_("Printer"), platform::MB_OK);
}

imprimante::~imprimante() {
  // Ends any job still open.
  travail_.end();
  delete boite_;
}

bool imprimante::configure_imprimante() {
  return travail_.setup(fenetre_, QString::fromStdString(projet().nom), chemin_pdf());
}

// Any job still open is ended first, so each call starts a fresh job. A refusal from
// configure_imprimante ends here without a message.
bool imprimante::debut_impression() {
  travail_.end();
  if (!configure_imprimante()) return false;
  if (!travail_.begin(QString::fromStdString(projet().nom))) {
    platform::message_box(fenetre_, tr_("Problem..."), tr_("Printing"), platform::MB_OK);
    // A failed start clears the mask, so later pages are not treated as part of a batch.
    projet().masque_impression = 0;
    return false;
  }
  // Page numbering restarts at 1 with each job.
  numero_page = 1;
  return true;
}

void imprimante::fin_impression() {
  // Clearing the mask ends the batch, so the next imprime_page is again a one-page job.
  projet().masque_impression = 0;
  travail_.end();
}

void imprimante::annonce(const std::string& titre, const std::string& sous_titre) {
  const std::string appareil = travail_.device_name().toStdString();
  message_journal(appareil.c_str(), texte_annonce(titre, sous_titre).c_str(), AVIS);
  const std::string texte =
      tr_("Printing %1[%2]").arg(QString::fromStdString(titre), QString::fromStdString(sous_titre)).toStdString();
  // One box serves the whole job: it is created on the first page, and after that only its text
  // changes.
  if (!boite_) boite_ = new aff_value(fenetre_, appareil.c_str(), texte.c_str());
  else boite_->texte()->setText(QString::fromStdString(texte));
  boite_->show();
  // Stopping the timer keeps a box that an earlier page had scheduled for removal.
  fin_boite_->stop();
}

void imprimante::imprime_page(const std::string& titre, const std::string& sous_titre, int32_t genre, int32_t index,
                              int32_t premier, int32_t nombre, const source_impression& source) {
  // Never on the run thread: the page is printed once the GUI thread gets to it.
  if (!fil_graphique()) {
    // The guarded pointer and copies of every argument go to the GUI thread; if the printer is
    // destroyed before the post runs, the page is dropped.
    QPointer<imprimante> moi(this);
    platform::post_to_gui([moi, titre, sous_titre, genre, index, premier, nombre, source] {
      if (moi) moi->imprime_page(titre, sous_titre, genre, index, premier, nombre, source);
    });
    return;
  }
  // With no mask set, the page is a job of its own, begun here and ended at the end of this call;
  // with a mask set, the caller has begun the job.
  const bool seule = projet().masque_impression == 0;
  if (seule && !debut_impression()) return;
  // This guards a batch whose job is not running; nothing is printed then.
  if (!travail_.active()) return;
  annonce(titre, sous_titre);
  QPainter* peintre = travail_.painter();
  travail_.start_page();
  {
    // The Dc is scoped so that it is gone before the page number advances and the job may be
    // ended.
    platform::Dc dc(*peintre);
    dessine(dc, titre, sous_titre, genre, index, premier, nombre, source);
  }
  ++numero_page;
  // The timer restarts after each page, so the box disappears after the last one.
  fin_boite_->start(duree_boite_ms);
  if (seule) fin_impression();
}

void imprimante::dessine(platform::Dc& dc, const std::string& titre, const std::string& sous_titre, int32_t genre,
                         int32_t index, int32_t premier, int32_t nombre, const source_impression& source) {
  const int W = travail_.page_width(), H = travail_.page_height();
  // The mapping depends on the kind of page, the printable size and the size of the client area
  // the page came from.
  const correspondance_page c = correspondance(genre, W, H, source.client.width(), source.client.height());
  applique(dc, c);
  switch (genre) {
    case PAGE_IMAGE:
    case PAGE_SYNOPTIQUE: {
      // For image pages, premier and nombre carry the width and height to print.
      // imprime_page_image passes the image's own size, and imprime_page_synoptique passes the
      // extent.
      if (source.image.isNull() || premier < 1 || nombre < 1) return;
      // copy keeps only the top-left premier by nombre pixels, and RGB32 is a format a painter can
      // draw the header text into.
      QImage copie = source.image.copy(0, 0, premier, nombre).convertToFormat(QImage::Format_RGB32);
      if (genre == PAGE_SYNOPTIQUE) {
        // Written into the copy, so that it is scaled with the image.
        platform::Dc memoire(copie);
        memoire.select_font(platform::make_font("Arial", hauteur_police_entete));
        memoire.text_out(0, 0, entete(numero_page, titre, sous_titre));
      }
      // The whole copy is stretched over the mapped window extent.
      dc.stretch_image(0, 0, c.fenetre_x, c.fenetre_y, copie, 0, 0, premier, nombre, platform::srccopy);
      return;
    }
    case PAGE_VARIABLES:
    case PAGE_LISTE:
    // A listing may span several pages, and dessine_listing starts the extra pages itself.
    case PAGE_LITTERALE: dessine_listing(dc, titre, sous_titre, genre, index, nombre, source); return;
    case PAGE_GRAFCET:
      dc.select_font(platform::make_font("Arial", hauteur_police_entete));
      dc.text_out(0, 0, entete(numero_page, titre, sous_titre));
      if (!source.dessine_case) return;
      // Right to left, so that a text running right is not painted over.
      for (int colonne = colonnes_grafcet - 1; colonne >= 0; --colonne)
        for (int rangee = 0; rangee < rangees_grafcet; ++rangee) source.dessine_case(dc, colonne, rangee);
      return;
    case PAGE_BLOCS:
      if (source.dessine_bloc && projet().bloc) {
        // The range runs from premier up to nombre, clamped to 0 and nombre_blocs_fonction, so
        // nombre is an end index rather than a count. Only blocks whose page equals index are
        // drawn.
        for (int b = std::max(premier, 0); b < std::min(nombre, nombre_blocs_fonction); ++b) {
          const auto* bloc = reinterpret_cast<const bloc_fonction*>(adresse_bloc_fonction(projet().bloc, b));
          if (bloc->page() == index) source.dessine_bloc(dc, b);
        }
      }
      // The header is drawn after the blocks, so it lies over them.
      dc.select_font(platform::make_font("Arial", hauteur_police_entete));
      dc.text_out(0, 0, entete(numero_page, titre, sous_titre));
      return;
    default: return;
  }
}

void imprimante::dessine_listing(platform::Dc& dc, const std::string& titre, const std::string& sous_titre,
                                 int32_t genre, int32_t index, int32_t nombre, const source_impression& source) {
  const int W = travail_.page_width(), H = travail_.page_height();
  // Font height follows page width: a hundredth for literal text and a sixtieth otherwise, so a
  // page 6000 units wide gives 60 or 100.
  dc.select_font(platform::make_font("Arial", genre == PAGE_LITTERALE ? W / 100 : W / 60));
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345679";
  // The line height handed to the listing layout is measured on the first 8 characters for
  // variables and the first 5 otherwise, in the font just chosen.
  const cadre_listing cadre{W, H, dc.text_extent(std::string_view(alphabet, genre == PAGE_VARIABLES ? 8 : 5)).height()};
  std::vector<page_listing> pages;
  switch (genre) {
    case PAGE_VARIABLES:
      // Variables also receive the width of eight characters.
      pages = listing_variables(projet().bloc, index, cadre, dc.text_extent(std::string_view(alphabet, 8)).width());
      break;
    case PAGE_LISTE: pages = listing_liste(projet().bloc, index, nombre, cadre); break;
    default: pages = listing_litteral(source.lignes, cadre); break;
  }
  // imprime_page started the first page; each further page is started here and bumps numero_page
  // so that its header shows the right number.
  for (size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) {
      ++numero_page;
      travail_.start_page();
    }
    for (const trace_listing& t : pages[p]) {
      switch (t.genre) {
        // Header items get the text with the current page number, while the other items use their
        // stored coordinates.
        case trace_listing::genre_trace::entete: dc.text_out(t.x1, t.y1, entete(numero_page, titre, sous_titre)); break;
        case trace_listing::genre_trace::texte: dc.text_out(t.x1, t.y1, std::string_view(t.texte)); break;
        case trace_listing::genre_trace::ligne:
          dc.move_to(t.x1, t.y1);
          dc.line_to(t.x2, t.y2);
          break;
        case trace_listing::genre_trace::rectangle: dc.rectangle(t.x1, t.y1, t.x2, t.y2); break;
      }
    }
  }
}

imprimante* service_impression() { return service; }

void cree_imprimante(QWidget* fenetre) {
  // Replacing the service deletes the previous one, whose destructor ends its job.
  delete service;
  service = new imprimante(fenetre);
}

namespace {

// The titles are the system's words, in the language of the build.
void imprime(const char* titre, const std::string& sous_titre, int32_t genre, int32_t index, int32_t premier,
             int32_t nombre, const source_impression& source) {
  // With no service yet, the request is ignored; otherwise the title is translated here, before
  // the page may be posted to the GUI thread.
  if (imprimante* i = service_impression())
    i->imprime_page(tr_(titre).toStdString(), sous_titre, genre, index, premier, nombre, source);
}

}  // namespace

void imprime_page_image(const std::string& titre, const std::string& sous_titre, const QImage& image) {
  source_impression s;
  s.image = image;
  imprime(titre.c_str(), sous_titre, PAGE_IMAGE, 0, image.width(), image.height(), s);
}

void imprime_page_variables(int genre) {
  // index carries the variable kind, so the listing reads that kind's table.
  imprime("DataBase", tr_(nom_type_variable(genre)).toStdString(), PAGE_VARIABLES, genre, 0, 32, {});
}

void imprime_page_synoptique(const std::string& nom_page, const QImage& image, QSize etendue, QSize client) {
  source_impression s;
  s.image = image;
  // An empty client size falls back to the extent, which then gives the mapping its source size.
  s.client = client.isEmpty() ? etendue : client;
  imprime("Graphics", nom_page, PAGE_SYNOPTIQUE, 0, etendue.width(), etendue.height(), s);
}

void imprime_page_liste(const std::string& nom, int slot, int lignes) {
  imprime("Ladder", nom, PAGE_LISTE, slot, 0, lignes, {});
}

void imprime_page_litterale(const std::string& nom, const std::vector<std::string>& lignes) {
  source_impression s;
  s.lignes = lignes;
  // nombre is the line count; the listing itself reads source.lignes.
  imprime("Litteral", nom, PAGE_LITTERALE, 0, 0, static_cast<int32_t>(lignes.size()), s);
}

void imprime_page_grafcet(const std::string& nom_page, QSize client,
                     std::function<void(platform::Dc& dc, int colonne, int rangee)> dessine_case) {
  source_impression s;
  s.client = client;
  s.dessine_case = std::move(dessine_case);
  imprime("Grafcet", nom_page, PAGE_GRAFCET, 0, 0, 0, s);
}

void imprime_page_blocs(const std::string& chemin, int32_t niveau, int nombre, QSize client,
                   std::function<void(platform::Dc& dc, int bloc)> dessine_bloc) {
  source_impression s;
  s.client = client;
  s.dessine_bloc = std::move(dessine_bloc);
  // niveau travels as index and is matched against each block's page; nombre is the end of the
  // block range.
  imprime("Functions", chemin, PAGE_BLOCS, niveau, 0, nombre, s);
}
