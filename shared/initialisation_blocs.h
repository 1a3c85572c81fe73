#pragma once
// The contents a block gets from the program that creates it.
#include <cstddef>
#include <cstdint>

void initialise_zone_3d(uint8_t* zone);
void initialise_zone_boites(uint8_t* zone);
void initialise_zone_videos(uint8_t* zone);
void initialise_zone_echange(uint8_t* zone);
