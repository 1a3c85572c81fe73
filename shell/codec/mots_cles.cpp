/*
 * Keeps two keyword tables indexed by code minus 50. The input spellings are scanned up to their
 * "__END__" entry; the printed spellings are bounded by the table's size. Typed text is matched
 * against the input spellings in upper case. A printed spelling can differ from its input one, as
 * with codes 108 and 109.
 */
#include "shell/codec/mots_cles.h"

#include <cstring>
#include <iterator>

#include "platform/text_codec.h"

// Empty entries are unused codes; they never match.
const char* const mots_cles_saisie[126] = {
    /* 50 */ "+", "-", "*", "/", "Abs", "Max", "Min", "Mod",
    /* 58 */ "Rnd", "DeltaZero", "And", "Or", "Xor", "Shl", "Shr", "Rol",
    /* 66 */ "Ror", "Hypo", "Acos", "Asin", "Cos", "Expn", "Exp10", "Logn",
    /* 74 */ "Log10", "Pow", "Sin", "Sqrt", "Tan", "Atan", ">", "=",
    /* 82 */ "<", ">=", "<=", "<>", "?1", "?2", "?5", "?10",
    /* 90 */ "Ncop", "Tbequ", "Tbinf", "Tbsum", "Tbsup", "Tbcop", "AtgPi", "><",
    /* 98 */ "%", "Mean", "Btg", "Gtb", "Bcd", "Bin", "Bit", "Mot",
    /* 106 */ "Ebm", "Lbm", "Float", "Int", "GetSX", "GetSY", "GetX1", "GetY1",
    /* 114 */ "GetX2", "GetY2", "GetLeftX", "GetTopY", "GetRightX", "GetBottomY", "WriteIni", "SendMail",
    /* 122 */ "WinExec", "GetDateTime", "MsgLog", "StopApp", "InfoApp", "ScreenParam", "", "MouseCtrl",
    /* 130 */ "PVapeurPatmRs", "PSVapeurTah", "PVapeurTahHr", "RoAirPasTah", "RoVapeurPvTah", "RsPvPas", "HsTahRs", "HkDtRs",
    /* 138 */ "TahHsRs", "TrPv", "DeltaP", "Flow", "Fahrenheit", "Celsius", "", "",
    /* 146 */ "", "", "", "", "VideoLoad", "DialogOpen", "DialogClose", "BoxInit",
    /* 154 */ "BoxSelect", "BoxSelRead", "BoxSelWrite", "BoxClose", "", "", "FrigoRoGazT", "FrigoRoLiqT",
    /* 162 */ "FrigoPsatT", "FrigoTsatP", "FrigoHtGazT", "FrigoHtLiqT", "FrigoHlatT", "", "", "",
    /* 170 */ "GetTcpPortState", "ConnectToTcp", "Disconnect", "ModbusReadRegister", "", "__END__",
};

// The input spelling in upper case, except where the printed name spells the
// conversion or the physical quantity out (these are not accepted as input).
const char* const mots_cles_affichage[125] = {
    /* 50 */ "+", "-", "*", "/", "ABS", "MAX", "MIN", "MOD",
    /* 58 */ "RND", "DELTAZERO", "AND", "OR", "XOR", "SHL", "SHR", "ROL",
    /* 66 */ "ROR", "HYPO", "ACOS", "ASIN", "COS", "EXPN", "EXP10", "LOGN",
    /* 74 */ "LOG10", "POW", "SIN", "SQRT", "TAN", "ATAN", ">", "=",
    /* 82 */ "<", ">=", "<=", "<>", "?1", "?2", "?5", "?10",
    /* 90 */ "NCOP", "TBEQU", "TBINF", "TBSUM", "TBSUP", "TBCOP", "ATGPI", "><",
    /* 98 */ "%", "MEAN", "BTG", "GTB", "BCD", "BIN", "BIT", "MOT",
    /* 106 */ "EBM", "LBM", "INT2FLOAT", "FLOAT2INT", "GETSX", "GETSY", "GETX1", "GETY1",
    /* 114 */ "GETX2", "GETY2", "GETLEFTX", "GETTOPY", "GETRIGHTX", "GETBOTY", "WRITEINI", "SENDMAIL",
    /* 122 */ "WINEXEC", "GETDATETIME", "MSGLOG", "STOPAPP", "INFOAPP", "SCREENPARAM", "", "MOUSECTRL",
    /* 130 */ "PVAPEUR_PATM_RS", "PSVAPEUR_TAH", "PVAPEUR_TAH_HR", "ROAIR_PAS_TAH", "ROVAPEUR_PV_TAH", "RS_PV_PAS", "HS_TAH_RS", "HK_DT_RS",
    /* 138 */ "TAH_HS_RS", "TR_PV", "DELTAP", "FLOW", "FAHRENHEIT", "CELSIUS", "", "",
    /* 146 */ "", "", "", "", "VIDEOLOAD", "DIALOGOPEN", "DIALOGCLOSE", "BOXINIT",
    /* 154 */ "BOXSELECT", "BOXSELREAD", "BOXSELWRITE", "BOXCLOSE", "", "", "FRIGO_ROGAZ_T", "FRIGO_ROLIQ_T",
    /* 162 */ "FRIGO_PSAT_T", "FRIGO_TSAT_P", "FRIGO_HTGAZ_T", "FRIGO_HTLIQ_T", "FRIGO_HLAT_T", "", "", "",
    /* 170 */ "GET_TCP_PORT_STATE", "CONNECT_TO_TCP", "DISCONNECT", "MODBUS_READ_REGISTER", "",};

// The text must already be in upper case, because only the table side is upper-cased; "float"
// finds nothing.
int code_mot_cle(std::string& texte) {
  // An empty text is refused before the scan.
  if (texte.empty()) return -1;
  // The "__END__" entry stops the scan, so code 175 is never returned.
  for (int i = 0; std::strcmp(mots_cles_saisie[i], "__END__") != 0; ++i) {
    const char* saisie = mots_cles_saisie[i];
    if (saisie[0] != 0 && platform::cp1252_upper(saisie) == texte) {
      // The caller's text is rewritten to the input spelling, and the code is the table index plus
      // 50: 58 for "Float".
      texte = saisie;
      return premier_mot_cle + i;
    }
  }
  return -1;
}

const char* mot_cle_affichage(int code) {
  // Code 108 gives index 58, "INT2FLOAT"; codes below 50 or above 174 give "", because the printed
  // table has no end marker.
  int i = code - premier_mot_cle;
  if (i < 0 || i >= static_cast<int>(std::size(mots_cles_affichage))) return "";
  return mots_cles_affichage[i];
}
