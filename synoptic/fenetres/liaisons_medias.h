#pragma once
// What the sound and video objects need of the program: SOUND objects play
// through the platform's sound service (on libmpv), and VIDEO objects place
// their viewer from the main window's view area, followed here as it moves.
class dor32_win;

// The sound service and the SOUND objects' player.
void installe_liaisons_medias();
// The view area's place on the screen, now and whenever the main window moves
// or changes size.
void suit_zone_vues(dor32_win* principale);
