#pragma once
// The cross-reference step of a report: NAME.XREF written beside the project
// and opened in the user's text editor.
#include <cstdint>

class QWidget;

constexpr int32_t masque_rapport_xref = 0x20;

// Writes the report (wait cursor meanwhile), clears its bit of the report mask
// and starts the editor on it without waiting. False when the file could not
// be written (nothing is said then) or no editor could be started.
bool rapport_xref(QWidget* parent);
