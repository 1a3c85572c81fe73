// The pages "Plant" and "Trends": what each object shows, where, in which colours.
#include "enregistrements/bloc_projet.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/types_objets.h"
#include "synoptic/commandes/modes_clic.h"
#include "synoptic/projet_defaut/parties_usine.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "synoptic/projet_defaut/redaction_projet.h"

using namespace usine;

namespace {

// Colour values 0x00BBGGRR.
constexpr uint32_t noir = 0x000000, blanc = 0xFFFFFF, gris = 0x808080, gris_clair = 0xD0D0D0,
                   gris_fonce = 0x606060, vert = 0x00C000, vert_clair = 0x80FF80, rouge = 0x0000FF,
                   rouge_clair = 0x8080FF, rouge_fonce = 0x0000C0, eau = 0xFF9400, eau_claire = 0xFFD090,
                   eau_sombre = 0xC06000, jaune = 0x00FFFF, orange = 0x0080FF, bleu_nuit = 0x800000,
                   fond_bouton = 0xF0E0C0;

constexpr int16_t anime = objet_graphique::anime, cliquable = objet_graphique::anime | objet_graphique::force;
// Font words: Arial, left or centred; shrunk to fit when too long.
constexpr int16_t a_gauche = 0x0000, centre = 0x0100;
// "Cmd Mode" of a push button: the variable is held while the button is down.
constexpr const char* tenu = "1";

void couleurs(objet_graphique& o, std::initializer_list<uint32_t> c) {
  int k = 0;
  for (uint32_t v : c) o.couleur(k++, v);
  // A colour the type does not use follows the fill colour, as the properties dialog keeps it.
  for (; k < objet_graphique::nombre_couleurs; ++k) o.couleur(k, o.couleur_fond());
}

// A plain label: no frame, no fill.
objet_graphique& texte(redaction_projet& r, int page, int i, rectangle_page p, std::u16string_view libelle,
                       uint32_t couleur = noir, int16_t police = a_gauche) {
  objet_graphique& o = r.objet(page, i, OBJ_T_FONT, p, libelle, {});
  o.style_trait(5);
  o.style_fond(7);
  o.couleur_trait(couleur);
  o.police(police);
  couleurs(o, {});
  return o;
}

// A framed text that lights while its variable is true; clickable, it holds a
// bit while the mouse button is down.
objet_graphique& voyant_texte(redaction_projet& r, int page, int i, rectangle_page p, std::u16string_view libelle,
                              const char* variable, uint32_t eteint, uint32_t allume, bool clic) {
  objet_graphique& o = r.objet(page, i, OBJ_T_BK, p, libelle, {variable, "", "", "", clic ? tenu : ""});
  o.options(clic ? cliquable : anime);
  o.police(centre);
  o.couleur_fond(eteint);
  couleurs(o, {eteint, allume, allume, allume});
  return o;
}

// A pipe that turns to the colour of water while liquid flows through it.
void tuyau(redaction_projet& r, int i, rectangle_page p, const char* debit) {
  objet_graphique& o = r.objet(PAGE_USINE, i, OBJ_PIPE_1, p, u"PIPE", {debit});
  o.options(anime);
  o.style_trait(5);
  o.couleur_fond(gris_clair);
  couleurs(o, {gris_clair, eau, eau, eau});
}

// A valve coloured by its position: its open order and the order negated give
// "Opened" or "Closed" (the two sensors of a real valve). A click forces the order,
// past the interlocks.
void vanne(redaction_projet& r, int i, int16_t type, rectangle_page p, const char* ouverte, const char* fermee) {
  objet_graphique& o = r.objet(PAGE_USINE, i, type, p, u"VALVE", {ouverte, fermee});
  o.options(cliquable);
  o.couleur_fond(gris);
  couleurs(o, {rouge_clair, vert, jaune, gris});
}

void lampe(redaction_projet& r, int i, rectangle_page p, const char* variable, uint32_t allumee) {
  objet_graphique& o = r.objet(PAGE_USINE, i, OBJ_PANEL_T3, p, u"LAMP", {variable});
  o.options(anime);
  o.couleur_fond(gris_fonce);
  couleurs(o, {gris_fonce, allumee, allumee, allumee});
}

void bouton(redaction_projet& r, int i, rectangle_page p, const char* variable, uint32_t relache, uint32_t appuye) {
  objet_graphique& o = r.objet(PAGE_USINE, i, OBJ_PUSHBUTTON, p, u"PUSHBUTTON", {variable, "", "", "", tenu});
  o.options(cliquable);
  o.couleur_fond(relache);
  couleurs(o, {relache, appuye, appuye, appuye, gris_clair});
}

void page_usine(redaction_projet& r) {
  r.nomme_page(adresse_nom_page_synoptique(r.bloc(), PAGE_USINE), "Plant");
  objet_graphique& titre =
      texte(r, PAGE_USINE, OBJET_TITRE, {20, 6, 740, 38}, u"Heated tank, batch by batch", bleu_nuit);
  titre.epaisseur(2);

  // The step of the chart that is active lights up.
  voyant_texte(r, PAGE_USINE, OBJET_ETAPE_ATTENTE, {20, 50, 150, 80}, u"IDLE", "IDLE", gris_clair, vert_clair, false);
  voyant_texte(r, PAGE_USINE, OBJET_ETAPE_REMPLISSAGE, {160, 50, 290, 80}, u"FILLING", "FILLING", gris_clair,
               vert_clair, false);
  voyant_texte(r, PAGE_USINE, OBJET_ETAPE_CHAUFFE, {300, 50, 430, 80}, u"HEATING", "HEATING", gris_clair, vert_clair,
               false);
  voyant_texte(r, PAGE_USINE, OBJET_ETAPE_VIDANGE, {440, 50, 570, 80}, u"DRAINING", "DRAINING", gris_clair,
               vert_clair, false);

  // The pump, whose wheel turns while it runs, and the inlet valve.
  tuyau(r, OBJET_TUYAU_ALIMENTATION, {20, 171, 92, 183}, "PUMP");
  objet_graphique& pompe = r.objet(PAGE_USINE, OBJET_POMPE, OBJ_PUMP_T1, {90, 140, 160, 210}, u"PUMP", {"PUMP"});
  pompe.options(anime);
  pompe.couleur_fond(gris);
  couleurs(pompe, {vert, gris, rouge});
  objet_graphique& roue =
      r.objet(PAGE_USINE, OBJET_ROUE_POMPE, OBJ_ROTATE_T4, {111, 161, 139, 189}, u"WHEEL", {"PUMP_ANGLE", "", "", "1"});
  roue.options(anime);
  roue.epaisseur(3);
  roue.style_fond(7);
  couleurs(roue, {});
  texte(r, PAGE_USINE, OBJET_TEXTE_POMPE, {80, 214, 170, 234}, u"Pump", noir, centre);
  tuyau(r, OBJET_TUYAU_POMPE, {158, 171, 212, 183}, "PUMP");
  vanne(r, OBJET_VANNE_ENTREE, OBJ_VALVE_H_T1, {210, 157, 260, 197}, "INLET_VALVE", "/#INLET_VALVE");
  texte(r, PAGE_USINE, OBJET_TEXTE_VANNE_ENTREE, {170, 200, 300, 220}, u"Inlet valve", noir, centre);
  tuyau(r, OBJET_TUYAU_ARRIVEE, {258, 171, 446, 183}, "PUMP");
  tuyau(r, OBJET_TUYAU_CHUTE, {434, 171, 446, 252}, "PUMP");

  // The tank, its level coloured by the thresholds, and its heater.
  objet_graphique& cuve = r.objet(PAGE_USINE, OBJET_CUVE, OBJ_TANK_H_T1, {340, 230, 540, 470}, u"TANK",
                                  {"LEVEL", "5.0", "80.0", "95.0", "100.0"});
  cuve.options(anime);
  cuve.epaisseur(3);
  cuve.couleur_fond(eau);
  couleurs(cuve, {eau_claire, eau, eau_sombre, rouge, rouge});
  objet_graphique& resistance =
      r.objet(PAGE_USINE, OBJET_RESISTANCE, OBJ_PIPE_2, {360, 444, 520, 458}, u"HEATER", {"HEATER"});
  resistance.options(anime);
  resistance.couleur_fond(gris);
  couleurs(resistance, {gris, rouge, rouge, rouge});
  texte(r, PAGE_USINE, OBJET_TEXTE_RESISTANCE, {240, 440, 336, 460}, u"Heater");

  // The outlet valve and the drain.
  tuyau(r, OBJET_TUYAU_FOND, {434, 468, 446, 492}, "OUTLET_VALVE");
  vanne(r, OBJET_VANNE_SORTIE, OBJ_VALVE_V_T1, {420, 490, 460, 530}, "OUTLET_VALVE", "/#OUTLET_VALVE");
  texte(r, PAGE_USINE, OBJET_TEXTE_VANNE_SORTIE, {290, 500, 415, 520}, u"Outlet valve", noir, centre);
  tuyau(r, OBJET_TUYAU_VIDANGE, {434, 528, 446, 560}, "OUTLET_VALVE");

  texte(r, PAGE_USINE, OBJET_TEXTE_LOTS, {20, 470, 120, 496}, u"Batches");
  objet_graphique& lots = r.objet(PAGE_USINE, OBJET_LOTS, OBJ_VALUE_T1, {125, 468, 205, 498}, u"0000", {"BATCHES"});
  lots.options(anime);
  lots.police(centre);
  couleurs(lots, {});
  voyant_texte(r, PAGE_USINE, OBJET_VERS_COURBES, {20, 520, 200, 552}, u"Trends >>", "SHOW_TRENDS", fond_bouton,
               eau, true);

  // The level gauge shows the value and the symbol under its dial; orange above 80 %.
  objet_graphique& jauge = r.objet(PAGE_USINE, OBJET_JAUGE_NIVEAU, OBJ_ANALOGTXT, {600, 40, 860, 190}, u"000",
                                   {"LEVEL", "0.0", "0.0", "80.0", "100.0"});
  jauge.options(anime);
  couleurs(jauge, {eau_claire, eau_claire, eau, orange, rouge});

  texte(r, PAGE_USINE, OBJET_TEXTE_TEMPERATURE, {600, 206, 735, 236}, u"Temperature \u00B0C");
  objet_graphique& temperature = r.objet(PAGE_USINE, OBJET_TEMPERATURE, OBJ_VALUE_T1, {740, 204, 860, 238}, u"000.0",
                                         {"TEMPERATURE", "0.0", "40.0", "55.0", "70.0"});
  temperature.options(anime);
  temperature.police(centre);
  couleurs(temperature, {eau_claire, eau_claire, jaune, orange, rouge});

  // A click on the set point types a new one in place, within its MINIMUM and
  // MAXIMUM: from the ambient temperature, which the heater cannot go below, to
  // 90 degrees, which it reaches at 88 % of its power (100 % holds 100 degrees).
  texte(r, PAGE_USINE, OBJET_TEXTE_CONSIGNE, {600, 246, 735, 276}, u"Set point \u00B0C");
  objet_graphique& consigne = r.objet(PAGE_USINE, OBJET_CONSIGNE, OBJ_VALUE_T2, {740, 244, 860, 278}, u"000.0",
                                      {"TEMP_SETPOINT", "20.0", "", "", "90.0"});
  consigne.options(cliquable);
  consigne.mode(MODE_SAISIE_EDIT);
  consigne.police(centre);
  couleurs(consigne, {blanc, blanc, blanc, blanc, blanc});

  texte(r, PAGE_USINE, OBJET_TEXTE_PUISSANCE, {600, 290, 860, 310}, u"Heating power %");
  objet_graphique& puissance = r.objet(PAGE_USINE, OBJET_BARGRAPHE_PUISSANCE, OBJ_BARGRAPHE, {600, 314, 860, 340},
                                       u"BARGRAPHE", {"HEAT_POWER", "0.0", "10", "", "100.0"});
  puissance.options(anime);
  puissance.mode(MODE_BARGRAPHE);
  puissance.couleur_fond(blanc);
  couleurs(puissance, {jaune, jaune, orange, orange, rouge});

  lampe(r, OBJET_LAMPE_MARCHE, {615, 358, 655, 398}, "RUN_LAMP", vert);
  lampe(r, OBJET_LAMPE_PLEIN, {705, 358, 745, 398}, "FULL_LAMP", eau);
  lampe(r, OBJET_LAMPE_CHAUD, {795, 358, 835, 398}, "HOT_LAMP", orange);
  texte(r, PAGE_USINE, OBJET_TEXTE_LAMPE_MARCHE, {595, 400, 675, 418}, u"RUN", noir, centre);
  texte(r, PAGE_USINE, OBJET_TEXTE_LAMPE_PLEIN, {685, 400, 765, 418}, u"FULL", noir, centre);
  texte(r, PAGE_USINE, OBJET_TEXTE_LAMPE_CHAUD, {775, 400, 855, 418}, u"HOT", noir, centre);

  // START and STOP are held while pressed; the selector keeps its position.
  bouton(r, OBJET_BOUTON_MARCHE, {615, 436, 675, 496}, "START_BUTTON", vert, vert_clair);
  bouton(r, OBJET_BOUTON_ARRET, {705, 436, 765, 496}, "STOP_BUTTON", rouge_fonce, rouge_clair);
  objet_graphique& selecteur =
      r.objet(PAGE_USINE, OBJET_SELECTEUR, OBJ_SWITCH_2P, {795, 436, 855, 496}, u"SWITCH", {"CONTINUOUS"});
  selecteur.options(cliquable);
  selecteur.couleur_fond(gris_clair);
  couleurs(selecteur, {gris_clair, jaune, jaune, jaune});
  texte(r, PAGE_USINE, OBJET_TEXTE_BOUTON_MARCHE, {595, 498, 695, 516}, u"START", noir, centre);
  texte(r, PAGE_USINE, OBJET_TEXTE_BOUTON_ARRET, {685, 498, 785, 516}, u"STOP", noir, centre);
  texte(r, PAGE_USINE, OBJET_TEXTE_SELECTEUR, {770, 498, 880, 516}, u"CONTINUOUS", noir, centre);
}

void page_courbes(redaction_projet& r) {
  r.nomme_page(adresse_nom_page_synoptique(r.bloc(), PAGE_COURBES), "Trends");
  objet_graphique& titre = texte(r, PAGE_COURBES, OBJET_TITRE_COURBES, {20, 6, 820, 38},
                                 u"Level, temperature, power", bleu_nuit);
  titre.epaisseur(2);
  // Abscissa: the tenths of a second of the run; full scale 100.
  objet_graphique& courbe =
      r.objet(PAGE_COURBES, OBJET_COURBE, OBJ_CURVE_UG, {20, 50, 820, 400}, u"CURVE_UG",
              {"SYS_HORLOGE_DIXIEME", "LEVEL", "TEMPERATURE", "HEAT_POWER", "100"});
  courbe.options(anime);
  courbe.epaisseur(2);
  couleurs(courbe, {blanc, eau, rouge, orange, blanc});
  texte(r, PAGE_COURBES, OBJET_LEGENDE_NIVEAU, {70, 410, 270, 432}, u"Level %", eau);
  texte(r, PAGE_COURBES, OBJET_LEGENDE_TEMPERATURE, {290, 410, 490, 432}, u"Temperature \u00B0C", rouge);
  texte(r, PAGE_COURBES, OBJET_LEGENDE_PUISSANCE, {510, 410, 710, 432}, u"Heating power %", orange);
  voyant_texte(r, PAGE_COURBES, OBJET_VERS_USINE, {20, 450, 200, 482}, u"<< Plant", "SHOW_PLANT", fond_bouton, eau,
               true);
}

}  // namespace

void pages_usine(redaction_projet& r) {
  page_usine(r);
  page_courbes(r);
}
