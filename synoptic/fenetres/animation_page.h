#pragma once
// The page window's side of the run-time animation: the refresh of listed
// objects drawn into the back buffer by the run thread, and the evaluation of
// animated objects that the preparation of a copy calls.
#include <memory>
#include <span>

#include "synoptic/animation/service_synoptique.h"

struct rendu_page;

// The refresh of the listed objects of the shown page, by whole page or by
// zones, under one pass of the back buffer; the screen gets merged repaints.
void anime_page_ima(rendu_page& r, std::span<const int32_t> liste, bool page_entiere);

// The shown page as the run thread drives it. It keeps the drawing state alive
// (shared) and draws nothing once the window closed.
class page_animee_ima : public page_animee {
 public:
  explicit page_animee_ima(std::shared_ptr<rendu_page> rendu) : rendu_(std::move(rendu)) {}
  etat_page& etat() override;
  bool sous_verrou(const std::function<void(etat_page&)>& f) override;
  void retrace() override;
  void rafraichit(std::span<const int32_t> liste, bool page_entiere) override;
  bool saisie_ouverte() const override;

 private:
  std::shared_ptr<rendu_page> rendu_;
};

// The preparation of a copy evaluates animated objects with the animation states.
void installe_animation_synoptique();
