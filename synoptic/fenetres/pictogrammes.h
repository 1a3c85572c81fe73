#pragma once
// The drawings of the object bitmaps, one per type code or role.
#include <QImage>

enum class role_bitmap { aucun_objet, interdit, tableau_fixe, bitmap };

// 32 x 32, white background, colours of the icon table only; null for a code
// that has no drawing.
QImage dessine_pictogramme(int code);
QImage dessine_pictogramme(role_bitmap role);
