/*
 * Draws a Bode sweep into a device context whose origin is the diagram's corner: first its static
 * frame, then one measure at a time. dessine_cadre_bode sets a hollow brush, an Arial font and
 * transparent text, writes the three titles, and draws each frequency vertical, solid and labelled
 * at decades and dotted otherwise. It then draws each level line with its phase on the left and
 * its gain on the right, and restores opaque mode and centred alignment. dessine_mesure_bode joins
 * the previous point to the new one, for the gain and the phase separately.
 */
#include "editors/fonctions/fenetres/dessin_bode.h"

#include <QCoreApplication>
#include <cstdio>

#include "editors/fonctions/fenetres/dessin_fonctions.h"
#include "shell/palette.h"

using platform::Dc;
using platform::Pen;

namespace {

QString tr_bode(const char* t) { return QCoreApplication::translate("bode_trace", t); }

void ligne(Dc& dc, int x1, int y1, int x2, int y2) {
  dc.move_to(x1, y1);
  dc.line_to(x2, y2);
}

void texte(Dc& dc, int x, int y, const QString& t, int couleur, unsigned alignement) {
  dc.set_text_color(couleur_palette(couleur));
  dc.set_text_align(alignement);
  dc.text_out(x, y, t);
}

}  // namespace

void dessine_cadre_bode(Dc& dc, const axes_bode& a, double amplitude) {
  dc.select_brush(platform::Brush::make_hollow());
  dc.select_font(platform::make_font("Arial", -11));
  dc.set_bk_mode(platform::bk_transparent);
  dc.set_bk_color(couleur_palette(WHITE));
  const unsigned centre = platform::ta_center | platform::ta_top;
  // Titles are centred on their x: gain at 565, phase at 75, omega at 320, all at the top.
  texte(dc, 565, 0, tr_bode("Gain(dB)"), RED, centre);
  texte(dc, 75, 0, tr_bode("Phase(°)"), BLUE, centre);
  char titre[120];
  // ne is widened to double because %.1f reads a double from the variable arguments.
  std::snprintf(titre, sizeof titre, tr_bode("Omega (Np=%d Ne=%.1f A=%.2f)").toUtf8().constData(), a.np,
                static_cast<double>(a.ne), amplitude);
  texte(dc, 320, 0, QString::fromUtf8(titre), BLACK, centre);

  const platform::ColorRef noir = couleur_palette(BLACK);
  for (const verticale_bode& v : a.verticales) {
    dc.select_pen(Pen{v.decade ? platform::ps_solid : platform::ps_dot, 1, noir});
    ligne(dc, v.x, bode_y_haut, v.x, bode_y_bas);
    if (!v.decade) continue;
    char valeur[32];
    // %.4g keeps decade labels short: 1000 prints as 1000 and 100000 as 1e+05.
    std::snprintf(valeur, sizeof valeur, "%.4g", v.valeur);
    texte(dc, v.x, bode_y_bas, QString::fromLatin1(valeur), BLACK, centre);
  }
  dc.select_pen(Pen{platform::ps_solid, 1, noir});
  for (const niveau_bode& n : a.niveaux) {
    // Level y values are relative to the plot's top, so bode_y_haut is added for the line itself.
    const int y = n.y + bode_y_haut;
    ligne(dc, bode_x_gauche, y, bode_x_droite, y);
    texte(dc, 38, n.y + 18, QString::number(n.phase), BLUE, platform::ta_right | platform::ta_bottom);
    texte(dc, 602, n.y + 18, QString::number(n.gain), RED, platform::ta_left | platform::ta_bottom);
  }
  ligne(dc, bode_x_gauche, bode_y_bas, bode_x_droite, bode_y_bas);
  dc.set_bk_mode(platform::bk_opaque);
  dc.set_text_align(centre);
}

void dessine_mesure_bode(Dc& dc, const mesure_bode& m) {
  // Only a measure in state MESUREE draws anything; any other state leaves the diagram as it is.
  if (m.etat != mesure_bode::MESUREE) return;
  // A point far outside draws the segment that leaves the plot, within the diagram.
  dc.intersect_clip_rect(0, 0, largeur_bode, hauteur_bode);
  if (m.trace_gain) {
    dc.select_pen(Pen{platform::ps_solid, 1, couleur_palette(RED)});
    ligne(dc, m.x0, m.y0_gain, m.x, m.y_gain);
  }
  if (m.trace_phase) {
    dc.select_pen(Pen{platform::ps_solid, 1, couleur_palette(BLUE)});
    ligne(dc, m.x0, m.y0_phase, m.x, m.y_phase);
  }
}
