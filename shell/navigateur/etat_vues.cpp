#include "shell/navigateur/etat_vues.h"

#include "platform/gui_post.h"
#include "shell/projet/liaisons_projet.h"

std::atomic<int32_t> vue_active{ACTIVE_AUCUNE};
std::atomic<int32_t> derniere_page_ima{0};

void demande_vue(int32_t id) {
  platform::post_to_gui([id] {
    // The main window may have closed in between: it removes its link then.
    if (auto& affiche = liaisons_projet().affiche_vue) affiche(static_cast<int>(id));
  });
}
