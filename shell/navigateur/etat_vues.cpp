#include "shell/navigateur/etat_vues.h"

#include <memory>
#include <mutex>

#include "platform/gui_post.h"

std::atomic<int32_t> vue_active{ACTIVE_AUCUNE};
std::atomic<int32_t> derniere_page_ima{0};

namespace {
std::mutex verrou_afficheur;
std::shared_ptr<std::function<void(int32_t)>> afficheur_installe;
}  // namespace

void installe_afficheur_vue(std::function<void(int32_t id)> afficheur) {
  std::lock_guard<std::mutex> l(verrou_afficheur);
  afficheur_installe = afficheur ? std::make_shared<std::function<void(int32_t)>>(std::move(afficheur)) : nullptr;
}

void demande_vue(int32_t id) {
  platform::post_to_gui([id] {
    std::shared_ptr<std::function<void(int32_t)>> f;
    {
      std::lock_guard<std::mutex> l(verrou_afficheur);
      f = afficheur_installe;
    }
    if (f) (*f)(id);
  });
}
