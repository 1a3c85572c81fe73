#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "platform/bytes.h"
#include "platform/gui_post.h"
#include "runtime/horodatage/enregistreur_hvs.h"
#include "runtime/horodatage/lecteur_hvs.h"
#include "shell/journal/message_journal.h"
#include "shell/palette.h"
#include "enregistrements/fiche_variable.h"
#include "tests/runtime/fichier_test_hvs.h"
#include "runtime/run/liaisons_run.h"
#include "platform/files.h"
#include "tests/runtime/journal_capture.h"

releve_journal& journal_capture() {
  static releve_journal lignes;
  return lignes;
}


namespace {

using platform::float_bits;
constexpr uint32_t NOIR = 0x000000, BLEU = 0xFF0000;
constexpr uint32_t ms(int h, int m, int s, int milli) { return h * 3600000u + m * 60000u + s * 1000u + milli; }

class EnregistreurHvs : public ::testing::Test {
 protected:
  void SetUp() override {
    remplit_palette();
    journal_capture().installe();
    journal_capture().vide();
    platform::run_posted();
    dossier = dossier_de_test();
  }

  reglages_hvs reglages(int horodatage = 1) {
    return {dossier, "Usine.sim", horodatage, [this] { return maintenant; }};
  }
  std::string jour(const char* date = "2026-03-14") const { return dossier + "/Usine_" + date + ".HVS"; }
  bool dans_journal(const std::string& titre, const std::string& texte = "") const {
    for (const auto& l : journal_capture().lignes())
      if (l.titre.find(titre) != std::string::npos && l.texte.find(texte) != std::string::npos) return true;
    return false;
  }

  std::string dossier;
  date_heure maintenant{2026, 3, 6, 14, 10, 20, 30, 456};
  std::vector<variable_surveillee> liste{
      {ENTIER, 3, "NIVEAU", 7, 0},
      {REEL, 1, "DEBIT", float_bits(2.5f), 0},
      {BIT, 0, "MARCHE", 1, 1},
  };
};

// The whole file of a small run, byte for byte: initial records, a real, a forced
// value, two cycles and the final header.
TEST_F(EnregistreurHvs, ExactBytesOfAScriptedRun) {
  {
    enregistreur_hvs r(reglages());
    ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
    EXPECT_EQ(r.voie_de(REEL, 1), 1);
    EXPECT_EQ(r.voie_de(REEL, 2), enregistreur_hvs::sans_voie);
    r.temps_hvs += 100;
    r.horodate_enreg(r.voie_de(REEL, 1), float_bits(3.25f), 0);
    r.horodate_enreg(r.voie_de(ENTIER, 3), 8, 1);
    r.fin_cycle();
    r.temps_hvs += 50;
    r.horodate_enreg(r.voie_de(BIT, 0), 0, 0);
    r.fin_cycle();
    r.termine();
  }
  const uint32_t t0 = ms(10, 20, 30, 456);
  octets_le attendu;
  attendu.u16(2026).u16(3).u16(6).u16(14).u16(10).u16(20).u16(30).u16(456)
      .i32(-1000000000).i32(1000000000).u32(0).i32(6).u16(3)
      .voie("NIVEAU", BLEU, 1, 0, 1.0f)
      .voie("DEBIT", NOIR, 0, 1, 1.0f)
      .voie("MARCHE", NOIR, 0, 0, 1.0f)
      .enreg(0, t0, 7, 0).enreg(1, t0, float_bits(2.5f), 0).enreg(2, t0, 1, 1)
      .enreg(1, t0 + 100, float_bits(3.25f), 0).enreg(0, t0 + 100, 8, 1)
      .enreg(2, t0 + 150, 0, 0);
  EXPECT_EQ(contenu_fichier(jour()), attendu.b);
  EXPECT_TRUE(dans_journal("Timestamp (re)start"));
  EXPECT_FALSE(std::filesystem::exists(jour() + ".tmp"));
}

// Between cycles the file holds every record of the ended cycles and nothing of the
// current one; the count in memory follows.
TEST_F(EnregistreurHvs, RecordsReachTheFileOncePerCycle) {
  enregistreur_hvs r(reglages());
  ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
  const auto taille_initiale = contenu_fichier(jour()).size();
  EXPECT_EQ(taille_initiale, 34u + 3 * 40 + 3 * 10);
  r.horodate_enreg(0, 1, 0);
  r.horodate_enreg(0, 2, 0);
  EXPECT_EQ(contenu_fichier(jour()).size(), taille_initiale);
  EXPECT_EQ(r.entete().nombre_enregistrements(), 3);
  r.fin_cycle();
  EXPECT_EQ(contenu_fichier(jour()).size(), taille_initiale + 20);
  EXPECT_EQ(r.entete().nombre_enregistrements(), 5);
}

TEST_F(EnregistreurHvs, RestartOverAnExistingDayFile) {
  {
    enregistreur_hvs r(reglages());
    ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
    r.temps_hvs = 10;
    r.horodate_enreg(0, 70, 0);  // NIVEAU
    r.horodate_enreg(2, 0, 0);   // MARCHE
    r.horodate_enreg(1, float_bits(4.0f), 1);  // DEBIT
    r.fin_cycle();
    // The run is cut short: the header on disk still holds the count of the start.
  }
  // The chart set DEBIT visible in red.
  {
    contenu_hvs c;
    ASSERT_EQ(lit_fichier_hvs(jour(), c), acces_hvs::lu);
    auto octets = contenu_fichier(jour());
    platform::put_u8(octets.data() + 34 + 40 + voie_hvs::VISIBLE, 1);
    platform::put_u32(octets.data() + 34 + 40 + voie_hvs::COULEUR, 0x0000FF);
    platform::put_i32(octets.data() + entete_hvs::NOMBRE_ENREGISTREMENTS, 3);  // as after an interruption
    ecrit_fichier_test(jour(), octets);
  }
  // Meanwhile NIVEAU was renamed HAUTEUR, MARCHE left the list and PRESSION joined it.
  ecrit_fichier_test(dossier + "/Usine.sim_SYMB-HISTORY.txt", {'N','I','V','E','A','U','\t','H','A','U','T','E','U','R','\n'});
  std::vector<variable_surveillee> nouvelle{
      {REEL, 1, "DEBIT", float_bits(5.0f), 0},
      {REEL, 2, "PRESSION", float_bits(1.5f), 0},
      {ENTIER, 3, "HAUTEUR", 71, 0},
  };
  maintenant.heure = 15;
  journal_capture().vide();
  enregistreur_hvs r(reglages());
  ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, nouvelle));
  r.termine();

  EXPECT_TRUE(dans_journal("Correctif enregistrements  6"));
  EXPECT_TRUE(dans_journal("Timestamp suppression ", "MARCHE"));
  contenu_hvs c;
  ASSERT_EQ(lit_fichier_hvs(jour(), c), acces_hvs::lu);
  EXPECT_EQ(c.defauts, 0u);
  ASSERT_EQ(c.voies.size(), 3u);
  EXPECT_EQ(c.voies[0].symbole(), "DEBIT");
  EXPECT_EQ(c.voies[0].visible(), 1);      // the chart's settings survive
  EXPECT_EQ(c.voies[0].couleur(), 0x0000FFu);
  EXPECT_EQ(c.voies[1].symbole(), "PRESSION");
  EXPECT_EQ(c.voies[1].reel(), 1);
  EXPECT_EQ(c.voies[2].symbole(), "HAUTEUR");
  EXPECT_EQ(c.voies[2].visible(), 1);      // NIVEAU was the visible channel 0
  EXPECT_EQ(c.entete.debut().heure, 15);
  const uint32_t t0 = ms(10, 20, 30, 456);
  // Old records of the kept channels, renumbered, in their order; no initial records.
  octets_le attendu;
  attendu.enreg(2, t0, 7, 0).enreg(0, t0, float_bits(2.5f), 0)
      .enreg(2, t0 + 10, 70, 0).enreg(0, t0 + 10, float_bits(4.0f), 1);
  ASSERT_EQ(c.enregistrements.size(), 4u);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(std::vector<uint8_t>(c.enregistrements[i].octets, c.enregistrements[i].octets + 10),
              std::vector<uint8_t>(attendu.b.begin() + 10 * i, attendu.b.begin() + 10 * i + 10)) << i;
  EXPECT_EQ(c.nombre_entete, 4);
  EXPECT_EQ(r.voie_de(ENTIER, 3), 2);
  EXPECT_EQ(r.voie_de(BIT, 0), enregistreur_hvs::sans_voie);
}

TEST_F(EnregistreurHvs, NewFileAtEveryRunWritesOneRecordPerChannel) {
  {
    enregistreur_hvs r(reglages());
    ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
    r.horodate_enreg(0, 1, 0);
    r.fin_cycle();
  }
  enregistreur_hvs r(reglages(2));
  ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
  r.termine();
  EXPECT_TRUE(dans_journal(jour(), "initialized"));
  contenu_hvs c;
  ASSERT_EQ(lit_fichier_hvs(jour(), c), acces_hvs::lu);
  EXPECT_EQ(c.enregistrements.size(), 3u);
}

// The frequency-response tool restarts into a file of its own and leaves the
// application's day file alone.
TEST_F(EnregistreurHvs, FrequencyResponseNeverDeletesTheDayFile) {
  {
    enregistreur_hvs r(reglages());
    ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
  }
  const auto avant = contenu_fichier(jour());
  enregistreur_hvs r(reglages());
  ASSERT_TRUE(r.horodate_demarre(REPONSE_FREQUENCE, liste));
  EXPECT_EQ(r.chemin(), dossier + "/Usine_BODE_2026-03-14.HVS");
  EXPECT_EQ(r.origine_hvs(), 0u);
  r.termine();
  EXPECT_EQ(contenu_fichier(jour()), avant);
}

TEST_F(EnregistreurHvs, ChangeOfDayClosesTheOldFileAndStartsAtTimeZero) {
  enregistreur_hvs r(reglages());
  ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
  r.temps_hvs = 5000;
  r.horodate_enreg(0, 9, 0);
  r.fin_cycle();
  EXPECT_FALSE(r.nouveau_jour(14));
  maintenant = {2026, 3, 0, 15, 0, 0, 0, 12};
  ASSERT_TRUE(r.nouveau_jour(15));
  liste[0].valeur = 9;
  journal_capture().vide();
  r.change_jour(liste);
  EXPECT_EQ(r.chemin(), jour("2026-03-15"));
  EXPECT_EQ(r.temps_hvs, 0u);
  EXPECT_FALSE(r.nouveau_jour(15));
  // Lines raised on the run thread are handed to the GUI thread, never written there.
  EXPECT_TRUE(journal_capture().est_vide());
  EXPECT_GT(platform::run_posted(), 0);
  EXPECT_TRUE(dans_journal(jour("2026-03-15"), "initialized"));
  r.termine();

  contenu_hvs ancien, nouveau;
  ASSERT_EQ(lit_fichier_hvs(jour(), ancien), acces_hvs::lu);
  EXPECT_EQ(ancien.defauts, 0u);
  EXPECT_EQ(ancien.nombre_entete, 4);
  ASSERT_EQ(lit_fichier_hvs(jour("2026-03-15"), nouveau), acces_hvs::lu);
  ASSERT_EQ(nouveau.enregistrements.size(), 3u);
  EXPECT_EQ(nouveau.enregistrements[0].temps(), 0u);
  EXPECT_EQ(nouveau.enregistrements[0].valeur(), 9);
}

TEST_F(EnregistreurHvs, FolderRuleChronoAndYear) {
  std::filesystem::create_directories(dossier + "/Chrono/2026");
  enregistreur_hvs r(reglages());
  ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
  EXPECT_EQ(r.chemin(), dossier + "/Chrono/2026/Usine_2026-03-14.HVS");
  r.termine();
  std::filesystem::remove_all(dossier + "/Chrono/2026");
  ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
  EXPECT_EQ(r.chemin(), dossier + "/Chrono/Usine_2026-03-14.HVS");
}

// 12000 records on disk: the ring holds the last 10000 and then wraps.
TEST_F(EnregistreurHvs, RingKeepsTheLastTenThousandRecords) {
  {
    enregistreur_hvs r(reglages());
    ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
    for (int i = 0; i < 12000 - 3; ++i) {
      r.temps_hvs = static_cast<uint32_t>(i);
      r.horodate_enreg(0, i, 0);
      if (i % 100 == 0) r.fin_cycle();
    }
  }
  enregistreur_hvs r(reglages());
  ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
  EXPECT_EQ(r.entete().nombre_enregistrements(), 12000);
  EXPECT_EQ(r.ecriture_hvs(), 0);
  EXPECT_EQ(r.debut_hvs(), 1);
  std::vector<enreg_hvs> anneau;
  r.copie_anneau(anneau);
  ASSERT_EQ(anneau.size(), 9999u);
  EXPECT_EQ(anneau.front().valeur(), 12000 - 3 - 9999);
  EXPECT_EQ(anneau.back().valeur(), 12000 - 4);
  r.horodate_enreg(1, -5, 1);
  EXPECT_EQ(r.ecriture_hvs(), 1);
  EXPECT_EQ(r.debut_hvs(), 2);
  r.copie_anneau(anneau);
  ASSERT_EQ(anneau.size(), 9999u);
  EXPECT_EQ(anneau.back().valeur(), -5);
  EXPECT_EQ(anneau.back().forcage(), 1);
}

// A day file that cannot be written leaves time stamping off, and says so; a
// protected day file is left as it is.
TEST_F(EnregistreurHvs, FileThatCannotBeWrittenLeavesRecordingOffAndIsJournalled) {
  struct cas {
    const char* nom;
    void (*prepare)(const std::string& dossier, const std::string& jour);
    std::string dossier_projet;
  };
  const cas table[] = {
      {"folder missing", [](const std::string&, const std::string&) {}, dossier + "/absent"},
      {"a folder in its place", [](const std::string&, const std::string& j) { std::filesystem::create_directories(j); },
       dossier},
      {"read-only day file",
       [](const std::string&, const std::string& j) {
         ecrit_fichier_test(j, {1, 2, 3});
         std::filesystem::permissions(j, std::filesystem::perms::owner_read);
       },
       dossier},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    journal_capture().vide();
    for (int horodatage : {1, 2}) {
      c.prepare(dossier, jour());
      enregistreur_hvs r({c.dossier_projet, "Usine.sim", horodatage, [this] { return maintenant; }});
      EXPECT_FALSE(r.horodate_demarre(DEMARRAGE_RUN, liste));
      EXPECT_FALSE(r.ouvert());
      EXPECT_TRUE(dans_journal(c.dossier_projet + "/Usine_2026-03-14.HVS",
                               "Time-stamp file cannot be written: time stamping off"));
      r.horodate_enreg(0, 1, 0);
      r.fin_cycle();
      r.termine();
    }
    if (std::string(c.nom) == "read-only day file") {
      EXPECT_EQ(contenu_fichier(jour()), (std::vector<uint8_t>{1, 2, 3}));
    }
  }
}

// The chart copies the ring while the run thread appends: every record it gets is
// whole (its value repeats its time) and in order.
TEST_F(EnregistreurHvs, RingCopiedWhileRecording) {
  enregistreur_hvs r(reglages());
  ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
  std::atomic<bool> fini{false};
  std::thread run([&] {
    for (uint32_t i = 1; i <= 200000; ++i) {
      r.temps_hvs = i;
      r.horodate_enreg(static_cast<uint8_t>(i % 3), static_cast<int32_t>(i + r.origine_hvs()), i % 2);
      if (i % 50 == 0) r.fin_cycle();
    }
    fini = true;
  });
  std::vector<enreg_hvs> copie;
  int copies = 0;
  while (!fini || copies == 0) {
    r.copie_anneau(copie);
    ++copies;
    for (size_t k = 0; k < copie.size(); ++k) {
      const enreg_hvs& e = copie[k];
      if (e.temps() == r.origine_hvs()) continue;  // the initial records
      ASSERT_EQ(static_cast<uint32_t>(e.valeur()), e.temps());
      ASSERT_EQ(e.voie(), (e.temps() - r.origine_hvs()) % 3);
      ASSERT_EQ(e.forcage(), (e.temps() - r.origine_hvs()) % 2);
      if (k > 0) {
        ASSERT_EQ(e.temps(), copie[k - 1].temps() + 1);
      }
    }
  }
  run.join();
  r.copie_anneau(copie);
  ASSERT_EQ(copie.size(), 9999u);
  EXPECT_EQ(copie.back().temps(), 200000 + r.origine_hvs());
}

struct fichier_abime {
  const char* nom;
  std::function<void(std::vector<uint8_t>&)> abime;
  size_t gardes;  // records of the new file
};

// Damaged day files: the damaged bytes are kept aside untouched, the day goes on in a
// new file that holds whatever could be saved (3 records: a fresh start; 5: all kept).
TEST_F(EnregistreurHvs, DamagedFilesAreSetAsideAndANewOneStarted) {
  const fichier_abime table[] = {
      {"truncated header", [](auto& o) { o.resize(20); }, 3},
      {"channel count 300", [](auto& o) { platform::put_u16(o.data() + 32, 300); }, 3},
      {"channel table beyond the end", [](auto& o) { o.resize(34 + 40 + 5); }, 3},
      {"record naming channel 99", [](auto& o) { o[34 + 120 + 30] = 99; }, 4},
      {"zero-filled tail", [](auto& o) { o.resize(o.size() + 50, 0); }, 5},
      {"header counts more than the file", [](auto& o) { platform::put_i32(o.data() + 28, 40); }, 5},
      // the cut symbol no longer names NIVEAU: its records go, with a suppression line
      {"symbol without terminator", [](auto& o) { std::memset(o.data() + 34, 'A', 30); }, 3},
      {"NaN scale", [](auto& o) { platform::put_u32(o.data() + 34 + 36, 0x7FC00000); }, 5},
  };
  for (const auto& cas : table) {
    SCOPED_TRACE(cas.nom);
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    journal_capture().vide();
    {
      enregistreur_hvs r(reglages());
      ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
      r.temps_hvs = 20;
      r.horodate_enreg(1, float_bits(9.0f), 0);
      r.horodate_enreg(0, 12, 0);
      r.fin_cycle();
    }
    auto octets = contenu_fichier(jour());
    cas.abime(octets);
    ecrit_fichier_test(jour(), octets);

    enregistreur_hvs r(reglages());
    ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
    r.termine();
    EXPECT_EQ(contenu_fichier(jour() + ".BAD"), octets);
    EXPECT_TRUE(dans_journal(jour() + ".BAD", "Damaged time-stamp file set aside"));
    contenu_hvs c;
    ASSERT_EQ(lit_fichier_hvs(jour(), c), acces_hvs::lu);
    EXPECT_FALSE(c.endommage()) << texte_defauts(c.defauts);
    ASSERT_EQ(c.voies.size(), 3u);
    EXPECT_EQ(c.enregistrements.size(), cas.gardes);
  }
}

TEST_F(EnregistreurHvs, EarlierBadFilesAreNeverOverwritten) {
  ecrit_fichier_test(jour(), {1, 2, 3});
  ecrit_fichier_test(jour() + ".BAD", {4, 5});
  enregistreur_hvs r(reglages());
  ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
  EXPECT_EQ(contenu_fichier(jour() + ".BAD"), (std::vector<uint8_t>{4, 5}));
  EXPECT_EQ(contenu_fichier(jour() + ".BAD2"), (std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace

namespace {

// A project name so long that its day file's name would pass what a folder
// allows: time stamping is off and the journal says why, in red (which the
// status bar shows), as for a day file that cannot be written.
TEST_F(EnregistreurHvs, ADayFileNameTooLongTurnsTimeStampingOffAndSaysSo) {
  const std::string nom = std::string(240, 'K') + ".SIM";
  enregistreur_hvs r({dossier, nom, 1, [this] { return maintenant; }});
  EXPECT_FALSE(r.horodate_demarre(DEMARRAGE_RUN, liste));
  EXPECT_FALSE(r.ouvert());
  bool dit = false;
  for (const auto& l : journal_capture().lignes())
    dit = dit || (l.texte == "Time-stamp file name too long: time stamping off" && l.couleur == 12);
  EXPECT_TRUE(dit);
  EXPECT_TRUE(std::filesystem::is_empty(dossier)) << "no file of any name is left";
}

// A day file that stops growing (a full disk) is said to the user once: the
// recorder hands the path and the system's reason to the windows' link.
TEST_F(EnregistreurHvs, ADayFileThatCannotGrowIsToldToTheUser) {
  std::vector<std::pair<std::string, std::string>> refus;
  liaisons_run().ecriture_refusee = [&](const std::string& chemin, const std::string& raison) {
    refus.emplace_back(chemin, raison);
  };
  enregistreur_hvs r(reglages());
  ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
  EXPECT_TRUE(refus.empty());
  platform::set_file_fault_hook([](const char* operation) { return std::string(operation) != "write"; });
  r.temps_hvs = 5;
  r.horodate_enreg(0, 1, 0);
  r.fin_cycle();
  platform::set_file_fault_hook(nullptr);
  liaisons_run().ecriture_refusee = nullptr;
  EXPECT_FALSE(r.ouvert());
  ASSERT_EQ(refus.size(), 1u);
  EXPECT_EQ(refus[0].first, jour());
  EXPECT_EQ(refus[0].second, "No space left on device");
}

}  // namespace
