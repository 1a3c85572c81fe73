#pragma once
// The instance registry in "Tandoril Exchange": which project each of the three
// slots holds. Plain operations on the mapped block; the caller holds "Dor32Mutex".
#include <cstdint>
#include <string>
#include <vector>

enum class issue_recherche { libre, trouve, plein };

struct recherche_slot {
  issue_recherche issue;
  int slot;  // the match, or the lowest free slot; -1 when full
};

// The project is looked for in all three slots before the lowest free slot is
// taken: a project registered in slot 1 while slot 0 is free is still found.
recherche_slot cherche_slot(const uint8_t* zone, const std::string& fichier, const std::string& dossier);

// The slot taken by this process: registered last, counted, its word cleared,
// the project and the process id stored. The new instance count.
int prend_slot(uint8_t* zone, int slot, const std::string& fichier, const std::string& dossier, int32_t processus);
// The slot emptied and the count decremented when above 0. The new count.
int libere_slot(uint8_t* zone, int slot);
// The count as stored, kept within 0..3 (another program may have left anything).
int nombre_instances_lu(const uint8_t* zone);
void decremente_instances(uint8_t* zone);

// The project file names of the three slots (empty for a free one).
std::vector<std::string> noms_slots(const uint8_t* zone);
