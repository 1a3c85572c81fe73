#pragma once
// The program's private clipboard formats: MIME type application/x-tandoril-<name>
// holding the same bytes as the Windows format. GUI thread only.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

std::string private_mime_type(const std::string& name);
// Replaces the clipboard's contents with the block.
void set_private_clipboard(const std::string& name, std::span<const uint8_t> data);
// The block when the clipboard holds that format.
std::optional<std::vector<uint8_t>> private_clipboard(const std::string& name);
// Plain text (Windows-1252 as stored, put on the clipboard as Unicode).
void set_clipboard_text(const std::string& cp1252);

}  // namespace platform
