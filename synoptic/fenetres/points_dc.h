/*
 * Passes the drawing geometry's integer points and segments to platform::Dc as QPoint calls.
 * coins_de packs an object's two corners in the order xa, ya, xb, yb. The templates take the point
 * count from the array type, so each QPoint buffer is a stack array of exactly N points.
 */
#pragma once
// The device context's lines and polygons over the integer points of the
// drawing geometry.
#include <QPoint>
#include <array>
#include <cstddef>

#include "platform/qt/dc.h"
#include "synoptic/dessin/geometrie_panneau.h"
#include "enregistrements/objet_ima_dyn.h"

inline coins_objet coins_de(const objet_ima_dyn& o) { return {o.xa(), o.ya(), o.xb(), o.yb()}; }

template <size_t N>
void polyligne(platform::Dc& dc, const std::array<point_entier, N>& p) {
  QPoint q[N];
  for (size_t i = 0; i < N; ++i) q[i] = QPoint(p[i].x, p[i].y);
  dc.polyline(q, static_cast<int>(N));
}

template <size_t N>
void polygone(platform::Dc& dc, const std::array<point_entier, N>& p) {
  QPoint q[N];
  for (size_t i = 0; i < N; ++i) q[i] = QPoint(p[i].x, p[i].y);
  dc.polygon(q, static_cast<int>(N));
}

// A segment is drawn as a move_to to a, then a line_to to b.
inline void ligne(platform::Dc& dc, point_entier a, point_entier b) {
  dc.move_to(a.x, a.y);
  dc.line_to(b.x, b.y);
}
inline void ligne(platform::Dc& dc, const trait& l) { ligne(dc, l.a, l.b); }
