/*
 * Gives the words the properties dialog shows for each object type. `sens_du_type` picks a caption
 * word, five variable names and up to five colour names, checking ranges and lists in order.
 * `libelle_du_type` separately picks what the label field holds, and `sens_objet` joins the two. A
 * null slot reads "Not used", and a null colour slot also means the colour follows the fill colour
 * in `couleurs_suivent_fond`.
 */
#include "synoptic/proprietes/sens_proprietes.h"

#include <initializer_list>

namespace {

using textes = std::initializer_list<const char*>;

// Linear search through the listed codes: true on the first equal one.
bool parmi(int t, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == t) return true;
  return false;
}
// Both ends of the range are included: `entre(t, 100, 103)` holds for 100 and for 103.
bool entre(int t, int premier, int dernier) { return t >= premier && t <= dernier; }

// `s{}` sets every slot to null, so slots not named read "Not used". Every call here passes at
// most five texts per list, the size of each array.
sens_proprietes fait(const char* mot, textes variables, textes couleurs = {}) {
  sens_proprietes s{};
  s.mot = mot;
  int k = 0;
  // An empty string in a list is kept as it is, so the slot shows an empty word rather than "Not
  // used"; Valve 3W slot 3 and Actuator slot 3 are like this.
  for (const char* v : variables) s.variables[k++] = v;
  k = 0;
  for (const char* c : couleurs) s.couleurs[k++] = c;
  return s;
}

// The first matching check wins, so 406 gets "Positions labels" before any list is tried. A type
// in none of the lists gets "Object Label".
const char* libelle_du_type(int t) {
  if (t == 406) return "Positions labels";
  // Each listed value type, gauge type and table type stores a number format in its label.
  if (parmi(t, {407, 408, 409, 701, 705, 1204, 1505, 1506})) return "Format...(XX.YY)";
  // The three text types, 700, 702 and 703, hold the text itself, which is the word
  // `renomme_mot_dictionnaire` looks for.
  if (parmi(t, {700, 702, 703})) return "Text Label";
  if (parmi(t, {704, 706, 707, 1600})) return "File TXT";
  if (parmi(t, {1404, 1508, 1509, 1512})) return "Maxi / Mini";
  if (t == 1405) return "Y Parts";
  if (t == 1501) return "File BMP";
  if (t == 1502) return "File WAV";
  if (t == 1503) return "File BMP/GIF/JPG/PNG/TIF/EMF";
  if (t == 1507) return "File GIF";
  if (t == 1510) return "Fichier AVI/WMV";
  if (t == 1511) return "File 3D";
  return "Object Label";
}

// State names shared by the pipe, panel and text types.
constexpr const char* etats[] = {"State 0", "State 1", "State 2", "State 3"};
// The five fifths of a range, shared by the bargraph, the volume tank and the table rotation.
constexpr const char* tiers[] = {"1-20%", "21-40%", "41-60%", "61-80%", "81-100%"};
constexpr const char* angle = "ROTATION ANGLE(Deg)";

sens_proprietes sens_du_type(int t) {
  if (t == 50) {
    // A group uses only three variable slots and no colours, and keeps its corners fixed.
    sens_proprietes s = fait("Group", {"HIDE OBJECTS", "HORIZONTAL", "VERTICAL"});
    s.positions_figees = true;
    return s;
  }
  if (entre(t, 100, 103))
    return fait("Valve", {"SENSOR CLOSE(NC)", "SENSOR OPEN(NC)", "CTR CLOSE", "CTR OPEN", "PULSE"},
                {"Closed", "Opened", "Moving", "Default"});
  if (t == 104 || t == 105)
    return fait("Valve 3W", {"TIMER", "HORIZONTAL", "VERTICAL", "", "MAXIMUM"},
                {"0..4%", "5..34%", "35..64%", "65..94%", "95..100%"});
  if (entre(t, 200, 204) || entre(t, 500, 502))
    return fait("Pump/Motor", {"START", "INCIDENT(NO)", "HORIZONTAL", "VERTICAL", "Cmd Mode"},
                {"Start", "Stop", "Incident"});
  if (parmi(t, {300, 301, 400, 401, 402, 403, 404, 410, 702})) {
    // Only 400, 401 and 410 name a fifth, secondary colour. The other types of this list leave it
    // null, so it follows the fill colour.
    const bool secondaire = parmi(t, {400, 401, 410});
    // 702 shares the pipe and panel vocabulary but is captioned "Text".
    return fait(t == 702 ? "Text" : "Pipe/Panel", {"VISU 1", "VISU 2", "HORIZONTAL", "VERTICAL", "Cmd Mode"},
                {etats[0], etats[1], etats[2], etats[3], secondaire ? "SECONDARY" : nullptr});
  }
  if (parmi(t, {302, 303, 700}))
    return fait(t == 700 ? "Text" : "Pipe/Panel", {"BORDER/TEXT", "BACKGROUND", "HORIZONTAL", "VERTICAL", "Cmd Mode"},
                {"Border/Text=0", "Border/Text=1", "Background=0", "Background=1"});
  if (t == 304) return fait("Surface", {"Ratio pixel", "FontSize"});
  if (t == 405 || t == 406) return fait("Pipe/Panel", {"VISU 1", "VISU 2"}, {etats[0], etats[1], etats[2], etats[3]});
  if (parmi(t, {407, 408, 409, 701, 705}))
    return fait("Value / VU meter / Cursor", {"VALUE", "MINIMUM", "THRESHOLD_1", "THRESHOLD_2", "MAXIMUM"},
                {"V<Mini", "Mini<=V<S1", "S1<=V<S2", "S2<=V<Maxi", "V>=Maxi"});
  if (t == 411)
    return fait("Bargraphe", {"VALUE", "MINIMUM", "N-Part", nullptr, "MAXIMUM"},
                {tiers[0], tiers[1], tiers[2], tiers[3], tiers[4]});
  if (entre(t, 600, 605))
    return fait("Tank", {"HEIGHT", "THRESHOLD_1", "THRESHOLD_2", "THRESHOLD_3", "MAXIMUM"},
                {"0<=V<S1", "S1<=V<S2", "S2<=V<S3", "S3<=V<Maxi", "V>=Maxi"});
  if (t == 606)
    return fait("Tank", {"VOLUME", "FORM ANGLE EXT", "FIX ANGLE", "FIX OFFSET_XY", "VOLUME MAX"},
                {tiers[0], tiers[1], tiers[2], tiers[3], tiers[4]});
  if (t == 703)
    return fait("Text", {"BCKG 1", "BCKG 2", "HORIZONTAL", "VERTICAL", "Cmd Mode"},
                {etats[0], etats[1], etats[2], etats[3]});
  if (t == 704) return fait("NOTEPAD", {"VISIBLE", "BACKGROUND COLOR", "HORIZONTAL", "VERTICAL", "Cmd Mode"});
  if (t == 706)
    return fait("LISTBOX1", {"LINES NUMBER", "BACKGROUND", "HORIZONTAL", "VERTICAL", "DISPLAY LINE"},
                {"Background=0", "Background=1", "Background=2", "Background=3", "Background=4"});
  if (t == 707)
    return fait("LISTBOX2", {"LINES NUMBER", "BORDER/TEXT", "HORIZONTAL", "VERTICAL", "DISPLAY LINE"},
                {"Border/Text=0", "Border/Text=1", "Border/Text=2", "Border/Text=3", "Border/Text=4"});
  if (t == 800 || t == 801)
    return fait("Actuator", {"TIMER", "HORIZONTAL", "VERTICAL", "", "MAXIMUM"}, {"Output Direction", "Input Direction"});
  if (entre(t, 900, 906))
    return fait("Mobile", {"HORIZONTAL", "VERTICAL", "HEIGHT", "THRESHOLD_1", "MAXIMUM"},
                {"0<=V<S1", "S1<=V<Maxi", "V>=Maxi", (t == 900 || t == 902) ? "SECONDARY" : nullptr});
  if (t == 1000) return fait("Robot", {"AXIS_1", "AXIS_2", "HORIZONTAL", "VERTICAL"});
  if (entre(t, 1100, 1103)) return fait("Distributor", {"CMD_LEFT", "CMD_RIGHT", "HORIZONTAL", "VERTICAL"});
  if (entre(t, 1200, 1203))
    return fait("Line", {"ANIM_TYPE", "HORIZONTAL", "VERTICAL", "COLOR SHOWN", "COLOR CLEANED"});
  if (t == 1204) return fait("Distance", {"Ratio pixel", "Delta X1", "Delta Y1", "Delta X2", "Delta Y2"});
  if (t == 1205) return fait("Bezier", {"Offset P1X%", "Offset P1Y%", "Offset P2X%", "Offset P2Y%"});
  if (entre(t, 1300, 1303)) return fait("2D-Rotation", {angle, "HORIZONTAL", "VERTICAL", "BORDER MODE"});
  if (t == 1304) return fait("CONVEYOR_XY", {angle, "Delta X1", "Delta Y1", "Delta X2", "Delta Y2"});
  if (t == 1305) return fait("2D Object", {angle, "BACKGROUND COLOR", "HORIZONTAL", "VERTICAL", "ANIM_TYPE"});
  if (t == 1306)
    return fait("CONVEYOR_TETA", {angle, "FIX POINT(%)", "FIX ANGLE(\xC2\xB0)", "PRODUCT START(%)", "PRODUCT END(%)"},
                {"Product Color", "Product Layer2", "Product Layer3", "Product Layer4", "Product Layer5"});
  if (t == 1350) return fait("ROD_CRANK", {angle, "X1(Output)", "X2(Output)", "Y1(Output)"});
  if (t == 1351 || t == 1352) return fait("LINK", {"Delta X1", "Delta Y1", "Delta X2", "Delta Y2", "LEN(Output)"});
  if (t == 1353) return fait("HINGE", {"Delta X1", "Delta Y1", "Delta X2", "Delta Y2", "LEN(In/out)"});
  if (entre(t, 1400, 1403))
    return fait("Curve", {"ABSCISSA", "VALUE_1", "VALUE_2", "VALUE_3", "MAX ORDERED"},
                {nullptr, "Curve 1", "Curve 2", "Curve 3"});
  if (t == 1404 || t == 1405)
    return fait("Curve", {"ABSCISSA", "VALUE_1", "VALUE_2", "VALUE_3", "BT (ms)"},
                {t == 1405 ? "Background TB" : nullptr, "Curve 1", "Curve 2", "Curve 3"});
  if (t == 1500)
    return fait("Full", {"BACKGROUND COLOR", "FILL MODE", "COLOR OFFSET", "COLOR VAL MIN", "COLOR MODULO"});
  if (t == 1501) return fait("Image", {"VISIBLE", "HORIZONTAL", "VERTICAL", "RATIO_X(%)", "RATIO_Y(%)"});
  if (t == 1502) return fait("Sound", {"LAUNCH"});
  if (t == 1503) return fait("Image", {"HORIZONTAL", "VERTICAL", "RATIO% XXXXYYYY", "ROTATION POINT", angle});
  if (t == 1504 || t == 1505)
    return fait(t == 1504 ? "Table Fill" : "Table Value",
                {"REFRESH", "TABLE(LEN=first element)", "MINIMUM", "THRESHOLD", "MAXIMUM"},
                {"V<Mini", "Mini<=V<Threshold", "Threshold<=V<Maxi", "V>=Maxi"});
  if (parmi(t, {1506, 1508, 1509}))
    return fait(t == 1506 ? "Table Symbol" : "Table Bargraphe",
                {"REFRESH", "TABLE START", "TABLE LENGHT", "THRESHOLD_1", "THRESHOLD_2"}, {"V<S1", "S1<=V<S2", "V>=S2"});
  if (t == 1507) return fait("Animated GIF", {"START", "STATE", "INTERVALLE (s)", "IMAGE NUM", "Cmd Mode"});
  if (t == 1510) return fait("Video", {"ID", "STATE", "SCREEN*10+POS", "RATIO(%)", "TIME(1/10s)"});
  if (t == 1511) return fait("3D Object", {"ZOOM(%)", "TETA(XXX YYY ZZZ)", "xRGB", "HORIZONTAL", "VERTICAL"});
  if (t == 1512)
    return fait("Table Rotation", {"REFRESH", "TABLE START", "TABLE LENGHT", "FIX ANGLE(\xC2\xB0)", "FIX OFFSET_XY"},
                {tiers[0], tiers[1], tiers[2], tiers[3], tiers[4]});
  if (t == 1600)
    return fait("Dialog", {"VAR0", "VAR1", "VAR2", "VAR3", "VAR4"}, {"COL0", "COL1", "COL2", "COL3", "WINDOW BACK"});
  // An unknown type gets an empty caption, and every variable and colour slot reads "Not used".
  return fait("", {});
}

}  // namespace

sens_proprietes sens_objet(int type) {
  sens_proprietes s = sens_du_type(type);
  // The label text is set after the type's words, so it replaces whatever `fait` left in
  // `libelle`.
  s.libelle = libelle_du_type(type);
  return s;
}
