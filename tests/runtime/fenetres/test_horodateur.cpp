#include "runtime/fenetres/horodateur.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "enregistrements/cf_fonctions.h"
#include "enregistrements/entete_projet.h"
#include "platform/qt/menus.h"
#include "platform/menu_table.h"
#include "runtime/fenetres/listevar.h"
#include "runtime/fenetres/presse_papier_fonctions.h"
#include "runtime/horodatage/fichier_jour_horo.h"
#include "shell/fenetres/traductions.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/navigateur.h"
#include "tests/attente_programme.h"
#include "tests/runtime/fenetres/horodateur_essai.h"
#include "tests/shell/fenetres/impression_essai.h"

namespace {

namespace fs = std::filesystem;

std::string lit(const std::string& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Sees whether a file was opened for writing (IN_CLOSE_WRITE) meanwhile.
class temoin_ecriture {
 public:
  explicit temoin_ecriture(const std::string& chemin) : fd_(inotify_init1(IN_NONBLOCK)) {
    inotify_add_watch(fd_, chemin.c_str(), IN_CLOSE_WRITE | IN_MODIFY);
  }
  ~temoin_ecriture() { close(fd_); }
  bool ecrit() const {
    char tampon[4096];
    return read(fd_, tampon, sizeof tampon) > 0;
  }

 private:
  int fd_;
};

using Horodateur = HorodateurEssai;

}  // namespace

// The navigator's monitoring item opens today's chart from the file the recorder
// wrote: channel 0 in blue, the channels in the Variables menu, the settings file
// written, and the day file left as it was.
TEST_F(Horodateur, TheNavigatorItemShowsTodaysFile) {
  const std::string chemin = ecrit_jour({{500, 0, 9}, {1000, 0, 12}, {1000, 1, platform::float_bits(4.0f)}});
  const auto octets = contenu_fichier(chemin);
  w->navigateur->setCurrentItem(w->navigateur->item_de(VUE_CHRONO));
  QApplication::processEvents();
  auto* h = dynamic_cast<horodateur*>(w->vues[vue_chrono].data());
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->chemin_jour(), jour());
  ASSERT_TRUE(h->donnees_chargees);
  EXPECT_EQ(h->enregistrements.size(), 3u) << "the records of NIVEAU, the visible channel";
  EXPECT_EQ(h->voies.size(), 3u);
  EXPECT_EQ(h->zooms[0].debut, 36000000u);
  EXPECT_GT(compte(h->tampon(), zone_trace(*h), couleurs_standard[BLUE]), 100);
  QMenu* variables = h->menu()->popup(CM_HORO_VARIABLES);
  ASSERT_NE(variables, nullptr);
  ASSERT_EQ(variables->actions().size(), 3);
  EXPECT_EQ(variables->actions()[1]->text(), "DEBIT");
  EXPECT_TRUE(variables->actions()[0]->isChecked());
  EXPECT_EQ(lit(dossier_projet + "/Usine.INI"),
            "Chrono.RealTime=1\nChrono.Grid=1\nChrono.Threshold.High=1000000000\nChrono.Threshold.Low=-1000000000\n"
            "Chrono.Var=NIVEAU 1.000 9\n");
  EXPECT_EQ(contenu_fichier(chemin), octets);
  EXPECT_EQ(h->timers().period(timer_horo_direct), 1000) << "armed while shown";
  h->EvCommand(CM_HORO_FERMER);
  QApplication::processEvents();
  EXPECT_EQ(w->vues[vue_chrono].data(), nullptr);
  EXPECT_EQ(contenu_fichier(chemin), octets);

  // A page request of the run thread: timer 55000 of the main window opens it again.
  w->timer_principal(55000);
  QApplication::processEvents();
  EXPECT_NE(dynamic_cast<horodateur*>(w->vues[vue_chrono].data()), nullptr);
}

// A day whose header lost count of its last records (a run interrupted before
// its final header write): the chart says so, and the corrected count is the one
// its settings write leaves in the file, the records untouched.
TEST_F(Horodateur, TheCorrectedRecordCountIsWrittenBack) {
  const std::string chemin = ecrit_jour({{500, 0, 9}, {1000, 0, 12}, {1000, 0, 15}});
  std::vector<uint8_t> octets = contenu_fichier(chemin);
  const int32_t juste = platform::get_i32(octets.data() + entete_hvs::NOMBRE_ENREGISTREMENTS);
  ASSERT_GT(juste, 2);
  platform::put_i32(octets.data() + entete_hvs::NOMBRE_ENREGISTREMENTS, 2);
  ecrit_fichier_test(chemin, octets);
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(h->donnees_chargees);
  EXPECT_TRUE(dans_journal("Correctif nombre enregistrements (2 -> " + std::to_string(juste) + ")"));
  std::vector<uint8_t> apres = contenu_fichier(chemin);
  ASSERT_EQ(apres.size(), octets.size());
  EXPECT_EQ(platform::get_i32(apres.data() + entete_hvs::NOMBRE_ENREGISTREMENTS), juste);
  EXPECT_TRUE(std::equal(apres.begin() + debut_enregistrements(3), apres.end(), octets.begin() + debut_enregistrements(3)));
  h->EvCommand(CM_HORO_GRILLE);  // a later settings write keeps it
  h->EvCommand(CM_HORO_FERMER);
  QApplication::processEvents();
  apres = contenu_fichier(chemin);
  EXPECT_EQ(platform::get_i32(apres.data() + entete_hvs::NOMBRE_ENREGISTREMENTS), juste);
}

// An earlier day file found damaged (its count, a scale, a symbol without its
// end) is repaired in place when browsed to, after a copy of it as it was is kept
// beside it; the repaired file reads as the chart shows it. Today's sound file,
// and the repaired one browsed to again, get no copy.
TEST_F(Horodateur, ADamagedEarlierDayIsCopiedAsItWasBeforeItsRepair) {
  ecrit_jour({{500, 0, 9}, {1000, 0, 12}, {1000, 0, 15}});
  const std::string veille = dossier_projet + "/Usine_2026-03-13.HVS";
  std::filesystem::rename(jour(), veille);
  std::vector<uint8_t> octets = contenu_fichier(veille);
  platform::put_i32(octets.data() + entete_hvs::NOMBRE_ENREGISTREMENTS, 99);
  platform::put_f32(octets.data() + entete_hvs::taille + voie_hvs::taille + voie_hvs::ECHELLE, NAN);
  std::memset(octets.data() + entete_hvs::taille + 2 * voie_hvs::taille, 'M', voie_hvs::taille_symbole);
  ecrit_fichier_test(veille, octets);
  ecrit_jour({{500, 0, 3}});
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(h->donnees_chargees);
  h->EvCommand(CM_HORO_JOUR_PRECEDENT);
  ASSERT_EQ(h->date, (date_horo{2026, 3, 13}));
  ASSERT_TRUE(h->donnees_chargees);
  EXPECT_EQ(contenu_fichier(veille + ".BAD"), octets);
  EXPECT_TRUE(dans_journal(veille + ".BAD Damaged time-stamp file copied before its repair"));
  const chargement_horo relu = charge_fichier_horo(veille);
  EXPECT_EQ(relu.contenu.defauts, 0u) << texte_defauts(relu.contenu.defauts);
  ASSERT_EQ(relu.contenu.voies.size(), h->voies.size());
  for (size_t i = 0; i < h->voies.size(); ++i) {
    EXPECT_EQ(relu.contenu.voies[i].symbole(), h->voies[i].symbole()) << i;
    EXPECT_EQ(relu.contenu.voies[i].echelle(), h->voies[i].echelle()) << i;
  }
  EXPECT_EQ(relu.contenu.voies[2].symbole(), std::string(voie_hvs::taille_symbole - 1, 'M'));
  EXPECT_EQ(relu.contenu.voies[1].echelle(), 1.0f);
  EXPECT_EQ(relu.contenu.nombre_entete, relu.contenu.nombre_fichier);

  const auto aujourdhui = contenu_fichier(jour());
  h->EvCommand(CM_HORO_JOUR_SUIVANT);
  h->EvCommand(CM_HORO_EXTREMAS);  // a header byte: today's file is written
  EXPECT_NE(contenu_fichier(jour()), aujourdhui);
  h->EvCommand(CM_HORO_JOUR_PRECEDENT);
  h->EvCommand(CM_HORO_EXTREMAS);
  EXPECT_FALSE(fs::exists(jour() + ".BAD"));
  EXPECT_FALSE(fs::exists(veille + ".BAD2"));
}

// A channel shown from "&Variables" without a colour of its own is drawn in blue,
// not in black; one with its colour keeps it.
TEST_F(Horodateur, AChannelShownFromTheVariablesMenuTakesBlue) {
  ecrit_jour({{500, 0, 9}, {1000, 1, platform::float_bits(4.0f)}, {1000, 2, 1}});
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(h->voies.size(), 3u);
  h->voies[1].couleur(0);
  h->voies[2].couleur(couleurs_standard[RED]);
  h->EvCommand(CM_HORO_VOIE + 1);
  h->EvCommand(CM_HORO_VOIE + 2);
  EXPECT_EQ(h->voies[1].visible(), 1);
  EXPECT_EQ(h->voies[1].couleur(), programme().palette[BLUE]);
  EXPECT_EQ(h->voies[2].couleur(), couleurs_standard[RED]);
}

// List Manage puts a channel back to the palette's entry 0 (0x01000000): shown
// again from "&Variables", alone, it is drawn blue, not black.
TEST_F(Horodateur, AChannelPutBackByListManageIsDrawnBlueFromTheVariablesMenu) {
  ecrit_jour({{500, 0, 9}, {1000, 1, platform::float_bits(4.0f)}, {1000, 1, platform::float_bits(1.0f)}});
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(h->voies.size(), 3u);
  h->voies[1].couleur(0x01000000);
  h->voies[1].visible(0);
  h->EvCommand(CM_HORO_VOIE + 1);
  h->EvCommand(CM_HORO_VOIE + 0);
  ASSERT_TRUE(h->donnees_chargees);
  ASSERT_EQ(h->voies[0].visible(), 0);
  ASSERT_EQ(h->voies[1].visible(), 1);
  EXPECT_EQ(h->voies[1].couleur(), programme().palette[BLUE]);
  // DEBIT steps from 4.0 down to 1.0: its vertical line, half way across the plot.
  const QRect zone = zone_trace(*h);
  const QRect milieu(zone.left() + zone.width() / 4, zone.top(), zone.width() / 2, zone.height());
  EXPECT_GT(compte(h->tampon(), milieu, couleurs_standard[BLUE]), 20);
  EXPECT_EQ(compte(h->tampon(), milieu, couleurs_standard[BLACK]), 0);
}

// While the couples dialog of the curve fit is open the chart is its modal
// dialog's: it refuses to close.
TEST_F(Horodateur, TheCouplesDialogKeepsTheChartOpen) {
  std::vector<changement> c;
  for (int x = 1; x <= 20; ++x) c.push_back({1000, 0, 3 * x * x});
  ecrit_jour(c);
  services_horo().saisie_texte = [](QWidget*, const QString&, std::string& texte, int) {
    texte = "2";
    return true;
  };
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  bool vu = false, ferme = true;
  QWidget* tenu = nullptr;
  QDialog* ouvert = nullptr;
  services_horo().couples = [&](QWidget* parent, bloc_fonction&) {
    QDialog d(parent);
    ouvert = &d;
    d.show();
    QApplication::processEvents();
    vu = true;
    tenu = h->dialogue.data();
    ferme = h->CanClose();
  };
  h->EvCommand(CM_HORO_POLYNOME);
  ASSERT_TRUE(vu);
  EXPECT_EQ(tenu, ouvert);
  EXPECT_FALSE(ferme) << "refused while the dialog is open";
  EXPECT_EQ(h->dialogue.data(), nullptr);
}

// A power cut left zeros after the last records: the good records are all shown,
// and the file stays byte for byte as it is.
TEST_F(Horodateur, AZeroFilledTailIsShownWithoutLossAndLeftOnDisk) {
  const std::string chemin = ecrit_jour({{500, 0, 9}, {1000, 0, 12}, {1000, 0, 15}});
  std::vector<uint8_t> octets = contenu_fichier(chemin);
  octets.insert(octets.end(), 10 * 50, 0);
  ecrit_fichier_test(chemin, octets);
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(h->donnees_chargees);
  ASSERT_EQ(h->enregistrements.size(), 4u);
  EXPECT_EQ(h->enregistrements.back().valeur(), 15);
  EXPECT_EQ(h->enregistrements.back().temps(), 36002500u);
  EXPECT_TRUE(dans_journal("zero-filled tail"));
  h->EvCommand(CM_HORO_GRILLE);
  h->EvCommand(CM_HORO_FERMER);
  QApplication::processEvents();
  EXPECT_EQ(contenu_fichier(chemin), octets);
}

// Viewing never opens the day file for writing; a file that cannot be written is
// shown all the same, also after a setting changed.
TEST_F(Horodateur, AReadOnlyDayFileIsShown) {
  const std::string chemin = ecrit_jour({{500, 0, 9}, {1000, 1, platform::float_bits(4.0f)}});
  fs::permissions(chemin, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto octets = contenu_fichier(chemin);
  temoin_ecriture temoin(chemin);
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(h->donnees_chargees);
  EXPECT_EQ(h->enregistrements.size(), 2u);
  EXPECT_FALSE(temoin.ecrit()) << "opened read-only";
  EXPECT_EQ(contenu_fichier(chemin), octets);

  h->EvCommand(CM_HORO_VOIE + 1);  // DEBIT shown too: the channel table changes
  EXPECT_TRUE(h->donnees_chargees);
  EXPECT_EQ(h->enregistrements.size(), 4u);
  if (geteuid() != 0) {
    EXPECT_EQ(contenu_fichier(chemin), octets);
  }
  fs::permissions(chemin, fs::perms::owner_all);
}

// While the recorder writes today's file the chart shows its ring and follows it
// once a second; the settings go to the recorder, not into the file it writes.
TEST_F(Horodateur, ALiveChartFollowsTheRing) {
  run().enregistreur = std::make_unique<enregistreur_hvs>(reglages());
  enregistreur_hvs& r = *run().enregistreur;
  ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste()));
  platform::run_posted();
  r.temps_hvs += 1000;
  r.horodate_enreg(0, 8, 0);
  r.fin_cycle();
  const auto octets = contenu_fichier(jour());
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->direct);
  ASSERT_TRUE(h->donnees_chargees);
  EXPECT_EQ(h->enregistrements.size(), 2u);
  EXPECT_EQ(h->timers().period(timer_horo_direct), 1000);

  for (int i = 0; i < 30; ++i) {
    r.temps_hvs += 1000;
    r.horodate_enreg(0, 20 + i, 0);
    r.horodate_enreg(2, i & 1, 0);  // a hidden channel is not copied
    r.fin_cycle();
  }
  h->timers().advance(1000);
  EXPECT_EQ(h->enregistrements.size(), 32u);
  EXPECT_EQ(h->entete.nombre_enregistrements(), 32);
  EXPECT_EQ(h->enregistrements.back().valeur(), 49);
  EXPECT_EQ(h->zooms[0].fin, h->zooms[0].debut + 24 * h->echelle.pas_temps);
  EXPECT_GE(h->zooms[0].fin, 36031000u);

  h->EvCommand(CM_HORO_VOIE + 1);
  EXPECT_EQ(r.voies()[1].visible(), 1) << "the recorder takes the channels";
  EXPECT_EQ(contenu_fichier(jour()).size(), octets.size() + 10u * 60u) << "only the recorder writes its file";
}

// Export of the day: a header, a row per point, a row before a step longer than a
// second, a decimal comma, the forced mark; the editor gets the file.
TEST_F(Horodateur, TheDayExportOfASmallFile) {
  ecrit_jour({{500, 1, platform::float_bits(3.25f), 1}, {1500, 0, 8}});
  // The editor, started on its own, notes its arguments whole under their name.
  const std::string script = (dossier / "editeur.sh").string(), arguments = (dossier / "arguments").string();
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << arguments << ".tmp' && mv '" << arguments
                        << ".tmp' '" << arguments << "'\n";
  fs::permissions(script, fs::perms::owner_all);
  setenv("VISUAL", script.c_str(), 1);
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  h->EvCommand(CM_HORO_VOIE + 1);
  h->EvCommand(CM_HORO_EXPORT_JOUR);
  const std::string texte = dossier_projet + "/Usine_2026-03-14.TXT";
  EXPECT_EQ(lit(texte),
            "Year\tMonth\tDay\tTime\tMs\tSymbol\tValue(0)\tFor\xC3\xA7" "age\n"
            "2026\t03\t14\t10:00:00\t000\tNIVEAU\t7,0\t\n"
            "2026\t03\t14\t10:00:00\t000\tDEBIT\t2,5\t\n"
            "2026\t03\t14\t10:00:00\t500\tDEBIT\t3,25\tFORC\n"
            "2026\t03\t14\t10:00:01\t999\tNIVEAU\t7,0\t\n"
            "2026\t03\t14\t10:00:02\t000\tNIVEAU\t8,0\t\n");
  EXPECT_TRUE(attend_programme([&] { return fs::exists(arguments); })) << "the editor did not note its arguments";
  EXPECT_EQ(lit(arguments), texte + "\n");
  EXPECT_EQ(h->etat_export, EXPORT_AUCUN);
  EXPECT_TRUE(boites.empty());
  unsetenv("VISUAL");
}

// The display switches, thresholds and mean values are kept in NAME.INI and come
// back with the next chart; a preset stored under NAME_<preset>.INI is listed.
TEST_F(Horodateur, SettingsComeBackWithTheNextChart) {
  ecrit_jour({{500, 0, 9}, {1000, 0, 12}});
  std::vector<std::string> reponses{"-5", "150", "250"};
  std::vector<QString> titres;
  services_horo().saisie_texte = [&](QWidget*, const QString& titre, std::string& texte, int) {
    titres.push_back(titre);
    texte = reponses[titres.size() - 1];
    return true;
  };
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  h->EvCommand(CM_HORO_SEUIL_BAS);
  h->EvCommand(CM_HORO_SEUIL_HAUT);
  h->EvCommand(CM_HORO_MOYENNES);
  for (int id : {CM_HORO_GRILLE, CM_HORO_EXTREMAS, CM_HORO_BARRE_V, CM_HORO_TEMPS_REEL}) h->EvCommand(id);
  EXPECT_EQ(titres, (std::vector<QString>{"Down Threshold", "Up Threshold", "Q.Values (0(off)..100)"}));
  EXPECT_EQ(h->parametres.moyenne, 100);
  EXPECT_TRUE(h->menu()->action(CM_HORO_EXTREMAS)->isChecked());
  EXPECT_FALSE(h->menu()->action(CM_HORO_GRILLE)->isChecked());
  const std::string ini = lit(dossier_projet + "/Usine.INI");
  EXPECT_EQ(ini, "Chrono.MeanValue=100\nChrono.Grid=0\nChrono.Bar.Vertical=1\nChrono.Extrema=1\n"
                 "Chrono.Threshold.High=150\nChrono.Threshold.Low=-5\nChrono.Var=NIVEAU 1.000 9\n");
  platform::set_file_dialog_hook([&](const QString&, const QString&) {
    return QString::fromStdString(dossier_projet + "/Usine_Nuit.INI");
  });
  h->EvCommand(CM_HORO_PARAM_SAUVE);
  EXPECT_EQ(lit(dossier_projet + "/Usine_Nuit.INI"), ini);
  h->EvCommand(CM_HORO_FERMER);
  QApplication::processEvents();

  horodateur* g = ouvre();
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(g->parametres.grille);
  EXPECT_FALSE(g->parametres.temps_reel);
  EXPECT_EQ(g->parametres.seuil_haut, 150);
  EXPECT_EQ(g->parametres.seuil_bas, -5);
  EXPECT_EQ(g->parametres.moyenne, 100);
  EXPECT_EQ(g->entete.option(entete_hvs::EXTREMAS), 1) << "written back into the day file too";
  EXPECT_EQ(platform::get_i32(contenu_fichier(jour()).data() + entete_hvs::SEUIL_HAUT), 150);
  QMenu* p = g->menu()->popup(CM_HORO_PARAMETRES);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->actions().last()->text(), "Nuit");
}

// A rubber band zooms in (level 1, the window the band covered), the cursor bars
// follow the mouse, Escape goes back; the picture with several channels, a zoom
// and the cursor is kept in the build folder.
TEST_F(Horodateur, ZoomCursorAndScreenshot) {
  std::vector<changement> c;
  for (int i = 0; i < 240; ++i) {
    c.push_back({250, 0, static_cast<int32_t>(50 + 40 * std::sin(i / 15.0))});
    c.push_back({0, 1, platform::float_bits(static_cast<float>(30 + 25 * std::cos(i / 9.0)))});
    if (i % 20 == 0) c.push_back({0, 2, (i / 20) & 1 ? 80 : 10});
  }
  ecrit_jour(c);
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  h->EvCommand(CM_HORO_VOIE + 1);
  h->EvCommand(CM_HORO_VOIE + 2);
  ASSERT_EQ(h->voies.size(), 3u);
  h->voies[1].couleur(couleurs_standard[RED]);
  h->voies[2].couleur(couleurs_standard[D_GREEN]);
  h->sauve_param_horo(false);
  h->recharge_jour();
  h->EvCommand(CM_HORO_BARRE_V);
  h->EvCommand(CM_HORO_BARRE_H);
  ASSERT_TRUE(h->echelle.donnees);

  const QPoint o = h->origine_trace();
  const int px = h->echelle.px_temps;
  const uint32_t debut = h->zooms[0].debut, pas = h->echelle.pas_temps;
  souris(*h, QEvent::MouseButtonPress, o.x() + 50 + 4 * px, o.y() + 20);
  souris(*h, QEvent::MouseMove, o.x() + 50 + 14 * px, o.y() + 300);
  EXPECT_TRUE(h->selection);
  souris(*h, QEvent::MouseButtonRelease, o.x() + 50 + 14 * px, o.y() + 300);
  EXPECT_EQ(h->niveau, 1);
  EXPECT_EQ(h->zooms[1].debut, debut + 4 * pas);
  EXPECT_GE(h->zooms[1].fin, debut + 14 * pas);
  EXPECT_FALSE(h->selection);

  const QPoint o1 = h->origine_trace();
  souris(*h, QEvent::MouseMove, o1.x() + 50 + 9 * h->echelle.px_temps + 3, o1.y() + 150);
  EXPECT_EQ(h->x2, 9 * h->echelle.px_temps + 3);
  EXPECT_TRUE(h->texte_statut().startsWith("X=10:00:"));
  const QImage image = h->image_ecran();
  image.save(QString(DOSSIER_CONSTRUCTION) + "/horodateur.png");
  const QRect zone = zone_trace(*h);
  EXPECT_GT(compte(image, zone, couleurs_standard[BLUE]), 50);
  EXPECT_GT(compte(image, zone, couleurs_standard[RED]), 50);
  EXPECT_GT(compte(image, zone, couleurs_standard[D_GREEN]), 20);
  // The vertical bar: dotted black down the plot at the cursor.
  const int xb = o1.x() + 50 + h->x2;
  EXPECT_GT(compte(image, QRect(xb, o1.y(), 1, h->echelle.hauteur_axe), couleurs_standard[BLACK]),
            h->echelle.hauteur_axe / 4);
  EXPECT_EQ(compte(h->tampon(), QRect(xb, o1.y() + 2, 1, h->echelle.hauteur_axe - 4), couleurs_standard[BLACK]), 0)
      << "the overlay never touches the back buffer";

  h->touche(Qt::Key_Right);
  EXPECT_EQ(h->zooms[1].debut, debut + 4 * pas + h->echelle.pas_temps);
  h->touche(Qt::Key_Escape);
  EXPECT_EQ(h->niveau, 0);
  h->touche(Qt::Key_Escape);
  EXPECT_EQ(h->niveau, 0) << "Escape at level 0 only redraws";
}

// A large day is read by a thread of its own: the chart says it is loading and
// shows the day once read.
TEST_F(Horodateur, ALargeDayLoadsOffTheGuiThread) {
  std::vector<changement> c;
  for (int i = 0; i < 30000; ++i) c.push_back({10, static_cast<uint8_t>(i % 3), i});
  ecrit_jour(c);
  horodateur::taille_asynchrone = 1000;
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  if (h->chargement_en_cours()) {
    EXPECT_FALSE(h->donnees_chargees);
  }
  EXPECT_TRUE(attend([&] { return h->donnees_chargees; }));
  EXPECT_FALSE(h->chargement_en_cours());
  EXPECT_EQ(h->enregistrements.size(), 10001u);

  // Another day asked for while a load runs: the late result is forgotten.
  h->recharge_jour();
  EXPECT_TRUE(h->chargement_en_cours());
  h->EvCommand(CM_HORO_JOUR_PRECEDENT);
  EXPECT_FALSE(h->chargement_en_cours());
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  EXPECT_FALSE(h->donnees_chargees);
  EXPECT_EQ(h->date, (date_horo{2026, 3, 4}));
  h->EvCommand(CM_HORO_JOUR_SUIVANT);
  EXPECT_EQ(h->date, (date_horo{2026, 3, 14}));
  h->attend_chargement();
  EXPECT_TRUE(h->donnees_chargees);
}

// The fit of the one channel shown: the block of its raw coefficients goes to the
// clipboard for the function page and the curve is drawn once; too few samples
// in the window are reported and leave the chart as it was.
TEST_F(Horodateur, PolynomialFitOfTheChannelShown) {
  std::vector<changement> c;
  for (int x = 1; x <= 100; ++x) c.push_back({1000, 0, 7 + 2 * x + 2 * x * x});
  ecrit_jour(c);
  std::string degre = "2";
  services_horo().saisie_texte = [&](QWidget*, const QString& titre, std::string& texte, int longueur) {
    EXPECT_EQ(titre, "Degree (2..12)");
    EXPECT_EQ(longueur, 3);
    texte = degre;
    return true;
  };
  bloc_fonction vu{};
  services_horo().couples = [&](QWidget*, bloc_fonction& b) { vu = b; };
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  pose_blocs_presse_papier({});
  h->EvCommand(CM_HORO_POLYNOME);
  EXPECT_EQ(vu.type(), 304);
  const auto octets = octets_presse_papier_fonctions();
  ASSERT_TRUE(octets && octets->size() == bloc_fonction::taille);
  bloc_fonction b;
  std::memcpy(b.octets, octets->data(), bloc_fonction::taille);
  EXPECT_EQ(b.libelle(), "Polynomial");
  EXPECT_NEAR(b.port(3, 0), 7.0f, 1e-2f);
  EXPECT_NEAR(b.port(3, 1), 2.0f, 1e-3f);
  EXPECT_NEAR(b.port(3, 2), 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(b.port(0, 4), -1.0f) << "pair 3 ends the list";

  // A window of a few records cannot carry a degree 12 curve.
  const QPoint o = h->origine_trace();
  souris(*h, QEvent::MouseButtonPress, o.x() + 50, o.y() + 10);
  souris(*h, QEvent::MouseButtonRelease, o.x() + 50 + 2 * h->echelle.px_temps, o.y() + 10);
  ASSERT_EQ(h->niveau, 1);
  ASSERT_TRUE(h->echelle.donnees);
  const QImage avant = h->tampon();
  degre = "12";
  h->EvCommand(CM_HORO_POLYNOME);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].titre, "Polynomial");
  EXPECT_EQ(h->tampon(), avant);
}

TEST_F(Horodateur, DayNavigationAndAMissingDay) {
  ecrit_jour({{500, 0, 9}});
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  h->EvCommand(CM_HORO_JOUR_SUIVANT);
  EXPECT_EQ(h->date, (date_horo{2026, 3, 14})) << "the search stops at today";
  EXPECT_TRUE(h->donnees_chargees);
  h->EvCommand(CM_HORO_JOUR_PRECEDENT);
  EXPECT_FALSE(h->donnees_chargees);
  EXPECT_EQ(h->date, (date_horo{2026, 3, 4}));
  EXPECT_TRUE(dans_journal("File " + dossier_projet + "/Usine_2026-03-04.HVS access impossible"));
  h->molette(120);
  EXPECT_EQ(h->date, (date_horo{2026, 3, 14}));
  EXPECT_TRUE(h->donnees_chargees);

  // Date: a chosen file whose name does not end with a date keeps the date shown.
  const std::string autre = dossier_projet + "/copie.HVS";
  fs::copy_file(jour(), autre);
  platform::set_file_dialog_hook([&](const QString&, const QString&) { return QString::fromStdString(autre); });
  h->EvCommand(CM_HORO_DATE);
  EXPECT_EQ(h->chemin_jour(), autre);
  EXPECT_TRUE(h->donnees_chargees);
  EXPECT_TRUE(dans_journal("Irregular File Name"));
}

// The French build: every item of the chart's menu and the list's caption.
TEST_F(Horodateur, MenuAndListInFrench) {
  ASSERT_TRUE(installe_traductions(":/i18n/"));
  platform::Menu menu("MENU_HORO", "horodateur");
  QStringList haut;
  for (QAction* a : menu.top()) haut << a->text();
  EXPECT_EQ(haut, QStringList({"&Fermer", "&Imprimer", "&Copie d'écran", "&Gestion de la liste", "&<< Jour", "&Date",
                               "Jour >&>", "&Exporter", "&Variables", "&Afficher", "Paramètres", "&Outils", "&Aide"}));
  for (const platform::MenuItem& i : platform::find_menu("MENU_HORO")) {
    if (!i.text || QString(i.text) == "&Date" || QString(i.text) == "&Variables") continue;
    EXPECT_NE(QCoreApplication::translate("horodateur", i.text), QString(i.text)) << i.text;
  }
  ecrit_jour({{500, 0, 9}});
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  listevar d(*h, w);
  EXPECT_EQ(d.windowTitle(), "Variables horodatées (100 max)");
}

// Print: the chart's picture on one page.
TEST_F(Horodateur, PrintGivesTheChartOnAPage) {
  ecrit_jour({{500, 0, 9}, {1000, 0, 12}, {1000, 0, 4}});
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  impression_pdf sortie(dossier / "horodateur.pdf");
  h->EvCommand(CM_HORO_IMPRIMER);
  ASSERT_EQ(sortie.pages(), 1);
  const QImage page = sortie.image(1);
  int bleus = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.blue() > 150 && c.red() < 100 && c.green() < 100) ++bleus;
    }
  EXPECT_GT(bleus, 200) << "the curve of NIVEAU";
  sortie.garde("impression_horodateur");
}

// The month's export starts from its first day, goes from day file to day file
// and stops at today; the day shown comes back.
TEST_F(Horodateur, TheMonthExportGoesFromTheFirstDayToToday) {
  {
    enregistreur_hvs r({dossier_projet, "Usine.sim", 1, [] { return date_heure{2026, 3, 1, 2, 9, 0, 0, 0}; }});
    ASSERT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste()));
    r.termine();
  }
  ecrit_jour({{500, 0, 9}});
  setenv("VISUAL", "true", 1);
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  h->EvCommand(CM_HORO_EXPORT_MOIS);
  unsetenv("VISUAL");
  EXPECT_EQ(lit(dossier_projet + "/Usine_2026-03.TXT"),
            "Year\tMonth\tDay\tTime\tMs\tSymbol\tValue(0)\tFor\xC3\xA7" "age\n"
            "2026\t03\t02\t09:00:00\t000\tNIVEAU\t7,0\t\n"
            "2026\t03\t14\t10:00:00\t000\tNIVEAU\t7,0\t\n"
            "2026\t03\t14\t10:00:00\t500\tNIVEAU\t9,0\t\n");
  EXPECT_EQ(h->date, (date_horo{2026, 3, 14}));
  EXPECT_TRUE(h->donnees_chargees);
  EXPECT_TRUE(boites.empty());
}

// The chart of a project that records nothing says why under "access impossible",
// in the chart and the journal, with what to do; one that records says nothing more.
TEST_F(Horodateur, AProjectThatRecordsNothingIsToldWhyAndWhatToDo) {
  auto lignes_ecrites = [](const QImage& i, int haut) {
    int n = 0;
    for (int y = haut; y < haut + 14; ++y)
      for (int x = 0; x < std::min(i.width(), 700); ++x) n += i.pixel(x, y) != qRgb(255, 255, 255);
    return n;
  };
  surveillance(projet().bloc).nombre(0);
  entete(projet().bloc).horodatage(0);
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  EXPECT_FALSE(h->donnees_chargees);
  EXPECT_TRUE(dans_journal("access impossible"));
  EXPECT_TRUE(dans_journal("Time stamping is off: set it in Configuration > Application"));
  EXPECT_TRUE(dans_journal("No variable is monitored: add them with List Manage"));
  EXPECT_GT(lignes_ecrites(h->tampon(), 5), 0);
  EXPECT_GT(lignes_ecrites(h->tampon(), 21), 0) << "the first reason under the file's line";
  EXPECT_GT(lignes_ecrites(h->tampon(), 37), 0) << "the second reason";

  // Time stamping on and a monitored list: only the missing file is told.
  journal.clear();
  surveillance(projet().bloc).nombre(3);
  entete(projet().bloc).horodatage(1);
  h->EvCommand(CM_HORO_JOUR_PRECEDENT);
  EXPECT_TRUE(dans_journal("access impossible"));
  EXPECT_FALSE(dans_journal("Time stamping is off"));
  EXPECT_FALSE(dans_journal("No variable is monitored"));
  EXPECT_EQ(lignes_ecrites(h->tampon(), 21), 0);
}

// The time labels go through the chart's text layer: each reads downwards in
// its 16 x 80 rectangle under its time division.
TEST_F(Horodateur, TimeLabelsAreWrittenDownwardsUnderTheDivisions) {
  ecrit_jour({{250, 0, 40}, {250, 0, 60}});
  horodateur* h = ouvre();
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(h->echelle.donnees);
  const QPoint o = h->origine_trace();
  const QImage& image = h->tampon();
  for (int i : {0, 5, 11}) {
    const QRect r(o.x() + i * h->echelle.px_temps + 45, o.y() + h->echelle.hauteur_axe, 16, 80);
    int haut = r.bottom(), bas = r.top(), encre = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) {
          ++encre;
          haut = std::min(haut, y);
          bas = std::max(bas, y);
        }
    EXPECT_GT(encre, 40) << i;
    EXPECT_GT(bas - haut, 40) << "written along the rectangle's height " << i;
  }
  EXPECT_FALSE(dans_journal("Horo")) << "the text layer started and drew";
}
