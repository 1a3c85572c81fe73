#pragma once
// The keyboard of the page window: one key for most editing commands in the
// edit state; the arrows, Home and End scroll and every key goes to the run
// keyboard while the application runs.
#include <QKeyEvent>

class page_ima;

// True when the key was taken.
bool touche_page(page_ima& page, const QKeyEvent& e);

// The wheel (delta d, 120 a notch): Ctrl zooms while editing, otherwise the page
// scrolls by -d / 3, vertically with Shift. True when taken.
bool roulette_page(page_ima& page, int d, bool ctrl, bool shift);
