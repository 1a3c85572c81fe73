#pragma once
// The snapshot handed back: the view cropped to its visible pixels, copied into
// the slot as B, G, R, A rows, or saved as a GIF file when the viewer runs alone.
#include <string>

#include "shared/fiche_3d.h"

class QImage;

struct rect_capture {
  int x = 0, y = 0, largeur = 0, hauteur = 0;
  bool operator==(const rect_capture&) const = default;
};

// The pixels that are not 0 with one more column on the left and one more row on
// top, within the image (a model touching the left or top edge starts at 0). A
// view with nothing visible gives its top-left pixel alone.
rect_capture rect_visible(const QImage& vue);

enum class depot_image { depose, trop_grande, occupee };
// Writes the crop of `vue` (Format_ARGB32) into the slot unless the simulator has
// not taken the previous answer yet (0x40 or 0x100 still set): width, height and
// pitch, then the rows when they fill at most the image area, and only then 0x40
// (or 0x100 when they do not fit), with 0x80 too when `change` is true.
depot_image depose_image(fiche_3d fiche, const QImage& vue, const rect_capture& r, bool change);

// Saves the crop of `vue` as a GIF (256 colours, the empty pixels transparent),
// atomically; false when it cannot be written.
bool enregistre_gif(const QImage& vue, const rect_capture& r, const std::string& chemin);
