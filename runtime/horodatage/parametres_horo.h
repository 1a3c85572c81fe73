#pragma once
// The chart's settings file NAME.INI (and the presets NAME_<preset>.INI): its
// display switches, thresholds and the visible channels with scale and colour,
// one "key=value" line each.
#include <cstdint>
#include <span>
#include <string>

#include "enregistrements/format_hvs.h"

struct parametres_horo {
  bool temps_reel = true, points_seuls = false, gros_stylo = false, grille = true;
  int moyenne = 0;  // 0..100
  // The day file's display bytes.
  uint8_t extremas = 0, inflexions = 0, barre_verticale = 0, barre_horizontale = 0;
  int32_t seuil_haut = seuil_haut_defaut, seuil_bas = seuil_bas_defaut;
};

// The colour value List Manage puts back on a channel: the palette's entry 0.
constexpr uint32_t couleur_remise_voie = 0x01000000;
// A channel without a colour of its own (none, or the entry 0 put back) would be
// drawn black: shown from the Variables menu it takes blue.
constexpr bool voie_sans_couleur(uint32_t couleur) { return couleur == 0 || couleur == couleur_remise_voie; }

// The text of the file; a visible channel names the first palette entry from 1 to
// 31 of its colour, else 0.
std::string texte_parametres(const parametres_horo& p, std::span<const voie_hvs> voies,
                             std::span<const uint32_t> palette);

// Applies a file's text: switches and every channel reset first, then each line
// that holds a key (without regard to case) read at the key's own distance from
// the line start. Without any channel named, channel 0 shows at scale 1 in `bleu`.
// Every width is bounded: lines, numbers, symbols and palette indexes.
void lit_parametres(const std::string& texte, parametres_horo& p, std::span<voie_hvs> voies,
                    std::span<const uint32_t> palette, uint32_t bleu);
