/*
 * Checks that reading a project file from an older version upgrades it, step by step, into the
 * current block and dictionary. fichier_ancien builds an old file byte by byte from a
 * current-layout block. MiseANiveau::prepare works out, alongside it, the block the upgrade should
 * produce, so each test reads the old file with lit_image_sim and compares the two field by field
 * with premiere_difference. SetUp installs the upgrade routine and a message-box hook that records
 * every box and answers yes/no questions with reponse. TearDown removes the upgrade hook again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "shell/projet/liaisons_projet.h"
#include "enregistrements/bloc_fonction.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"
#include "tests/shell/projet_test.h"
#include "enregistrements/bloc_dsk.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/fichier_sim.h"
#include "enregistrements/liste_surveillance.h"
#include "shell/projet/mise_a_niveau.h"
#include "enregistrements/objet_bim.h"
#include "shell/projet/sauve_projet.h"
#include "shell/projet/verrou_projet.h"
#include "shell/variables/variables_systeme.h"
#include "enregistrements/objet_graphique.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {

using octets = std::vector<uint8_t>;

// An older file written by the layouts of its version: no monitored-list section
// up to 9, 125-byte objects below 8, and the count record in pieces for files
// with fewer than 16 programs.
octets fichier_ancien(const uint8_t* b, const dictionnaire& d, int majeure, int programmes = 16) {
  // The counts come from the block itself, so the file holds only the records in use; dims(3,
  // programmes) writes the program count into the count record before it is copied.
  bloc_dsk c = calcule_comptes(b);
  octets f;
  auto ajoute = [&](const uint8_t* p, size_t n) { f.insert(f.end(), p, p + n); };
  // The header comes first. The 301 bytes of the monitored list at offset 136 go in only from
  // version 10 on, then the 560 exchange bytes from 437, then the count record.
  ajoute(b, 136);
  if (majeure > 9) ajoute(b + 136, 301);
  ajoute(b + 437, 560);
  c.dims(3, static_cast<int16_t>(programmes));
  // With 16 programs the whole 174-byte record is written. With fewer, it is cut into its first 60
  // bytes, 2 bytes per program from offset 60, and the 82 bytes from offset 92. With 10 programs
  // that gives 60 + 20 + 82 = 162 bytes.
  if (programmes == 16) {
    ajoute(c.octets, 174);
  } else {
    ajoute(c.octets, 14 + 32 + 14);
    ajoute(c.octets + 60, 2 * static_cast<size_t>(programmes));
    ajoute(c.octets + 92, 82);
  }
  ajoute(b + 1077, 480);
  // Objects sit in the block from offset 1557, 19840 bytes per page and 155 per object; only the
  // first nbo(p) of each page go into the file.
  for (int p = 0; p < 16; ++p)
    for (int i = 0; i < c.nbo(p); ++i) {
      const uint8_t* o = b + 1557 + 19840 * p + 155 * i;
      if (majeure >= 8) {
        ajoute(o, 155);
      } else {
        // Below version 8 each 155-byte object is converted down to the 125-byte record of that
        // layout.
        uint8_t bim[125];
        objet_v8_vers_v7(*reinterpret_cast<const objet_graphique*>(o), bim);
        ajoute(bim, 125);
      }
    }
  // Seven variable kinds, 1408 bytes apart in the block, give 44 bytes per variable in use.
  for (int k = 0; k < 7; ++k) ajoute(b + 318997 + 1408 * k, 44 * static_cast<size_t>(c.nbv(k)));
  // Program names take 30 bytes each, and only the declared programs are written; their lines
  // follow at 108 bytes each, nbl(p) of them.
  ajoute(b + 328853, 30 * static_cast<size_t>(programmes));
  for (int p = 0; p < programmes; ++p) ajoute(b + 329333 + 1728 * p, 108 * static_cast<size_t>(c.nbl(p)));
  // GRAFCET names and the whole GRAFCET area are copied as they are; blocks take 238 bytes each,
  // nbf() of them.
  ajoute(b + 356981, 240);
  ajoute(b + 357221, 49920);
  ajoute(b + 407141, 238 * static_cast<size_t>(c.nbf()));
  // The dictionary follows: its 340-byte header, then 60 bytes per word for each language.
  ajoute(d.entete, 340);
  for (int k = 0; k < d.nombre_langues(); ++k) ajoute(d.adresse_mot(k, 0), 60 * static_cast<size_t>(d.nombre_mots()));
  return f;
}

void version(uint8_t* b, int majeure, int mineure, const char* texte) {
  entete(b).version_majeure(static_cast<int16_t>(majeure));
  entete(b).version_mineure(static_cast<int16_t>(mineure));
  entete(b).texte_version(texte);
}

// The old system name appears in lower and upper case. In the repaired text it becomes the current
// name padded with spaces, so each line keeps its length: 20 + 1 characters before ":=" become 16
// + 5.
constexpr const char* texte_litteral = "x := 1;\r\nsys_color_gray_green := 5;\r\ny := SYS_COLOR_GRAY_GREEN;";
constexpr const char* texte_repare = "x := 1;\r\nSYS_COLOR_M_BLUE     := 5;\r\ny := SYS_COLOR_M_BLUE    ;";

// An application using what the steps change. Before version 7 integers 5..15
// are the user's, named with characters a symbol may no longer hold.
void remplit_ancien(uint8_t* b, dictionnaire& d, bool entiers_utilisateur) {
  // Sets header options that later steps keep or reset, so the expected block can show which step
  // touched them.
  remplit_nouveau_projet(b, d, 7);
  entete_projet& e = entete(b);
  e.initialisation(0x0803);
  e.periode_sauvegarde(3);
  e.adresse_ip(2);
  e.hexa_es(1);
  e.inverse_clic(1);
  e.langue_creation("FRA");
  e.langue_run("DEU");
  // Pages 0 and 3 get four objects each. Object 1 holds 7, a user integer that the version 6 step
  // moves to 23; the others hold 25, which is above 15 and stays.
  for (int p : {0, 3})
    for (int i = 0; i < 4; ++i) {
      objet_graphique& o = objet_bloc(b, p, i);
      o.type_objet(static_cast<int16_t>(100 + i));
      o.xa(10 * i + p);
      o.libelle(u"Vanne");
      o.variable(0).masque(T_INT);
      o.variable(0).type(ENTIER);
      o.variable(0).valeur(i == 1 ? 7 : 25);
    }
  // Operand 2 holds 15, the top user integer, which becomes 31 once integers 5..15 move by 16.
  ligne_programme& l = ligne_bloc(b, 1, 0);
  l.code(LIGNE_CALCUL);
  l.commentaire("CALCUL");
  l.operande_ligne(2).type(ENTIER);
  l.operande_ligne(2).valeur(15);
  ligne_bloc(b, 1, 1).code(LIGNE_FIN);
  page_litterale& t = page_litterale_bloc(b, 2);
  t.entete().commentaire("Litteral");
  t.code(LIGNE_LITTERALE);
  t.texte(texte_litteral);
  bloc_fonction_bloc(b, 0).type(200);
  bloc_fonction_bloc(b, 0).libelle("Integrator");
  variable_bloc(b, BIT, 9).symbole("MARCHE");
  // Spaced names and distinct values (initial 105..115, current 205..215) let the move of integers
  // 5..15 to 21..31 be traced.
  if (entiers_utilisateur)
    for (int i = 5; i <= 15; ++i) {
      fiche_variable& v = variable_bloc(b, ENTIER, i);
      v.symbole("NIV " + std::to_string(i));
      v.initiale(100 + i);
      v.courante(200 + i);
    }
  // Exchange settings: OPC driver, target 3, words of DB 12 and DB 40.
  platform::put_i16(b + 443, 8);
  platform::put_i16(b + 445, 3);
  platform::put_i16(b + 479, 12);
  platform::put_i16(b + 481, 40);
  // Two languages of three words each, so the dictionary reset below version 8 can be seen.
  d.nombre_langues(2);
  d.nombre_mots(3);
  for (int k = 0; k < 2; ++k) {
    d.code_langue(k, k == 0 ? "FRA" : "DEU");
    for (int w = 0; w < 3; ++w) d.mot(k, w, u"mot" + std::u16string(1, char16_t(u'0' + w)));
  }
}

// An application of an older version and its file.
struct application_ancienne {
  // A zero-filled block of the full project size.
  std::vector<uint8_t> bloc = std::vector<uint8_t>(taille_bloc_projet, 0);
  dictionnaire dico;
  application_ancienne(bool entiers_utilisateur, int majeure, int mineure, const char* texte) {
    remplit_ancien(bloc.data(), dico, entiers_utilisateur);
    version(bloc.data(), majeure, mineure, texte);
  }
  octets fichier(int majeure, int programmes = 16) const {
    return fichier_ancien(bloc.data(), dico, majeure, programmes);
  }
};

// The list of versions up to 9, inside the header.
void liste_entete(uint8_t* b) {
  // Byte 60 holds the count 3. Bytes 61..85 hold 25 types, where the first three alternate between
  // BIT and the next kind and the rest are 128. From 86 come 25 16-bit indices: 10, 11, 12, then
  // zeros.
  b[60] = 3;
  for (int i = 0; i < 25; ++i) b[61 + i] = i < 3 ? uint8_t(BIT + i % 2) : 128;
  for (int i = 0; i < 25; ++i) platform::put_i16(b + 86 + 2 * i, static_cast<int16_t>(i < 3 ? 10 + i : 0));
}

// Where two blocks first differ, named by field.
std::string premiere_difference(const uint8_t* a, const uint8_t* b) {
  // Zones must stay in ascending offset order: the search keeps the last zone that starts at or
  // before the differing byte.
  static const std::pair<size_t, const char*> zones[] = {
      {0, "header"},          {136, "monitored list"},  {437, "exchange"},  {997, "page colours"},
      {1077, "page names"},   {1557, "objects"},        {318997, "variables"}, {328853, "program names"},
      {329333, "programs"},   {356981, "GRAFCET names"}, {357221, "GRAFCET"}, {407141, "blocks"}};
  for (size_t i = 0; i < taille_bloc_projet; ++i) {
    if (a[i] == b[i]) continue;
    size_t z = 0;
    while (z + 1 < std::size(zones) && zones[z + 1].first <= i) ++z;
    // A difference at byte 1600, for example, reads "objects+43: ..." since 1600 - 1557 = 43.
    return std::string(zones[z].second) + "+" + std::to_string(i - zones[z].first) + ": " + std::to_string(a[i]) +
           " instead of " + std::to_string(b[i]);
  }
  // An empty result means the two blocks are equal.
  return "";
}

// One version to test: its label, major and minor numbers, version text and the number of programs
// written to the file.
struct cas_version {
  const char* nom;
  int majeure, mineure;
  const char* texte;
  int programmes;
};

class MiseANiveau : public ProjetTest {
 protected:
  void SetUp() override {
    ProjetTest::SetUp();
    liaisons_projet().mise_a_niveau = mise_a_niveau;
    // Records each box as (text, title); questions asked with BOITE_OUI_NON get reponse, every
    // other box gets OK.
    liaisons_projet().boite_message = [this](const std::string& texte, const std::string& titre, int style) {
      boites.emplace_back(texte, titre);
      return (style & BOITE_OUI_NON) ? reponse : REPONSE_OK;
    };
  }
  void TearDown() override {
    liaisons_projet().mise_a_niveau = nullptr;
    ProjetTest::TearDown();
  }

  // A file of that version made from the application, and what version 12
  // should hold once it is upgraded.
  octets prepare(const cas_version& c, std::vector<uint8_t>& attendu, dictionnaire& dico_attendu) {
    // Integers 5..15 belong to the user only below version 7, which is the range the version 6
    // step moves.
    application_ancienne ancienne(c.majeure < 7, c.majeure, c.mineure, c.texte);
    // Files up to version 9 carry the watched variables in the header list, which later becomes
    // the monitored list.
    if (c.majeure <= 9) liste_entete(ancienne.bloc.data());
    octets f = ancienne.fichier(c.majeure, c.programmes);

    // The expected block starts as the old one, and each step's effect is then applied for the
    // versions that step covers.
    attendu = ancienne.bloc;
    dico_attendu = ancienne.dico;
    uint8_t* a = attendu.data();
    // What the reader's block held before: the lines past the two of the
    // literal text are not in the file.
    std::vector<uint8_t> neuf(taille_bloc_projet, 0);
    // neuf is a fresh project that supplies the default monitored list and the default lines of
    // program 2.
    dictionnaire d;
    remplit_nouveau_projet(neuf.data(), d, 1);
    entete_projet& e = entete(a);
    if (c.majeure < 7) {
      // Below 7 the integers 5..15 move to 21..31, their old places and 16..20 are cleared, and
      // system names are written there. Values that referred to them move too: 7 becomes 23 and 15
      // becomes 31.
      for (int i = 5; i <= 15; ++i) {
        std::memcpy(adresse_variable(a, ENTIER, i + 16), adresse_variable(a, ENTIER, i), 44);
        init_variable(a, ENTIER, i);
      }
      for (int i = 16; i <= 20; ++i) init_variable(a, ENTIER, i);
      noms_systeme(a);
      objet_bloc(a, 0, 1).variable(0).valeur(23);
      objet_bloc(a, 3, 1).variable(0).valeur(23);
      ligne_bloc(a, 1, 0).operande_ligne(2).valeur(31);
      // The exchange words DB 12 and DB 40 come back as text names in two 25-byte fields.
      platform::put_text(a + 947, 25, "DB12");
      platform::put_text(a + 972, 25, "DB40");
    }
    if (c.majeure == 2) {
      // From version 2 the space in each moved name becomes an underscore, and the running mode
      // becomes 8.
      for (int i = 5; i <= 15; ++i) variable_bloc(a, ENTIER, i + 16).symbole("NIV_" + std::to_string(i));
      e.mode_marche(8);
    }
    if (c.majeure < 8) {
      dico_attendu.vide();
      dico_attendu.editeur_unicode("WordPad.exe");
      e.langue_creation("??");
      e.langue_run("??");
    }
    if (c.majeure <= 9) {
      // Up to 9 the monitored list starts from the default and is filled from the three
      // header-list entries; its other indices are 0.
      std::memcpy(a + 136, neuf.data() + 136, 301);
      liste_surveillance& l = surveillance(a);
      l.nombre(3);
      for (int i = 0; i < 3; ++i) {
        l.type(i, uint8_t(BIT + i % 2));
        l.index(i, static_cast<int16_t>(10 + i));
      }
      for (int i = 3; i < 25; ++i) l.index(i, 0);
    }
    if (c.majeure <= 10) {
      // The header-list bytes are cleared up to version 10. Before 10.29 the initialisation and
      // save period are reset, and before 10.30 the literal text is repaired; 10.28 takes both
      // changes.
      std::fill(a + 61, a + 136, uint8_t{0});
      if (c.majeure < 10 || c.mineure < 29) {
        e.initialisation(3);
        e.periode_sauvegarde(0);
      }
      if (c.majeure < 10 || c.mineure < 30) page_litterale_bloc(a, 2).texte(texte_repare);
    }
    // Every upgrade clears these three options, stamps V12.07A4 and derives the lock fields from
    // the header again.
    e.adresse_ip(0);
    e.hexa_es(0);
    e.inverse_clic(0);
    version(a, 12, 7, "V12.07A4");
    derive_verrou(e);
    std::memcpy(adresse_ligne(a, 2, 2), adresse_ligne(neuf.data(), 2, 2), 14 * taille_ligne_programme);
    return f;
  }

  std::vector<std::pair<std::string, std::string>> boites;
  int reponse = REPONSE_OUI;
};

// Versions 7 and 6 use 10 programs so the split count record is read.
const cas_version versions[] = {
    {"11", 11, 3, "V11.03A4", 16},   {"10.30", 10, 30, "V10.30A2", 16}, {"10.28", 10, 28, "V10.28", 16},
    {"9", 9, 7, "V09.07", 16},       {"8", 8, 2, "V08.02", 16},         {"7", 7, 1, "V07.01", 10},
    {"6", 6, 1, "V6.01", 10},        {"2.00", 2, 0, "V200B", 16},
};

TEST_F(MiseANiveau, EachOlderVersionEndsAsTheExpectedCurrentBlock) {
  for (const cas_version& c : versions) {
    SCOPED_TRACE(c.nom);
    std::vector<uint8_t> attendu;
    dictionnaire dico_attendu;
    octets f = prepare(c, attendu, dico_attendu);
    // Before each case the open project, the recorded boxes and the journal are reset.
    remplit_nouveau_projet(projet().bloc, projet().dico, 3);
    boites.clear();
    efface_journal();

    ASSERT_TRUE(lit_image_sim(f, projet().bloc, projet().dico, nullptr));
    // Version 10 is upgraded without a question; every other version asks once, titled with the
    // old and new version texts.
    EXPECT_EQ(boites.size(), c.majeure == 10 ? 0u : 1u);
    if (c.majeure != 10) {
      EXPECT_EQ(boites[0].first, "Necessary project Upgrade. Please confirm.");
      EXPECT_EQ(boites[0].second, std::string("Version ") + c.texte + " -> V12.07A4");
    }
    entete_projet& e = entete(projet().bloc);
    // Up to version 8 a fresh lock code is drawn, so byte 20 and bytes 33..38 are taken from the
    // result before comparing.
    if (c.majeure <= 8) {
      // A lock code of its own, drawn at the upgrade.
      EXPECT_EQ(e.octet_verrou(), octet_de_code(e.code_verrou()));
      std::memcpy(attendu.data() + 20, projet().bloc + 20, 1);
      std::memcpy(attendu.data() + 33, projet().bloc + 33, 6);
    }
    EXPECT_EQ(premiere_difference(projet().bloc, attendu.data()), "");
    EXPECT_EQ(std::memcmp(projet().dico.entete, dico_attendu.entete, 340), 0);
    EXPECT_TRUE(projet().dico.mots == dico_attendu.mots);

    // Saved, the upgraded application reads back as a current file.
    std::vector<uint8_t> lu(taille_bloc_projet);
    dictionnaire relu;
    remplit_nouveau_projet(lu.data(), relu, 1);
    // A save and reread of the upgraded project must give the same block, lock bytes again
    // excluded.
    octets courant = image_sim(projet().bloc, projet().dico);
    ASSERT_TRUE(lit_image_sim(courant, lu.data(), relu, nullptr));
    std::memcpy(lu.data() + 20, projet().bloc + 20, 1);
    std::memcpy(lu.data() + 33, projet().bloc + 33, 6);
    EXPECT_EQ(premiere_difference(lu.data(), projet().bloc), "");
  }
}

// One read of a version 6 file runs each step in turn. Each journal line is searched from just
// past the previous match, so their order is checked as well.
TEST_F(MiseANiveau, OneCallClimbsEveryStepWithItsJournalLine) {
  std::vector<uint8_t> attendu;
  dictionnaire dico_attendu;
  octets f = prepare({"6", 6, 1, "V6.01", 16}, attendu, dico_attendu);
  ASSERT_TRUE(lit_image_sim(f, projet().bloc, projet().dico, nullptr));
  const std::string j = journal();
  size_t position = 0;
  for (const char* ligne :
       {"\tUpgrade from V6.01 to \tV7.XX\n", "\tConverting GROUPS and VALUES \tVersion 6\n",
        "\tUpgrade from V7.XX to \tV8.XX\n", "\tRAZ Dictionary \t\n", "\tUpgrade from V8.XX to \tV9.XX\n",
        "\tUpgrade from V9.XX to \tV10.XX\n", "\tSYS_COLOR_GRAY_GREEN 9 \t\n", "\tSYS_COLOR_GRAY_GREEN 42 \t\n",
        "\tUpgrade from V10.XX to \tV12.07A4\n", "\tUpgrade from V12.07A4 to \tV12.07A4\n"}) {
    size_t trouve = j.find(ligne, position);
    ASSERT_NE(trouve, std::string::npos) << ligne << "\n" << j;
    position = trouve + 1;
  }
  // Integers 5 and 20 now hold system names, 21 holds the old integer 5, and 31 keeps 215, the
  // current value of the old 15.
  EXPECT_EQ(variable_bloc(projet().bloc, ENTIER, 5).symbole(), "SYS_COLOR_BLACK");
  EXPECT_EQ(variable_bloc(projet().bloc, ENTIER, 20).symbole(), "SYS_COLOR_WHITE");
  EXPECT_EQ(variable_bloc(projet().bloc, ENTIER, 21).symbole(), "NIV 5");
  EXPECT_EQ(variable_bloc(projet().bloc, ENTIER, 31).courante(), 215);
}

// The two exchange names are built from driver and target. With driver 8, targets 0 and 1 prefix
// N, target 3 prefixes DB, and targets 2 and 4 give a fixed name. Driver 5 gives the bare numbers.
TEST_F(MiseANiveau, ExchangeTagNamesFollowTheDriverAndTarget) {
  struct cas {
    int pilote, cible;
    const char *emis, *recus;
  } table[] = {{8, 0, "N12", "N-40"}, {8, 1, "N12", "N-40"}, {8, 2, "%MW", "%MW"},
               {8, 3, "DB12", "DB-40"}, {8, 4, "VAR", "VAR"}, {5, 3, "12", "-40"}};
  for (const cas& c : table) {
    application_ancienne ancienne(true, 6, 0, "V6.00");
    platform::put_i16(ancienne.bloc.data() + 443, static_cast<int16_t>(c.pilote));
    platform::put_i16(ancienne.bloc.data() + 445, static_cast<int16_t>(c.cible));
    // A negative word shows that its sign is kept in the name.
    platform::put_i16(ancienne.bloc.data() + 481, -40);
    ASSERT_TRUE(lit_image_sim(ancienne.fichier(6), projet().bloc, projet().dico, nullptr));
    EXPECT_EQ(platform::get_text(projet().bloc + 947, 25), c.emis) << c.pilote << "," << c.cible;
    EXPECT_EQ(platform::get_text(projet().bloc + 972, 25), c.recus) << c.pilote << "," << c.cible;
  }
}

// A bad old file, a refused question or an unknown version: false, and the open
// project as it was.
TEST_F(MiseANiveau, BadOrRefusedOldFilesChangeNothing) {
  // Three files from one application: version 8, version 9 with the header list, and version 6
  // with 10 programs.
  application_ancienne ancienne(false, 8, 0, "V08.00");
  const octets v8 = ancienne.fichier(8);
  version(ancienne.bloc.data(), 9, 0, "V09.00");
  liste_entete(ancienne.bloc.data());
  const octets v9 = ancienne.fichier(9);
  version(ancienne.bloc.data(), 6, 0, "V6.00");
  const octets v6 = ancienne.fichier(6, 10);

  struct cas {
    std::string nom;
    octets fichier;
    std::string boite, journal;
    int reponse = REPONSE_OUI;
  };
  std::vector<cas> table;
  // Cuts at 137 (one byte past the header), 1000, 5000 and one byte short of the end must each
  // fail while reading.
  for (size_t n : {size_t(137), size_t(1000), size_t(5000), v6.size() - 1}) {
    table.push_back({"version 6 cut at " + std::to_string(n), octets(v6.begin(), v6.begin() + n), "",
                     "\tReading project "});
  }
  octets trop = v9;
  // 26 is one more than the 25 slots of the header list.
  trop[60] = 26;
  table.push_back({"26 entries in the header list", trop, "", "\tReading project PRJVTS(136,26) \tDisk access error"});
  octets objets = v8;
  // In a version 8 file with no monitored-list section, offset 14 of the count record is read as
  // an object count, and 129 is refused.
  platform::put_i16(objets.data() + 136 + 560 + 14, 129);
  table.push_back({"129 objects on a page", objets, "", "\tReading project DSKNBO(155,129) \tDisk access error"});
  octets lignes = v6;
  // Offset 60 of the count record starts the per-program line counts, so program 0 claims 17
  // lines.
  platform::put_i16(lignes.data() + 136 + 560 + 60, 17);
  table.push_back({"17 lines in a program", lignes, "", "\tReading project DSKNBL(108,17) \tDisk access error"});
  octets quatre = v8;
  // Offset 15 holds the major version. Version 4 is unknown, so a second box follows, titled with
  // the file's version text.
  platform::put_i16(quatre.data() + 15, 4);
  table.push_back({"version 4", quatre, "Necessary TANDORIL Upgrade", ""});
  // A declined question stops before any step, so no "Upgrade from" line appears.
  table.push_back({"upgrade declined", v8, "", "", REPONSE_NON});

  remplit_nouveau_projet(projet().bloc, projet().dico, 5);
  // A snapshot of the open project, which every failed read must leave unchanged.
  const std::vector<uint8_t> avant(projet().bloc, projet().bloc + taille_bloc_projet);
  const dictionnaire dico_avant = projet().dico;
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    boites.clear();
    efface_journal();
    reponse = c.reponse;
    EXPECT_FALSE(lit_image_sim(c.fichier, projet().bloc, projet().dico, nullptr));
    EXPECT_EQ(premiere_difference(projet().bloc, avant.data()), "");
    EXPECT_EQ(std::memcmp(projet().dico.entete, dico_avant.entete, 340), 0);
    ASSERT_GE(boites.size(), 1u);
    EXPECT_EQ(boites[0].first, "Necessary project Upgrade. Please confirm.");
    if (c.boite.empty()) {
      EXPECT_EQ(boites.size(), 1u);
    } else {
      ASSERT_EQ(boites.size(), 2u);
      EXPECT_EQ(boites[1].first, c.boite);
      EXPECT_EQ(boites[1].second, "V08.00");
    }
    if (!c.journal.empty()) {
      EXPECT_NE(journal().find(c.journal), std::string::npos) << journal();
    }
    if (c.reponse == REPONSE_NON) {
      EXPECT_EQ(journal().find("Upgrade from"), std::string::npos);
    }
  }
}

// Opening reads the old file and writes nothing; the next Save keeps the old
// file as NAME.BAK and writes the current layout.
TEST_F(MiseANiveau, OpeningLeavesTheOldFileAndSaveKeepsItAsBackup) {
  // A 10.31 file is upgraded silently and keeps its options and its literal text.
  const octets ancien = application_ancienne(false, 10, 31, "V10.31").fichier(10);
  platform::write_file_atomic(chemin("t.sim"), ancien.data(), ancien.size());

  ASSERT_TRUE(lit_projet(true));
  EXPECT_TRUE(boites.empty()) << "version 10 is upgraded without a question";
  EXPECT_EQ(entete(projet().bloc).version_majeure(), 12);
  EXPECT_EQ(entete(projet().bloc).initialisation(), 0x0803) << "10.29 and later keep Dat2Prj and the running mode byte";
  EXPECT_EQ(entete(projet().bloc).periode_sauvegarde(), 3);
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 2).texte(), texte_litteral);
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 2).nombre_compile(), -1);
  EXPECT_EQ(programme().langue, "FRA");
  // Opening leaves the old file as it was and creates neither a temporary nor a backup file.
  EXPECT_TRUE(lit("t.sim") == ancien);
  EXPECT_FALSE(existe("t.TMP"));
  EXPECT_FALSE(existe("t.BAK"));

  entete(projet().bloc).periode_sauvegarde(0);
  ASSERT_EQ(sauve_projet(SAUVER), SAUVE_FAIT);
  // The save moves the old bytes to t.BAK and writes the current image, whose major version at
  // offset 15 is 12.
  EXPECT_TRUE(lit("t.BAK") == ancien);
  octets nouveau = lit("t.sim");
  ASSERT_GE(nouveau.size(), 136u);
  EXPECT_EQ(platform::get_i16(nouveau.data() + 15), 12);
  EXPECT_TRUE(nouveau == image_sim(projet().bloc, projet().dico));
}

}  // namespace

namespace {

// The scenario of a version 6 project follows its integers, once the file was
// read whole; a damaged file leaves the scenario as it was.
TEST_F(MiseANiveau, AVersionSixScenarioFollowsItsIntegers) {
  // Two 12-byte scenario records, each with ENTIER at byte 4 and an index at byte 5. Index 7 is a
  // user integer that moves to 23; 18 is outside 5..15 and stays.
  octets scenario(24, 0);
  for (int r = 0; r < 2; ++r) {
    scenario[12 * r + 4] = ENTIER;
    platform::put_i16(scenario.data() + 12 * r + 5, static_cast<int16_t>(r == 0 ? 7 : 18));
  }
  platform::write_file_atomic(chemin("t.SVA"), scenario.data(), scenario.size());
  const octets v6 = application_ancienne(true, 6, 0, "V6.00").fichier(6);

  // Ten bytes short, the read fails and the scenario file stays as it was.
  const octets coupe(v6.begin(), v6.end() - 10);
  platform::write_file_atomic(chemin("t.sim"), coupe.data(), coupe.size());
  EXPECT_FALSE(lit_projet(true));
  EXPECT_TRUE(lit("t.SVA") == scenario);

  platform::write_file_atomic(chemin("t.sim"), v6.data(), v6.size());
  ASSERT_TRUE(lit_projet(true));
  octets deplace = lit("t.SVA");
  ASSERT_EQ(deplace.size(), 24u);
  EXPECT_EQ(platform::get_i16(deplace.data() + 5), 23);
  // The second record's index sits at 12 + 5 = 17.
  EXPECT_EQ(platform::get_i16(deplace.data() + 17), 18);
  EXPECT_TRUE(lit("t.sim") == v6);
}

}  // namespace
