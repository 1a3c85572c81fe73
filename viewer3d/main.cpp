// Dor3D: shows one 3D model (ASE, DAE or OBJ). Started by the simulator with the
// model and a slot of "Tandoril 3D", it follows the slot and hands snapshots back;
// started alone, OK saves the snapshot beside the model as a GIF.
#include <QApplication>
#include <QFileDialog>
#include <QLocale>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/message_box.h"
#include "platform/qt/translations.h"
#include "platform/shared_block.h"
#include "shared/fiche_3d.h"
#include "shared/langue_compagnons.h"
#include "shared/noms_blocs.h"
#include "shared/simulateur_compagnons.h"
#include "shared/zone_echange.h"
#include "viewer3d/fenetres/fenetre_dor3d.h"
#include "viewer3d/modele_3d.h"
#include "viewer3d/visionneuse.h"

const char* ressource_traductions_fr();

int main(int argc, char** argv) {
  QApplication appli(argc, argv);
  platform::Translations francais;
  if (compagnon_en_francais(QLocale::system().language() == QLocale::French))
    francais.install(QString::fromUtf8(ressource_traductions_fr()));
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  arguments_dor3d a = lit_arguments(arguments);
  if (arguments.empty()) {
    a.modele = QFileDialog::getOpenFileName(nullptr, QString(), QString(),
                                            QCoreApplication::translate("Dor3D", "3D files (*.ase *.dae *.obj)"))
                   .toStdString();
  }
  if (a.modele.empty()) return 0;

  visionneuse etat;
  // Only a block the simulator made is followed; without one the viewer runs alone.
  const int simulateur = simulateur_lanceur();
  std::unique_ptr<platform::SharedBlock> bloc;
  if (a.slot >= 0) bloc = platform::SharedBlock::open_existing(nom_bloc_3d, fiche_3d::taille_bloc);
  // Started by a simulator that closed its project or ended before this viewer
  // could attach: nobody would ever end a viewer left alone, so it ends now.
  if (a.slot >= 0 && !bloc && simulateur > 0) return 0;
  std::unique_ptr<platform::SharedBlock> registre;
  if (bloc) {
    registre = platform::SharedBlock::open_existing(nom_bloc_echange, zone_echange::taille);
    etat.attache(fiche_3d::dans(bloc->data(), a.slot));
    etat.suit_proprietaire(registre ? registre->data() : nullptr, simulateur);
  }

  std::string erreur;
  std::optional<modele_3d> modele = charge_modele(a.modele, erreur);
  if (!modele) {
    // Also on the standard error, for a viewer started from a terminal.
    std::fprintf(stderr, "Dor3D: %s\n%s\n", a.modele.c_str(), erreur.c_str());
    // The box of a viewer on its slot goes as the viewer's window would: with
    // its simulator, or once its slot is let go.
    platform::message_box(nullptr, QString::fromStdString(a.modele + "\n" + erreur), QStringLiteral("Dor3D"),
                          platform::MB_OK | platform::MB_ICONERROR,
                          [&etat] { return !etat.attachee() || !etat.peut_fermer(); });
    return 1;
  }
  normalise(*modele);
  fenetre_dor3d fenetre(std::move(*modele), std::move(etat), chemin_gif(a.modele), a.slot);
  // The window may be minimised or hidden all along: the program ends when it closes.
  appli.setQuitOnLastWindowClosed(false);
  fenetre.fermee = [] { QCoreApplication::quit(); };
  fenetre.montre_au_demarrage();
  return appli.exec();
}
