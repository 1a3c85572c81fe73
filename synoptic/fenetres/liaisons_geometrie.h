#pragma once
// The geometry built-ins (GetSX .. GetBottomY) and ScreenParam's zoom read the
// synoptic page window shown: its scroll offset and zoom; without one, the
// stored object at no scroll and 100 %.
void installe_liaisons_geometrie();
