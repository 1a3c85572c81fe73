#pragma once
// The eight target screen formats of a project and the fit of a page to the
// view area.
#include <optional>

struct format_ecran {
  int largeur, hauteur;
};

constexpr int nombre_formats_ecran = 8;

// Format 1..7; nothing for 0 (no target) and for a value outside the table.
std::optional<format_ecran> taille_format_ecran(int format);

// The scale s (page pixels per client pixel) that fits format W x H into a view
// of w x h (the view less 20 pixels each way): max(W / w, H / h) bounded to
// 0.5..2, and 1 when it lies within 0.95..1.05 or the view is empty.
float echelle_ajustee(format_ecran f, int largeur_vue, int hauteur_vue);
