#pragma once
// The default plant with a VIDEO object (record 3, STATE integer 25, TIME
// integer 26, file clip.y4m) and a SOUND object (LAUNCH bit 7, file bip.wav) on
// its page, written as a project file beside the clip and the sound.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/files.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "enregistrements/bloc_projet.h"
#include "shell/projet/fichier_sim.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/variables_systeme.h"
#include "shell/variables/operandes_defaut.h"
#include "enregistrements/objet_graphique.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "tests/video/clip_essai.h"

namespace projet_medias {

constexpr int ENTIER_ETAT = 25, ENTIER_TEMPS = 26, BIT_SON = 7, RECORD = 3;
constexpr int OBJET_VIDEO = usine::NOMBRE_OBJETS_USINE, OBJET_SON = OBJET_VIDEO + 1;
constexpr int16_t anime = objet_graphique::anime;

inline operande variable(int type, int indice, uint8_t masque) {
  operande o{};
  o.masque(masque);
  o.type(static_cast<uint8_t>(type));
  o.valeur(indice);
  return o;
}

inline objet_graphique& objet(uint8_t* bloc, int i, int16_t type, int32_t xa, int32_t ya, const char16_t* libelle) {
  objet_graphique& o = objet_bloc(bloc, 0, i);
  o = objet_graphique{};
  o.type_objet(type);
  operandes_defaut_objet(o);
  o.xa(xa); o.ya(ya); o.xb(xa + 40); o.yb(ya + 40);
  o.options(anime);
  o.epaisseur(1);
  o.libelle(libelle);
  return o;
}

// `ecran_pos` is the VIDEO's SCREEN*10+POS; STATE starts at `etat`. The clip
// lasts `images` tenths of a second.
inline bool ecrit(const std::filesystem::path& dossier, const std::string& nom, int32_t ecran_pos, int32_t etat = 0,
                  int images = 10, int largeur = 64, int hauteur = 36) {
  std::unique_ptr<uint8_t[]> bloc(new uint8_t[taille_bloc_projet]());
  auto dico = std::make_unique<dictionnaire>();
  remplit_projet_defaut(bloc.get(), *dico);
  objet_graphique& video = objet(bloc.get(), OBJET_VIDEO, 1510, 20, 220, u"clip.y4m");
  video.variable(0) = variable(K_CONST_DEC, RECORD, T_INT);
  video.variable(1) = variable(ENTIER, ENTIER_ETAT, T_INT);
  video.variable(2) = variable(K_CONST_DEC, ecran_pos, T_INT);
  video.variable(3) = variable(K_CONST_DEC, 100, T_INT);
  video.variable(4) = variable(ENTIER, ENTIER_TEMPS, T_INT);
  objet(bloc.get(), OBJET_SON, 1502, 100, 220, u"bip.wav").variable(0) = variable(BIT, BIT_SON, T_BOOL);
  fiche_variable& v = variable_bloc(bloc.get(), ENTIER, ENTIER_ETAT);
  v.initiale(etat);
  v.courante(etat);
  v.symbole("VIDEO_STATE");
  variable_bloc(bloc.get(), ENTIER, ENTIER_TEMPS).symbole("VIDEO_TIME");
  variable_bloc(bloc.get(), BIT, BIT_SON).symbole("BEEP");
  const std::vector<uint8_t> image = image_sim(bloc.get(), *dico);
  if (platform::write_file_atomic((dossier / nom).string(), image.data(), image.size()) != platform::WriteResult::done)
    return false;
  std::ofstream(dossier / "bip.wav") << "RIFF";
  return ecrit_clip_essai((dossier / "clip.y4m").string(), images, 10, largeur, hauteur);
}

}  // namespace projet_medias
