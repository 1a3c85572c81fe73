#pragma once
// The one translation wrapper of the windows: the text in the program's language
// (the French program's translations, or the English text as written). The
// translation tool knows it as `translate`, so every literal passed to it is
// listed; a text defined elsewhere is marked there with UI_TEXT.
#include <QString>
#include <string>

namespace platform {

QString tr_text(const char* context, const char* text);
// A text that came from a table or from core code (UTF-8).
QString tr_text(const char* context, const std::string& text);

}  // namespace platform
