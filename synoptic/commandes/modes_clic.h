#pragma once
// The command modes of run-mode clicks: an object's `mode` (or the value of its
// "Cmd Mode" variable) chooses what a click on it does. Every other value posts
// the object's own command.
#include <cstdint>

enum : int16_t {
  MODE_INTER_3P = 2,     // three-position switch
  MODE_CURSEUR = 3,      // cursor dragged to a value
  MODE_TABLE = 4,        // an element of a table
  MODE_BARGRAPHE = 5,    // bar graph clicked at a value
  MODE_SAISIE_EDIT = 10, // in-place value entry
  MODE_SAISIE_LISTE = 11,// in-place list
  MODE_BOITE = 12,       // opens the object's faceplate
  // At or above: the object is also evaluated while its page is not shown.
  MODE_PERIODIQUE = 128,
};
