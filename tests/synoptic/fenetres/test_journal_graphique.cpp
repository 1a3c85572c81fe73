/*
 * Starts the graphics layer on a 10x10 back buffer with the graphic journal as its sink, makes a
 * blit and an image load fail, and checks that each failure reaches the captured journal as one
 * line, in order.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/graphics.h"
#include "synoptic/fenetres/journal_graphique.h"
#include "tests/shell/journal_capture.h"

TEST(JournalGraphique, FailuresOfTheLayerReachTheJournal) {
  capture_journal journal;
  QImage tampon(10, 10, QImage::Format_RGB32);
  platform::Graphics g;
  platform::Graphics::Setup s;
  s.back_buffer = &tampon;
  s.journal = journal_graphique();
  ASSERT_TRUE(g.start(s));
  EXPECT_FALSE(g.blit_to_screen());
  // A file missing from its folder gives -1 rather than a cache index.
  EXPECT_EQ(g.image_cache(u"absent.png", "/nonexistent"), -1);
  EXPECT_EQ(journal.lignes(), (std::vector<ligne_capturee>{{"GDI+", "BmpToScreen Error", 12},
                                                           {"absent.png", " not found", 4}}));
}
