/*
 * Tests the SendMail built-in, function code 121, when it hands a message file to an outside
 * sender in the program folder. The fixture points the program folder at the test folder, sets
 * mail profile 1, fixes the clock and gives integer index 3 the value 42. It restores the folder
 * and preferences afterwards. A shell script named sendmail.exe stands in for the sender and
 * writes back its arguments, which are compared whole. Refusals are checked by their journal
 * lines, and the body bound is checked on the parsed message.
 */
#include "runtime/fonctions/envoi_mail.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/clock.h"
#include "runtime/fonctions/lignes_bornees.h"
#include "shell/journal/horloge.h"
#include "shell/preferences/preferences.h"
#include "tests/attente_programme.h"
#include "tests/runtime/fonctions/fichiers_fonctions_essai.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {

constexpr int code_sendmail = 121;

class EnvoiMail : public FichiersFonctions {
 protected:
  void SetUp() override {
    FichiersFonctions::SetUp();
    // Program folder and preferences are global, so they are saved here and put back in TearDown.
    ancien_programme_ = programme().dossier;
    ancien_preferences_ = programme().preferences;
    programme().dossier = dossier_.string();
    std::strcpy(programme().preferences.profils_mail[1], "user:secret@smtp");
    platform::SystemTime t;
    t.year = 2026, t.month = 3, t.day = 2, t.hour = 9, t.minute = 5, t.second = 7;
    fixe_horloge(t);
    fiche_acces(ENTIER, 3)->courante(42);
  }
  void TearDown() override {
    programme().dossier = ancien_programme_;
    programme().preferences = ancien_preferences_;
    FichiersFonctions::TearDown();
  }
  // A sender that writes each of its arguments on a line of "recu.txt".
  void installe_envoyeur() {
    // Each argument is followed by '|', written to a temporary file and renamed, so recu() never
    // reads a partial file.
    ecrit("sendmail.exe", "#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\"; done > recu.tmp && mv recu.tmp recu.txt\n");
    std::filesystem::permissions(dossier_ / "sendmail.exe", std::filesystem::perms::owner_all);
  }
  // What the sender was given, once it has written it (whole, by its rename).
  std::string recu() {
    // The sender runs apart from the call, so this waits for its file; on a time-out the test
    // fails and an empty string comes back.
    EXPECT_TRUE(attend_programme([&] { return std::filesystem::exists(dossier_ / "recu.txt"); }))
        << "the sender did not write what it was given";
    return lit("recu.txt");
  }
  // True when no journal title or text contains the word used in profile 1's text.
  bool journal_sans_secret() const {
    for (const auto& l : journal_capture().lignes())
      if (l.titre.find("secret") != std::string::npos || l.texte.find("secret") != std::string::npos) return false;
    return true;
  }

 private:
  std::string ancien_programme_;
  preferences_utilisateur ancien_preferences_;
};

}  // namespace

TEST_F(EnvoiMail, MessageHandedToTheSender) {
  installe_envoyeur();
  // The file mixes CRLF and LF endings. Only the first %MW3% of each line becomes 42, and the body
  // runs up to the lone '.' line, dropping what follows.
  ecrit("DOR32_Email_3.txt", "From: plant@site\r\nTo: me@home\nSubject: Alarm\nT=%MW3%\n%MW3% and %MW3%\n.\nnot sent\n");
  // With selector 2 the profile text set in SetUp is passed as /conf, and the call returns 1 once
  // the message is handed over.
  EXPECT_EQ(appelle(code_sendmail, 3, 2), 1);
  // The subject gets the fixed clock as day-month-year and time; the seven arguments end with /l
  // and /r.
  EXPECT_EQ(recu(),
            "/conf:user:secret@smtp|/de: plant@site|/a: me@home|/o: Alarm - Date=02-03-2026 Time=09:05:07|"
            "/ct:T=42\n42 and %MW3%\n.\n|/l|/r|");
  EXPECT_EQ(journal_capture().lignes(), (std::vector<appel_journal>{{"SendMail DOR32_Email_3.txt", "", 14}}));
}

TEST_F(EnvoiMail, RefusedMessages) {
  const std::string entete = "From: a\nTo: b\nSubject: c\n";
  const struct {
    const char* nom;
    const char* fichier;  // null: no file
    std::string contenu;
    int32_t selecteur;
    const char* titre;
    const char* texte;
  } table[] = {
      {"no file", nullptr, "", 2, "DOR32_Email_1.txt", "Email file does not exist on .SIM directory"},
      {"empty file", "DOR32_Email_1.txt", "", 2, "DOR32_Email_1.txt", "Bad formated file format : From  To  Subject "},
      {"no recipient", "DOR32_Email_1.txt", "From: a\nsubject: c\nSubject: d\n", 2, "DOR32_Email_1.txt",
       "Bad formated file format : From  a To  Subject  d"},
      {"selector 4", "DOR32_Email_1.txt", entete, 4, "SOCK_EMAIL", "SendMail profil not found"},
      {"negative selector", "DOR32_Email_1.txt", entete, -3, "SOCK_EMAIL", "SendMail profil not found"},
      {"empty profile 1", "DOR32_Email_1.txt", entete, 1, "SOCK_EMAIL", "SendMail profil not found"},
      {"no sender program", "DOR32_Email_1.txt", entete, 3, "SendMail.exe", "could not be started"},
  };
  // The file is removed before each case so a case without a file really has none, and the journal
  // is emptied so only that call's line is compared.
  for (const auto& c : table) {
    std::filesystem::remove(dossier_ / "DOR32_Email_1.txt");
    if (c.fichier) ecrit(c.fichier, c.contenu);
    journal_capture().vide();
    // Every refusal returns 0 with one line in colour 12. Selectors 4 and -3 find no profile,
    // selector 1 meets an empty one, and selector 3 gets past the profile but no sender is
    // installed.
    EXPECT_EQ(appelle(code_sendmail, 1, c.selecteur), 0) << c.nom;
    EXPECT_EQ(journal_capture().lignes(), (std::vector<appel_journal>{{c.titre, c.texte, 12}})) << c.nom;
  }
  // No refusal line may carry the profile's text.
  EXPECT_TRUE(journal_sans_secret());
}

// A huge body is cut at the bound, whole lines only; long lines are cut too.
TEST_F(EnvoiMail, BodyBounded) {
  std::string contenu = "From: a\nTo: b\nSubject: c\n";
  // 200 lines of 300 characters, far above the bound.
  for (int i = 0; i < 200; ++i) contenu += std::string(300, 'x') + "\n";
  ecrit("m.txt", contenu);
  lignes_bornees f(chemin("m.txt"));
  message_mail m;
  ASSERT_TRUE(lit_message_mail(f, "m.txt", m));
  EXPECT_LE(m.corps.size(), taille_corps_max);
  // Each line is cut to 255 characters plus its newline, so the kept body is a whole number of
  // 256-byte lines.
  EXPECT_EQ(m.corps.size() % 256, 0u);
  EXPECT_EQ(m.corps.substr(0, 256), std::string(255, 'x') + "\n");
  // The bounded message still gives the seven arguments of a normal send.
  EXPECT_EQ(arguments_envoi("p", m).size(), 7u);
}
