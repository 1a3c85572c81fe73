// The chart's commands: display switches, thresholds and mean values, the
// settings files, the text export, the polynomial fit, the list of monitored
// variables, the screen copy and printing.
#include <QChildEvent>
#include <QDialog>
#include <QMenuBar>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/graphics.h"
#include "platform/qt/menu_background.h"
#include "platform/qt/menus.h"
#include "platform/qt/message_box.h"
#include "shell/fenetres/editeur_texte.h"
#include "runtime/fenetres/horodateur.h"
#include "runtime/fenetres/listevar.h"
#include "runtime/fenetres/presse_papier_fonctions.h"
#include "platform/qt/tr_text.h"
#include "platform/tr_text.h"
#include "runtime/fenetres/textes_horodateur.h"
#include "runtime/horodatage/chemin_hvs.h"
#include "runtime/horodatage/enregistreur_hvs.h"
#include "runtime/horodatage/fichier_jour_horo.h"
#include "runtime/horodatage/polynome_horo.h"
#include "runtime/run/run_en_cours.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/imprimante.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/journal/message_journal.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"

namespace {

// A settings file is small: anything beyond this is not read.
constexpr size_t taille_parametres_max = 1 << 20;

// True while the project's lock counter is nonzero; printing and the exports then do nothing.
bool verrouille() { return projet().verrou_actif.load() != 0; }

// The program's palette as a span of taille_palette entries, which the settings text reads and
// writes colours against.
std::span<const uint32_t> palette_programme() { return {programme().palette, taille_palette}; }

// The decimal value of an entry, held in 32 bits; 0 for a text without one.
int32_t entier_saisi(const std::string& t) {
  // strtoll stops at the first non-digit, so "12abc" gives 12 and "abc" gives 0; the clamp keeps
  // "9999999999" at 2147483647 instead of wrapping.
  const long long v = std::strtoll(t.c_str(), nullptr, 10);
  return static_cast<int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

std::string nom_parametres(const std::string& suffixe) {
  // With an empty suffix this is BASE.INI and with "_X" it is BASE_X.INI. A file of that name
  // already beside the project is used as found, otherwise the name is placed in the project
  // folder.
  const std::string nom = base_projet(projet().fichier) + suffixe + ".INI";
  const std::string existant = platform::find_side_file(projet().dossier, nom);
  return existant.empty() ? projet().dossier + "/" + nom : existant;
}

}  // namespace

void imprime_horodateur(const QImage& image) {
  imprime_page_image("Horodatage", "Current screen function...", image);
}

std::string horodateur::chemin_parametres() const { return nom_parametres(""); }

// An installed saisie_texte service answers instead of the dialog.
bool horodateur::saisie(const QString& titre, std::string& texte, int longueur) {
  if (auto& s = services_horo().saisie_texte) return s(this, titre, texte, longueur);
  // The buffer has longueur+1 zeroed bytes and strncpy copies at most longueur, so the last byte
  // stays zero even for a longer text.
  std::vector<char> tampon(static_cast<size_t>(longueur) + 1, 0);
  std::strncpy(tampon.data(), texte.c_str(), static_cast<size_t>(longueur));
  saisie_txt d(this, titre, tampon.data(), longueur + 1, false);
  // Set for the length of Execute so that CanClose can refuse to close the window while the prompt
  // is open.
  dialogue = &d;
  const int r = d.Execute();
  dialogue = nullptr;
  // The text is taken back from the buffer whatever the answer; callers use it only when the
  // result is true.
  texte = tampon.data();
  return r == 1;
}

// One table serves both running and enabling commands: a command is enabled exactly when this
// returns a non-empty action.
std::function<void()> horodateur::commande(int id) {
  switch (id) {
    case CM_HORO_FERMER: return [this] { close(); };
    case CM_HORO_IMPRIMER:
      return [this] {
        // Printing does nothing while the project is locked or before the scale has data.
        if (!verrouille() && echelle.donnees) imprime_horodateur(tampon_);
      };
    case CM_HORO_COPIE_ECRAN: return [this] { copie_ecran(); };
    case CM_HORO_LISTE: return [this] { liste_variables(); };
    case CM_HORO_JOUR_PRECEDENT:
    case CM_HORO_JOUR_SUIVANT: return [this, id] { jour_change(id); };
    case CM_HORO_DATE: return [this] { charge_jour(); };
    case CM_HORO_EXPORT_JOUR:
    case CM_HORO_EXPORT_MOIS:
    case CM_HORO_EXPORT_ANNEE: return [this, id] { exporte(id); };
    case CM_HORO_GRILLE:
    case CM_HORO_GROS_STYLO:
    case CM_HORO_POINTS:
    case CM_HORO_TEMPS_REEL:
    case CM_HORO_EXTREMAS:
    case CM_HORO_INFLEXIONS:
    case CM_HORO_BARRE_V:
    case CM_HORO_BARRE_H: return [this, id] { bascule(id); };
    case CM_HORO_MOYENNES: return [this] { moyennes(); };
    case CM_HORO_SEUIL_BAS:
    case CM_HORO_SEUIL_HAUT: return [this, id] { seuil_horo(id); };
    case CM_HORO_POLYNOME: return [this] { polynome_horo(); };
    case CM_HORO_PARAM_SAUVE: return [this] { sauve_param_horo(true); };
    case CM_HORO_PARAM_CHARGE:
      return [this] {
        // The reload happens only when a file was chosen; a cancelled dialog leaves the chart
        // untouched.
        if (lit_param_horo(1)) recharge_jour();
      };
    case CM_HORO_AIDE:
      return [this] {
        if (principale_) principale_->ouvre_doc_pdf(105);
      };
    default: break;
  }
  // The channel and preset ids are ranges sized at run time. With three channels, 25000 to 25002
  // toggle them and 25003 falls through to the empty action, so it is greyed.
  if (id >= CM_HORO_VOIE && id < CM_HORO_VOIE + static_cast<int>(voies.size())) {
    return [this, id] {
      voie_hvs& v = voies[static_cast<size_t>(id - CM_HORO_VOIE)];
      v.visible(v.visible() ? 0 : 1);
      // A channel made visible without a colour gets the palette's blue so that its curve can be
      // seen. The reload is needed because enregistrements holds only the records of visible
      // channels.
      if (v.visible() && voie_sans_couleur(v.couleur())) v.couleur(programme().palette[BLUE]);
      sauve_param_horo(false);
      recharge_jour();
    };
  }
  if (id >= CM_HORO_PRESET && id < CM_HORO_PRESET + static_cast<int>(presets_.size())) {
    return [this, id] {
      if (lit_param_horo(2, presets_[static_cast<size_t>(id - CM_HORO_PRESET)])) recharge_jour();
    };
  }
  return {};
}

void horodateur::EvCommand(int id) {
  if (auto action = commande(id)) action();
}

bool horodateur::EvCommandEnable(int id) { return static_cast<bool>(commande(id)); }

void horodateur::sauve_param_horo(bool demande) {
  // Nothing is written before a day is loaded.
  if (!donnees_chargees) return;
  std::string fichier = chemin_parametres();
  if (demande) {
    const QString choisi = platform::save_file_dialog(
        this, platform::tr_text(contexte_horo, "Save INI file"),
        QString::fromStdString(projet().dossier + "/" + base_projet(projet().fichier) + "_*.INI"),
        platform::tr_text(contexte_horo, "INI Files (*.INI)"), QStringLiteral("INI"));
    // A cancelled save dialog returns before the menus or any file are touched.
    if (choisi.isEmpty()) return;
    fichier = choisi.toStdString();
  }
  etat_menus(true);
  coches();
  platform::menu_background(barre_, platform::page_menu_colour);

  // The thresholds and the four display options are copied into the header before the day file is
  // written, so the file carries the current settings.
  entete.seuil_bas(parametres.seuil_bas);
  entete.seuil_haut(parametres.seuil_haut);
  entete.option(entete_hvs::EXTREMAS, parametres.extremas);
  entete.option(entete_hvs::INFLEXIONS, parametres.inflexions);
  entete.option(entete_hvs::BARRE_VERTICALE, parametres.barre_verticale);
  entete.option(entete_hvs::BARRE_HORIZONTALE, parametres.barre_horizontale);
  calcule_direct();
  // The recorder writes its own file: it takes the channels and writes them at its end.
  if (direct) run().enregistreur->remplace_voies(voies);
  else if (!charge_en_direct_) ecrit_jour();

  const std::string texte = texte_parametres(parametres, voies, palette_programme());
  // The settings text always goes to BASE.INI unless the user picked another file; the write is
  // atomic.
  platform::write_file_atomic(fichier, reinterpret_cast<const uint8_t*>(texte.data()), texte.size());
}

void horodateur::ecrit_jour() {
  // After a failed copy the damaged file is never written again for this load.
  if (copie_jour_ == copie_jour::refusee) return;
  std::string copie;
  const ecriture_jour r = ecrit_reglages_jour(chemin_, entete, voies, nombre_corrige_,
                                              copie_jour_ == copie_jour::due ? &copie : nullptr);
  // A damaged file whose safety copy fails is marked refused and logged, and the repair is not
  // written.
  if (r == ecriture_jour::copie_impossible) {
    copie_jour_ = copie_jour::refusee;
    message_journal(chemin_.c_str(), UI_TEXT("messages", "Damaged time-stamp file cannot be copied: left unrepaired"),
                    ERREUR);
    return;
  }
  // A copy made once is not made again: later writes go straight to the file.
  if (!copie.empty()) {
    copie_jour_ = copie_jour::inutile;
    message_journal(copie.c_str(), UI_TEXT("messages", "Damaged time-stamp file copied before its repair"), ERREUR);
  }
  // The corrected count is kept after an impossible write, so the next write tries again to put it
  // in place.
  if (r != ecriture_jour::impossible) nombre_corrige_ = -1;
}

bool horodateur::lit_param_horo(int source, const std::string& nom) {
  std::string fichier;
  if (source == 1) {
    const QString choisi = platform::open_file_dialog(
        this, platform::tr_text(contexte_horo, "Load INI file"),
        QString::fromStdString(projet().dossier + "/" + base_projet(projet().fichier) + "_*.INI"),
        platform::tr_text(contexte_horo, "INI Files (*.INI)"));
    if (choisi.isEmpty()) return false;
    fichier = choisi.toStdString();
  } else {
    // Source 0 reads BASE.INI, and source 2 reads BASE_nom.INI.
    fichier = nom_parametres(source == 2 ? "_" + nom : std::string());
  }
  // A missing or unreadable file leaves the settings as they were, and the result is still true.
  if (auto octets = platform::read_file(fichier)) {
    if (octets->size() > taille_parametres_max) octets->resize(taille_parametres_max);
    lit_parametres(std::string(octets->begin(), octets->end()), parametres, voies, palette_programme(),
                   programme().palette[BLUE]);
    // The pen width follows the loaded flag, so a thick pen shows as 3 pixels and a thin one as 1.
    largeur_stylo_ = parametres.gros_stylo ? 3 : 1;
  }
  // A chosen file or preset is saved straight back as BASE.INI, so it becomes the default the next
  // time.
  if (source != 0) sauve_param_horo(false);
  return true;
}

// An unknown id returns before saving.
void horodateur::bascule(int id) {
  parametres_horo& p = parametres;
  switch (id) {
    case CM_HORO_GRILLE: p.grille = !p.grille; break;
    case CM_HORO_GROS_STYLO:
      p.gros_stylo = !p.gros_stylo;
      largeur_stylo_ = p.gros_stylo ? 3 : 1;
      break;
    case CM_HORO_POINTS: p.points_seuls = !p.points_seuls; break;
    case CM_HORO_TEMPS_REEL: p.temps_reel = !p.temps_reel; break;
    case CM_HORO_EXTREMAS: p.extremas = p.extremas ? 0 : 1; break;
    case CM_HORO_INFLEXIONS: p.inflexions = p.inflexions ? 0 : 1; break;
    case CM_HORO_BARRE_V: p.barre_verticale = p.barre_verticale ? 0 : 1; break;
    case CM_HORO_BARRE_H: p.barre_horizontale = p.barre_horizontale ? 0 : 1; break;
    default: return;
  }
  sauve_param_horo(false);
  // The bars follow at the next overlay; the rest is drawn again without rescaling.
  if (id == CM_HORO_BARRE_V || id == CM_HORO_BARRE_H) surface()->update();
  else trace_horo();
}

void horodateur::seuil_horo(int id) {
  // The reference writes straight into the settings, and the prompt starts on the current value.
  int32_t& seuil = id == CM_HORO_SEUIL_BAS ? parametres.seuil_bas : parametres.seuil_haut;
  std::string t = std::to_string(seuil);
  const QString titre = id == CM_HORO_SEUIL_BAS ? platform::tr_text(contexte_horo, "Down Threshold")
                                                : platform::tr_text(contexte_horo, "Up Threshold");
  // A cancelled prompt keeps the old value, but the settings are still saved and the chart is
  // rescaled.
  if (saisie(titre, t, 9)) seuil = entier_saisi(t);
  sauve_param_horo(false);
  echelle_horo();
  trace_horo();
}

void horodateur::moyennes() {
  std::string t = "10";
  // The prompt starts at 10, not at the current value. The answer is clamped, so "250" becomes 100
  // and "-5" becomes 0.
  if (saisie(platform::tr_text(contexte_horo, "Q.Values (0(off)..100)"), t, 9)) parametres.moyenne = std::clamp(entier_saisi(t), 0, 100);
  sauve_param_horo(false);
  trace_horo();
}

void horodateur::copie_ecran() {
  // Only the back buffer goes to the clipboard, without the cursor overlay that image_ecran adds.
  if (platform::bitmap_to_clipboard(tampon_)) message_journal("GDI", "Graphics saved to Clipboard", CONFIRMATION);
  else message_journal("GDI", "Saving to Clipboard error", ERREUR);
}

void horodateur::ouvre_export() {
  // The path is derived from the day file's path and the export step in etat_export.
  chemin_export_ = chemin_export(chemin_, static_cast<etape_export>(etat_export));
  fichier_export_ = std::fopen(chemin_export_.c_str(), "w");
  // On failure etat_export drops back to EXPORT_AUCUN. exporte reads that state afterwards and
  // shows the "already opened" warning.
  if (!fichier_export_) {
    etat_export = EXPORT_AUCUN;
    return;
  }
  std::fputs(entete_export(parametres.moyenne).c_str(), fichier_export_);
  etat_export = EXPORT_OUVERT;
}

void horodateur::exporte(int id) {
  // Nothing is done while locked, without data, or while an export file is already open.
  if (verrouille() || !echelle.donnees || fichier_export_) return;
  const date_horo sauvee = date;
  if (id == CM_HORO_EXPORT_JOUR) {
    etat_export = EXPORT_JOUR;
    trace_horo();
  } else {
    // A month export starts before the month's first day, and a year export also goes back to
    // January. Each step then moves forward with jour_change.
    date.jour = 0;
    if (id == CM_HORO_EXPORT_ANNEE) date.mois = 1;
    etat_export = id == CM_HORO_EXPORT_MOIS ? EXPORT_MOIS : EXPORT_ANNEE;
    // The loop is bounded by the length of the period, for example 29 steps for February 2024 or
    // 366 for all of 2024. It stops early when the month or year changes or when today is reached.
    const int pas = id == CM_HORO_EXPORT_MOIS ? longueur_mois(date.annee, date.mois)
                                              : (annee_bissextile(date.annee) ? 366 : 365);
    for (int i = 0; i < pas; ++i) {
      jour_change(CM_HORO_JOUR_SUIVANT);
      if (id == CM_HORO_EXPORT_ANNEE ? date.annee != sauvee.annee : date.mois != sauvee.mois) break;
      if (point_aujourdhui()) break;
    }
  }
  const bool ecrit = fichier_export_ != nullptr;
  if (ecrit) {
    std::fclose(fichier_export_);
    fichier_export_ = nullptr;
  }
  // A state still set means the export ran, so it is reset and the text is opened in the editor if
  // a file was written.
  if (etat_export != EXPORT_AUCUN) {
    etat_export = EXPORT_AUCUN;
    if (ecrit) {
      edite_fichier_texte(this, chemin_export_, platform::EditWait::none);
    }
  } else {
    platform::message_box(this, platform::tr_text(contexte_horo, "File already opened ?"), platform::tr_text(contexte_horo, "Export impossible"), platform::MB_OK);
  }
  // Month and year exports walk away from the day shown, so the saved date is restored and that
  // day is loaded again.
  if (id != CM_HORO_EXPORT_JOUR) {
    date = sauvee;
    recharge_jour();
  }
}

namespace {

// Takes the dialog a service opens over the chart as the chart's modal dialog.
class suivi_dialogue : public QObject {
 public:
  // The filter is installed only for the life of this object, which wraps the couples service
  // call.
  explicit suivi_dialogue(horodateur& h) : h_(h) { h_.installEventFilter(this); }
  ~suivi_dialogue() override {
    h_.removeEventFilter(this);
    h_.dialogue = nullptr;
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    // The first QDialog polished as a child of the chart becomes its open dialog. Returning false
    // lets every event through.
    if (o == &h_ && e->type() == QEvent::ChildPolished)
      if (auto* d = qobject_cast<QDialog*>(static_cast<QChildEvent*>(e)->child())) h_.dialogue = d;
    return false;
  }

 private:
  horodateur& h_;
};

}  // namespace

void horodateur::polynome_horo() {
  if (!echelle.donnees) return;
  int visibles = 0, voie = -1;
  for (size_t c = 0; c < voies.size(); ++c)
    if (voies[c].visible()) {
      ++visibles;
      voie = static_cast<int>(c);
    }
  // The fit needs exactly one visible channel: with none or with two, it is logged and the chart
  // does not change.
  if (visibles != 1) {
    message_journal("Select only one variable...", "", ERREUR);
    return;
  }
  std::string t = "2";
  if (!saisie(platform::tr_text(contexte_horo, "Degree (2..12)"), t, 3)) return;
  const int32_t degre = entier_saisi(t);
  // A degree outside the accepted range ends the command silently.
  if (degre < degre_polynome_min || degre > degre_polynome_max) return;
  const ajustement_polynome p = ajuste_polynome(enregistrements, voies, zooms[niveau], echelle.etendue, voie, degre);
  switch (p.issue) {
    case issue_polynome::echantillons_manquants:
    case issue_polynome::echantillons_confondus:
      // The chart stays as it is.
      platform::message_box(this,
                            platform::tr_text(contexte_horo, "A curve of degree %1 needs %2 distinct samples of the variable in the window.")
                                .arg(degre)
                                .arg(degre + 1),
                            platform::tr_text(contexte_horo, "Polynomial"), platform::MB_OK | platform::MB_ICONWARNING);
      return;
    case issue_polynome::debordement:
      platform::message_box(this, platform::tr_text(contexte_horo, "Overflow"), platform::tr_text(contexte_horo, "Polynomial"), platform::MB_OK);
      trace_horo();
      return;
    case issue_polynome::ajuste: break;
  }
  // The coefficients and the channel's scale are kept so that the next drawing can plot the fitted
  // curve.
  coefficients = p.coefficients;
  echelle_polynome_ = voies[static_cast<size_t>(voie)].echelle();
  bloc_fonction bloc = bloc_polynome(coefficients, degre);
  if (auto& s = services_horo().couples) {
    // The couples dialog is the chart's open dialog: the chart stays open meanwhile.
    suivi_dialogue suivi(*this);
    s(this, bloc);
  }
  // The function page pastes it.
  pose_blocs_presse_papier(std::span<const bloc_fonction>(&bloc, 1));
  message_journal("Polynomial", "Polynomial block on the clipboard: paste it on a function page", AVIS);
  trace_polynome_ = true;
  trace_horo();
}

// The inner scope destroys the dialog, and clears dialogue and the "occupee" property, before the
// settings are saved.
void horodateur::liste_variables() {
  {
    listevar d(*this, principale_ ? static_cast<QWidget*>(principale_) : this);
    dialogue = &d;
    setProperty("occupee", true);
    d.exec();
    setProperty("occupee", false);
    dialogue = nullptr;
  }
  // The list may change the channels, so the settings are written and the day is reloaded.
  sauve_param_horo(false);
  recharge_jour();
}
