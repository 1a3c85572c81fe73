// libFuzzer target of the project file reader, older versions and their upgrade
// included. The input damages a file the program's own writer made (a new
// project or the default plant, written by the current or an older layout), or
// is the file itself. A refused file leaves the open block and dictionary as
// they were and tells the user why (a reason or a box); a read file is saved and
// read back to the same file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "abime_graine.h"
#include "enregistrements/bloc_dsk.h"
#include "enregistrements/bloc_projet.h"
#include "enregistrements/entete_projet.h"
#include "enregistrements/objet_bim.h"
#include "enregistrements/objet_graphique.h"
#include "runtime/fonctions/table_fonctions.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/mise_a_niveau.h"
#include "shell/projet/nouveau_projet.h"
#include "synoptic/projet_defaut/projet_defaut.h"

namespace {

using octets = std::vector<uint8_t>;

struct application {
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  dictionnaire dico;
};

// The file of an application by the layout of an older version: no monitored
// list up to 9, 125-byte objects below 8.
octets fichier_version(const application& a, int majeure, int mineure, const char* texte) {
  std::unique_ptr<uint8_t[]> b{alloue_bloc_projet()};
  std::memcpy(b.get(), a.bloc.get(), taille_bloc_projet);
  entete(b.get()).version_majeure(static_cast<int16_t>(majeure));
  entete(b.get()).version_mineure(static_cast<int16_t>(mineure));
  entete(b.get()).texte_version(texte);
  bloc_dsk comptes{};
  octets f = image_sim(b.get(), a.dico, nullptr, &comptes);
  if (majeure >= 10) return f;
  size_t objets = taille_entete + taille_liste_surveillance + taille_config_echanges + bloc_dsk::taille +
                  taille_noms_pages_synoptique;
  if (majeure < 8) {
    octets anciens;
    size_t fin = objets;
    for (int p = 0; p < nombre_pages_synoptique; ++p)
      for (int i = 0; i < comptes.nbo(p); ++i, fin += taille_objet_graphique) {
        uint8_t bim[taille_objet_bim];
        objet_v8_vers_v7(*reinterpret_cast<const objet_graphique*>(f.data() + fin), bim);
        anciens.insert(anciens.end(), bim, bim + taille_objet_bim);
      }
    f.erase(f.begin() + static_cast<std::ptrdiff_t>(objets), f.begin() + static_cast<std::ptrdiff_t>(fin));
    f.insert(f.begin() + static_cast<std::ptrdiff_t>(objets), anciens.begin(), anciens.end());
  }
  f.erase(f.begin() + taille_entete, f.begin() + taille_entete + taille_liste_surveillance);
  return f;
}

struct version_ecrite {
  int majeure, mineure;
  const char* texte;
};
constexpr version_ecrite versions[8] = {{12, 7, "V12.07A4"}, {11, 3, "V11.03A4"}, {10, 30, "V10.30A2"},
                                        {9, 7, "V09.07"},    {8, 2, "V08.02"},     {7, 1, "V07.01"},
                                        {6, 1, "V6.01"},     {2, 0, "V200B"}};

struct graines {
  application ouverte;  // what the block holds when a file is read: a new project
  octets fichiers[2][8];
  graines() {
    table_fonctions_init();
    application neuve, usine;
    remplit_nouveau_projet(neuve.bloc.get(), neuve.dico, 7);
    std::memset(usine.bloc.get(), 0, taille_bloc_projet);
    if (!remplit_projet_defaut(usine.bloc.get(), usine.dico)) std::abort();
    for (int v = 0; v < 8; ++v) {
      fichiers[0][v] = fichier_version(neuve, versions[v].majeure, versions[v].mineure, versions[v].texte);
      fichiers[1][v] = fichier_version(usine, versions[v].majeure, versions[v].mineure, versions[v].texte);
    }
    // Open reads a file over a new project, as here.
    std::memcpy(ouverte.bloc.get(), neuve.bloc.get(), taille_bloc_projet);
    ouverte.dico = neuve.dico;
  }
};

int boites = 0;
int reponse = REPONSE_OUI;

graines& depart() {
  static graines* g = [] {
    liaisons_projet().mise_a_niveau = mise_a_niveau;
    liaisons_projet().boite_message = [](const std::string&, const std::string&, int) {
      ++boites;
      return reponse;
    };
    return new graines;
  }();
  return *g;
}

bool meme_dico(const dictionnaire& a, const dictionnaire& b) {
  return std::memcmp(a.entete, b.entete, sizeof a.entete) == 0 && a.mots == b.mots;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  graines& g = depart();
  if (size == 0) return 0;
  // First byte: the raw file (bit 7), or a seed file (bit 0: the plant, bits
  // 1-3: the version written); bit 4 declines the upgrade.
  const uint8_t choix = data[0];
  const octets fichier = choix & 0x80 ? octets(data + 1, data + size)
                                       : abime_graine(g.fichiers[choix & 1][(choix >> 1) & 7], data + 1, size - 1, 3, 512);
  reponse = choix & 0x10 ? REPONSE_NON : REPONSE_OUI;
  boites = 0;

  application lue;
  std::memcpy(lue.bloc.get(), g.ouverte.bloc.get(), taille_bloc_projet);
  lue.dico = g.ouverte.dico;
  refus_lecture refus;
  if (!lit_image_sim(fichier, lue.bloc.get(), lue.dico, nullptr, &refus)) {
    if (std::memcmp(lue.bloc.get(), g.ouverte.bloc.get(), taille_bloc_projet) != 0) std::abort();
    if (!meme_dico(lue.dico, g.ouverte.dico)) std::abort();
    if (refus.genre == refus_lecture::aucun && boites == 0) std::abort();  // refused without a word
    return 0;
  }
  // Saved, a damaged file may be put right once (an empty program written with no
  // line comes back as a new project's end line); from then on every save and
  // read gives the same file.
  auto sauve_relit = [&g](const octets& f) {
    application a;
    std::memcpy(a.bloc.get(), g.ouverte.bloc.get(), taille_bloc_projet);
    a.dico = g.ouverte.dico;
    if (!lit_image_sim(f, a.bloc.get(), a.dico, nullptr)) std::abort();
    return image_sim(a.bloc.get(), a.dico);
  };
  octets ecrit = sauve_relit(image_sim(lue.bloc.get(), lue.dico));
  octets reecrit = sauve_relit(ecrit);
  // Every read derives the lock afresh (an upgrade from 8 or older draws one), so it is left out.
  for (octets* f : {&ecrit, &reecrit}) {
    (*f)[entete_projet::OCTET_VERROU] = 0;
    std::memset(f->data() + entete_projet::CODE_VERROU, 0, entete_projet::taille_code_verrou);
  }
  if (reecrit != ecrit) {
    size_t i = 0;
    while (i < reecrit.size() && i < ecrit.size() && reecrit[i] == ecrit[i]) ++i;
    std::fprintf(stderr, "saved file differs when read back: %zu and %zu bytes, first at %zu\n", ecrit.size(),
                 reecrit.size(), i);
    std::abort();
  }
  return 0;
}
