/*
 * Each test starts from a shown main window and a new project prepared by SetUp; ecrit_jour writes
 * the day file through enregistreur_hvs, ouvre shows the chart with its timers on a virtual clock,
 * and souris, compte and zone_trace drive and inspect it. Journal messages are collected through a
 * hook so dans_journal can search them. TearDown puts back the shared services, hooks, recorder
 * and load threshold that tests change.
 */
#pragma once
// A started main window with a project whose three variables are monitored, day
// files written by the recorder's own writer, and the chart opened through the
// view dispatcher.
#include <QApplication>
#include <QMouseEvent>
#include <filesystem>
#include <string>
#include <vector>

#include "enregistrements/liste_surveillance.h"
#include "platform/bytes.h"
#include "platform/gui_post.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/window_timers.h"
#include "runtime/fenetres/horodateur.h"
#include "runtime/horodatage/enregistreur_hvs.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/fenetres/traductions.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/journal/horloge.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/palette.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "tests/runtime/fichier_test_hvs.h"
#include "tests/shell/fenetres/fenetre_test.h"

class HorodateurEssai : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    donne_verrou_dessin();
    efface_enregistrements_vues();
    enregistre_horodateur();
    remplit_nouveau_projet(projet().bloc, dico, 1);
    tables_vers_projet();
    // PRESSION gets a symbol but stays out of the monitored list below, which holds only the first
    // three symbols.
    fiche_projet(ENTIER, 3).symbole("NIVEAU");
    fiche_projet(REEL, 1).symbole("DEBIT");
    fiche_projet(BIT, 0).symbole("MARCHE");
    fiche_projet(ENTIER, 5).symbole("PRESSION");
    liste_surveillance& s = surveillance(projet().bloc);
    const int entrees[3][2] = {{ENTIER, 3}, {REEL, 1}, {BIT, 0}};
    for (int i = 0; i < 3; ++i) {
      s.type(i, static_cast<uint8_t>(entrees[i][0]));
      s.index(i, static_cast<int16_t>(entrees[i][1]));
    }
    s.nombre(3);
    dossier_projet = (dossier / "usine").string();
    std::filesystem::create_directories(dossier_projet);
    projet().dossier = dossier_projet;
    projet().fichier = "Usine.sim";
    projet().nom = "USINE.SIM";
    // The fixed system time decides which day file the chart looks for; jour() builds that same
    // name.
    fixe_horloge(maintenant_systeme());
    installe_temoin_journal([this](const char* titre, const char* texte, int couleur) {
      journal.push_back({titre, texte, couleur});
    });
    w = fenetre_principale;
    if (cadre) {
      cadre->resize(1400, 820);
      cadre->show();
    }
    w->place_vues();
    w->construit_navigateur();
    QApplication::processEvents();
  }
  void TearDown() override {
    services_horo() = {};
    // Restored because a test lowers it to make the chart load on a thread.
    horodateur::taille_asynchrone = 1 << 20;
    installe_temoin_journal({});
    platform::set_file_dialog_hook({});
    run().enregistreur.reset();
    efface_enregistrements_vues();
    retire_traductions();
    FenetreTest::TearDown();
  }

  static platform::SystemTime maintenant_systeme() {
    platform::SystemTime t;
    t.year = 2026;
    t.month = 3;
    t.day = 14;
    t.day_of_week = 6;
    t.hour = 10;
    return t;
  }
  static date_heure maintenant() { return {2026, 3, 6, 14, 10, 0, 0, 0}; }
  reglages_hvs reglages() { return {dossier_projet, "Usine.sim", 1, [] { return maintenant(); }}; }
  std::vector<variable_surveillee> liste() const {
    // These values, 7, 2.5 as float bits and 1, are the first records ecrit_jour writes; the
    // export test expects them as its first rows.
    return {{ENTIER, 3, "NIVEAU", 7, 0}, {REEL, 1, "DEBIT", platform::float_bits(2.5f), 0}, {BIT, 0, "MARCHE", 1, 0}};
  }
  std::string jour() const { return dossier_projet + "/Usine_2026-03-14.HVS"; }

  // Today's file: the recorder's first records at 10:00:00, then the cycles asked for.
  struct changement {
    // Added to temps_hvs before the record; each change still ends its own cycle, so 0 puts
    // records at the same time in separate cycles.
    uint32_t apres_ms;
    uint8_t voie;
    int32_t valeur;
    uint8_t forcage = 0;
  };
  std::string ecrit_jour(const std::vector<changement>& changements) {
    enregistreur_hvs r(reglages());
    EXPECT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste()));
    for (const changement& c : changements) {
      r.temps_hvs += c.apres_ms;
      r.horodate_enreg(c.voie, c.valeur, c.forcage);
      r.fin_cycle();
    }
    r.termine();
    // Runs the work the recorder posted before the file's path is returned to the test.
    platform::run_posted();
    return r.chemin();
  }

  // The chart through the view dispatcher, its timers on a virtual clock.
  horodateur* ouvre() {
    // Events are processed so the view exists; the cast gives null when that slot holds no chart.
    w->affiche_vue(VUE_CHRONO);
    QApplication::processEvents();
    auto* h = dynamic_cast<horodateur*>(w->vues[vue_chrono].data());
    // On the virtual clock, timers().advance drives the once-a-second refresh of the live chart.
    if (h) h->timers().use_virtual_clock();
    return h;
  }
  void souris(horodateur& h, QEvent::Type genre, int x, int y, Qt::MouseButton bouton = Qt::LeftButton) {
    const QPointF p(x, y);
    // A move carries no button, a press carries the button in its button set, and a release
    // carries none.
    QMouseEvent m(genre, p, h.surface()->mapToGlobal(p), genre == QEvent::MouseMove ? Qt::NoButton : bouton,
                  genre == QEvent::MouseButtonPress ? Qt::MouseButtons(bouton) : Qt::MouseButtons(Qt::NoButton),
                  Qt::NoModifier);
    QApplication::sendEvent(h.surface(), &m);
  }
  bool dans_journal(const std::string& morceau) const {
    for (const auto& l : journal)
      if ((l.titre + " " + l.texte).find(morceau) != std::string::npos) return true;
    return false;
  }
  // Pixels of a colour in a rectangle of the picture.
  static int compte(const QImage& i, const QRect& r, uint32_t colorref) {
    // colorref holds red in the low byte and blue in bits 16 to 23, the reverse of QRgb.
    const QRgb c = qRgb(colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF);
    int n = 0;
    // The rectangle is clipped to the image, so parts outside it count nothing; alpha is ignored
    // in the compare.
    for (int y = std::max(0, r.top()); y <= std::min(i.height() - 1, r.bottom()); ++y)
      for (int x = std::max(0, r.left()); x <= std::min(i.width() - 1, r.right()); ++x)
        if ((i.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF)) ++n;
    return n;
  }
  QRect zone_trace(const horodateur& h) const {
    const QPoint o = h.origine_trace();
    // The plot starts marge_gauche_horo + 1 pixels right of the origin and spans the scale's axis
    // width and height.
    return QRect(o.x() + marge_gauche_horo + 1, o.y(), h.echelle.largeur_axe, h.echelle.hauteur_axe);
  }

  struct ligne {
    std::string titre, texte;
    int couleur;
  };
  std::vector<ligne> journal;
  dictionnaire dico;
  std::string dossier_projet;
  dor32_win* w = nullptr;
};
