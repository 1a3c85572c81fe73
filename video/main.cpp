// Dor32Video: plays one video in its own window, driven by a record of
// "Tandoril Videos" ("IDV<n>") or stand-alone from a file and options.
#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui_post.h"
#include "platform/qt/application.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/qt/monitors.h"
#include "platform/qt/translations.h"
#include "platform/shared_block.h"
#include "shared/fiche_video.h"
#include "shared/initialisation_blocs.h"
#include "shared/langue_compagnons.h"
#include "shared/noms_blocs.h"
#include "shared/simulateur_compagnons.h"
#include "shared/zone_echange.h"
#include "video/fenetres/fenetre_video.h"

const char* ressource_traductions_fr();

namespace {

QString tr_(const char* t) { return QCoreApplication::translate("Dor32Video", t); }

}  // namespace

int main(int argc, char** argv) {
  // Noted first: the simulator may end while this program starts.
  const suivi_simulateur lanceur(simulateur_lanceur());
  QApplication appli(argc, argv);
  platform::install_qt_gui_poster();
  platform::Translations francais;
  if (compagnon_en_francais(QLocale::system().language() == QLocale::French))
    francais.install(QString::fromUtf8(ressource_traductions_fr()));

  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  if (arguments.empty()) {
    const QString choisi =
        platform::open_file_dialog(nullptr, tr_("Open a video"), QString(), tr_("Video files (*.avi;*.wmv)"));
    if (!choisi.isEmpty()) arguments.push_back(choisi.toStdString());
  }
  const arguments_video a = analyse_arguments(arguments);
  if (a.genre == genre_lancement::refuse) {
    // Started by a simulator, the box goes with it.
    platform::message_box(nullptr, tr_("Please use with TANDORIL V12.05"), QStringLiteral("Dor32Video"),
                          platform::MB_OK | platform::MB_ICONERROR, [&lanceur] { return lanceur.present(); });
    return 1;
  }

  std::unique_ptr<platform::SharedBlock> bloc;
  uint8_t* fiche = nullptr;
  if (a.genre == genre_lancement::attache) {
    // A block this viewer makes has records without owner: the viewer then ends
    // at its first look, as nobody drives it.
    bloc = platform::SharedBlock::open_or_create(nom_bloc_videos, fiche_video::taille_zone,
                                                 [](uint8_t* d, size_t) { initialise_zone_videos(d); });
    if (!bloc) return 1;
    fiche = fiche_video::fiche(bloc->data(), a.numero);
  }
  std::unique_ptr<platform::SharedBlock> registre;
  if (bloc) registre = platform::SharedBlock::open_existing(nom_bloc_echange, zone_echange::taille);

  fenetre_video fenetre(table_ecrans_video(platform::monitor_table()));
  fenetre.show();
  if (bloc) fenetre.logique().suit_proprietaire(registre ? registre->data() : nullptr, simulateur_lanceur());
  if (!fenetre.logique().demarre(a, fiche, bloc && !bloc->created())) return 0;
  return appli.exec();
}
