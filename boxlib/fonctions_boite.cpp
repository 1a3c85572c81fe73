#include "boxlib/fonctions_boite.h"

#include <memory>

#include "platform/bytes.h"
#include "platform/shared_block.h"
#include "shared/fiche_boite.h"
#include "shared/noms_blocs.h"

#define EXPORTE __attribute__((visibility("default")))

namespace {

// The attachment of this process; the box number is passed with every call.
std::unique_ptr<platform::SharedBlock> bloc;

uint8_t* fiche_attachee(int32_t box) {
  if (!bloc || !fiche_boite::numero_valide(box)) return nullptr;
  return fiche_boite::fiche(bloc->data(), box);
}

}  // namespace

extern "C" {

EXPORTE unsigned char __Dor32BoxInit(int32_t box, int32_t handle, int32_t status) {
  if (!fiche_boite::numero_valide(box) || handle == 0) return 0;
  // Never creates the block: without a running simulator there is nothing to join.
  auto nouveau = platform::SharedBlock::open_existing(nom_bloc_boites, fiche_boite::taille_zone);
  if (!nouveau) return 0;
  // A second attachment replaces the first: the simulator may have made the block anew.
  bloc = std::move(nouveau);
  uint8_t* f = fiche_boite::fiche(bloc->data(), box);
  platform::put_i32(f + fiche_boite::fenetre, handle);
  platform::put_i32(f + fiche_boite::item_1, status);
  return 1;
}

EXPORTE int32_t __Dor32BoxGetData(int32_t box, int32_t item) {
  uint8_t* f = fiche_attachee(box);
  const int offset = fiche_boite::offset_item(item);
  if (!f || offset < 0) return fiche_boite::item_illisible;
  return platform::get_i32(f + offset);
}

EXPORTE int32_t __Dor32BoxSetData(int32_t box, int32_t item, int32_t value) {
  uint8_t* f = fiche_attachee(box);
  const int offset = fiche_boite::offset_item(item);
  if (!f || offset < 0 || item == 0) return fiche_boite::item_illisible;
  platform::put_i32(f + offset, value);
  return item;
}

// A box number outside 0..11 frees nothing and answers false, yet still ends
// the attachment as every close does.
EXPORTE unsigned char __Dor32BoxClose(int32_t box) {
  uint8_t* f = fiche_attachee(box);
  if (f) {
    platform::put_i32(f + fiche_boite::fenetre, 0);
    platform::put_i32(f + fiche_boite::id, -1);
    platform::put_i32(f + fiche_boite::item_1, 0);
    platform::put_i32(f + fiche_boite::item_2, -1);
  }
  bloc.reset();
  return f ? 1 : 0;
}

}  // extern "C"
