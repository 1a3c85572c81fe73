/*
 * Both overloads pass the context and the text to QCoreApplication::translate, which returns the
 * text itself when it has no translation.
 */
#include "platform/qt/tr_text.h"

#include <QCoreApplication>

namespace platform {

QString tr_text(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

QString tr_text(const char* context, const std::string& text) {
  return QCoreApplication::translate(context, text.c_str());
}

}  // namespace platform
