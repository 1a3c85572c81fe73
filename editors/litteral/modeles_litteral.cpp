/*
 * Holds the fixed tables behind the Insert pop-up and answers lookups into them. Keyword and
 * commentary templates pair a command with a text and a selection. The function groups are arrays
 * of item strings referenced through spans, and texte_fonction turns a group index and a command
 * counted from CM_PREMIERE_FONCTION into the text to insert. The returned spans and pointers refer
 * to these namespace-scope arrays, so they stay valid for the whole run.
 */
#include "editors/litteral/modeles_litteral.h"

#include <iterator>

namespace {

// "VAR" is the part the user types over.
const modele_insertion mots_cles[] = {
    {CM_INSERE_SI, "If  Then: Else: End_if", "If  Then\r\nElse\r\nEnd_If", 3, 3},
    {CM_INSERE_TANT_QUE, "While  Do: End_While", "While  Do\r\nEnd_While", 6, 6},
    {CM_INSERE_POUR, "For VAR=0 To N: Next", "For VAR = 0 To N\r\nNext", 4, 7},
};
// Kept apart from mots_cles so that modeles_mots_cles lists only the three keywords, while
// modele_de still finds it by its command.
const modele_insertion commentaire{CM_INSERE_COMMENTAIRE, "&Commentaire", "(*  *)", 3, 3};

// Within a group, an item's index fixes its command: item i is CM_PREMIERE_FONCTION + i. Inserting
// an entry in the middle therefore renumbers every later item of that group.
const char* const binaires[] = {"Not", "Re", "Fe", "Fst", "Set", "Reset", "UnF", "And", "Or", "Xor"};
const char* const comparaisons[] = {">", "=", "<", ">=", "<=", "<>", "?1", "?2", "?5", "?10", "><"};
// Items with "(;)" are inserted with the parentheses and the semicolon exactly as written here, so
// the user fills in the arguments.
const char* const arithmetique[] = {"+",       "-",       "*",       "/",       "%",          "Abs(;)",  "Max(;)",
                                    "Min(;)",  "Mod(;)",  "Rnd(;)",  "Tbsum(;)", "DeltaZero(;)", "Mean(;)"};
const char* const mathematique[] = {"Shl(;)",   "Shr(;)",   "Rol(;)",  "Ror(;)", "Expn(;)",
                                    "Exp10(;)", "Logn(;)",  "Log10(;)", "Pow(;)", "Sqrt(;)"};
const char* const trigonometrie[] = {"Cos(;)", "Sin(;)", "Tan(;)", "Acos(;)", "Asin(;)", "Atan(;)", "AtgPi(;)", "Hypo(;)"};
const char* const conversion[] = {"Btg(;)", "Gtb(;)", "Bcd(;)", "Bin(;)", "Float(;)", "Int(;)"};
const char* const objets[] = {"GetSX(;)", "GetSY(;)",    "GetX1(;)",   "GetY1(;)",   "GetX2(;)",
                              "GetY2(;)", "GetLeftX(;)", "GetTopY(;)", "GetRightX(;)", "GetBottomY(;)"};
const char* const systeme[] = {"WriteIni(;)", "SendMail(;)", "WinExec(;)",     "GetDateTime(;)", "MsgLog(;)",
                               "StopApp(;)",  "InfoApp(;)",  "ScreenParam(;)", "MouseCtrl(;)"};
// Windows-1252: "\xB0" is the degree sign.
const char* const air_vapeur[] = {"PVapeurPatmRs(P;kg/kgas)",   "PSVapeurTah(\xB0" "C;2.0)",
                                  "PVapeurTahHr(\xB0" "C;%)",   "RoAirPasTah(Pa;\xB0" "C)",
                                  "RoVapeurPvTah(Pa;\xB0" "C)", "RsPvPas(Pa;Pa)",
                                  "HsTahRs(\xB0" "C;kg/kg as)", "HkDtRs(\xB0" "C;kg/kgas)",
                                  "TahHsRs(kJ/kg;kg/kgas)",     "TrPv(Pa;0.0)"};
const char* const debit[] = {"Flow(K;DP)", "DeltaP(K;Q)", "Fahrenheit(\xB0" "C;+K)", "Celsius(\xB0" "F;+K)"};
const char* const medias[] = {"VideoLoad(Page;Name)",    "DialogOpen(Page;Name)",  "DialogClose(Page;Name)",
                              "BoxInit(BoxType;BoxId)",  "BoxSelect(NumBox;BoxId)", "BoxSelRead(Var;0)",
                              "BoxSelWrite(Var;Val)",    "BoxClose(NumBox;BoxId)"};
const char* const frigo[] = {"FrigoRoGazT(Fluid;\xB0" "C)", "FrigoRoLiqT(Fluid;\xB0" "C)", "FrigoPsatT(Fluid;\xB0" "C)",
                             "FrigoTsatP(Fluid;bar)",       "FrigoHtGazT(Fluid;\xB0" "C)", "FrigoHtLiqT(Fluid;\xB0" "C)",
                             "FrigoHlatT(Fluid;\xB0" "C)"};
const char* const communication[] = {"GetTcpPortState(IpNum;Port)", "ConnectToTcp(LocalIP,TargetTable)",
                                     "Disconnect(NumSock,AllSock)", "ModbusReadRegister(NumSock;CommTable)"};

// A group's position in this array is the groupe index that texte_fonction takes. With 13 entries,
// the valid indexes are 0 to 12.
const groupe_fonctions groupes[] = {
    {"Binary Operator", binaires},   {"Comparison", comparaisons}, {"Arithmetic", arithmetique},
    {"Mathematic", mathematique},    {"Trigonometric", trigonometrie}, {"Conversion", conversion},
    {"Object", objets},              {"System", systeme},          {"AirVapeur", air_vapeur},
    {"Flow-DeltaP-Temp", debit},     {"Media", medias},            {"Frigo", frigo},
    {"Communication", communication},
};

// Items longer than this are cut. For example, "ModbusReadRegister(NumSock;CommTable)" has 37
// characters, so only its first 29 are inserted.
constexpr size_t longueur_item_max = 29;

}  // namespace

// The span binds to the static array, so its three entries keep the If, While, For order of the
// initializer.
std::span<const modele_insertion> modeles_mots_cles() { return mots_cles; }

// Linear scan of the keywords, then the commentary. Any other command, CM_INSERE_VARIABLE
// included, yields nullptr.
const modele_insertion* modele_de(int commande) {
  for (const modele_insertion& m : mots_cles)
    if (m.commande == commande) return &m;
  return commande == commentaire.commande ? &commentaire : nullptr;
}

const modele_insertion& modele_commentaire() { return commentaire; }

std::span<const groupe_fonctions> groupes_fonctions() { return groupes; }

// Both indexes are range-checked, so a bad group or command returns an empty string rather than
// reading past an array.
std::string texte_fonction(int groupe, int commande) {
  if (groupe < 0 || groupe >= static_cast<int>(std::size(groupes))) return {};
  const std::span<const char* const> items = groupes[groupe].items;
  // Example: group 1 (Comparison) with command 26003 gives i = 2, and the result is " <".
  const int i = commande - CM_PREMIERE_FONCTION;
  if (i < 0 || i >= static_cast<int>(items.size())) return {};
  return " " + std::string(items[static_cast<size_t>(i)]).substr(0, longueur_item_max);
}
