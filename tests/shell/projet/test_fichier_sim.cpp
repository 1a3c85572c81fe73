/*
 * Checks the project file image written by image_sim and read by lit_image_sim, lit_projet and
 * lit_sections, against the project block and dictionary. A new project's image is compared byte
 * for byte with one built by hand from the layout. A project that fills every section checks the
 * round trip and the counts from calcule_comptes. Damaged, cut, lengthened and other-version files
 * must be refused with one journal line and must leave the block and dictionary unchanged. Further
 * cases cover repairs made on read, files with 10 programs and version 7 sections.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "shell/projet/liaisons_projet.h"
#include "enregistrements/bloc_fonction.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"
#include "tests/shell/projet_test.h"
#include "shell/palette.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/fichier_sim.h"
#include "enregistrements/liste_surveillance.h"
#include "enregistrements/objet_bim.h"
#include "shell/projet/sauve_projet.h"
#include "shell/variables/variables_systeme.h"
#include "enregistrements/objet_graphique.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {

// The bytes of a new project's file, worked out from the layout, not from the writer.
struct attendu {
  // Expected file image; the helpers write into it at absolute offsets, numbers stored low byte
  // first.
  std::vector<uint8_t> o;
  void i16(size_t at, int v) { o[at] = uint8_t(v & 0xFF); o[at + 1] = uint8_t((v >> 8) & 0xFF); }
  void i32(size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) o[at + i] = uint8_t(v >> (8 * i)); }
  // Copies the text without its terminating zero; the zeros already in o end it.
  void txt(size_t at, const char* t) { std::memcpy(&o[at], t, std::strlen(t)); }
  // One 44-byte variable: the format byte at 0, the values given as init, cour and prec at 1, 5
  // and 9, and the symbol from 13.
  void variable(size_t at, int format, int init, int cour, int prec, const std::string& sym) {
    o[at] = uint8_t(format);
    i32(at + 1, uint32_t(init));
    i32(at + 5, uint32_t(cour));
    i32(at + 9, uint32_t(prec));
    txt(at + 13, sym.c_str());
  }
};

std::vector<uint8_t> nouveau_projet_a_la_main() {
  attendu a;
  // 58,451 bytes: the GRAFCET grid ends at 58111, and the 340-byte MEMDIC record, with no
  // dictionary words after it, completes the file.
  a.o.assign(58451, 0);
  // Header.
  a.txt(0, "V12.07A4");
  a.i16(15, 12);
  a.i16(17, 7);
  a.o[19] = 7;
  a.i16(21, 3);
  a.txt(25, "??");
  a.txt(29, "??");
  a.i16(39, 4096);
  a.i16(46, 10);
  a.i16(54, 3);
  a.i16(58, 4);
  // Monitored list: count 0, kinds 128.
  for (int i = 0; i < 100; ++i) a.o[137 + i] = 128;
  // Exchange settings: the two variable words.
  a.i16(487, 128);
  a.i16(491, 128);
  // Count record at 997.
  const int dims[7] = {16, 128, 32, 16, 16, 8, 16};
  // Seven 16-bit values at the start of the count record, as a new project holds them.
  for (int i = 0; i < 7; ++i) a.i16(997 + 2 * i, dims[i]);
  // Variable counts per kind, in the order the variables follow at 1651. That is 1 input, 1
  // output, 5 bits, 21 integers (5 system and 16 colours), 1 real, then 32 and 32 named ones.
  const int nbv[7] = {1, 1, 5, 21, 1, 32, 32};
  for (int k = 0; k < 7; ++k) a.i16(997 + 46 + 2 * k, nbv[k]);
  // One line per program, matching the single END line written for each below.
  for (int p = 0; p < 16; ++p) a.i16(997 + 60 + 2 * p, 1);
  for (int p = 0; p < 16; ++p) a.i32(997 + 94 + 4 * p, 0xFFFFFF);
  a.i32(997 + 94 + 64, 0x000000);
  a.i32(997 + 94 + 68, 0x00FF00);
  a.i32(997 + 94 + 72, 0xC0C0C0);
  a.i16(997 + 94 + 76, 0x0505);
  a.i16(997 + 94 + 78, 2);
  // Synoptic page names at 1171.
  for (int p = 0; p < 16; ++p) a.txt(1171 + 30 * p, ("Page " + std::to_string(p)).c_str());
  // Variables at 1651.
  size_t v = 1651;
  a.variable(v, 0, 0, 0, 0, ""); v += 44;
  a.variable(v, 0, 0, 0, 0, ""); v += 44;
  // The five system bits come right after the input and the output, which puts the bits at 1651 +
  // 2 × 44 = 1739.
  const char* bits[5] = {"SYS_TOP_DIXIEME", "SYS_TOP_CENTIEME", "SYS_INIT_GRAFCET", "SYS_INIT_APPLI", "SYS_RAZ_FORCAGE"};
  for (auto b : bits) { a.variable(v, 0, 0, 0, 0, b); v += 44; }
  const char* entiers[5] = {"SYS_HORLOGE_DIXIEME", "SYS_CYCLE_TANDORIL", "SYS_PAGE_TANDORIL", "SYS_COEFF_TEMPS",
                            "SYS_COMPTEUR_ECHANGE"};
  for (int i = 0; i < 5; ++i) {
    // Only the fourth system integer, SYS_COEFF_TEMPS, starts at 100, in all three values.
    int c = i == 3 ? 100 : 0;
    a.variable(v, 1, c, c, c, entiers[i]);
    v += 44;
  }
  const char* couleurs[16] = {"BLACK", "D_BLUE", "D_GREEN", "M_BLUE", "ORANGE", "VIOLET", "BEIGE", "L_GRAY",
                              "D_GRAY", "BLUE", "L_GREEN", "L_BLUE", "RED", "MAGENTA", "YELLOW", "WHITE"};
  // Each colour integer holds its own index, so SYS_COLOR_WHITE holds 15.
  for (int c = 0; c < 16; ++c) { a.variable(v, 1, c, c, 0, std::string("SYS_COLOR_") + couleurs[c]); v += 44; }
  a.variable(v, 3, 0, 0, 0, ""); v += 44;
  char nom[8];
  // nom holds the six characters and the terminating zero.
  for (int i = 0; i < 32; ++i) { std::snprintf(nom, sizeof nom, "X_%04d", i); a.variable(v, 0, 0, 0, 0, nom); v += 44; }
  for (int i = 0; i < 32; ++i) { std::snprintf(nom, sizeof nom, "T_%04d", i); a.variable(v, 0, 0, 0, 0, nom); v += 44; }
  // 93 variables of 44 bytes: 1651 + 4092 = 5743, where the program names begin.
  EXPECT_EQ(v, 5743u);
  // Program names, then one END line per program.
  for (int p = 0; p < 16; ++p)
    a.txt(5743 + 30 * p, p == 0 ? "Main" : p == 9 ? "Grafcet" : ("Sr" + std::to_string(p)).c_str());
  for (int p = 0; p < 16; ++p) {
    // Lines of 108 bytes start at 6223 = 5743 + 16 × 30. The bytes at +35 and +100 (36 + 7 × 9 +
    // 1) are those of an END line in a new project.
    size_t l = 6223 + 108 * p;
    a.txt(l, p == 0 ? "LADDER" : "End of program");
    a.txt(l + 30, "END");
    a.o[l + 35] = 255;
    a.o[l + 36 + 7 * 9 + 1] = 128;
  }
  // GRAFCET names and grid: every cell's operand is empty.
  for (int p = 0; p < 8; ++p) a.txt(7951 + 30 * p, ("Page " + std::to_string(p)).c_str());
  for (int c = 0; c < 4160; ++c) a.o[8191 + 12 * c + 6] = 128;
  // MEMDIC.
  a.txt(58111, "WordPad.exe");
  return a.o;
}

// Lock code and creation window size are not fixed by the defaults.
void masque_libres(std::vector<uint8_t>& f) {
  // Zeroing these bytes in both images lets the rest compare exactly; the window width and height
  // are the 16-bit values at 50 and 52.
  f[20] = 0;
  for (int i = 33; i < 39; ++i) f[i] = 0;
  for (int i = 50; i < 54; ++i) f[i] = 0;
}

class FichierSim : public ProjetTest {};

// A project using every section: objects with a gap, a literal program, lines,
// blocks, named variables, a monitored list and a dictionary.
void remplit_projet_complet(uint8_t* b, dictionnaire& d) {
  // Starts from a new project and fills pages 0, 5 and 15 with ten objects each. Slot 3 keeps type
  // 0 as a gap, so the page counts must take in the objects past it.
  remplit_nouveau_projet(b, d, 7);
  for (int p : {0, 5, 15})
    for (int i = 0; i < 10; ++i) {
      objet_graphique& o = objet_bloc(b, p, i);
      o.type_objet(static_cast<int16_t>(i == 3 ? 0 : 100 + i));
      o.xa(i * 10);
      o.libelle(u"Vanne \u00e9");
      o.variable(0).type(BIT);
    }
  // Program 2 becomes a literal one of 1000 characters, long enough to span several 108-byte
  // lines.
  page_litterale& l = page_litterale_bloc(b, 2);
  l.entete().commentaire("LITTERAL");
  l.code(2);
  l.texte(std::string(1000, 'a'));
  for (int j = 1; j < 5; ++j) {
    ligne_programme& lp = ligne_bloc(b, 1, j - 1);
    lp.code(j == 4 ? LIGNE_FIN : LIGNE_EQUATION);
    lp.commentaire("EQ");
  }
  for (int i = 0; i < 3; ++i) {
    bloc_fonction& f = bloc_fonction_bloc(b, i);
    f.type(static_cast<int16_t>(200 + i));
    f.libelle("Integrator");
    f.port(3, 4, 1.5f);
  }
  // Naming the last input and real 4 raises those counts to 32 and 5.
  variable_bloc(b, ENTREE, 31).symbole("DERNIERE");
  variable_bloc(b, REEL, 4).symbole("R4");
  surveillance(b).nombre(2);
  surveillance(b).type(0, BIT);
  surveillance(b).index(0, 7);
  // 3 languages of 5 words; each word takes 60 bytes in the file.
  d.nombre_langues(3);
  d.nombre_mots(5);
  for (int k = 0; k < 3; ++k) {
    d.code_langue(k, k == 0 ? "ENG" : k == 1 ? "FRA" : "DEU");
    for (int w = 0; w < 5; ++w) d.mot(k, w, u"mot" + std::u16string(1, char16_t(u'0' + w)));
  }
}

}  // namespace

TEST_F(FichierSim, NewProjectFileIsByteForByteTheHandWorkedOne) {
  std::vector<uint8_t> attendu = nouveau_projet_a_la_main();
  size_t position = 0;
  bloc_dsk comptes{};
  // position receives where the bits start, and comptes the counts the writer used.
  std::vector<uint8_t> image = image_sim(projet().bloc, projet().dico, &position, &comptes);
  ASSERT_EQ(image.size(), 58451u) << "the count rules give 58,451 bytes";
  EXPECT_EQ(position, 1739u) << "bits right after one input and one output";
  masque_libres(image);
  // ASSERT stops at the first differing byte, so a shift is reported once rather than at every
  // later byte.
  for (size_t i = 0; i < image.size(); ++i) ASSERT_EQ(image[i], attendu[i]) << "first difference at byte " << i;

  // The same through Save as for a new project, written as T.SIM.
  choisit_fichier("T");
  // The window size comes from this hook and lands at bytes 50 and 52, which masque_libres then
  // clears for the comparison.
  liaisons_projet().taille_fenetre = [](int& l, int& h) { l = 1280; h = 1024; };
  ASSERT_EQ(sauve_projet(SAUVER_NOUVEAU), SAUVE_FAIT);
  EXPECT_EQ(projet().nom, "T.SIM");
  std::vector<uint8_t> disque = lit("T.SIM");
  ASSERT_EQ(disque.size(), 58451u);
  EXPECT_EQ(platform::get_i16(disque.data() + 50), 1280);
  EXPECT_EQ(platform::get_i16(disque.data() + 52), 1024);
  masque_libres(disque);
  EXPECT_TRUE(disque == attendu);
}

TEST_F(FichierSim, ReadThenWriteGivesTheSameBytes) {
  remplit_projet_complet(projet().bloc, projet().dico);
  std::vector<uint8_t> premier = image_sim(projet().bloc, projet().dico);

  // A second block filled as a different new project, so anything the read leaves unwritten would
  // show in the second image.
  std::unique_ptr<uint8_t[]> autre(alloue_bloc_projet());
  dictionnaire dico;
  remplit_nouveau_projet(autre.get(), dico, 99);
  uint8_t verrou = 0;
  // verrou receives the lock byte worked out on read, which must equal the one now in the header.
  ASSERT_TRUE(lit_image_sim(premier, autre.get(), dico, &verrou));
  EXPECT_EQ(verrou, entete(autre.get()).octet_verrou());
  std::vector<uint8_t> second = image_sim(autre.get(), dico);
  // The lock code is derived again at every read.
  masque_libres(premier);
  masque_libres(second);
  EXPECT_TRUE(premier == second);

  // Slot 9 of page 5 lies past the type-0 slot 3.
  EXPECT_EQ(objet_bloc(autre.get(), 5, 9).type_objet(), 109) << "objects after an empty slot are kept";
  EXPECT_EQ(objet_bloc(autre.get(), 5, 9).libelle(), u"Vanne \u00e9");
  EXPECT_EQ(page_litterale_bloc(autre.get(), 2).texte(), std::string(1000, 'a'));
  EXPECT_EQ(dico.mot(2, 4), u"mot4");
  EXPECT_EQ(bloc_fonction_bloc(autre.get(), 2).port(3, 4), 1.5f);
  EXPECT_EQ(variable_bloc(autre.get(), ENTREE, 31).symbole(), "DERNIERE");
}

TEST_F(FichierSim, CountsFollowTheRules) {
  remplit_projet_complet(projet().bloc, projet().dico);
  bloc_dsk d = calcule_comptes(projet().bloc);
  // Page 0 counts 10 objects, the empty slot 3 included; page 1 has none.
  EXPECT_EQ(d.nbo(0), 10);
  EXPECT_EQ(d.nbo(1), 0);
  EXPECT_EQ(d.nbv(ENTREE), 32);
  EXPECT_EQ(d.nbv(REEL), 5);
  EXPECT_EQ(d.nbl(2), 11) << "1000 characters: 1000 / 108 + 2 lines";
  EXPECT_EQ(d.nbl(1), 4) << "up to the first free line";
  EXPECT_EQ(d.nbl(0), 1);
  EXPECT_EQ(d.nbf(), 3);
  page_litterale_bloc(projet().bloc, 2).texte(std::string(1615, 'b'));
  // 1615 / 108 = 14, plus 2 gives 16.
  EXPECT_EQ(calcule_comptes(projet().bloc).nbl(2), 16);
  // 1620 bytes with no terminator would give 1620 / 108 + 2 = 17, yet the count stays at 16.
  std::memset(page_litterale_bloc(projet().bloc, 2).octets + page_litterale::TEXTE, 'c', 1620);
  EXPECT_EQ(calcule_comptes(projet().bloc).nbl(2), 16) << "a text filling the slot stays within it";
  // With all 16 lines used there is no free line, and the count is the full 16.
  for (int j = 0; j < 16; ++j) ligne_bloc(projet().bloc, 3, j).code(LIGNE_EQUATION);
  EXPECT_EQ(calcule_comptes(projet().bloc).nbl(3), 16);
}

TEST_F(FichierSim, DamagedFilesAreRefusedAndChangeNothing) {
  remplit_projet_complet(projet().bloc, projet().dico);
  const std::vector<uint8_t> bon = image_sim(projet().bloc, projet().dico);
  // Offsets in the count record: object counts at +14 (two bytes per page), variable counts at
  // +46, line counts at +60, blocks count at +92.
  const size_t dsk = 997, nbo = dsk + 14, nbv = dsk + 46, nbl = dsk + 60, nbf = dsk + 92;
  // The dictionary ends the file: 3 languages × 5 words × 60 bytes, preceded by the 340-byte
  // MEMDIC record.
  const size_t memdic = bon.size() - 3 * 5 * 60 - 340;
  std::vector<uint8_t> tampon;
  // Returns a copy of the good image with one 16-bit value replaced.
  auto modifie = [&](size_t at, int16_t v) {
    tampon = bon;
    platform::put_i16(tampon.data() + at, v);
    return tampon;
  };
  struct cas {
    const char* nom;
    std::vector<uint8_t> fichier;
    const char* message;
  };
  std::vector<uint8_t> sans_nul = bon;
  // 256 'W's leave the editor name with no terminating zero inside MEMDIC.
  std::memset(sans_nul.data() + memdic, 'W', 256);
  // Each message names the section, its record size and the count read; for example nbo + 6 is
  // page 3's object count, set here to 129.
  const cas table[] = {
      {"empty file", {}, "Reading project PRJDSK(136,1)"},
      {"objects count above 128", modifie(nbo + 6, 129), "Reading project DSKNBO(155,129)"},
      {"negative objects count", modifie(nbo, -1), "Reading project DSKNBO(155,-1)"},
      {"variables count above 32", modifie(nbv + 4, 33), "Reading project DSKNBV(44,33)"},
      {"lines count above 16", modifie(nbl, 17), "Reading project DSKNBL(108,17)"},
      {"blocks count above 16", modifie(nbf, 17), "Reading project DSKNBF(238,17)"},
      {"monitored count above 100", modifie(136, 101), "Reading project PRJVTS(301,101)"},
      {"language count above 20", modifie(memdic + 336, 21), "Reading project MEMDIC(340,21)"},
      {"word count above 1000", modifie(memdic + 338, 1001), "Reading project WORDSDIC(60,1001)"},
      {"editor name without end", sans_nul, "Reading project MEMDIC(340,1)"},
  };
  // A refusal must leave the block and the dictionary words as they were and write exactly one
  // journal line. That line must start with the expected section message and carry the disk access
  // error.
  auto verifie_refus = [&](const std::vector<uint8_t>& fichier, const std::string& message, const std::string& nom) {
    std::vector<uint8_t> avant(projet().bloc, projet().bloc + taille_bloc_projet);
    std::vector<uint8_t> dico_avant = projet().dico.mots;
    efface_journal();
    EXPECT_FALSE(lit_image_sim(fichier, projet().bloc, projet().dico, nullptr)) << nom;
    EXPECT_TRUE(std::memcmp(avant.data(), projet().bloc, taille_bloc_projet) == 0) << nom << ": project changed";
    EXPECT_TRUE(dico_avant == projet().dico.mots) << nom;
    std::string j = journal();
    EXPECT_EQ(j.find(message), j.find("Reading project ")) << nom << "\n" << j;
    EXPECT_NE(j.find(" \tDisk access error\n"), std::string::npos) << nom << "\n" << j;
    EXPECT_EQ(std::count(j.begin(), j.end(), '\n'), 1) << nom << ": one message";
  };
  for (const cas& c : table) verifie_refus(c.fichier, c.message, c.nom);

  // Cut anywhere, the file is refused by the section it ends in.
  for (size_t n = 1; n < bon.size(); n += n < 2000 ? 97 : 4999) {
    std::vector<uint8_t> coupe(bon.begin(), bon.begin() + n);
    verifie_refus(coupe, "Reading project ", "cut at " + std::to_string(n));
  }
  // Without its last byte, the last word of the last language is short, so the read fails in
  // WORDSDIC with its count of 5.
  std::vector<uint8_t> moins_un(bon.begin(), bon.end() - 1);
  verifie_refus(moins_un, "Reading project WORDSDIC(60,5)", "last byte missing");
}

// Counts in range but wrong (a count lowered, bytes left after the last section)
// shift every later section: the sections must end exactly at the end of the file.
TEST_F(FichierSim, SectionsThatDoNotEndTheFileAreRefusedNamingBothSizes) {
  remplit_projet_complet(projet().bloc, projet().dico);
  const std::vector<uint8_t> bon = image_sim(projet().bloc, projet().dico);
  const size_t nbo = 997 + 14;
  std::vector<uint8_t> baisse = bon;
  // Page 0 holds 10 objects, so its count can be lowered by one.
  ASSERT_GT(platform::get_i16(baisse.data() + nbo), 0);
  platform::put_i16(baisse.data() + nbo, static_cast<int16_t>(platform::get_i16(baisse.data() + nbo) - 1));
  std::vector<uint8_t> reste = bon;
  reste.insert(reste.end(), {1, 2, 3});
  struct cas {
    const char* nom;
    const std::vector<uint8_t>& fichier;
    size_t fin;
  };
  // Lowered, the sections after the objects are read 155 bytes early and the
  // dictionary counts from the wrong place: the sections end somewhere before the end.
  for (const cas& c : {cas{"a count lowered", baisse, 0}, cas{"bytes after the end", reste, bon.size()}}) {
    std::vector<uint8_t> avant(projet().bloc, projet().bloc + taille_bloc_projet);
    efface_journal();
    refus_lecture refus;
    EXPECT_FALSE(lit_image_sim(c.fichier, projet().bloc, projet().dico, nullptr, &refus)) << c.nom;
    EXPECT_TRUE(std::memcmp(avant.data(), projet().bloc, taille_bloc_projet) == 0) << c.nom;
    EXPECT_EQ(refus.genre, refus_lecture::longueur) << c.nom;
    EXPECT_EQ(refus.taille_fichier, c.fichier.size()) << c.nom;
    // A zero fin means the reported end is taken as it is and only required to lie before the
    // file's end; with extra bytes it must be the good image's size.
    const size_t fin = c.fin ? c.fin : refus.fin_sections;
    EXPECT_LT(refus.fin_sections, c.fichier.size()) << c.nom;
    EXPECT_EQ(refus.fin_sections, fin) << c.nom;
    const std::string attendu = "Reading project \tFile of " + std::to_string(c.fichier.size()) +
                                " bytes, sections ending at " + std::to_string(fin) + "\n";
    EXPECT_NE(journal().find(attendu), std::string::npos) << c.nom << "\n" << journal();
  }
  refus_lecture refus;
  // Preset to longueur, so a successful read is seen to reset it to aucun.
  refus.genre = refus_lecture::longueur;
  ASSERT_TRUE(lit_image_sim(bon, projet().bloc, projet().dico, nullptr, &refus));
  EXPECT_EQ(refus.genre, refus_lecture::aucun);
  // 100 bytes cannot hold the 136-byte header record, so the refusal names PRJDSK with one record.
  std::vector<uint8_t> court(bon.begin(), bon.begin() + 100);
  EXPECT_FALSE(lit_image_sim(court, projet().bloc, projet().dico, nullptr, &refus));
  EXPECT_EQ(refus.genre, refus_lecture::section);
  EXPECT_EQ(refus.nom_section, "PRJDSK");
  EXPECT_EQ(refus.taille_enregistrement, 136u);
  EXPECT_EQ(refus.nombre, 1);
}

// A file made by a newer program: the box, and its journal line too.
TEST_F(FichierSim, NewerMajorVersionIsJournalledBesideItsBox) {
  // The box hook answers OK, so no dialog is shown.
  liaisons_projet().boite_message = [](const std::string&, const std::string&, int) { return REPONSE_OK; };
  std::vector<uint8_t> f = image_sim(projet().bloc, projet().dico);
  // Major version 13 at offset 15, and its text copied with its terminating zero.
  platform::put_i16(f.data() + 15, 13);
  std::memcpy(f.data(), "V13.00A4", 9);
  efface_journal();
  refus_lecture refus;
  EXPECT_FALSE(lit_image_sim(f, projet().bloc, projet().dico, nullptr, &refus));
  EXPECT_EQ(refus.genre, refus_lecture::aucun) << "the box told the user already";
  EXPECT_NE(journal().find("Necessary TANDORIL Upgrade \tV13.00A4\n"), std::string::npos) << journal();
  // The hook is shared by every test, so it is cleared here.
  liaisons_projet().boite_message = nullptr;
}

TEST_F(FichierSim, OtherVersionsAreRefusedWithTheirMessage) {
  std::vector<std::pair<std::string, std::string>> boites;
  // Records each box's text and title and answers yes.
  liaisons_projet().boite_message = [&](const std::string& texte, const std::string& titre, int) {
    boites.emplace_back(texte, titre);
    return REPONSE_OUI;
  };
  // With no upgrade chain, each of 13, 11, 10 and 4 gets the single upgrade box titled with the
  // file's version text, and the block stays unchanged.
  liaisons_projet().mise_a_niveau = nullptr;
  std::vector<uint8_t> image = image_sim(projet().bloc, projet().dico);
  std::vector<uint8_t> avant(projet().bloc, projet().bloc + taille_bloc_projet);
  for (int version : {13, 11, 10, 4}) {
    std::vector<uint8_t> f = image;
    platform::put_i16(f.data() + 15, static_cast<int16_t>(version));
    std::memcpy(f.data(), "V99.01XX", 9);
    boites.clear();
    EXPECT_FALSE(lit_image_sim(f, projet().bloc, projet().dico, nullptr)) << version;
    ASSERT_EQ(boites.size(), 1u) << version;
    EXPECT_EQ(boites[0].first, "Necessary TANDORIL Upgrade");
    EXPECT_EQ(boites[0].second, "V99.01XX");
    EXPECT_TRUE(std::memcmp(avant.data(), projet().bloc, taille_bloc_projet) == 0);
  }

  // With an upgrade chain, older files ask first (version 10 does not).
  int appels = 0;
  // The chain always fails. Both versions reach it, as appels shows, but only 11 first asks for
  // confirmation, and the yes answer lets it go on.
  liaisons_projet().mise_a_niveau = [&](lecteur_sim&, uint8_t*, dictionnaire&) { ++appels; return false; };
  for (int version : {11, 10}) {
    std::vector<uint8_t> f = image;
    platform::put_i16(f.data() + 15, static_cast<int16_t>(version));
    boites.clear();
    lit_image_sim(f, projet().bloc, projet().dico, nullptr);
    EXPECT_EQ(boites.size(), version == 10 ? 0u : 1u);
    if (version == 11) {
      EXPECT_EQ(boites[0].first, "Necessary project Upgrade. Please confirm.");
      EXPECT_EQ(boites[0].second, "Version V12.07A4 -> V12.07A4");
    }
  }
  EXPECT_EQ(appels, 2);
  liaisons_projet().mise_a_niveau = nullptr;
}

TEST_F(FichierSim, ReadRepairsTheHeaderAndNamesTheSystemVariables) {
  entete_projet& e = entete(projet().bloc);
  // Values the read must repair: period 0, a font, priority 9, a save period of 7, a creation
  // language, custom colour 3, and names on two system variables.
  e.periode(0);
  e.police_objets(0x0308);
  e.priorite(9);
  e.periode_sauvegarde(7);
  e.langue_creation("FRA");
  e.couleurs_valides(16);
  e.couleur_perso(3, 0x123456);
  variable_bloc(projet().bloc, BIT, 2).symbole("AUTRE");
  variable_bloc(projet().bloc, ENTIER, 7).symbole("VERT");
  page_litterale& l = page_litterale_bloc(projet().bloc, 4);
  l.entete().commentaire("litteral");
  // A compiled count on a literal program, which the read resets to -1.
  l.nombre_compile(12);
  ASSERT_EQ(sauve_projet(SAUVER_SOUS) == SAUVE_ECHEC, true) << "no dialog: cancelled";
  choisit_fichier("r.sim");
  ASSERT_EQ(sauve_projet(SAUVER_SOUS), SAUVE_FAIT);
  EXPECT_EQ(projet().fichier, "r.sim") << "a name ending in .sim is kept";
  // Another new project and a cleared palette entry 19, so what follows can only come from the
  // file.
  remplit_nouveau_projet(projet().bloc, projet().dico, 3);
  programme().palette[19] = 0;
  ASSERT_TRUE(lit_projet(true));
  EXPECT_EQ(e.periode(), 1);
  EXPECT_EQ(e.police_objets(), 0);
  EXPECT_EQ(e.priorite(), 3);
  EXPECT_EQ(e.periode_sauvegarde(), 0);
  EXPECT_EQ(programme().langue, "FRA");
  EXPECT_EQ(programme().palette[19], 0x123456u);
  EXPECT_EQ(variable_bloc(projet().bloc, BIT, 2).symbole(), "SYS_INIT_GRAFCET");
  // Integer 7 is the third colour, since the colours follow 5 system integers.
  EXPECT_EQ(variable_bloc(projet().bloc, ENTIER, 7).symbole(), "SYS_COLOR_D_GREEN");
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 4).nombre_compile(), -1);
  EXPECT_EQ(copie_verrou_lue(), e.octet_verrou());

  // A second read yields the same lock code, whatever the file held.
  uint8_t code[6];
  std::memcpy(code, e.code_verrou(), 6);
  // A byte of the lock code is flipped in the saved file; the read must not take it up.
  e.code_verrou()[0] ^= 0xFF;
  ASSERT_EQ(sauve_projet(SAUVER), SAUVE_FAIT);
  ASSERT_TRUE(lit_projet(false));
  EXPECT_EQ(std::memcmp(code, e.code_verrou(), 6), 0);
}

// A damaged header's period is brought back into 1..999: a longer one would keep
// Stop, and the end of the session, waiting for as long.
TEST_F(FichierSim, ReadBringsThePeriodInto1To999) {
  // Written and read periods in pairs: anything below 1 becomes 1, anything above 999 becomes 999.
  const std::pair<int16_t, int16_t> cas[] = {{-5, 1}, {0, 1}, {1, 1}, {999, 999}, {1000, 999}, {10000, 999}, {32767, 999}};
  for (const auto& [ecrite, lue] : cas) {
    SCOPED_TRACE(ecrite);
    // A fresh project each time, so only the period differs.
    remplit_nouveau_projet(projet().bloc, projet().dico, 3);
    entete(projet().bloc).periode(ecrite);
    const std::vector<uint8_t> image = image_sim(projet().bloc, projet().dico);
    ASSERT_TRUE(lit_image_sim(image, projet().bloc, projet().dico, nullptr));
    EXPECT_EQ(entete(projet().bloc).periode(), lue);
  }
}

TEST_F(FichierSim, MissingFileIsNotReadWithoutMessage) {
  projet().fichier = "absent.sim";
  EXPECT_FALSE(lit_projet(true));
  EXPECT_EQ(journal(), "");
}

TEST_F(FichierSim, WrittenFilesAlwaysReadBack) {
  // 25 languages are set, but the image holds only 20 × 2 words of 60 bytes, and the read finds
  // 20.
  projet().dico.nombre_langues(25);
  projet().dico.nombre_mots(2);
  std::vector<uint8_t> image = image_sim(projet().bloc, projet().dico);
  EXPECT_EQ(image.size(), 58451u + 20 * 2 * 60);
  dictionnaire lu;
  EXPECT_TRUE(lit_image_sim(image, projet().bloc, lu, nullptr));
  EXPECT_EQ(lu.nombre_langues(), 20);
}

// Files with 10 programs store the count record in pieces and 10 program names
// and line sets; the other programs keep what the block held.
TEST_F(FichierSim, TenProgramFilesAreRead) {
  // Program 3 gets a name and a line comment before the image is made, so the 10-program file
  // carries them.
  platform::put_text(adresse_nom_programme(projet().bloc, 3), 30, "LU3");
  ligne_bloc(projet().bloc, 3, 0).commentaire("LIGNE3");
  const std::vector<uint8_t> image = image_sim(projet().bloc, projet().dico);
  // Rebuilds the file for 10 programs from the header and the count record's first 14 bytes, with
  // the 16-bit value at 997 + 6 changed from 16 to 10.
  std::vector<uint8_t> f(image.begin(), image.begin() + 997);
  auto copie = [&](size_t de, size_t n) { f.insert(f.end(), image.begin() + de, image.begin() + de + n); };
  copie(997, 14);
  platform::put_i16(f.data() + 997 + 6, 10);
  // 32 bytes of object counts, 14 of variable counts and 20 of line counts for 10 programs; the
  // other 6 line counts, up to 997 + 92, are left out.
  copie(997 + 14, 32 + 14 + 20);
  // From the blocks count to the page names at 1171: 1171 − 1089 = 82 bytes.
  copie(997 + 92, 82);
  copie(1171, 480 + 93 * 44);      // page names and variables
  copie(5743, 300);                // 10 program names
  copie(6223, 10 * 108);           // one line for each of them
  copie(7951, image.size() - 7951);

  // Program 12 gets values of its own, which a 10-program file must leave in place.
  remplit_nouveau_projet(projet().bloc, projet().dico, 2);
  platform::put_text(adresse_nom_programme(projet().bloc, 12), 30, "GARDE");
  ligne_bloc(projet().bloc, 12, 0).commentaire("GARDE");
  ASSERT_TRUE(lit_image_sim(f, projet().bloc, projet().dico, nullptr));
  EXPECT_EQ(platform::get_text(adresse_nom_programme(projet().bloc, 3), 30), "LU3");
  EXPECT_EQ(ligne_bloc(projet().bloc, 3, 0).commentaire(), "LIGNE3");
  EXPECT_EQ(platform::get_text(adresse_nom_programme(projet().bloc, 12), 30), "GARDE");
  EXPECT_EQ(ligne_bloc(projet().bloc, 12, 0).commentaire(), "GARDE");
  // Its line count stays the one line of a new project.
  EXPECT_EQ(calcule_comptes(projet().bloc).nbl(12), 1);
}

// Sections of an older layout, as the upgrade reads them: no monitored list,
// 125-byte objects, and the conversion of groups and values.
TEST_F(FichierSim, SectionsOfVersionSeven) {
  // Object 0 is type 701 with the label 12; object 1, type 50, has five operands with mask 0xFF,
  // kind BIT and value 9.
  objet_graphique& valeur = objet_bloc(projet().bloc, 0, 0);
  valeur.type_objet(701);
  valeur.libelle(u"12");
  objet_graphique& cadre = objet_bloc(projet().bloc, 0, 1);
  cadre.type_objet(50);
  for (int k = 0; k < 5; ++k) {
    cadre.variable(k).masque(0xFF);
    cadre.variable(k).type(BIT);
    cadre.variable(k).valeur(9);
  }
  const std::vector<uint8_t> image = image_sim(projet().bloc, projet().dico);
  // These sections start at 437, after the 136-byte header and the 301-byte monitored list, and
  // run up to the objects at 1651.
  std::vector<uint8_t> f(image.begin() + 437, image.begin() + 1651);
  for (int i = 0; i < 2; ++i) {
    uint8_t bim[taille_objet_bim];
    // Each of page 0's two objects is written in its taille_objet_bim form in place of its 155
    // bytes.
    objet_v8_vers_v7(objet_bloc(projet().bloc, 0, i), bim);
    f.insert(f.end(), bim, bim + taille_objet_bim);
  }
  // Then the rest of the image, past the 2 × 155 bytes of those objects.
  f.insert(f.end(), image.begin() + 1651 + 2 * 155, image.end());

  // A new project with 3 monitored entries, which version 7 sections must not touch.
  remplit_nouveau_projet(projet().bloc, projet().dico, 2);
  surveillance(projet().bloc).nombre(3);
  lecteur_sim l(f.data(), f.size());
  ASSERT_TRUE(lit_sections(l, projet().bloc, projet().dico, 7));
  // The reader must consume exactly the whole buffer.
  EXPECT_EQ(l.position(), f.size());
  EXPECT_EQ(surveillance(projet().bloc).nombre(), 3) << "no monitored list before version 10";
  // After conversion the label reads 0, and each operand of object 1 gets the mask below, an empty
  // kind and value 0.
  EXPECT_EQ(objet_bloc(projet().bloc, 0, 0).libelle(), u"0");
  const uint8_t masques[5] = {1, 2, 2, 1, 1};
  for (int k = 0; k < 5; ++k) {
    const operande& o = objet_bloc(projet().bloc, 0, 1).variable(k);
    EXPECT_EQ(o.masque(), masques[k]);
    EXPECT_EQ(o.type(), K_VIDE);
    EXPECT_EQ(o.valeur(), 0);
  }
  EXPECT_NE(journal().find("\tConverting GROUPS and VALUES \tVersion 7\n"), std::string::npos);
}
