#include "synoptic/projet_defaut/projet_defaut.h"

#include <memory>

#include "enregistrements/ligne_programme.h"
#include "platform/files.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "enregistrements/bloc_projet.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/fichier_sim.h"
#include "enregistrements/liste_surveillance.h"
#include "shell/projet/nouveau_projet.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/variables/variables_systeme.h"
#include "enregistrements/objet_graphique.h"

namespace {

constexpr uint32_t noir = 0x000000, gris = 0x808080, vert = 0x00C000, rouge = 0x0000FF, jaune = 0x00FFFF,
                   gris_clair = 0xC0C0C0;

operande variable(int type, int indice, uint8_t masque) {
  operande o{};
  o.masque(masque);
  o.type(static_cast<uint8_t>(type));
  o.valeur(indice);
  return o;
}
operande constante_vraie() { return variable(K_CONST_BIN, 1, T_BOOL); }

// An object's variable names a variable or a constant as its properties dialog
// would: the allowed-type mask of the object's type stays, so that a value
// object receives an integer converted to a real.
void designe(operande& o, int type, int32_t valeur) {
  o.type(static_cast<uint8_t>(type));
  o.valeur(valeur);
}
void designe(operande& o, const operande& source) { designe(o, source.type(), source.valeur()); }

void nomme_variable(uint8_t* bloc, int type, int indice, const char* symbole) {
  init_variable(bloc, type, indice);
  variable_bloc(bloc, type, indice).symbole(symbole);
}

objet_graphique& objet(uint8_t* bloc, int i, int16_t type, int32_t xa, int32_t ya, int32_t xb, int32_t yb,
                       const char16_t* libelle, int16_t options) {
  objet_graphique& o = objet_bloc(bloc, 0, i);
  o = objet_graphique{};
  o.type_objet(type);
  operandes_defaut_objet(o);
  o.xa(xa); o.ya(ya); o.xb(xb); o.yb(yb);
  o.options(options);
  o.epaisseur(1);
  o.style_fond(6);
  o.couleur_trait(noir);
  o.couleur_fond(gris_clair);
  o.libelle(libelle);
  const uint32_t couleurs[5] = {gris, vert, rouge, jaune, gris_clair};
  for (int k = 0; k < 5; ++k) o.couleur(k, couleurs[k]);
  return o;
}

// out := a AND b (AND c): one branch of three contacts.
void equation(uint8_t* bloc, int ligne, const char* commentaire, operande a, operande b, operande c, operande sortie) {
  ligne_programme& l = ligne_bloc(bloc, 0, ligne);
  init_ligne(l, LIGNE_EQUATION, commentaire);
  for (int i = 0; i < 9; ++i) l.operande_ligne(i) = variable(K_VIDE, 0, 0);
  l.operande_ligne(0) = a;
  l.operande_ligne(1) = b;
  l.operande_ligne(2) = c;
  l.operande_ligne(9) = sortie;
}

}  // namespace

void remplit_projet_defaut(uint8_t* bloc, dictionnaire& dico) {
  remplit_nouveau_projet(bloc, dico, 1);
  nomme_variable(bloc, BIT, BIT_MARCHE, "START");
  nomme_variable(bloc, BIT, BIT_POUSSOIR, "PUSH");
  nomme_variable(bloc, SORTIE, SORTIE_MARCHE, "LAMP_RUN");
  nomme_variable(bloc, SORTIE, SORTIE_POUSSOIR, "LAMP_PUSH");
  nomme_variable(bloc, SORTIE, SORTIE_SEULE, "LAMP_ALONE");

  platform::put_text(adresse_nom_programme(bloc, 0), taille_nom_page, "Main");
  const operande marche = variable(BIT, BIT_MARCHE, T_BOOL), poussoir = variable(BIT, BIT_POUSSOIR, T_BOOL);
  operande sans_poussoir = poussoir;
  sans_poussoir.modificateur(M_NEG);
  equation(bloc, 0, "Run lamp", marche, constante_vraie(), constante_vraie(), variable(SORTIE, SORTIE_MARCHE, T_BOOL));
  equation(bloc, 1, "Push lamp", poussoir, constante_vraie(), constante_vraie(),
           variable(SORTIE, SORTIE_POUSSOIR, T_BOOL));
  equation(bloc, 2, "Running alone", marche, sans_poussoir, constante_vraie(), variable(SORTIE, SORTIE_SEULE, T_BOOL));
  init_ligne(ligne_bloc(bloc, 0, 3), LIGNE_FIN, "");

  platform::put_text(adresse_nom_page_synoptique(bloc, 0), taille_nom_page, "Plant");
  constexpr int16_t anime = objet_graphique::anime, force = objet_graphique::force;
  designe(objet(bloc, OBJET_INTER, 405, 40, 40, 100, 100, u"START", anime | force).variable(0), marche);
  objet_graphique& bouton = objet(bloc, OBJET_POUSSOIR, 410, 40, 130, 100, 190, u"PUSH", anime | force);
  designe(bouton.variable(0), poussoir);
  // Its "Cmd Mode" variable decides while running: held while pressed.
  bouton.mode(1);
  designe(bouton.variable(4), K_CONST_DEC, 1);
  designe(objet(bloc, OBJET_LAMPE_MARCHE, 400, 160, 40, 220, 100, u"RUN", anime).variable(0), SORTIE, SORTIE_MARCHE);
  designe(objet(bloc, OBJET_LAMPE_POUSSOIR, 400, 160, 130, 220, 190, u"PUSH", anime).variable(0), SORTIE,
          SORTIE_POUSSOIR);
  designe(objet(bloc, OBJET_LAMPE_SEULE, 400, 260, 130, 320, 190, u"ALONE", anime).variable(0), SORTIE, SORTIE_SEULE);
  // SYS_HORLOGE_DIXIEME, the tenths of a second of the run.
  designe(objet(bloc, OBJET_HORLOGE, 701, 260, 40, 380, 70, u"", anime).variable(0), ENTIER, 0);

  entete(bloc).horodatage(1);
  liste_surveillance& s = surveillance(bloc);
  const int surveillees[][2] = {{BIT, BIT_MARCHE}, {BIT, BIT_POUSSOIR}, {SORTIE, SORTIE_MARCHE},
                                {SORTIE, SORTIE_POUSSOIR}, {SORTIE, SORTIE_SEULE}};
  int n = 0;
  for (const auto& v : surveillees) {
    s.type(n, static_cast<uint8_t>(v[0]));
    s.index(n, static_cast<int16_t>(v[1]));
    ++n;
  }
  s.nombre(static_cast<uint8_t>(n));
}

bool ecrit_projet_defaut(const std::string& chemin) {
  std::unique_ptr<uint8_t[]> bloc(new uint8_t[taille_bloc_projet]());
  auto dico = std::make_unique<dictionnaire>();
  remplit_projet_defaut(bloc.get(), *dico);
  const std::vector<uint8_t> image = image_sim(bloc.get(), *dico);
  return platform::write_file_atomic(chemin, image.data(), image.size()) == platform::WriteResult::done;
}
