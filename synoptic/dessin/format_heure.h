#pragma once
// Time and date pictures as the desktop's national-language formatting reads
// them ("HH:mm:ss", "hh:mm tt", "dd/MM/yyyy", "dddd d MMMM"): the letters are
// fields, text in single quotes and every other character is copied. English
// day and month names. At most 256 characters.
#include <string>
#include <string_view>

#include "platform/clock.h"

std::string forme_heure(std::string_view picture, const platform::SystemTime& t);
std::string forme_date(std::string_view picture, const platform::SystemTime& t);
