/*
 * Keeps the held object and a pending dragged value behind one mutex, shared by the GUI thread
 * that sets them and the run thread that reads them.
 */
#include "synoptic/commandes/objet_tenu.h"

void maintien_objet::tiens(int32_t objet, const operande& variable, float pas) {
  std::lock_guard l(verrou_);
  etat_ = {objet, variable, pas};
  // A new hold drops any drag value left from the previous one.
  glisse_.reset();
}

std::optional<objet_maintenu> maintien_objet::relache() {
  std::lock_guard l(verrou_);
  // The release also drops the pending drag value, even when nothing was held.
  glisse_.reset();
  if (etat_.objet < 0) return std::nullopt;
  objet_maintenu e = etat_;
  etat_ = {};
  return e;
}

objet_maintenu maintien_objet::lit() const {
  std::lock_guard l(verrou_);
  return etat_;
}

void maintien_objet::glisse(int32_t valeur) {
  std::lock_guard l(verrou_);
  // A drag value is kept only while an object is held.
  if (etat_.objet >= 0) glisse_ = valeur;
}

std::optional<int32_t> maintien_objet::prend_glisse() {
  std::lock_guard l(verrou_);
  std::optional<int32_t> v = glisse_;
  glisse_.reset();
  return v;
}

void maintien_objet::remet_glisse(int32_t valeur) {
  std::lock_guard l(verrou_);
  if (etat_.objet >= 0 && !glisse_) glisse_ = valeur;
}
