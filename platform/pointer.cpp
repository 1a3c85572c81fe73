/*
 * Gives pointer_position and move_pointer access to the X server through libxcb, loaded with
 * dlopen on first use. display_server is one function-local static: load() resolves the xcb entry
 * points once, and ready() keeps one connection and the root window of the screen that xcb_connect
 * names for DISPLAY. Both public calls take the server's mutex before ready(), then query or warp
 * the pointer in root coordinates. A failed library load is never tried again, but a failed
 * connection is tried again on the next call.
 */
#include "platform/pointer.h"

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <type_traits>

namespace platform {

namespace {

// libxcb is loaded when first needed: a program started without a display
// never needs it. One connection of its own, shared by the threads under a lock.
struct xcb_calls {
  // Each pointer has the exact type of its xcb function, so calls through it are type-checked as
  // if libxcb were linked.
  decltype(&xcb_connect) connect = nullptr;
  decltype(&xcb_connection_has_error) has_error = nullptr;
  decltype(&xcb_get_setup) get_setup = nullptr;
  decltype(&xcb_setup_roots_iterator) roots = nullptr;
  decltype(&xcb_screen_next) next_screen = nullptr;
  decltype(&xcb_query_pointer) query = nullptr;
  decltype(&xcb_query_pointer_reply) reply = nullptr;
  decltype(&xcb_warp_pointer) warp = nullptr;
  decltype(&xcb_flush) flush = nullptr;
  decltype(&xcb_disconnect) disconnect = nullptr;
};

struct display_server {
  std::mutex lock;
  // tried stops repeated dlopen attempts after a failure; loaded is true only once every symbol
  // was found.
  bool loaded = false, tried = false;
  // The DISPLAY value the open connection was made with, compared on each call to notice a change.
  std::string display;
  xcb_calls f;
  xcb_connection_t* c = nullptr;
  xcb_window_t root = 0;

  void close() {
    if (c) f.disconnect(c);
    c = nullptr;
  }
  bool load() {
    if (loaded || tried) return loaded;
    tried = true;
    // The handle is kept open for good, so the resolved pointers stay valid for the process's
    // life.
    void* lib = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return false;
    // Stores dlsym's result cast to the pointer's own type; the && chain below stops at the first
    // missing name and leaves loaded false.
    auto get = [lib](auto& p, const char* name) {
      p = reinterpret_cast<std::remove_reference_t<decltype(p)>>(dlsym(lib, name));
      return p != nullptr;
    };
    loaded = get(f.connect, "xcb_connect") && get(f.has_error, "xcb_connection_has_error") &&
             get(f.get_setup, "xcb_get_setup") && get(f.roots, "xcb_setup_roots_iterator") &&
             get(f.next_screen, "xcb_screen_next") && get(f.query, "xcb_query_pointer") &&
             get(f.reply, "xcb_query_pointer_reply") && get(f.warp, "xcb_warp_pointer") &&
             get(f.flush, "xcb_flush") && get(f.disconnect, "xcb_disconnect");
    return loaded;
  }
  // Under the lock. A display that changed since (a test's own server) is
  // connected to again.
  bool ready() {
    const char* d = std::getenv("DISPLAY");
    if (!d || !*d || !load()) return false;
    if (c && (display != d || f.has_error(c))) close();
    if (c) return true;
    int screen = 0;
    // xcb_connect writes the screen number taken from the display string into screen.
    c = f.connect(d, &screen);
    if (!c || f.has_error(c)) {
      close();
      return false;
    }
    display = d;
    xcb_screen_iterator_t it = f.roots(f.get_setup(c));
    // Steps the roots iterator screen times; if the server has fewer screens, rem reaches 0 and
    // the check below rejects it.
    for (int i = 0; i < screen && it.rem > 0; ++i) f.next_screen(&it);
    if (it.rem <= 0 || !it.data) {
      close();
      return false;
    }
    root = it.data->root;
    return true;
  }
};

display_server& server() {
  static display_server s;
  return s;
}

}  // namespace

bool pointer_position(int32_t& x, int32_t& y) {
  display_server& s = server();
  std::lock_guard<std::mutex> g(s.lock);
  if (!s.ready()) return false;
  // The reply call blocks for the round trip; a null reply, from an error or a lost connection,
  // reports failure.
  xcb_query_pointer_reply_t* r = s.f.reply(s.c, s.f.query(s.c, s.root), nullptr);
  if (!r) return false;
  x = r->root_x;
  y = r->root_y;
  // xcb replies are malloc'd and belong to the caller, so they are released with free().
  std::free(r);
  return true;
}

bool move_pointer(int32_t x, int32_t y) {
  display_server& s = server();
  std::lock_guard<std::mutex> g(s.lock);
  if (!s.ready()) return false;
  // With source window XCB_NONE the warp is unconditional; the root is the destination, so x and y
  // are desktop coordinates, narrowed to X's 16 bits.
  s.f.warp(s.c, XCB_NONE, s.root, 0, 0, 0, 0, static_cast<int16_t>(x), static_cast<int16_t>(y));
  // Requests stay buffered until flushed; a flush result of 0 or less reports failure.
  return s.f.flush(s.c) > 0;
}

}  // namespace platform
