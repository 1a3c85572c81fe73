#pragma once
// The default project EV0_APPELS.SIM: a small heated tank to learn from.
//
// On page "Plant" a pump fills the tank through the inlet valve, a heater warms
// the liquid and the outlet valve drains it. START and STOP latch the plant
// running; the CONTINUOUS selector chains the batches. The chart "Batch" steps
// through fill, heat and drain; the instruction list "Interlocks" drives the
// pump, valves, heater and lamps from the steps and keeps them safe; the literal
// program "Plant_model" computes the level and the temperature; the function
// blocks hold the temperature on its set point with a PID loop over a
// first-order heating; page "Trends" plots the level, the temperature and the
// heating power. The level, the temperature and the actuators are time-stamped.
//
// The description lies in the files *_usine.cpp beside this one.
#include <cstdint>
#include <string>

struct dictionnaire;

constexpr const char* nom_projet_defaut = "EV0_APPELS.SIM";

namespace usine {

// Variables (kind, index), by kind.
enum entree : int { BOUTON_MARCHE = 0, BOUTON_ARRET = 1, SELECTEUR_CONTINU = 2 };
enum sortie : int { POMPE = 0, VANNE_ENTREE = 1, VANNE_SORTIE = 2, CHAUFFAGE = 3, LAMPE_MARCHE = 4,
                    LAMPE_PLEIN = 5, LAMPE_CHAUD = 6 };
enum bit : int { EN_MARCHE = 10, NIVEAU_HAUT = 11, NIVEAU_BAS = 12, TEMPERATURE_ATTEINTE = 13, CHAUFFE_FINIE = 14,
                 VOIR_COURBES = 15, VOIR_USINE = 16 };
enum entier : int { ANGLE_POMPE = 21, SECONDES_CHAUFFE = 22, LOTS = 23 };
enum reel : int { NIVEAU = 0, TEMPERATURE = 1, CONSIGNE = 2, PUISSANCE = 3, DEBIT_REMPLISSAGE = 4,
                  DEBIT_VIDANGE = 5, TEMPERATURE_AMBIANTE = 6, ECHAUFFEMENT = 7, PAS_CYCLE = 8 };
enum etape : int { ATTENTE = 0, REMPLISSAGE = 1, CHAUFFE = 2, VIDANGE = 3 };

// Set points and limits of the plant.
constexpr float niveau_haut = 80.0f, niveau_bas = 5.0f, consigne_initiale = 60.0f, ambiante = 20.0f;

// Program pages, synoptic pages.
enum : int { PROGRAMME_VERROUILLAGES = 0, PROGRAMME_MODELE = 1 };
enum : int { PAGE_USINE = 0, PAGE_COURBES = 1 };

// Objects of page "Plant", in slot order (the drawing order).
enum objet_usine : int {
  OBJET_TITRE,
  OBJET_ETAPE_ATTENTE,
  OBJET_ETAPE_REMPLISSAGE,
  OBJET_ETAPE_CHAUFFE,
  OBJET_ETAPE_VIDANGE,
  OBJET_TUYAU_ALIMENTATION,
  OBJET_POMPE,
  OBJET_ROUE_POMPE,
  OBJET_TEXTE_POMPE,
  OBJET_TUYAU_POMPE,
  OBJET_VANNE_ENTREE,
  OBJET_TEXTE_VANNE_ENTREE,
  OBJET_TUYAU_ARRIVEE,
  OBJET_TUYAU_CHUTE,
  OBJET_CUVE,
  OBJET_RESISTANCE,
  OBJET_TEXTE_RESISTANCE,
  OBJET_TUYAU_FOND,
  OBJET_VANNE_SORTIE,
  OBJET_TEXTE_VANNE_SORTIE,
  OBJET_TUYAU_VIDANGE,
  OBJET_TEXTE_LOTS,
  OBJET_LOTS,
  OBJET_VERS_COURBES,
  OBJET_JAUGE_NIVEAU,
  OBJET_TEXTE_TEMPERATURE,
  OBJET_TEMPERATURE,
  OBJET_TEXTE_CONSIGNE,
  OBJET_CONSIGNE,
  OBJET_TEXTE_PUISSANCE,
  OBJET_BARGRAPHE_PUISSANCE,
  OBJET_LAMPE_MARCHE,
  OBJET_LAMPE_PLEIN,
  OBJET_LAMPE_CHAUD,
  OBJET_TEXTE_LAMPE_MARCHE,
  OBJET_TEXTE_LAMPE_PLEIN,
  OBJET_TEXTE_LAMPE_CHAUD,
  OBJET_BOUTON_MARCHE,
  OBJET_BOUTON_ARRET,
  OBJET_SELECTEUR,
  OBJET_TEXTE_BOUTON_MARCHE,
  OBJET_TEXTE_BOUTON_ARRET,
  OBJET_TEXTE_SELECTEUR,
  NOMBRE_OBJETS_USINE
};
// Objects of page "Trends".
enum objet_courbes : int {
  OBJET_TITRE_COURBES,
  OBJET_COURBE,
  OBJET_LEGENDE_NIVEAU,
  OBJET_LEGENDE_TEMPERATURE,
  OBJET_LEGENDE_PUISSANCE,
  OBJET_VERS_USINE,
  NOMBRE_OBJETS_COURBES
};

}  // namespace usine

// Fills a zeroed block and its dictionary with the new-project defaults and the
// plant. False when a text of the description was refused (`faute` says which):
// the description no longer matches the program.
bool remplit_projet_defaut(uint8_t* bloc, dictionnaire& dico, std::string* faute = nullptr);
// Writes the plant as a project file (atomically); false with nothing written on failure.
bool ecrit_projet_defaut(const std::string& chemin, std::string* faute = nullptr);
