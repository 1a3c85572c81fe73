/*
 * Test fixture that joins a white 200x200 back buffer, an optional 400x400 screen image, a
 * recursive timed mutex and a journal vector to one platform::Graphics. The constructor fills a
 * Setup with pointers to these members and starts g. The journal callback appends ligne_gdi
 * entries, and edit_state reads edition, so tests steer the edit state and check the journal
 * directly. g is declared last, so it is destroyed before the images and the mutex it points to.
 */
#pragma once
// A graphics context on a white offscreen back buffer, with its journal lines.
#include <QImage>
#include <mutex>
#include <string>
#include <vector>

#include "platform/qt/graphics.h"

struct ligne_gdi {
  std::string titre, texte;
  int couleur;
  bool operator==(const ligne_gdi&) const = default;
};

struct graphics_essai {
  QImage tampon{200, 200, QImage::Format_RGB32};
  QImage ecran{400, 400, QImage::Format_RGB32};
  std::recursive_timed_mutex verrou;
  std::vector<ligne_gdi> journal;
  bool edition = false;
  platform::Graphics g;

  explicit graphics_essai(bool avec_ecran = true) {
    tampon.fill(Qt::white);
    ecran.fill(Qt::white);
    platform::Graphics::Setup s;
    s.back_buffer = &tampon;
    s.screen = avec_ecran ? &ecran : nullptr;
    // The width and height of 400 match the screen image, not the 200-pixel back buffer.
    s.width = 400;
    s.height = 400;
    s.lock = &verrou;
    s.journal = [this](const std::string& t, const std::string& x, int c) { journal.push_back({t, x, c}); };
    s.edit_state = [this] { return edition; };
    g.start(s);
  }
  // Format_RGB32 reads back with an alpha of 0xFF, so white compares as 0xFFFFFFFF.
  bool blanc(int x, int y) const { return tampon.pixel(x, y) == 0xFFFFFFFFu; }
  QRgb pixel(int x, int y) const { return tampon.pixel(x, y); }
};
