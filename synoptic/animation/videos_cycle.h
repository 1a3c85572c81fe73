#pragma once
// The video objects in the run cycle: a new STATE goes to the viewer through
// the object's animation; otherwise the viewer's life shows in STATE without
// counting as a change.
#include <cstdint>

struct contexte_animation;
struct liste_references;

constexpr int videos_max = 10;

// Run: the video objects of every page whose STATE is an integer variable and
// whose record number is 0..9, at most ten; the status of their records
// (`zone_videos`, when mapped) is cleared.
void liste_videos_run(const uint8_t* bloc, liste_references& videos, uint8_t* zone_videos = nullptr);

// `zone_videos` is the mapped "Tandoril Videos" block, or null.
void videos_cycle(const uint8_t* bloc, const liste_references& videos, uint8_t* zone_videos,
                  contexte_animation& contexte);
