// The chart's picture: title, legend, arrows, axes and grid drawn into the back
// buffer, the curves from the drawing worked out by trace_courbes, and the cursor
// overlay painted over the buffer.
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <cstdio>

#include "platform/qt/dc.h"
#include "platform/qt/window_timers.h"
#include "runtime/fenetres/horodateur.h"
#include "platform/qt/tr_text.h"
#include "runtime/fenetres/textes_horodateur.h"
#include "shell/barre_etat/texte_duree.h"
#include "shell/fenetres/trace_grille.h"
#include "shell/palette.h"
#include "platform/text_codec.h"

namespace {

// Looks up the shared standard colour table by one of the colour constants, such as YELLOW, BLACK,
// L_BLUE or L_GRAY.
uint32_t couleur_std(int i) { return couleurs_standard[i]; }

// A channel's colour value: an RGB value, or a palette entry (0x01000000 + index).
uint32_t couleur_voie(uint32_t c) {
  // A top byte of 1 marks a palette entry, and only its low five bits index the program palette:
  // 0x01000025 reads entry 5 (0x25 & 0x1F). Any other top byte is dropped and the low 24 bits are
  // used as RGB.
  if ((c >> 24) == 1) return programme().palette[c & 0x1F];
  return c & 0xFFFFFF;
}

// The curves into the device context; marks go over the lines, as the lines of a
// window are drawn at its end.
class sortie_dc : public sortie_trace {
 public:
  // Holds references to the device context and the channel list, so both must outlive this object.
  // Each channel's symbol is converted from CP1252 to UTF-8 once, in channel order, so export rows
  // can index symboles_ by channel.
  sortie_dc(platform::Dc& dc, const std::vector<voie_hvs>& voies, int largeur_stylo, FILE* export_fichier,
            const date_horo& jour)
      : dc_(dc), voies_(voies), largeur_(largeur_stylo), export_(export_fichier), jour_(jour) {
    for (const voie_hvs& v : voies) symboles_.push_back(platform::cp1252_to_utf8(v.symbole()));
  }

  // Each call reselects the channel's pen and refills the single reused point buffer, converting
  // the trace points to QPoint for one polyline.
  void ligne(int voie, std::span<const point_horo> points) override {
    stylo(voie);
    tampon_.clear();
    for (const point_horo& p : points) tampon_.emplace_back(p.x, p.y);
    dc_.polyline(tampon_.data(), static_cast<int>(tampon_.size()));
  }
  // Point-only mode: a small ellipse from x-2 to x+2, centred on the point and filled with the
  // brush trace_horo selected.
  void point(int voie, int x, int y) override {
    stylo(voie);
    dc_.ellipse(x - 2, y - 2, x + 2, y + 2);
  }
  // Extremum and inflexion marks are only queued here; marques() draws them after every curve, so
  // no later line covers them.
  void extremum(int voie, int x, int y) override { marques_.push_back({false, voie, x, y, {}, {}}); }
  void inflexion(int voie, int x, int y, point_horo a, point_horo b) override {
    marques_.push_back({true, voie, x, y, a, b});
  }
  // A row is written only when an export file was given. The channel index must be within the
  // channel list, because it indexes both symboles_ and voies_.
  void rangee(int voie, int64_t temps, double valeur, bool force) override {
    if (!export_) return;
    const std::string l = ligne_export(jour_, temps, symboles_[static_cast<size_t>(voie)], valeur,
                                       voies_[static_cast<size_t>(voie)].reel() != 0, force);
    std::fputs(l.c_str(), export_);
  }

  // Called once after trace_courbes. An extremum gets an 8×8 square whose top-left corner is the
  // point. An inflexion gets a circle of radius 4 centred on the point, then a one-pixel dash-dot
  // tangent from a to b in the channel's colour.
  void marques() {
    for (const marque& m : marques_) {
      stylo(m.voie);
      if (!m.inflexion) {
        dc_.rectangle(m.x, m.y, m.x + 8, m.y + 8);
        continue;
      }
      dc_.ellipse(m.x - 4, m.y - 4, m.x + 4, m.y + 4);
      dc_.select_pen({platform::ps_dashdot, 1, couleur_voie(voies_[static_cast<size_t>(m.voie)].couleur())});
      dc_.move_to(m.a.x, m.a.y);
      dc_.line_to(m.b.x, m.b.y);
    }
  }

 private:
  struct marque {
    bool inflexion;
    int voie, x, y;
    point_horo a, b;
  };
  // The width is fixed at construction from the chart's pen width, and the colour is resolved
  // through couleur_voie.
  void stylo(int voie) {
    dc_.select_pen({platform::ps_solid, largeur_, couleur_voie(voies_[static_cast<size_t>(voie)].couleur())});
  }

  platform::Dc& dc_;
  const std::vector<voie_hvs>& voies_;
  int largeur_;
  FILE* export_;
  date_horo jour_;
  std::vector<std::string> symboles_;
  std::vector<QPoint> tampon_;
  std::vector<marque> marques_;
};

}  // namespace

// Clears the whole back buffer to white first, so the title, legend, arrows and box start on a
// clean image. A pen width of 3 also makes the text bold (weight 700 instead of 400).
void horodateur::trace_fond(platform::Dc& dc) {
  const int r = largeur();
  dc.select_font(platform::make_font("Arial", -12, largeur_stylo_ == 3 ? 700 : 400));
  tampon_.fill(Qt::white);
  dc.select_brush(platform::Brush::make_solid(couleur_std(YELLOW)));
  dc.set_bk_color(couleur_std(YELLOW));
  dc.set_bk_mode(platform::bk_opaque);
  dc.set_text_color(couleur_std(BLACK));
  dc.set_text_align(platform::ta_left | platform::ta_top);

  // Sixteen bytes hold "dd-mm-yyyy" plus the terminator.
  char jour[16];
  std::snprintf(jour, sizeof jour, "%02d-%02d-%04d", date.jour, date.mois, date.annee);
  // StartDisplay shows the current zoom level's start time, and the level number itself is shown
  // as Zoom.
  const zoom_horo& z = zooms[niveau];
  // The first arg call fills %1 to %4 together, and each later single arg fills the next
  // placeholder in order, %5 to %11.
  const QString titre =
      platform::tr_text(contexte_horo, "Day=%1 %2      StartFile=%3      StartDisplay=%4 [Zoom=%5]      TB=%6     MeanVal=%7      "
              "Maxy=%8     Miny=%9     NbVal=%10 / %11")
          .arg(QString::fromLatin1(nom_jour(date)), QString::fromLatin1(jour), QString::fromStdString(texte_debut_),
               QString::fromStdString(texte_duree(z.debut, true)))
          .arg(niveau)
          .arg(QString::fromStdString(texte_duree(echelle.pas_temps, true)))
          .arg(parametres.moyenne)
          .arg(parametres.seuil_haut)
          .arg(parametres.seuil_bas)
          .arg(enregistrements.size())
          .arg(nombre_fichier_);
  dc.text_out(marge_gauche_horo, 5, titre);

  // Legend entries run five to a row. Entry k goes to column k%5, each column largeur_axe/5 wide,
  // and to row k/5, with rows 15 pixels apart starting at y=20. For example, the seventh visible
  // channel (k=6) lands in column 1 at y=35. Hidden channels take no slot.
  int k = 0;
  for (const voie_hvs& v : voies) {
    if (!v.visible()) continue;
    char legende[64];
    std::snprintf(legende, sizeof legende, "%s(%3.3f)", v.symbole().c_str(), static_cast<double>(v.echelle()));
    dc.set_text_color(couleur_voie(v.couleur()));
    dc.text_out((k % 5) * (echelle.largeur_axe / 5) + marge_gauche_horo, (k / 5) * 15 + 20, std::string_view(legende));
    ++k;
  }

  // The day arrows and the "ESC" box at the top right.
  dc.select_pen({platform::ps_solid, 1, couleur_std(BLACK)});
  dc.select_brush(platform::Brush::make_solid(couleur_std(L_BLUE)));
  // Two seven-point arrows, each 20 pixels deep between y=5 and y=25. The "previous" arrow points
  // left with its tip at r-120, and the "next" arrow points right with its tip at r-10.
  const QPoint precedent[7] = {{r - 120, 15}, {r - 100, 5}, {r - 100, 10}, {r - 85, 10},
                               {r - 85, 20},  {r - 100, 20}, {r - 100, 25}};
  const QPoint suivant[7] = {{r - 10, 15}, {r - 30, 5}, {r - 30, 10}, {r - 45, 10},
                             {r - 45, 20}, {r - 30, 20}, {r - 30, 25}};
  dc.polygon(precedent, 7);
  dc.polygon(suivant, 7);
  // The ESC box spans r-80 to r-50. The QRect esc below covers the same area, given as a width of
  // 30 and a height of 16.
  dc.rectangle(r - 80, 8, r - 50, 24);
  // Transparent mode keeps the yellow text background from covering the blue box behind the label.
  // Opaque mode is restored afterwards for later text.
  dc.set_bk_mode(platform::bk_transparent);
  dc.set_text_color(couleur_std(BLACK));
  QRect esc(r - 80, 8, 30, 16);
  dc.draw_text(QStringLiteral("ESC"), esc, platform::dt_center | platform::dt_vcenter | platform::dt_singleline);
  dc.set_bk_mode(platform::bk_opaque);
}

// Without data or a buffer, only a repaint is requested and tampon_ is left as it was.
void horodateur::trace_horo() {
  if (!echelle.donnees || tampon_.isNull()) {
    surface()->update();
    return;
  }
  // Everything below draws into tampon_; the screen shows it only when peint copies the buffer.
  platform::Dc dc(tampon_);
  trace_fond(dc);

  const QPoint origine = origine_trace();
  // Shifts the origin to the plot area, so the axes, grid and curves use plot coordinates. The
  // previous origin is kept and restored after the curves.
  const QPoint avant = dc.set_viewport_org(origine.x(), origine.y());
  const int la = echelle.largeur_axe, ha = echelle.hauteur_axe;
  if (parametres.grille)
    trace_grille(dc, marge_gauche_horo, 0, la + marge_gauche_horo, ha, echelle.px_temps, echelle.px_valeur,
                 couleur_std(L_GRAY));

  dc.select_pen({platform::ps_solid, 1, couleur_std(BLACK)});
  dc.move_to(marge_gauche_horo, 0);
  dc.line_to(marge_gauche_horo, ha);
  dc.set_text_align(platform::ta_right | platform::ta_bottom);
  const char* format = format_valeur(echelle.pas_valeur);
  // Draws divisions_valeur+1 value labels, counting down from maximum by pas_valeur. Each label is
  // right-aligned 2 pixels left of the axis and sits 5 pixels below its gridline. For example,
  // with maximum 10, a step of 2.5 and 4 divisions, the labels read 10, 7.5, 5, 2.5 and 0.
  for (int i = 0; i <= divisions_valeur; ++i) {
    const double v = echelle.maximum - static_cast<double>(i) * echelle.pas_valeur;
    char texte[64];
    std::snprintf(texte, sizeof texte, format, v);
    dc.text_out(marge_gauche_horo - 2, i * echelle.px_valeur + 5, std::string_view(texte));
    // A label within 0.1 of zero is taken as the zero line and drawn 3 pixels wide in light grey
    // across the plot. The previous pen is put back so the following labels keep their pen.
    if (std::fabs(v) < 0.1) {
      const platform::Pen p = dc.select_pen({platform::ps_solid, 3, couleur_std(L_GRAY)});
      dc.move_to(marge_gauche_horo, i * echelle.px_valeur);
      dc.line_to(la + marge_gauche_horo, i * echelle.px_valeur);
      dc.select_pen(p);
    }
  }

  // Time labels, written downwards under each time division by the chart's text layer.
  if (textes_prets_) {
    // These labels are not drawn through dc's viewport, so the plot origin is added to their
    // positions by hand.
    textes_.set_font(platform::make_font("Arial", -12, largeur_stylo_ == 3 ? 700 : 400).qfont);
    textes_.open();
    // In real-time mode the labels count from the zoom's start time; otherwise they count from 0.
    const int64_t base = parametres.temps_reel ? zooms[niveau].debut : 0;
    for (int i = 0; i < divisions_temps; ++i) {
      // The time wraps modulo 86,400,000 ms, so a label past midnight starts again from zero. For
      // example, a start of 23:00 plus two hours of steps reads 01:00.
      const int64_t t = (static_cast<int64_t>(i) * echelle.pas_temps + base) % 86400000;
      textes_.draw_vertical_text(QString::fromStdString(texte_duree(t, true)).toStdU16String(),
                                 origine.x() + i * echelle.px_temps + 45, origine.y() + ha, 16, 80);
    }
    textes_.close();
  }

  // The polynomial appears for one redraw only: the flag is cleared here, so the next redraw
  // leaves it out.
  if (trace_polynome_) {
    const auto points = points_polynome(coefficients, echelle_polynome_, echelle);
    std::vector<QPoint> q;
    for (const point_horo& p : points) q.emplace_back(p.x, p.y);
    dc.select_pen({platform::ps_solid, 1, couleur_std(BLACK)});
    if (q.size() >= 2) dc.polyline(q.data(), static_cast<int>(q.size()));
    trace_polynome_ = false;
  }

  // Any export state above EXPORT_OUVERT first opens the file. Only EXPORT_OUVERT hands the file
  // to sortie_dc.
  if (etat_export > EXPORT_OUVERT) ouvre_export();
  options_trace o;
  o.points_seuls = parametres.points_seuls;
  o.temps_reel = parametres.temps_reel;
  o.moyenne = parametres.moyenne;
  o.extremas = parametres.extremas;
  o.inflexions = parametres.inflexions;
  o.seuil_bas = parametres.seuil_bas;
  o.seuil_haut = parametres.seuil_haut;
  // This brush fills the point ellipses and the mark shapes that sortie_dc draws.
  dc.select_brush(platform::Brush::make_solid(couleur_std(L_BLUE)));
  sortie_dc sortie(dc, voies, largeur_stylo_, etat_export == EXPORT_OUVERT ? fichier_export_ : nullptr, date);
  // trace_courbes calls back into sortie for lines, points, marks and export rows, and it keeps
  // its progress in etat_trace_.
  trace_courbes(enregistrements, voies, zooms[niveau], echelle, o, etat_trace_, sortie);
  sortie.marques();

  dc.set_viewport_org(avant.x(), avant.y());
  // Flushed after every redraw, so the rows written so far reach the file.
  if (fichier_export_) std::fflush(fichier_export_);
  surface()->update();
}

namespace {

// The cursor overlay is painted over the image and never into tampon_, so moving it needs no chart
// redraw. x and y are plot coordinates; the left margin is added to x.
void trace_curseur(QPainter& p, QPoint o, int la, int ha, const parametres_horo& r, int x1, int y1, int x2, int y2,
                   bool selection) {
  QPen pen(Qt::black, 1, Qt::DotLine);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.translate(o);
  // Each bar is drawn only for a coordinate above 0, so a coordinate of 0 hides it.
  if (r.barre_horizontale && y2 > 0) p.drawLine(marge_gauche_horo, y2, la + marge_gauche_horo, y2);
  if (r.barre_verticale && x2 > 0) p.drawLine(x2 + marge_gauche_horo, 0, x2 + marge_gauche_horo, ha);
  // The rectangle is normalised so that a selection dragged left or upward still draws.
  if (selection)
    p.drawRect(QRect(QPoint(x1 + marge_gauche_horo, y1), QPoint(x2 + marge_gauche_horo, y2)).normalized());
  // The translation is undone because the painter belongs to the caller.
  p.translate(-o);
}

}  // namespace

// When the chart is not active, the area is only cleared to white.
void horodateur::peint(QPainter& p, const QRect& zone) {
  if (!actif_horo()) {
    p.fillRect(zone, Qt::white);
    return;
  }
  // The live timer is re-armed only when its period is not already 1000 ms, so repeated paints do
  // not restart it.
  if (timers_->period(timer_horo_direct) != 1000) timers_->arm(timer_horo_direct, 1000);
  p.fillRect(zone, Qt::white);
  // Only the damaged zone is copied from the buffer, at the same position.
  p.drawImage(zone.topLeft(), tampon_, zone);
  trace_curseur(p, origine_trace(), echelle.largeur_axe, echelle.hauteur_axe, parametres, x1, y1, x2, y2, selection);
}

// Returns a copy of the buffer with the cursor overlay drawn in, as the screen shows it, while
// tampon_ itself stays without the overlay.
QImage horodateur::image_ecran() const {
  QImage i = tampon_.copy();
  QPainter p(&i);
  trace_curseur(p, origine_trace(), echelle.largeur_axe, echelle.hauteur_axe, parametres, x1, y1, x2, y2, selection);
  return i;
}
