#pragma once
// The viewer's command line: "IDV<n>" attaches it to record n of "Tandoril
// Videos"; otherwise the first argument is a video file played stand-alone and
// the next ones are options: "%<scale>", "X<offset>", "Y<offset>",
// "M<monitor>", "P<position mode>".
#include <cstdint>
#include <string>
#include <vector>

enum class genre_lancement {
  sans_argument,  // the open dialog asks for the video
  autonome,
  attache,
  refuse,         // "ID" without "V": made for another version of the simulator
};

struct arguments_video {
  genre_lancement genre = genre_lancement::sans_argument;
  std::string fichier;  // stand-alone: the whole path
  int numero = -1;      // record 0..9 when attached
  double echelle = 1.0;  // a factor
  int x = 0, y = 0;
  int moniteur = 1;
  int mode_position = 0;
};

// A bad option is ignored (the others still count); a file name that begins with
// an option letter is a file name.
arguments_video analyse_arguments(const std::vector<std::string>& arguments);
