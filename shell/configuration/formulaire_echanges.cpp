/*
 * Models the exchange settings dialog as a map from control id to etat_controle, all filled from a
 * private copy of the configuration section. The constructor reads every combo, edit and box from
 * that copy, then runs pas_pilote and pas_carte. Those two steps refill the lists and relabel and
 * enable the controls to suit the chosen driver, target and cards. choisit, tape, quitte and coche
 * apply the user's actions and rerun the matching step. verifie lists the fields that do not
 * parse. enregistre writes the controls into a fresh copy of the section and hands it to the
 * caller in one assignment.
 */
#include "shell/configuration/formulaire_echanges.h"

#include <cstdio>

#include "platform/local_address.h"
#include "platform/numbers.h"
#include "shell/codec/symboles.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

namespace {

using c_e = config_echanges;

// The fallback list for unknown drivers and cards. It is also the first content of the format and
// target combos, which the steps replace.
const std::vector<std::string> liste_defaut = {"Default"};
const std::vector<std::string> ports_ouverture = {"Default", "COM1", "COM2", "COM1(RTS)", "COM2(RTS)", "USB", "TCP"};
const std::vector<std::string> ports_serie = {"Default", "COM1", "COM2", "COM1(RTS)", "COM2(RTS)", "USB"};
const std::vector<std::string> choix_adresses = {"Default", "Addr.1", "Addr.2", "Addr.3"};

// These are the indexes of "Default" in vitesses_echange (11 entries) and in formats_trame (4
// entries).
constexpr int vitesse_defaut = 10, trame_defaut = 3;
// fond_jaune looks up only the first 28 characters of a symbol field.
constexpr size_t longueur_symbole = 28;

// The combos 1160..1167 read the words 0, 2, .. 14 of the section.
constexpr int premier_combo = EX_CARTE_BINAIRE, dernier_combo = EX_FORMAT_TRAME;
// For example, EX_PORT (1165) maps to word 2 × (1165 − 1160) = 10.
size_t champ_combo(int id) { return static_cast<size_t>(2 * (id - premier_combo)); }
// The edits 1120..1134 read the words 20, 22, .. 48.
constexpr int premier_mot = EX_ENTREES_AUTOMATE, dernier_mot = EX_ADRESSE_RECUS;
size_t champ_edit(int id) { return id == EX_ESSAIS ? c_e::ESSAIS : static_cast<size_t>(20 + 2 * (id - premier_mot)); }
// These fields are read and written as signed 16-bit words; all other edits are unsigned.
bool mot_signe(int id) { return id == EX_BLOC_EMIS || id == EX_BLOC_RECUS || id == EX_ESSAIS; }

// Numeric means a type in range whose data-type code has bit 2 or bit 4 set.
bool variable_numerique(int type) { return type >= 0 && type < nombre_types_var && (code_type_donnees(type) & 6) != 0; }

std::string decimal(long v) {
  char t[16];
  std::snprintf(t, sizeof t, "%ld", v);
  return t;
}

// The typed text as a number of the field's width, nothing when it is none.
std::optional<int32_t> nombre(const std::string& texte, bool signe) {
  const auto v = platform::parse_int(texte);
  if (!v) return std::nullopt;
  if (signe ? (*v < -32768 || *v > 32767) : (*v < 0 || *v > 65535)) return std::nullopt;
  return static_cast<int32_t>(*v);
}

// With a stored value of 7 and 2 entries, the first helper gives entry 0 and the second gives -1
// (no selection).
int selection_ou_zero(size_t stockee, size_t n) { return stockee < n ? static_cast<int>(stockee) : 0; }
int selection_ou_rien(size_t stockee, size_t n) { return stockee < n ? static_cast<int>(stockee) : -1; }

}  // namespace

const std::vector<std::string>& cartes_binaires() {
  static const std::vector<std::string> l = {
      "Without", "PCI-7432", "EPC64100-EDE/EDC", "EPC64100-Oska", "KPCI-PIO32IOA", "PIO-32IO",
      "PISO-P32A32", "ACL-7225", "EPC64100+EGS", "USB Easyport", "USB_SeaDAC_8227"};
  return l;
}

const std::vector<std::string>& cartes_analogiques() {
  static const std::vector<std::string> l = {"Without", "NI-LabPC+", "ACL-8112PG", "USB_EasyPort",
                                             "USB_SeaDAC_8227", "PIO-DAxU"};
  return l;
}

const std::vector<std::string>& pilotes_echange() {
  static const std::vector<std::string> l = {
      "Without", "MODBUS", "UNITELWAY", "DF1-PTP (Serial)", "P3964-RK512 (Serial)", "RSLINX (Driver)",
      "APPLICOM (Card)", "S7 (Driver)", "OPC (Client)", "ENIP (CIP-PCCC)", "S7-ISO on TCP", "EIP-SERVER",
      "ENIP (CIP-TAGS)"};
  return l;
}

const std::vector<std::string>& vitesses_echange() {
  static const std::vector<std::string> l = {"115200", "38400", "19200", "9600", "4800", "2400",
                                             "1200",   "600",   "300",   "110",  "Default"};
  return l;
}

const std::vector<std::string>& formats_trame() {
  static const std::vector<std::string> l = {"8,without,1", "8,even,1", "8,odd,1", "Default"};
  return l;
}

// The index is the one from pilotes_echange. For example, driver 9 gives "Direct to CPU / ENI"
// then Slot 0..19 (21 entries), and driver 12 gives the 20 slots alone.
std::vector<std::string> cibles_pilote(int pilote) {
  const std::vector<std::string> plc = {"PLC2", "PLC3", "PLC5", "PLC520", "SLC500"};
  auto slots = [](std::vector<std::string> l) {
    for (int i = 0; i < 20; ++i) l.push_back("Slot " + decimal(i));
    return l;
  };
  switch (pilote) {
    case 1:
      return {"RTU-Serial (Slave-FC03/16)", "TCP-IP (Server-FC03/16)", "TCP-IP (Client-FC03/16)",
              "TCP-IP (Server-FC23)",       "TCP-IP (Client-FC23)",    "TCP-IP (Server-FC01/15)",
              "TCP-IP (Server-FC04/16)"};
    case 2: return {"TSX27-47 (Serial)", "TSX37-57 (Serial)"};
    case 3: case 5: return plc;
    case 4: return {"S5", "S7"};
    case 6: return {"DATABASE"};
    case 7: return {"S7ONLINE(200)", "S7ONLINE(300)"};
    case 8:
      return {"RSLinx OPC Server(SLC/PLC)", "RSLinx OPC Server(CLX)",   "Schneider-Aut.OFS",
              "OPC.SimaticNET",             "APPLICOM.OPCServer",       "BR.OPC.Server_AR",
              "Kepware.KEPServerEX.V5",     "Matrikon.OPC.Universal.1", "Matrikon.OPC.SiemensPLC.1",
              "OPCTechs.SiemensNet30DA.3",  "OPCTechs.ModbusTCP30DA.3", "CoDesys.OPC.02"};
    case 9: return slots({"Direct to CPU / ENI"});
    case 10: {
      std::vector<std::string> l;
      // Nine entries, so index 0 is Slot=1.
      for (int s = 1; s <= 9; ++s) l.push_back("Rack=0,Slot=" + decimal(s));
      return l;
    }
    case 11: return {"Ethernet Module"};
    case 12: return slots({});
    default: return liste_defaut;
  }
}

// The index is the analog card's selection. pas_carte refills the format combo from this list.
std::vector<std::string> formats_carte(int carte) {
  switch (carte) {
    case 1:
      return {"8I Ref 0/10V - 2O 0/10V", "8I Ref 0/10V - 2O +-5V", "8I Ref +-5V - 2O 0/10V",
              "8I Ref +-5V - 2O +-5V",   "4I Diff 0/10V - 2O 0/10V", "4I Diff 0/10V - 2O +-5V",
              "4I Diff +-5V - 2O 0/10V", "4I Diff +-5V - 2O +-5V"};
    case 2: case 4: return {"Hard"};
    case 3: return {"FB Mode"};
    case 5: return {"+/-10V", "0-20mA"};
    default: return liste_defaut;
  }
}

formulaire_echanges::formulaire_echanges(const config_echanges& section, uint8_t choix_adresse, bool en_marche,
                                         const std::string& ip_machine)
    : copie_(section), en_marche_(en_marche) {
  // Ordered like the ids 1160..1167. The format (1162) and target (1164) combos start with the
  // fallback list until pas_carte and pas_pilote fill them.
  const std::vector<std::string>* listes[] = {&cartes_binaires(), &cartes_analogiques(), &liste_defaut,
                                              &pilotes_echange(), &liste_defaut,         &ports_ouverture,
                                              &vitesses_echange(), &formats_trame()};
  for (int id = premier_combo; id <= dernier_combo; ++id) {
    etat_controle& k = c(id);
    k.entrees = *listes[id - premier_combo];
    // A stored value outside the list leaves the combo with no selection. enregistre then keeps
    // that word as it was.
    k.selection = selection_ou_rien(copie_.mot(champ_combo(id)), k.entrees.size());
    k.actif = !en_marche_;
  }
  // The address choice is a separate byte given by the caller, not a field of the section.
  c(EX_CHOIX_ADRESSE) = {!en_marche_, "", choix_adresses, selection_ou_rien(choix_adresse, choix_adresses.size())};
  c(EX_PREMIER_BINAIRE_EMIS) = {!en_marche_, "", {"S0", "S16"}, selection_ou_rien(copie_.octet(c_e::PREMIER_BINAIRE_EMIS), 2)};
  c(EX_PREMIER_BINAIRE_RECU) = {!en_marche_, "", {"E0", "E16"}, selection_ou_rien(copie_.octet(c_e::PREMIER_BINAIRE_RECU), 2)};
  for (int id = premier_mot; id <= dernier_mot; ++id) {
    const size_t champ = champ_edit(id);
    // Each edit shows its stored word in the same signedness that enregistre uses to store it back
    // through champ_edit.
    c(id) = {!en_marche_, decimal(mot_signe(id) ? copie_.mot_signe(champ) : copie_.mot(champ)), {}, -1, false};
  }
  const std::pair<int, size_t> symboles[] = {{EX_SYMBOLE_EMIS, c_e::TYPE_VARIABLE_EMISE},
                                             {EX_SYMBOLE_RECU, c_e::TYPE_VARIABLE_RECUE}};
  // These controls are created by the text assignment below with the default enabled state. The
  // same happens for the retries and IP edits. So they are not disabled here even while the
  // application runs.
  for (auto [id, champ] : symboles) {
    const int type = copie_.mot_signe(champ), indice = copie_.mot_signe(champ + 2);
    // A symbol is shown only for a numeric type and an index below variables_par_type. Otherwise
    // the field is empty, and enregistre would store "no variable" for it.
    c(id).texte = variable_numerique(type) && indice >= 0 && indice < variables_par_type
                      ? fiche_projet(type, indice).symbole()
                      : std::string();
  }
  c(EX_ESSAIS).texte = decimal(copie_.mot_signe(c_e::ESSAIS));
  // The replacement is made in the copy, so copie() also returns the machine address.
  if (!platform::is_dotted_ipv4(copie_.texte(c_e::IP_LOCALE))) copie_.texte(c_e::IP_LOCALE, ip_machine);
  c(EX_IP_LOCALE).texte = copie_.texte(c_e::IP_LOCALE);
  const std::pair<int, std::pair<size_t, uint8_t>> cases[] = {
      {EX_PERMUTE_BIN_EMIS, {c_e::PERMUTE_EMIS, c_e::permute_binaires}},
      {EX_PERMUTE_ANA_EMIS, {c_e::PERMUTE_EMIS, c_e::permute_analogiques}},
      {EX_PERMUTE_BIN_RECUS, {c_e::PERMUTE_RECUS, c_e::permute_binaires}},
      {EX_PERMUTE_ANA_RECUS, {c_e::PERMUTE_RECUS, c_e::permute_analogiques}}};
  // Each box reflects one bit of the emit or receive byte. enregistre sets or clears that same
  // bit.
  for (auto [id, bit] : cases) c(id) = {!en_marche_, "", {}, -1, (copie_.octet(bit.first) & bit.second) != 0};
  // The lookup alone creates the label controls, so existe() reports them before the steps fill
  // their texts.
  for (int id : {EX_LIBELLE_PERIODE, EX_LIBELLE_ESSAIS, EX_LIBELLE_CIBLE, EX_LIBELLE_BLOC_EMIS,
                 EX_LIBELLE_ADRESSE_EMIS, EX_LIBELLE_BLOC_RECUS, EX_LIBELLE_ADRESSE_RECUS, EX_LIBELLE_DELAI,
                 EX_LIBELLE_CARTE})
    c(id);
  // The driver step runs first, while premier_pas_ is true, so the stored target and port are
  // read. The card step follows.
  pas_pilote();
  pas_carte();
}

// Unknown ids get a shared disabled, empty state instead of inserting one, which keeps this method
// const.
const etat_controle& formulaire_echanges::controle(int id) const {
  static const etat_controle aucun{false, "", {}, -1, false};
  auto i = controles_.find(id);
  return i == controles_.end() ? aucun : i->second;
}

// While the application runs nothing comes alive: what the opening left enabled
// (the symbols and the address) stays so unless a driver disables it.
void formulaire_echanges::active(int id, bool a) {
  if (!a)
    c(id).actif = false;
  else if (!en_marche_)
    c(id).actif = true;
}

// Replaces any typed or tag text in the block edits with the stored signed numbers.
void formulaire_echanges::mots() {
  c(EX_BLOC_EMIS).texte = decimal(copie_.mot_signe(c_e::BLOC_EMIS));
  c(EX_BLOC_RECUS).texte = decimal(copie_.mot_signe(c_e::BLOC_RECUS));
}

// A stored text of 6 characters or fewer counts as empty. For example, "1.2.3" shows the
// placeholder "A.B.C.D", which is remembered so that enregistre does not store it.
void formulaire_echanges::texte_cible() {
  const std::string t = copie_.texte(c_e::TEXTE_CIBLE);
  mode_cible_ = CIBLE_TEXTE;
  texte_cible_propose_ = t.size() > 6 ? std::string() : "A.B.C.D";
  c(EX_ADRESSE_CIBLE).texte = t.size() > 6 ? t : texte_cible_propose_;
}

// Forces the Default speed and frame, then disables both; the port combo too when asked.
void formulaire_echanges::serie_defaut(bool desactive_port) {
  c(EX_VITESSE).selection = vitesse_defaut;
  c(EX_FORMAT_TRAME).selection = trame_defaut;
  active(EX_VITESSE, false);
  active(EX_FORMAT_TRAME, false);
  if (desactive_port) active(EX_PORT, false);
}

void formulaire_echanges::pas_pilote() {
  const int d = c(EX_PILOTE).selection;
  int t = c(EX_CIBLE).selection;
  // Reruns only when the driver or target differs from the last pass. Once the first pass is done,
  // quitte therefore changes nothing unless a selection moved.
  if (!premier_pas_ && d == pilote_memorise_ && t == cible_memorisee_) return;
  if (d != pilote_memorise_) cible_memorisee_ = -1;

  etat_controle& cible = c(EX_CIBLE);
  cible.entrees = cibles_pilote(d);
  // A new driver takes its target from the stored word, or 0 if that word is out of range. The
  // same driver keeps the user's pick.
  if (d != pilote_memorise_) t = selection_ou_zero(copie_.mot(c_e::CIBLE), cible.entrees.size());
  cible.selection = t;

  // Each pass first resets the target address, modes and labels to the numeric defaults. The
  // switch below then overrides them per driver.
  c(EX_ADRESSE_CIBLE).texte = decimal(copie_.mot(c_e::ADRESSE_CIBLE));
  mode_cible_ = CIBLE_NOMBRE;
  texte_cible_propose_.clear();
  mode_mots_ = MOTS_NOMBRES;
  // The card step owns the card combos and fields.
  for (int id = EX_PILOTE; id <= dernier_combo; ++id) active(id, true);
  for (int id = EX_ADRESSE_CIBLE; id <= EX_ESSAIS; ++id) active(id, true);

  c(EX_LIBELLE_CIBLE).texte = "Target address";
  for (int id : {EX_LIBELLE_BLOC_EMIS, EX_LIBELLE_BLOC_RECUS, EX_LIBELLE_ADRESSE_EMIS, EX_LIBELLE_ADRESSE_RECUS})
    c(id).texte.clear();
  c(EX_LIBELLE_PERIODE).texte = "Exchange period (ms)";
  c(EX_LIBELLE_DELAI).texte = "Exchange timeout (ms)";
  c(EX_LIBELLE_ESSAIS).texte = "Delay before retry (s)";
  int port_base = 0;

  auto libelles = [this](int bloc, int adresse, const char* texte) {
    c(bloc).texte = texte;
    c(adresse).texte = texte;
  };
  auto blocs = [&](const char* t) { libelles(EX_LIBELLE_BLOC_EMIS, EX_LIBELLE_BLOC_RECUS, t); };
  auto adresses = [&](const char* t) { libelles(EX_LIBELLE_ADRESSE_EMIS, EX_LIBELLE_ADRESSE_RECUS, t); };
  constexpr const char* premier_mot_automate = "First PLC Word Number";
  // Drivers 5, 6 and 8 begin alike.
  auto comme_rslinx = [&] {
    c(EX_LIBELLE_ESSAIS).texte = "Retries";
    serie_defaut(true);
    active(EX_DELAI, false);
    mots();
    adresses(premier_mot_automate);
  };
  switch (d) {
    case 0:
      // EX_PILOTE stays enabled so a driver can still be chosen.
      for (int id = EX_CIBLE; id <= dernier_combo; ++id) active(id, false);
      for (int id = EX_ADRESSE_CIBLE; id <= EX_ESSAIS; ++id) active(id, false);
      break;
    case 1:
      active(EX_BLOC_EMIS, false);
      active(EX_BLOC_RECUS, false);
      adresses(premier_mot_automate);
      // Target 0 is the serial one. The others use TCP ports from 502.
      if (t == 0) {
        c(EX_LIBELLE_ESSAIS).texte = "Retries";
      } else {
        texte_cible();
        serie_defaut(false);
        port_base = 502;
        // Targets 2 and 4 are the client modes in this driver's list.
        if (t == 2 || t == 4) {
          c(EX_LIBELLE_PERIODE).texte = "Connexion timeout (s)";
          adresses("Modbus address access");
        }
      }
      break;
    case 2:
      active(EX_BLOC_EMIS, false);
      active(EX_BLOC_RECUS, false);
      adresses(premier_mot_automate);
      c(EX_LIBELLE_ESSAIS).texte = "Retries";
      break;
    case 3:
      c(EX_LIBELLE_ESSAIS).texte = "Retries";
      mots();
      blocs("File number Nx");
      adresses(premier_mot_automate);
      break;
    case 4:
      c(EX_LIBELLE_ESSAIS).texte = "Retries";
      active(EX_BLOC_EMIS, true);
      active(EX_BLOC_RECUS, true);
      mots();
      blocs("DBx number");
      adresses(premier_mot_automate);
      active(EX_ADRESSE_CIBLE, false);
      break;
    case 5: {
      comme_rslinx();
      const std::string texte = copie_.texte(c_e::TEXTE_CIBLE);
      mode_cible_ = CIBLE_TEXTE;
      // An empty stored text shows this placeholder, which enregistre does not store.
      texte_cible_propose_ = texte.empty() ? "TANDORIL" : "";
      c(EX_ADRESSE_CIBLE).texte = texte.empty() ? texte_cible_propose_ : texte;
      blocs("File number Nx");
      break;
    }
    case 6:
      comme_rslinx();
      adresses("First DB Word Number");
      blocs("Card number");
      active(EX_ADRESSE_CIBLE, false);
      break;
    case 7:
      c(EX_LIBELLE_ESSAIS).texte = "Retries";
      // The first target forces both block numbers to 1 in the copy and disables their edits.
      // mots() then shows the 1.
      if (t == 0) {
        copie_.mot_signe(c_e::BLOC_EMIS, 1);
        copie_.mot_signe(c_e::BLOC_RECUS, 1);
      }
      active(EX_BLOC_EMIS, t != 0);
      active(EX_BLOC_RECUS, t != 0);
      mots();
      blocs("DBx number");
      adresses(premier_mot_automate);
      serie_defaut(true);
      break;
    case 8:
      comme_rslinx();
      mode_cible_ = CIBLE_TEXTE;
      c(EX_ADRESSE_CIBLE).texte = copie_.texte(c_e::TEXTE_CIBLE);
      blocs("Tag Name");
      // Targets from index 5 have no use for the address fields, so they are disabled.
      if (t >= 5) {
        active(EX_ADRESSE_EMIS, false);
        active(EX_ADRESSE_RECUS, false);
      }
      // In tag mode the block edits hold tag names, which enregistre stores as texts and verifie
      // does not check.
      mode_mots_ = MOTS_TAGS;
      c(EX_BLOC_EMIS).texte = copie_.texte(c_e::TAG_EMIS);
      c(EX_BLOC_RECUS).texte = copie_.texte(c_e::TAG_RECUS);
      break;
    case 9:
    case 10:
      adresses(premier_mot_automate);
      texte_cible();
      serie_defaut(false);
      blocs(d == 9 ? "File number Nx" : "DBx number");
      port_base = d == 9 ? 44818 : 102;
      mots();
      break;
    case 11:
      texte_cible();
      serie_defaut(false);
      blocs("Ethernet Module");
      adresses("Ethernet Module");
      // In the empty mode the cleared block edits are not checked, and enregistre keeps their
      // stored words because an empty text is no number.
      mode_mots_ = MOTS_VIDES;
      for (int id : {EX_BLOC_EMIS, EX_BLOC_RECUS, EX_ADRESSE_EMIS, EX_ADRESSE_RECUS}) {
        c(id).texte.clear();
        active(id, false);
      }
      port_base = 44818;
      c(EX_LIBELLE_PERIODE).texte = "Connexion timeout (s)";
      break;
    case 12:
      adresses(premier_mot_automate);
      texte_cible();
      serie_defaut(false);
      blocs("Tag Name");
      mode_mots_ = MOTS_TAGS;
      c(EX_BLOC_EMIS).texte = copie_.texte(c_e::TAG_EMIS);
      c(EX_BLOC_RECUS).texte = copie_.texte(c_e::TAG_RECUS);
      port_base = 44818;
      break;
    default: break;
  }

  etat_controle& port = c(EX_PORT);
  if (port_base == 0) {
    port.entrees = ports_serie;
  } else {
    port.entrees.clear();
    // For example, base 502 lists TCP502 to TCP506.
    for (int p = port_base; p < port_base + 5; ++p) port.entrees.push_back("TCP" + decimal(p));
  }
  // Only the first step shows the stored port; any later one follows a change.
  port.selection = premier_pas_ ? selection_ou_rien(copie_.mot(c_e::PORT), port.entrees.size()) : 0;
  // Remembering this pass lets the next call detect whether anything changed.
  premier_pas_ = false;
  pilote_memorise_ = d;
  cible_memorisee_ = t;
}

void formulaire_echanges::pas_carte() {
  // While running, no card control may change.
  if (en_marche_) return;
  const int b = c(EX_CARTE_BINAIRE).selection;
  int a = c(EX_CARTE_ANALOGIQUE).selection;
  for (int id : {EX_ENTREES_AUTOMATE, EX_SORTIES_AUTOMATE, EX_ADRESSE_CARTE_BINAIRE, EX_ADRESSE_CARTE_ANALOGIQUE,
                 EX_CARTE_BINAIRE, EX_CARTE_ANALOGIQUE, EX_FORMAT_ANALOGIQUE})
    active(id, true);
  c(EX_LIBELLE_CARTE).texte = "Card address (decimal)";
  // No binary card disables the I/O counts and the card address. Cards 1, 4, 5 and 6 disable only
  // the address.
  if (b == 0) {
    for (int id : {EX_ENTREES_AUTOMATE, EX_SORTIES_AUTOMATE, EX_ADRESSE_CARTE_BINAIRE}) active(id, false);
  } else if (b == 1 || b == 4 || b == 5 || b == 6) {
    active(EX_ADRESSE_CARTE_BINAIRE, false);
  }
  // Cards 9 and 10 force the analog card of the same name (index 3 or 4). The binary address field
  // is relabelled as a period, and the I/O counts are fixed at 1.
  if (b == 9 || b == 10) {
    const bool easyport = b == 9;
    a = easyport ? 3 : 4;
    c(EX_LIBELLE_CARTE).texte = easyport ? "Period (ms)" : "Period(ms)";
    c(EX_CARTE_ANALOGIQUE).selection = a;
    active(EX_CARTE_ANALOGIQUE, false);
    active(EX_FORMAT_ANALOGIQUE, false);
    c(EX_ENTREES_AUTOMATE).texte = "1";
    c(EX_SORTIES_AUTOMATE).texte = "1";
    c(EX_ADRESSE_CARTE_BINAIRE).texte = decimal(copie_.mot(c_e::ADRESSE_CARTE_BINAIRE));
    c(EX_ADRESSE_CARTE_ANALOGIQUE).texte = "0";
    active(EX_ENTREES_AUTOMATE, easyport);
    active(EX_SORTIES_AUTOMATE, easyport);
    active(EX_ADRESSE_CARTE_BINAIRE, true);
    active(EX_ADRESSE_CARTE_ANALOGIQUE, false);
  }
  etat_controle& format = c(EX_FORMAT_ANALOGIQUE);
  format.entrees = formats_carte(a);
  // The stored format falls back to the first entry when it does not fit the new list.
  format.selection = selection_ou_zero(copie_.mot(c_e::FORMAT_ANALOGIQUE), format.entrees.size());
  // An unselected analog card (-1) counts as 0. Lists 0 and 5 zero and disable the analog address;
  // only list 5 keeps the format enabled.
  const int liste = a >= 0 && a <= 5 ? a : 0;
  if (liste == 0 || liste == 5) {
    active(EX_FORMAT_ANALOGIQUE, liste == 5);
    c(EX_ADRESSE_CARTE_ANALOGIQUE).texte = "0";
    active(EX_ADRESSE_CARTE_ANALOGIQUE, false);
  }
}

void formulaire_echanges::choisit(int id, int index) {
  etat_controle& k = c(id);
  // Index -1 clears the selection. Disabled combos and out-of-range indexes are ignored.
  if (!k.actif || index < -1 || index >= static_cast<int>(k.entrees.size())) return;
  k.selection = index;
  if (id == EX_PILOTE || id == EX_CIBLE) pas_pilote();
  if (id == EX_CARTE_BINAIRE || id == EX_CARTE_ANALOGIQUE) pas_carte();
}

void formulaire_echanges::tape(int id, const std::string& texte) {
  if (c(id).actif) c(id).texte = texte;
}

void formulaire_echanges::quitte(int id) {
  // Leaving a symbol or words field reruns the driver step, which returns at once unless the
  // driver or target changed.
  if (id == EX_SYMBOLE_EMIS || id == EX_SYMBOLE_RECU || id == EX_MOTS_EMIS || id == EX_MOTS_RECUS) pas_pilote();
}

void formulaire_echanges::coche(int id, bool coche) {
  if (c(id).actif) c(id).coche = coche;
}

bool formulaire_echanges::fond_jaune(int id) const {
  if (id != EX_SYMBOLE_EMIS && id != EX_SYMBOLE_RECU) return false;
  if (controle(EX_PILOTE).selection <= 0) return false;
  const int quantite = id == EX_SYMBOLE_EMIS ? EX_MOTS_EMIS : EX_MOTS_RECUS;
  // A words amount that does not start with a positive number leaves the field unmarked.
  if (platform::leading_int(controle(quantite).texte) <= 0) return false;
  const std::string texte = controle(id).texte.substr(0, longueur_symbole);
  const resultat_symbole r = cherche_symbole(texte, aucune_variable, aucune_variable, 0);
  return r.code >= 0 && variable_numerique(r.trouve.type);
}

std::string formulaire_echanges::libelle_de(int id) const {
  switch (id) {
    case EX_ENTREES_AUTOMATE: return "PLC Inputs (x16)";
    case EX_SORTIES_AUTOMATE: return "PLC Outputs (x16)";
    case EX_ADRESSE_CARTE_BINAIRE: return controle(EX_LIBELLE_CARTE).texte;
    case EX_ADRESSE_CARTE_ANALOGIQUE: return "Card Address (decimal)";
    case EX_ADRESSE_CIBLE: return controle(EX_LIBELLE_CIBLE).texte;
    case EX_PERIODE: return controle(EX_LIBELLE_PERIODE).texte;
    case EX_DELAI: return controle(EX_LIBELLE_DELAI).texte;
    case EX_BINAIRES_EMIS: case EX_BINAIRES_RECUS: return "Binary amount (16 bits)";
    case EX_MOTS_EMIS: case EX_MOTS_RECUS: return "Words amount (16 bits)";
    case EX_BLOC_EMIS: return controle(EX_LIBELLE_BLOC_EMIS).texte;
    case EX_BLOC_RECUS: return controle(EX_LIBELLE_BLOC_RECUS).texte;
    case EX_ADRESSE_EMIS: return controle(EX_LIBELLE_ADRESSE_EMIS).texte;
    case EX_ADRESSE_RECUS: return controle(EX_LIBELLE_ADRESSE_RECUS).texte;
    case EX_SYMBOLE_EMIS: case EX_SYMBOLE_RECU: return "First numeric variable (symbol)";
    case EX_ESSAIS: return controle(EX_LIBELLE_ESSAIS).texte;
    default: return "";
  }
}

std::vector<erreur_echange> formulaire_echanges::verifie() const {
  std::vector<erreur_echange> erreurs;
  std::vector<int> numeriques;
  for (int id = premier_mot; id <= dernier_mot; ++id) numeriques.push_back(id);
  // EX_ESSAIS lies outside the 1120..1134 range and is checked separately.
  numeriques.push_back(EX_ESSAIS);
  for (int id : numeriques) {
    const etat_controle& k = controle(id);
    // A disabled field keeps its value; so do the fields that show a text.
    if (!k.actif) continue;
    if (id == EX_ADRESSE_CIBLE && mode_cible_ == CIBLE_TEXTE) continue;
    if ((id == EX_BLOC_EMIS || id == EX_BLOC_RECUS) && mode_mots_ != MOTS_NOMBRES) continue;
    // The error carries the range of the field's width, so the window can show it.
    if (!nombre(k.texte, mot_signe(id)))
      erreurs.push_back({id, libelle_de(id), erreur_echange::NOMBRE, mot_signe(id) ? -32768 : 0,
                         mot_signe(id) ? 32767 : 65535});
  }
  for (int id : {EX_SYMBOLE_EMIS, EX_SYMBOLE_RECU}) {
    const etat_controle& k = controle(id);
    // An empty symbol is allowed; enregistre stores it as "no variable".
    if (!k.actif || k.texte.empty()) continue;
    const resultat_symbole r = cherche_symbole(k.texte, aucune_variable, aucune_variable, 0);
    if (r.code < 0 || !variable_numerique(r.trouve.type))
      erreurs.push_back({id, libelle_de(id), erreur_echange::SYMBOLE});
  }
  return erreurs;
}

void formulaire_echanges::enregistre(config_echanges& section, uint8_t& choix_adresse) const {
  // Every change goes into s, and the caller's section is written only once, at the end.
  config_echanges s = copie_;
  for (int id = premier_combo; id <= dernier_combo; ++id)
    if (controle(id).selection >= 0) s.mot(champ_combo(id), static_cast<uint16_t>(controle(id).selection));
  if (controle(EX_CHOIX_ADRESSE).selection >= 0) choix_adresse = static_cast<uint8_t>(controle(EX_CHOIX_ADRESSE).selection);
  const std::pair<int, size_t> octets[] = {{EX_PREMIER_BINAIRE_EMIS, c_e::PREMIER_BINAIRE_EMIS},
                                           {EX_PREMIER_BINAIRE_RECU, c_e::PREMIER_BINAIRE_RECU}};
  for (auto [id, champ] : octets)
    if (controle(id).selection >= 0) s.octet(champ, static_cast<uint8_t>(controle(id).selection));

  std::vector<int> numeriques;
  for (int id = premier_mot; id <= dernier_mot; ++id) numeriques.push_back(id);
  numeriques.push_back(EX_ESSAIS);
  for (int id : numeriques) {
    const std::string& texte = controle(id).texte;
    if (id == EX_ADRESSE_CIBLE && mode_cible_ == CIBLE_TEXTE) {
      // The placeholder shown for an empty address is not the user's.
      if (texte != texte_cible_propose_ || texte_cible_propose_.empty()) s.texte(c_e::TEXTE_CIBLE, texte);
      continue;
    }
    if ((id == EX_BLOC_EMIS || id == EX_BLOC_RECUS) && mode_mots_ == MOTS_TAGS) {
      s.texte(id == EX_BLOC_EMIS ? c_e::TAG_EMIS : c_e::TAG_RECUS, texte);
      continue;
    }
    // A disabled field that shows no number (emptied by the driver) keeps its value.
    if (const auto v = nombre(texte, mot_signe(id))) {
      if (mot_signe(id))
        s.mot_signe(champ_edit(id), static_cast<int16_t>(*v));
      else
        s.mot(champ_edit(id), static_cast<uint16_t>(*v));
    }
  }
  const std::pair<int, size_t> symboles[] = {{EX_SYMBOLE_EMIS, c_e::TYPE_VARIABLE_EMISE},
                                             {EX_SYMBOLE_RECU, c_e::TYPE_VARIABLE_RECUE}};
  for (auto [id, champ] : symboles) {
    const etat_controle& k = controle(id);
    // A disabled symbol field keeps its stored type and index. So does an unknown or non-numeric
    // symbol, which verifie reports.
    if (!k.actif) continue;
    if (k.texte.empty()) {
      // An empty symbol stores "no variable" with index 0.
      s.mot_signe(champ, c_e::aucune_variable);
      s.mot_signe(champ + 2, 0);
      continue;
    }
    const resultat_symbole r = cherche_symbole(k.texte, aucune_variable, aucune_variable, 0);
    if (r.code < 0 || !variable_numerique(r.trouve.type)) continue;
    s.mot_signe(champ, r.trouve.type);
    s.mot_signe(champ + 2, static_cast<int16_t>(r.trouve.indice));
  }
  // The IP is stored as shown, without checking that it is a dotted address.
  s.texte(c_e::IP_LOCALE, controle(EX_IP_LOCALE).texte);
  uint8_t emis = s.octet(c_e::PERMUTE_EMIS), recus = s.octet(c_e::PERMUTE_RECUS);
  // Sets or clears one bit and keeps the others. For example, byte 3 with bit 1 cleared gives 2.
  auto regle = [](uint8_t& octet, uint8_t bit, bool coche) { octet = coche ? (octet | bit) : (octet & ~bit); };
  regle(emis, c_e::permute_binaires, controle(EX_PERMUTE_BIN_EMIS).coche);
  regle(emis, c_e::permute_analogiques, controle(EX_PERMUTE_ANA_EMIS).coche);
  regle(recus, c_e::permute_binaires, controle(EX_PERMUTE_BIN_RECUS).coche);
  regle(recus, c_e::permute_analogiques, controle(EX_PERMUTE_ANA_RECUS).coche);
  s.octet(c_e::PERMUTE_EMIS, emis);
  s.octet(c_e::PERMUTE_RECUS, recus);
  section = s;
}
