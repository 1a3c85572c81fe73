#pragma once
// The object held by the acting button while the application runs: a push
// button until its release, a cursor with its step or its dragged value. The GUI
// thread sets it, the run thread reads it at its display refresh.
#include <cstdint>
#include <mutex>
#include <optional>

#include "enregistrements/operande.h"

struct objet_maintenu {
  int32_t objet = -1;   // index of the held object, -1 none
  operande variable{};  // a copy of its variable 1
  float pas = 0.0f;     // step of a held cursor, 0 when dragged or not stepping
};

class maintien_objet {
 public:
  void tiens(int32_t objet, const operande& variable, float pas = 0.0f);
  // Ends the hold and gives what was held.
  std::optional<objet_maintenu> relache();
  objet_maintenu lit() const;
  // The latest value of a dragged slider, waiting for the run thread: a drag posts
  // one value per cycle, whatever the number of mouse moves.
  void glisse(int32_t valeur);
  std::optional<int32_t> prend_glisse();
  // A value the ring refused, kept unless a newer one came meanwhile.
  void remet_glisse(int32_t valeur);

 private:
  mutable std::mutex verrou_;
  objet_maintenu etat_;
  std::optional<int32_t> glisse_;
};
