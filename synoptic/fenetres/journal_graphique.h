#pragma once
// The journal of the graphics layer: its lines go to TANDORIL.LOG and the
// status bar like every other journal line.
#include "platform/qt/image_cache.h"

platform::GraphicsJournal journal_graphique();
