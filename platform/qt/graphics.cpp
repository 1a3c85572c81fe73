/*
 * Draws text, shapes, bitmaps, cached images and snapshots onto the back-buffer image given to
 * Graphics::start, then copies it to the screen image with blit_to_screen. Each drawing call first
 * takes the optional drawing lock through DrawLock, then checks that start succeeded, records its
 * result in status_ and reports failures through the setup's journal callback. end() clears the
 * image cache and start() calls it first, so a restart begins with an empty cache. ChartGraphics
 * is a separate, smaller drawer that writes vertical text onto its own target while open.
 */
#include "platform/qt/graphics.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <chrono>

#include "platform/text_codec.h"

namespace platform {

// Swaps the red and blue bytes of a COLORREF and makes it opaque: 0x00112233 becomes 0xFF332211.
uint32_t argb_from_colorref(uint32_t c) {
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

namespace {

QColor couleur(uint32_t colorref) { return QColor::fromRgba(argb_from_colorref(colorref)); }

// Turns the painter by `angle` degrees clockwise about (cx, cy); 0 is no turn.
void tourne(QPainter& p, int cx, int cy, float angle) {
  if (angle == 0.0f) return;
  p.translate(cx, cy);
  p.rotate(angle);
  p.translate(-cx, -cy);
}

// Styles 0 to 4 map to Qt line styles; any other value, 5 included, draws no outline.
Qt::PenStyle style_trait(int style) {
  switch (style) {
    case 0: return Qt::SolidLine;
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::NoPen;
  }
}

// Indexes the table directly, so style must be 0 to 5; draw_shape calls it only in that range.
Qt::BrushStyle hachure(int style) {
  static constexpr Qt::BrushStyle styles[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                              Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  return styles[style];
}

// Builds a shape's outline in the box at (x, y) with size (w, h), which may be negative; L, T, W
// and H describe the normalised box used by the half ellipse, pentagon and hexagon.
QPainterPath chemin_forme(Shape forme, int x, int y, int w, int h) {
  const int cx = x + w / 2, cy = y + h / 2;
  const double L = std::min(x, x + w), T = std::min(y, y + h), W = std::abs(w), H = std::abs(h);
  const double R = L + W, B = T + H;
  QPainterPath c;
  auto polygone = [&c](std::initializer_list<QPointF> points) {
    c.addPolygon(QPolygonF(points));
    c.closeSubpath();
  };
  switch (forme) {
    case Shape::ellipse: c.addEllipse(QRectF(x, y, w, h).normalized()); break;
    case Shape::half_ellipse: {
      // The lower half of the ellipse centred on the top edge: clockwise from 0 to 180.
      const QRectF ovale(L, T - H, W, 2 * H);
      c.moveTo(ovale.center());
      c.arcTo(ovale, 0, -180);
      c.closeSubpath();
      break;
    }
    case Shape::right_triangle: polygone({QPointF(x, y), QPointF(x, y + h), QPointF(x + w, y + h)}); break;
    case Shape::isosceles_triangle: polygone({QPointF(x, y + h), QPointF(cx, y), QPointF(x + w, y + h)}); break;
    case Shape::rectangle: c.addRect(QRectF(x, y, w, h).normalized()); break;
    case Shape::pentagon:
      polygone({QPointF(R, cy), QPointF(L + 0.653 * W, T + 0.027 * H), QPointF(L + 0.095 * W, T + 0.204 * H),
                QPointF(L + 0.095 * W, B - 0.204 * H), QPointF(L + 0.653 * W, B - 0.027 * H)});
      break;
    case Shape::hexagon:
      polygone({QPointF(L + 0.074 * W, T + 0.244 * H), QPointF(L + 0.074 * W, B - 0.244 * H), QPointF(cx, B),
                QPointF(R - 0.074 * W, B - 0.244 * H), QPointF(R - 0.074 * W, T + 0.244 * H), QPointF(cx, T)});
      break;
  }
  return c;
}

}  // namespace

// The instance's drawing lock for one call, 10 ms at most.
class DrawLock {
 public:
  // Without a configured lock the call always proceeds; otherwise it waits up to 10 ms and, when
  // that fails, journals an access error naming the tag, and the call is skipped.
  DrawLock(Graphics& g, const char* tag) : g_(g) {
    held_ = !g.setup_.lock || g.setup_.lock->try_lock_for(std::chrono::milliseconds(10));
    if (!held_ && g.setup_.journal) g.setup_.journal("GDI+", std::string("Access Error(") + tag + ")", 12);
  }
  // Unlocks only a lock this object acquired.
  ~DrawLock() {
    if (held_ && g_.setup_.lock) g_.setup_.lock->unlock();
  }
  explicit operator bool() const { return held_; }

 private:
  Graphics& g_;
  bool held_;
};

// Records the status, journals the text and returns false, so callers can return fail(...)
// directly.
bool Graphics::fail(const char* text, int status) {
  status_ = status;
  if (setup_.journal) setup_.journal("GDI+", text, 12);
  return false;
}

void Graphics::journal_number(const char* text, int value) {
  if (setup_.journal) setup_.journal(std::string(text) + " " + std::to_string(value), "", 14);
}

std::u16string Graphics::widen(const std::string& text) const { return cp1252_to_utf16(text); }

// Needs a non-null back buffer; without one the call fails with invalid_parameter and started_
// stays false.
bool Graphics::start(Setup setup) {
  end();
  setup_ = std::move(setup);
  if (!setup_.back_buffer || setup_.back_buffer->isNull()) {
    status_ = invalid_parameter;
    journal_number("GDI+\tGraphics Init Error", status_);
    return false;
  }
  status_ = ok;
  started_ = true;
  return true;
}

void Graphics::end() {
  if (!started_) return;
  cache_.clear();
  started_ = false;
}

int Graphics::image_cache(const std::u16string& name, const std::string& folder) {
  return cache_.find_or_load(name, folder, setup_.journal);
}

int Graphics::text_width(const std::u16string& text) {
  DrawLock verrou(*this, "GSSH");
  // When the lock is not obtained the width is estimated at 8 pixels per UTF-16 unit; before start
  // it is 0.
  if (!verrou) return 8 * static_cast<int>(text.size());
  if (!started_) {
    status_ = not_started;
    journal_number("GDI+\tMeasureString  Error", status_);
    return 0;
  }
  // The measured width truncated, less 2, as GDI+ gives it: the fits of the texts start from it.
  return static_cast<int>(QFontMetricsF(font_, setup_.back_buffer).horizontalAdvance(QString::fromStdU16String(text))) - 2;
}

bool Graphics::draw_text(const std::u16string& text, int x, int y, int width, int height, int alignment,
                         uint32_t colour, int hint, bool vertical) {
  DrawLock verrou(*this, "UTO");
  if (!verrou) return false;
  if (!started_) {
    status_ = not_started;
    journal_number("GDI+\tDrawString Error", status_);
    return false;
  }
  QPainter p(setup_.back_buffer);
  p.setRenderHint(QPainter::Antialiasing, false);
  QFont f = font_;
  // Hints 1 and 2 draw without antialiasing; any other value smooths the text.
  const bool lisse = hint != 1 && hint != 2;
  f.setStyleStrategy(lisse ? QFont::PreferAntialias : QFont::NoAntialias);
  p.setRenderHint(QPainter::TextAntialiasing, lisse);
  p.setFont(f);
  p.setPen(couleur(colour));
  // Alignment 1 centres, 2 aligns right, anything else aligns left; text is always centred
  // vertically.
  const int horizontal = alignment == 1 ? Qt::AlignHCenter : alignment == 2 ? Qt::AlignRight : Qt::AlignLeft;
  const QString t = QString::fromStdU16String(text);
  if (vertical) {
    // Read from bottom to top: turned a quarter about the rectangle's centre.
    p.translate(x + width / 2, y + height / 2);
    p.rotate(-90);
    // After the quarter turn the box's sides swap, so the rectangle is height wide and width tall,
    // centred on the origin.
    p.drawText(QRectF(-height / 2.0, -width / 2.0, height, width), horizontal | Qt::AlignVCenter, t);
  } else {
    p.drawText(QRect(x, y, width, height), horizontal | Qt::AlignVCenter, t);
  }
  return true;
}

bool Graphics::draw_text_8bit(const std::string& text, int x, int y, int width, int height, int alignment,
                              uint32_t colour, int hint, bool vertical) {
  return draw_text(widen(text), x, y, width, height, alignment, colour, hint, vertical);
}

bool Graphics::draw_shape(Shape shape, int x, int y, int width, int height, float angle, uint32_t line_colour,
                          uint32_t fill_colour, int pen_width, int pen_style, int brush_style) {
  DrawLock verrou(*this, "O2D");
  if (!verrou) return false;
  // A shape outside the enum's range is rejected with invalid_parameter once started, not_started
  // before.
  if (!started_ || static_cast<int>(shape) < 0 || static_cast<int>(shape) > static_cast<int>(Shape::hexagon))
    return fail("DrawEllipse Error", started_ ? invalid_parameter : not_started);
  const int cx = x + width / 2, cy = y + height / 2;
  QPainter p(setup_.back_buffer);
  p.setRenderHint(QPainter::Antialiasing, false);
  // The whole shape turns about the centre of its unrotated box.
  tourne(p, cx, cy, angle);
  const QPainterPath chemin = chemin_forme(shape, x, y, width, height);
  // Brush styles 0 to 5 lay a solid fill, then a hatch in the line colour over it; 6 gives the
  // solid fill alone; any other value leaves the inside unfilled.
  if (brush_style >= 0 && brush_style <= 5) {
    p.fillPath(chemin, couleur(fill_colour));
    p.fillPath(chemin, QBrush(couleur(line_colour), hachure(brush_style)));
  } else if (brush_style == 6) {
    p.fillPath(chemin, couleur(fill_colour));
  }
  // Pen styles of 5 and above use a width of 1 together with Qt::NoPen.
  QPen stylo(couleur(line_colour), pen_style >= 5 ? 1 : pen_width, style_trait(pen_style));
  p.strokePath(chemin, stylo);
  // In edit state a 6-pixel circle in the pen marks the centre the shape turns about.
  if (setup_.edit_state && setup_.edit_state()) {
    p.setPen(stylo);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(cx - 3, cy - 3, 6, 6));
  }
  status_ = ok;
  return true;
}

bool Graphics::draw_bitmap(const QImage* bitmap, int x, int y, int cx, int cy, int width, int height, float angle) {
  DrawLock verrou(*this, "IMG");
  if (!verrou) return false;
  // The bitmap is checked before started_, so a null bitmap reports invalid_parameter even before
  // start.
  if (!bitmap || bitmap->isNull()) return fail("No Bitmap", invalid_parameter);
  if (!started_) return fail("DrawImage Error", not_started);
  QPainter p(setup_.back_buffer);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  tourne(p, cx, cy, angle);
  p.drawImage(QRectF(x, y, width, height), *bitmap);
  status_ = ok;
  return true;
}

bool Graphics::draw_image(int index, int x, int y, int cx, int cy, int width, int height, float angle) {
  DrawLock verrou(*this, "IMG");
  if (!verrou) return false;
  // An index outside the cache fails before the start check; a started entry with no frames
  // reports win32_error.
  if (!cache_.valid(index)) return fail("ImageNum out of range", invalid_parameter);
  if (!started_ || cache_.frames(index).empty()) return fail("DrawImage Error", started_ ? win32_error : not_started);
  QPainter p(setup_.back_buffer);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  tourne(p, cx, cy, angle);
  p.drawImage(QRectF(x, y, width, height), cache_.frames(index).front());
  status_ = ok;
  return true;
}

bool Graphics::draw_snapshot(const uint8_t* pixels, int width, int height, int pitch, size_t area_size, int x, int y) {
  DrawLock verrou(*this, "O3D");
  if (!verrou) return false;
  // The sizes come from another program's shared slot.
  const bool valide = pixels && width > 0 && height > 0 && pitch >= 4 * width &&
                      static_cast<size_t>(pitch) * static_cast<size_t>(height) <= area_size;
  if (!started_ || !valide) return fail("DrawImage Error", started_ ? invalid_parameter : not_started);
  // This QImage uses the pixel memory in place, without a copy, so that memory must stay valid
  // until drawImage returns.
  const QImage image(pixels, width, height, pitch, QImage::Format_ARGB32);
  QPainter p(setup_.back_buffer);
  p.drawImage(QPoint(x, y), image);
  status_ = ok;
  return true;
}

bool Graphics::draw_gif_frame(int index, int x, int y, int width, int height, int& frame) {
  DrawLock verrou(*this, "GIF");
  if (!verrou) return false;
  // An invalid index returns false without a journal entry or a new status.
  if (!cache_.valid(index)) return false;
  const auto& images = cache_.frames(index);
  if (!started_ || images.empty() || frame < 0) return fail("GIF frame error", started_ ? invalid_parameter : not_started);
  // The frame number wraps and the wrapped value is written back to the caller: with 3 frames, 7
  // becomes 1.
  if (frame >= static_cast<int>(images.size())) frame %= static_cast<int>(images.size());
  QPainter p(setup_.back_buffer);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(QRectF(x, y, width, height), images[frame]);
  status_ = ok;
  return true;
}

bool Graphics::blit_to_screen() {
  DrawLock verrou(*this, "B2S");
  if (!verrou) return false;
  if (!started_ || !setup_.screen || setup_.screen->isNull()) return fail("BmpToScreen Error", not_started);
  QPainter p(setup_.screen);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // The whole back buffer is scaled to setup_.width by setup_.height on the screen image.
  p.drawImage(QRectF(0, 0, setup_.width, setup_.height), *setup_.back_buffer);
  status_ = ok;
  return true;
}

// Returns false on success and true on failure. The reader's size() is tried first; when it gives
// no valid size the image is read in full.
bool Graphics::image_size(const std::string& path, int& width, int& height) {
  QImageReader lecteur(QString::fromStdString(path));
  QSize taille = lecteur.size();
  if (!taille.isValid()) {
    const QImage image = lecteur.read();
    taille = image.size();
  }
  if (!taille.isValid() || taille.isEmpty()) {
    fail("Image Access error", file_not_found);
    return true;
  }
  width = taille.width();
  height = taille.height();
  status_ = ok;
  return false;
}

bool Graphics::page_to_clipboard(int width, int height) {
  if (!started_ || width <= 0 || height <= 0) return false;
  // Copies the top-left width by height region of the back buffer, as ARGB32.
  const QImage copie = setup_.back_buffer->copy(0, 0, width, height).convertToFormat(QImage::Format_ARGB32);
  return bitmap_to_clipboard(copie);
}

bool bitmap_to_clipboard(const QImage& bitmap) {
  QClipboard* presse_papier = QGuiApplication::clipboard();
  // Fails on a null image or when there is no application clipboard.
  if (bitmap.isNull() || !presse_papier) return false;
  presse_papier->setImage(bitmap);
  return true;
}

// Calls end() first, so a failed start leaves no target; the font is kept for draw_vertical_text.
bool ChartGraphics::start(QImage* target, const QFont& font, GraphicsJournal journal) {
  end();
  journal_ = std::move(journal);
  if (!target || target->isNull()) {
    if (journal_) journal_("GDI+\tHoro Init Error " + std::to_string(Graphics::invalid_parameter), "", 14);
    return false;
  }
  target_ = target;
  font_ = font;
  return true;
}

// Opens only when start gave a target.
void ChartGraphics::open() { open_ = target_ != nullptr; }
void ChartGraphics::close() { open_ = false; }
void ChartGraphics::end() {
  open_ = false;
  target_ = nullptr;
}

int ChartGraphics::draw_vertical_text(const std::u16string& text, int x, int y, int width, int height) {
  // Returns not_started when not open, and 0 after drawing; the text is always black.
  if (!open_) {
    if (journal_) journal_("GDI+\tHoro Text Drawing Error " + std::to_string(Graphics::not_started), "", 14);
    return Graphics::not_started;
  }
  QPainter p(target_);
  p.setFont(font_);
  p.setPen(Qt::black);
  // Reads from top to bottom.
  p.translate(x + width / 2, y + height / 2);
  // A turn of +90 degrees reads from top to bottom, opposite to the vertical mode of
  // Graphics::draw_text.
  p.rotate(90);
  p.drawText(QRectF(-height / 2.0, -width / 2.0, height, width), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromStdU16String(text));
  return 0;
}

}  // namespace platform
