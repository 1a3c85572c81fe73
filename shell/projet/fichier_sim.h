#pragma once
// The project file NAME.SIM: the block written section by section with counts
// that skip unused records, and read back with every count checked.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "enregistrements/bloc_dsk.h"

struct dictionnaire;

// Sizes of the sections that do not depend on the counts.
constexpr size_t taille_memdic = 340;
constexpr size_t taille_enregistrement_grafcet = 4160;  // the grid is read as 12 of them
constexpr int enregistrements_grafcet = 12;

// The file image of a block and its dictionary. `position_dat` receives the
// offset of the bits table (right after the outputs), `comptes` the count record.
std::vector<uint8_t> image_sim(const uint8_t* bloc, const dictionnaire& dico, size_t* position_dat = nullptr,
                               bloc_dsk* comptes = nullptr);

// Why a project file was refused, for the message that names the file. A refusal
// the user was already told of (a newer version, a declined upgrade) is `aucun`.
struct refus_lecture {
  enum genre_refus { aucun, absent, illisible, section, longueur };
  genre_refus genre = aucun;
  // section: the section that could not be read, its record size and count.
  std::string nom_section;
  size_t taille_enregistrement = 0;
  int nombre = 0;
  // longueur: the file's size and where its sections end.
  size_t taille_fichier = 0, fin_sections = 0;
};

// Reads sections in file order from a file image. A section shorter than asked is
// a read failure, reported once with its name, record size and count.
class lecteur_sim {
 public:
  lecteur_sim(const uint8_t* octets, size_t taille) : octets_(octets), taille_(taille) {}
  bool lit(const char* section, uint8_t* destination, size_t taille_enregistrement, int nombre);
  // A count outside its table: the file is refused with the same message.
  bool refuse(const char* section, size_t taille_enregistrement, int nombre);
  // Sections that end before the end of the file: refused, naming both sizes.
  bool refuse_longueur();
  size_t position() const { return position_; }
  size_t taille() const { return taille_; }
  const refus_lecture& refus() const { return refus_; }

 private:
  const uint8_t* octets_;
  size_t taille_;
  size_t position_ = 0;
  refus_lecture refus_;
};

// Sections 2 to 14 by the layout of a major version, after the header.
bool lit_sections(lecteur_sim& lecteur, uint8_t* bloc, dictionnaire& dico, int version);

// The whole read of a file image into a block and dictionary, header repairs,
// lock and version dispatch included. The block and dictionary are written only
// when the file was read whole. `copie_verrou` receives the derived lock byte.
// The sections must end exactly at the end of the file: a count lowered by damage
// would shift every later section. `refus` receives why a file was refused.
bool lit_image_sim(const std::vector<uint8_t>& octets, uint8_t* bloc, dictionnaire& dico, uint8_t* copie_verrou,
                   refus_lecture* refus = nullptr);

// Reads NAME.SIM of the project folder into the open project; with the flag, the
// literal programs are marked as needing compilation. A bad file changes nothing.
bool lit_projet(bool marque_litteraux);
// The open project's file image. While a run holds the block (any state but
// the edit state), it is made from a copy put back in the edit state's form
// (liaisons_projet().forme_edition_*): a save while running writes what Stop
// leaves, never the run's own form.
std::vector<uint8_t> image_projet_ouvert(size_t* position_dat = nullptr);
// Why the last lit_projet refused its file (`aucun` after a read, or a refusal the
// user was already shown).
const refus_lecture& refus_derniere_lecture();
// The lock byte of the last read, which the Lock command compares.
uint8_t copie_verrou_lue();
