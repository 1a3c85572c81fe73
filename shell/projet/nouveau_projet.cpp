/*
 * Writes a new project's defaults into a project block and its dictionary. remplit_nouveau_projet
 * empties the dictionary, then fills the block region by region: header, watch list, exchange
 * settings, synoptic objects and page names, page colours, variables, programs, GRAFCET pages and
 * function blocks. Each helper writes only its own region. nouveau_projet applies this to the open
 * project with a lock seed drawn from the clocks, then calls raz_dictionnaire.
 * prepare_nouveau_projet first names the project NEW.SIM and afterwards stores the window size as
 * the creation size.
 */
#include "shell/projet/nouveau_projet.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "enregistrements/bloc_fonction.h"
#include "enregistrements/case_grafcet.h"
#include "enregistrements/ligne_programme.h"
#include "platform/clock.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/palette.h"
#include "enregistrements/couleurs_pages.h"
#include "enregistrements/entete_projet.h"
#include "enregistrements/liste_surveillance.h"
#include "shell/projet/verrou_projet.h"
#include "shell/projet/version_programme.h"
#include "shell/variables/variables_systeme.h"
#include "enregistrements/objet_graphique.h"

namespace {

// Exchange settings: 30 words, then 20 texts of 25 bytes; two of the words name
// variables and default to "no variable".
constexpr size_t mots_echange = 30;
constexpr size_t textes_echange = 20, taille_texte_echange = 25;
// Words take 2 bytes each, so with 30 words the texts start 60 bytes into the exchange settings.
// The static_assert checks that 20 texts of 25 bytes (500 bytes) end exactly where the section
// ends.
constexpr size_t offset_textes_echange = offset_config_echanges + 2 * mots_echange;
// These are absolute block offsets, not offsets within the section; echanges_defaut writes 128
// into each one.
constexpr size_t offsets_variables_echange[2] = {487, 491};
static_assert(offset_textes_echange + textes_echange * taille_texte_echange ==
              offset_config_echanges + taille_config_echanges);

// Sets each header field to its new-project value and draws a fresh lock code from graine. It then
// zeroes the header's tail from ZONE_ANCIENNE to its end, so nothing of the previous project
// survives there.
void entete_defaut(entete_projet& e, uint32_t graine) {
  e.texte_version(texte_version_programme);
  e.version_majeure(version_majeure_programme);
  e.version_mineure(version_mineure_programme);
  e.langue_creation("??");
  e.langue_run("??");
  e.horodatage(0);
  e.initialisation(3);
  e.mode_marche(7);
  nouveau_code_verrou(e, graine);
  e.scenario(4);
  e.periode(10);
  e.priorite(3);
  e.periode_sauvegarde(0);
  e.police_objets(4096);
  e.adresse_ip(0);
  e.hexa_es(0);
  e.inverse_clic(0);
  std::memset(e.octets + entete_projet::ZONE_ANCIENNE, 0, entete_projet::taille - entete_projet::ZONE_ANCIENNE);
}

// The words are zeroed and each of the 20 text slots gets an empty text before the two variable
// words receive their value.
void echanges_defaut(uint8_t* bloc) {
  std::memset(bloc + offset_config_echanges, 0, 2 * mots_echange);
  for (size_t i = 0; i < textes_echange; ++i)
    platform::put_text(bloc + offset_textes_echange + i * taille_texte_echange, taille_texte_echange, "");
  for (size_t o : offsets_variables_echange) platform::put_i16(bloc + o, 128);
}

// Every synoptic page gets a white background; stroke, fill and grid colours are shared by all
// pages and come from the standard palette.
void couleurs_defaut(uint8_t* bloc) {
  couleurs_pages& c = couleurs_des_pages(bloc);
  for (int p = 0; p < nombre_pages_synoptique; ++p) c.fond(p, couleurs_standard[WHITE]);
  c.trait(couleurs_standard[BLACK]);
  c.remplissage(couleurs_standard[L_GREEN]);
  c.grille(couleurs_standard[L_GRAY]);
  c.pas_grille(1285);
  c.options_grille(couleurs_pages::grille_magnetique);
}

// Records are cleared whole before their defaults, so that a saved file never
// carries bytes left from the project open before.
void programmes_defaut(uint8_t* bloc) {
  // Program 0 is Main, program 9 is Grafcet and every other one is Sr followed by its number; for
  // example, program 3 becomes Sr3.
  for (int p = 0; p < nombre_programmes; ++p) {
    std::string nom = p == 0 ? "Main" : p == 9 ? "Grafcet" : "Sr" + std::to_string(p);
    platform::put_text(adresse_nom_programme(bloc, p), taille_nom_page, nom);
    for (int j = 0; j < lignes_par_programme; ++j) {
      ligne_programme& l = ligne_bloc(bloc, p, j);
      std::memset(l.octets, 0, ligne_programme::taille);
      // After the clear every line has its operand 9 typed K_VIDE; all its other bytes stay zero.
      l.operande_ligne(9).type(K_VIDE);
    }
    ligne_programme& l0 = ligne_bloc(bloc, p, 0);
    l0.code(LIGNE_FIN);
    l0.commentaire(p == 0 ? "LADDER" : "End of program");
    l0.label("END");
  }
}

// GRAFCET page p is named "Page p", and every cell of its columns-by-rows grid is zeroed with its
// variable typed K_VIDE.
void grafcet_defaut(uint8_t* bloc) {
  for (int p = 0; p < nombre_pages_grafcet; ++p) {
    platform::put_text(adresse_nom_page_grafcet(bloc, p), taille_nom_page, "Page " + std::to_string(p));
    for (int c = 0; c < colonnes_grafcet; ++c)
      for (int r = 0; r < rangees_grafcet; ++r) {
        case_grafcet& k = case_bloc(bloc, p, c, r);
        std::memset(k.octets, 0, case_grafcet::taille);
        k.variable().type(K_VIDE);
      }
  }
}

// Resets every variable of every kind through init_variable, then gives the integer
// entier_coeff_temps 100 as its initial, current and previous value. It writes the system names
// and finally names each step and transition by its index.
void variables_defaut(uint8_t* bloc) {
  for (int k = 0; k < nombre_types_var; ++k)
    for (int i = 0; i < variables_par_type; ++i) init_variable(bloc, k, i);
  fiche_variable& coeff = variable_bloc(bloc, ENTIER, entier_coeff_temps);
  coeff.initiale(100);
  coeff.courante(100);
  coeff.precedente(100);
  noms_systeme(bloc);
  char nom[16];
  for (int i = 0; i < variables_par_type; ++i) {
    // The index is zero-padded to four digits: step 7 becomes X_0007 and transition 12 becomes
    // T_0012.
    std::snprintf(nom, sizeof nom, "X_%04d", i);
    variable_bloc(bloc, ETAPE, i).symbole(nom);
    std::snprintf(nom, sizeof nom, "T_%04d", i);
    variable_bloc(bloc, TRANSITION, i).symbole(nom);
  }
}

}  // namespace

// The dictionary is emptied and given its Unicode editor before the block is filled. The watch
// list ends with a count of 0 and every entry typed entree_vide at index 0.
void remplit_nouveau_projet(uint8_t* bloc, dictionnaire& dico, uint32_t graine) {
  entete_projet& e = entete(bloc);
  dico.vide();
  dico.editeur_unicode("WordPad.exe");
  entete_defaut(e, graine);

  liste_surveillance& l = surveillance(bloc);
  l.nombre(0);
  for (int i = 0; i < liste_surveillance::entrees; ++i) {
    l.type(i, liste_surveillance::entree_vide);
    l.index(i, 0);
  }
  echanges_defaut(bloc);

  // The whole synoptic object area is zeroed before the page names are written.
  std::memset(bloc + offset_objets, 0, taille_objets);
  for (int p = 0; p < nombre_pages_synoptique; ++p)
    platform::put_text(adresse_nom_page_synoptique(bloc, p), taille_nom_page, "Page " + std::to_string(p));
  couleurs_defaut(bloc);
  variables_defaut(bloc);
  programmes_defaut(bloc);
  grafcet_defaut(bloc);
  std::memset(bloc + offset_blocs_fonction, 0, taille_blocs_fonction);
}

void nouveau_projet() {
  platform::SystemTime t = platform::local_time_now();
  // Mixes the monotonic milliseconds with the wall-clock second shifted into the upper 16 bits and
  // with its milliseconds. For example, second 5 at 250 ms XORs 0x50000 and 250 into the tick
  // count.
  uint32_t graine = platform::monotonic_ms() ^ (static_cast<uint32_t>(t.second) << 16) ^ t.milliseconds;
  remplit_nouveau_projet(projet().bloc, projet().dico, graine);
  raz_dictionnaire();
}

// Both names are set before the defaults are applied. The creation width and height are then
// written into the freshly filled header, narrowed to 16 bits.
void prepare_nouveau_projet(int largeur_fenetre, int hauteur_fenetre) {
  projet().nom = "NEW.SIM";
  projet().fichier = "NEW.SIM";
  nouveau_projet();
  entete(projet().bloc).largeur_creation(static_cast<int16_t>(largeur_fenetre));
  entete(projet().bloc).hauteur_creation(static_cast<int16_t>(hauteur_fenetre));
}
