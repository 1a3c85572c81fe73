#include "platform/qt/display_loss.h"

#include <dlfcn.h>

#include <QGuiApplication>
#include <QThread>
#include <atomic>

namespace platform {

namespace {

std::atomic<void (*)()> handler_{nullptr};
std::atomic<bool> heard_{false};
QtMessageHandler previous_ = nullptr;

bool on_gui_thread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

// Qt warns before it ends the program on a broken connection; the connection's
// own state says whether that is what the warning means. Qt ends it from the GUI
// thread only: a warning another thread gives meanwhile (the run thread's
// drawing, say) is left for it, so that the handler never runs beside the GUI
// thread's own work (a save under way) nor has Qt's exit cut it short.
void on_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (previous_) previous_(type, context, text);
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  void (*handler)() = handler_.load();
  if (!handler || !on_gui_thread() || !display_connection_broken() || heard_.exchange(true)) return;
  handler();
}

}  // namespace

void on_display_lost(void (*handler)()) {
  handler_ = handler;
  static const bool installed = [] {
    previous_ = qInstallMessageHandler(on_message);
    return true;
  }();
  (void)installed;
}

bool display_connection_broken() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app || QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return false;
  // Qt's xcb plugin has loaded libxcb already.
  using has_error_t = int (*)(xcb_connection_t*);
  static const has_error_t has_error = [] {
    void* lib = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
    return lib ? reinterpret_cast<has_error_t>(::dlsym(lib, "xcb_connection_has_error")) : nullptr;
  }();
  return has_error && has_error(x11->connection()) != 0;
}

}  // namespace platform
