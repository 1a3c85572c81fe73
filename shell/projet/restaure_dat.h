#pragma once
// Retained values: at open, the bits, integers and reals of NAME.DAT give the
// project's variables their values.
#include <cstddef>
#include <cstdint>
#include <vector>

// A variable of the block takes the file's current value as its initial, current
// and previous value when it is not a system variable, is not forced, and its
// symbol equals the file's exactly (an empty symbol never matches, so a renamed or
// unnamed variable keeps its own). False when the image's counts do not hold;
// `offset` receives where its bits table starts.
bool restaure_valeurs_dat(const std::vector<uint8_t>& image, uint8_t* bloc, size_t* offset = nullptr);

// Open's step: when the project asks for it, NAME.DAT beside it is read back.
void restaure_dat();
