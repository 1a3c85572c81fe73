// The user guide of each build's language held to the program as that build makes
// it: every menu path the guide names ("**Force > Reset**": a path is written in
// bold, or is a heading) is found in the menus of a window its section speaks of,
// named as the build writes them, and section 1's list of the main menus is the bars
// the program shows; every symbol it uses exists in the project it describes: a new
// project, with the variables the guide tells the reader to type (its table of
// section 3.1, which every other place that gives a variable its row agrees with), or
// the demo plant, in section 12 and in a paragraph that names it; the fields of the
// instruction dialogs are listed in the order they are seen; the first project's steps
// are what a new project does (the programs its Adds make, the value object's check box
// and sizes as the page draws it) and are typed as they are printed (the variables page's
// cells, the operand fields); the Stop item names where Esc twice does not stop;
// the entries typed on a page give the decimal mark the page reads; the chart's START is
// set while running where section 5 says; the README's way to end the program ends it,
// and what it says of a set point left forced is what the next Run does.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editors/ladder/fenetres/lad_instr.h"
#include "editors/ladder/fenetres/liste_ladder.h"
#include "editors/litteral/fenetres/litteral.h"
#include "enregistrements/bloc_fonction.h"
#include "enregistrements/fiche_variable.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/entete_projet.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/types_objets.h"
#include "platform/bytes.h"
#include "platform/qt/file_dialog.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/codec/texte_operande.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/fenetres/myedt.h"
#include "shell/fenetres/navigateur.h"
#include "shell/fenetres/page_var.h"
#include "shell/menus/commandes.h"
#include "shell/navigateur/ajout_page.h"
#include "shell/navigateur/arbre_navigateur.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/commandes/saisie_valeur.h"
#include "synoptic/objets/choix_type.h"
#include "synoptic/fenetres/renseigne_obj.h"
#include "synoptic/objets/copies_travail.h"
#include "synoptic/objets/objet_defaut.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "synoptic/proprietes/regles_proprietes.h"
#include "synoptic/rendu/contexte_rendu.h"
#include "synoptic/rendu/prepare_objet.h"
#include "tests/programmes/programme_lance.h"
#include "tests/runtime/litteral/guide_utilisateur.h"
#include "tests/synoptic/fenetres/dessin_essai.h"

namespace {

// One paragraph of the guide's prose (fenced blocks left out), its lines joined.
struct paragraphe {
  int section = 0;  // the number of its "## N." chapter, 0 before the first
  int ligne = 0;
  bool titre = false;
  QString texte;
};

std::vector<paragraphe> prose(const std::string& langue) {
  std::ifstream f(guide_md::chemin_guide(langue));
  std::vector<paragraphe> r;
  paragraphe courant;
  int section = 0, numero = 0;
  bool code = false;
  auto termine = [&] {
    if (!courant.texte.isEmpty()) r.push_back(courant);
    courant = paragraphe{};
  };
  static const QRegularExpression chapitre(QStringLiteral("^## (\\d+)\\."));
  for (std::string l; std::getline(f, l);) {
    ++numero;
    const QString ligne = QString::fromStdString(l);
    if (ligne.startsWith(QStringLiteral("```"))) {
      termine();
      code = !code;
      continue;
    }
    if (code || ligne.startsWith(QStringLiteral("<!--"))) continue;
    if (ligne.trimmed().isEmpty()) {
      termine();
      continue;
    }
    if (ligne.startsWith('#')) {
      termine();
      const auto m = chapitre.match(ligne);
      if (m.hasMatch()) section = m.captured(1).toInt();
      r.push_back({section, numero, true, ligne.mid(ligne.indexOf(' ') + 1).trimmed()});
      continue;
    }
    if (courant.texte.isEmpty()) {
      courant.section = section;
      courant.ligne = numero;
    } else {
      courant.texte += ' ';
    }
    courant.texte += ligne.trimmed();
  }
  termine();
  return r;
}

const QRegularExpression& span_code() {
  static const QRegularExpression e(QStringLiteral("`([^`]+)`"));
  return e;
}

// --- Menu paths -------------------------------------------------------------------

// An item as the program writes it, without its accelerator mark and its key hints
// ("&Reset[Alt][Ctrl][F9]" is "Reset", "Summary (&PDF)" is "Summary (PDF)"); a language
// of the dictionary keeps its brackets ("[FRA]").
QString nom_article(QString t) {
  t.remove('&');
  t = t.trimmed();
  if (t.startsWith('[')) return t;
  for (QChar fin : {QChar('\t'), QChar('[')}) {
    const qsizetype i = t.indexOf(fin);
    if (i > 0) t = t.left(i);
  }
  return t.trimmed();
}

struct article_menu {
  QString nom;
  std::vector<article_menu> sous;
};
using menus = std::vector<article_menu>;

void lit_menu(QMenu* m, menus& r, int profondeur = 0) {
  if (!m || profondeur > 4) return;
  // As when it opens: the dictionary's languages join their pop-up then.
  Q_EMIT m->aboutToShow();
  for (QAction* a : m->actions()) {
    if (a->isSeparator()) continue;
    article_menu x{nom_article(a->text()), {}};
    lit_menu(a->menu(), x.sous, profondeur + 1);
    r.push_back(x);
  }
}

menus lit_barre(const QMenuBar* b) {
  menus r;
  if (!b) return r;
  for (QAction* a : b->actions()) {
    article_menu x{nom_article(a->text()), {}};
    lit_menu(a->menu(), x.sous);
    r.push_back(x);
  }
  return r;
}

// The navigator's tree, with the right-click "Add" of the groups that take it.
void lit_arbre(const navigateur& n, QTreeWidgetItem* item, menus& r) {
  article_menu x{item->text(0), {}};
  if (dernier_id_groupe(navigateur::id_de(item)) != 0)
    x.sous.push_back({nom_article(n.menu_ajout()->actions().front()->text()), {}});
  for (int i = 0; i < item->childCount(); ++i) lit_arbre(n, item->child(i), x.sous);
  r.push_back(x);
}

// A path from an item at any depth of the tree, down its children.
bool suit(const menus& niveau, const QStringList& chemin, qsizetype k = 0) {
  for (const article_menu& a : niveau) {
    if (a.nom == chemin[k] && (k + 1 == chemin.size() || suit(a.sous, chemin, k + 1))) return true;
    if (k == 0 && suit(a.sous, chemin, 0)) return true;
  }
  return false;
}

QString texte_menus(const menus& m, int profondeur = 0) {
  QString r;
  for (const article_menu& a : m)
    r += QString(profondeur * 2, ' ') + a.nom + '\n' + texte_menus(a.sous, profondeur + 1);
  return r;
}

// The windows each chapter speaks of, besides the main window and its navigator.
const std::map<int, std::vector<std::string>>& fenetres_chapitre() {
  static const std::map<int, std::vector<std::string>> f{
      {1, {"literal", "page"}}, {3, {"literal"}}, {4, {"list"}}, {5, {"grafcet"}},
      {6, {"function"}},        {7, {"page"}}};
  return f;
}

class GuideProgramme : public ProgrammeLance {
 protected:
  void SetUp() override {
    dossier = dossier_demo("guide_" + langue());
    demarre(dossier);
    // The start-up project opens a quarter of a second after the start; it would run
    // a quarter of a second later.
    fenetre_principale->timers().advance(250);
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    ProgrammeLance::TearDown();
    platform::set_file_dialog_hook({});
    std::filesystem::remove_all(dossier);
  }

  // As section 1 makes an empty project: Close the demo plant, then New, the file
  // dialog answered with a project of the test's folder.
  void nouveau_projet() {
    fenetre_principale->menu(MENU_STP)->command(CM_FERMER);
    ASSERT_TRUE(projet().nom.empty());
    const QString chemin = QString::fromStdString((dossier / "FIRST.SIM").string());
    platform::set_file_dialog_hook([chemin](const QString&, const QString&) { return chemin; });
    fenetre_principale->menu(MENU_INI)->command(CM_NOUVEAU);
    ASSERT_EQ(projet().nom, "FIRST.SIM");
    ASSERT_EQ(projet().etat.load(), etat_run::edition);
  }

  // The menus of each window as the stopped demo plant shows them.
  std::map<std::string, menus> menus_fenetres() {
    std::map<std::string, menus> r;
    menus& principal = r["main"];
    for (menu_principal m : {MENU_INI, MENU_STP, MENU_RUN, MENU_RUN_FORM}) {
      fenetre_principale->affiche_menu(m);
      for (article_menu& a : lit_barre(cadre->menuBar())) principal.push_back(a);
    }
    fenetre_principale->affiche_menu(MENU_STP);
    if (navigateur* n = fenetre_principale->navigateur)
      for (int i = 0; i < n->topLevelItemCount(); ++i) lit_arbre(*n, n->topLevelItem(i), principal);
    const struct {
      const char* nom;
      int32_t vue;
      std::function<QWidget*()> fenetre;
    } vues[] = {
        {"literal", vue_programme(usine::PROGRAMME_MODELE), [] { return litteral_ouvert(); }},
        {"list", vue_programme(usine::PROGRAMME_VERROUILLAGES), [] { return liste_ladder_ouverte(); }},
        {"grafcet", vue_page_grafcet(0), [] { return fenetre_principale->vues[vue_grafcet].data(); }},
        {"function", VUE_FONCTION_PRINCIPALE, [] { return fenetre_principale->vues[vue_fonctions].data(); }},
        {"page", vue_page_synoptique(usine::PAGE_USINE), [] { return fenetre_principale->vues[vue_synoptique].data(); }},
    };
    for (const auto& v : vues) {
      fenetre_principale->affiche_vue(v.vue);
      QCoreApplication::processEvents();
      QWidget* w = v.fenetre();
      EXPECT_NE(w, nullptr) << v.nom;
      const auto barres = w ? w->findChildren<QMenuBar*>() : QList<QMenuBar*>();
      EXPECT_EQ(barres.size(), 1) << v.nom;
      r[v.nom] = barres.empty() ? menus{} : lit_barre(barres.front());
    }
    return r;
  }

  std::filesystem::path dossier;
};

}  // namespace

TEST_F(GuideProgramme, EveryMenuPathOfTheGuideIsInTheMenusOfTheWindowItSpeaksOf) {
  ASSERT_EQ(projet().nom, nom_projet_defaut);
  ASSERT_EQ(projet().etat.load(), etat_run::edition);
  const std::map<std::string, menus> m = menus_fenetres();
  static const QRegularExpression gras(QStringLiteral("\\*\\*(.+?)\\*\\*"));
  static const QRegularExpression chevron(QStringLiteral("\\S > \\S"));
  int chemins = 0;
  for (const paragraphe& p : prose(edition.langue)) {
    QString texte = p.texte;
    texte.replace(span_code(), QStringLiteral(" "));
    QStringList trouves;
    if (p.titre) {
      if (texte.contains(QStringLiteral(" > "))) trouves << texte;
    } else {
      for (auto it = gras.globalMatch(texte); it.hasNext();) {
        const QString g = it.next().captured(1);
        if (g.contains(QStringLiteral(" > "))) trouves << g;
      }
      QString reste = texte;
      reste.replace(gras, QStringLiteral(" "));
      EXPECT_FALSE(reste.contains(chevron)) << "line " << p.ligne << ": a menu path not in bold: " << texte.toStdString();
    }
    std::vector<std::string> fenetres{"main"};
    if (const auto f = fenetres_chapitre().find(p.section); f != fenetres_chapitre().end())
      fenetres.insert(fenetres.end(), f->second.begin(), f->second.end());
    for (const QString& t : trouves) {
      ++chemins;
      QStringList chemin = t.split(QStringLiteral(" > "));
      for (QString& c : chemin) c = c.trimmed();
      bool present = false;
      QString lus;
      for (const std::string& f : fenetres) {
        present = present || suit(m.at(f), chemin);
        lus += QString::fromStdString("[" + f + "]\n") + texte_menus(m.at(f));
      }
      EXPECT_TRUE(present) << "line " << p.ligne << " (section " << p.section << "): \"" << t.toStdString()
                           << "\" is in none of the menus of its windows:\n"
                           << lus.toStdString();
    }
  }
  EXPECT_GE(chemins, 15) << "the guide names its menu paths in bold";
}

namespace {

std::string texte_utf8(const std::u16string& t) { return QString::fromStdU16String(t).toStdString(); }

// Symbols (the live tables' of the open project, else the block's), program, page and
// block names, object labels and dictionary words of a project block.
std::set<std::string> noms_projet(uint8_t* bloc, const dictionnaire* dico, bool ouvert) {
  std::set<std::string> r;
  auto ajoute = [&r](const std::string& t) {
    if (!t.empty()) r.insert(QString::fromStdString(t).toUpper().toStdString());
  };
  for (int t = 0; t < 7; ++t)
    for (int i = 0; i < 32; ++i)
      ajoute(ouvert ? fiche_projet(t, i).symbole()
                    : reinterpret_cast<const fiche_variable*>(adresse_variable(bloc, t, i))->symbole());
  for (int p = 0; p < nombre_programmes; ++p)
    ajoute(platform::cp1252_to_utf8(platform::get_text(adresse_nom_programme(bloc, p), taille_nom_page)));
  for (int p = 0; p < nombre_pages_synoptique; ++p) {
    ajoute(platform::cp1252_to_utf8(platform::get_text(adresse_nom_page_synoptique(bloc, p), taille_nom_page)));
    for (int o = 0; o < objets_par_page; ++o)
      if (objet_bloc(bloc, p, o).occupe()) ajoute(texte_utf8(objet_bloc(bloc, p, o).libelle()));
  }
  for (int p = 0; p < nombre_pages_grafcet; ++p)
    ajoute(platform::cp1252_to_utf8(platform::get_text(adresse_nom_page_grafcet(bloc, p), taille_nom_page)));
  for (int b = 0; b < nombre_blocs_fonction; ++b)
    ajoute(platform::cp1252_to_utf8(reinterpret_cast<const bloc_fonction*>(adresse_bloc_fonction(bloc, b))->libelle()));
  if (dico)
    for (int l = 0; l < dico->nombre_langues(); ++l) {
      ajoute(dico->code_langue(l));
      for (int n = 0; n < dico->nombre_mots(); ++n) ajoute(texte_utf8(dico->mot(l, n)));
    }
  return r;
}

// Every word of the names, for the labels of several words ("EN MARCHE").
std::set<std::string> mots_des_noms(const std::set<std::string>& noms) {
  static const QRegularExpression separateur(QStringLiteral("[^\\w]+"), QRegularExpression::UseUnicodePropertiesOption);
  std::set<std::string> r = noms;
  for (const std::string& n : noms)
    for (const QString& m : QString::fromStdString(n).split(separateur, Qt::SkipEmptyParts)) r.insert(m.toStdString());
  return r;
}

}  // namespace

TEST_F(GuideProgramme, EverySymbolTheGuideUsesIsInTheProjectItDescribes) {
  ASSERT_EQ(projet().nom, nom_projet_defaut);
  const std::set<std::string> demo = mots_des_noms(noms_projet(projet().bloc, &projet().dico, true));
  // A new project, with what the guide tells the reader to type: its table of
  // variables and the programs of its examples.
  std::vector<uint8_t> neuf(taille_bloc_projet);
  dictionnaire dico_neuf;
  remplit_nouveau_projet(neuf.data(), dico_neuf, 1);
  std::set<std::string> exemples = noms_projet(neuf.data(), nullptr, false);
  const guide_md::guide_lu& g = guide_md::guide(edition.langue);
  for (const auto& [symbole, v] : g.variables) exemples.insert(symbole);
  for (const guide_md::exemple_guide& e : g.exemples) {
    const QStringList m = QString::fromStdString(e.entete).split(' ', Qt::SkipEmptyParts);
    if (m.size() == 4 && m[1] == QStringLiteral("program")) exemples.insert(m[3].toUpper().toStdString());
  }

  static const QRegularExpression operande(QStringLiteral("^(/#|[PNFSRU]#|CALL#)?([A-Z][A-Z0-9_]+)$"));
  static const QRegularExpression appel_numero(QStringLiteral("^SR\\d*$"));
  static const QRegularExpression symbole_compose(QStringLiteral("\\b[A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+\\b"));
  static const QRegularExpression fichier(QStringLiteral("\\.[A-Za-z]{3}\\b"));
  static const QRegularExpression majuscules(QStringLiteral("(?<![\\w#])\\p{Lu}[\\p{Lu}\\d_]+(?![\\w#])"),
                                             QRegularExpression::UseUnicodePropertiesOption);
  static const QRegularExpression touche(QStringLiteral("^F\\d+$"));
  int lus = 0;
  for (const paragraphe& p : prose(edition.langue)) {
    const bool demonstration = p.section == 12;
    const bool cite_demo = p.texte.contains(QStringLiteral("demo"), Qt::CaseInsensitive) ||
                           p.texte.contains(QStringLiteral("démonstration"), Qt::CaseInsensitive);
    auto verifie = [&](const QString& nom, const QString& ou) {
      ++lus;
      const std::string n = nom.toUpper().toStdString();
      const bool present = demonstration ? demo.count(n) > 0 : exemples.count(n) > 0 || (cite_demo && demo.count(n) > 0);
      EXPECT_TRUE(present) << "line " << p.ligne << " (section " << p.section << "): " << nom.toStdString() << " in "
                           << ou.toStdString() << " is in no project the guide describes";
    };
    QString hors_code = p.texte;
    for (auto it = span_code().globalMatch(p.texte); it.hasNext();) {
      const QString s = it.next().captured(1);
      if (const auto o = operande.match(s); o.hasMatch()) {
        if (!(o.captured(1) == QStringLiteral("CALL#") && appel_numero.match(o.captured(2)).hasMatch()))
          verifie(o.captured(2), s);
      } else if (!s.contains(fichier)) {
        for (auto t = symbole_compose.globalMatch(s); t.hasNext();) verifie(t.next().captured(0), s);
      }
    }
    // In the demo plant's chapter the names of the plant stand in the text itself.
    if (!demonstration) continue;
    hors_code.replace(span_code(), QStringLiteral(" "));
    for (auto it = majuscules.globalMatch(hors_code); it.hasNext();) {
      const QString mot = it.next().captured(0);
      if (mot == QStringLiteral("GRAFCET") || touche.match(mot).hasMatch()) continue;
      verifie(mot, QStringLiteral("the text"));
    }
  }
  EXPECT_GE(lus, 40);
}

// Section 1 lists the items of the main menu in each state of the application, as
// the bar shows them: the same names, in the same order (the training mode's running
// menu spells its items otherwise than the developer's).
TEST_F(GuideProgramme, SectionOneListsTheMainMenusAsTheProgramWritesThem) {
  const bool fr = francais();
  const struct {
    QString etiquette;
    menu_principal menu;
  } etats[] = {{fr ? QStringLiteral("Sans projet :") : QStringLiteral("Without a project:"), MENU_INI},
               {fr ? QStringLiteral("À l'arrêt :") : QStringLiteral("Stopped:"), MENU_STP},
               {fr ? QStringLiteral("En marche :") : QStringLiteral("Running:"), MENU_RUN},
               {fr ? QStringLiteral("En mode formation (section 10) :")
                   : QStringLiteral("In the training mode (section 10):"),
                MENU_RUN_FORM}};
  QString liste;
  for (const paragraphe& p : prose(edition.langue)) {
    const qsizetype debut = p.texte.indexOf(QStringLiteral("**Menus.**"));
    if (p.section != 1 || debut < 0) continue;
    liste = p.texte.mid(debut);
    if (const qsizetype fin = liste.indexOf(QStringLiteral(" - **")); fin > 0) liste = liste.left(fin);
  }
  ASSERT_FALSE(liste.isEmpty()) << "section 1 has its paragraph **Menus.**";
  for (const auto& e : etats) {
    SCOPED_TRACE(e.etiquette.toStdString());
    const qsizetype debut = liste.indexOf(e.etiquette);
    ASSERT_GE(debut, 0);
    fenetre_principale->affiche_menu(e.menu);
    QStringList barre;
    for (const article_menu& a : lit_barre(cadre->menuBar())) barre << a.nom;
    // The names of the bar, in its order, and the sentence ends: no item more.
    const QString attendue = barre.join(QStringLiteral(", ")) + '.';
    const QString lue = liste.mid(debut + e.etiquette.size()).trimmed();
    EXPECT_TRUE(lue.startsWith(attendue)) << "the guide:   " << lue.left(attendue.size()).toStdString()
                                          << "\nthe program: " << attendue.toStdString();
  }
  fenetre_principale->affiche_menu(MENU_STP);
}

namespace {

// The fields of an instruction dialog: their captions as the dialog shows them
// (without "(ms)") and the operands in the order they are seen, the columns from
// the left, each from the top.
struct champs_vus {
  std::array<QString, ligne_programme::nombre_operandes> legendes;
  std::vector<int> ordre;
};

champs_vus champs_dialogue(int dialogue, uint8_t code) {
  ligne_programme l{};
  init_ligne(l, code, "guide");
  controle_instruction controle{};
  lad_instr d(nullptr, dialogue, &l, &controle);
  champs_vus r;
  for (int i = 0; i < ligne_programme::nombre_operandes; ++i) {
    QString t = d.legende(i)->text().trimmed();
    if (const qsizetype p = t.indexOf(QStringLiteral(" (")); p > 0) t = t.left(p);
    r.legendes[static_cast<size_t>(i)] = t;
    r.ordre.push_back(i);
  }
  // Fields whose left edges are closer than a field's height stand in one column.
  const int ecart = d.champ(0)->height();
  std::vector<int> par_x = r.ordre;
  std::stable_sort(par_x.begin(), par_x.end(), [&](int a, int b) { return d.champ(a)->x() < d.champ(b)->x(); });
  std::map<int, int> colonne;
  int c = 0, x0 = d.champ(par_x.front())->x();
  for (int i : par_x) {
    if (d.champ(i)->x() - x0 > ecart) {
      ++c;
      x0 = d.champ(i)->x();
    }
    colonne[i] = c;
  }
  std::sort(r.ordre.begin(), r.ordre.end(), [&](int a, int b) {
    return colonne[a] != colonne[b] ? colonne[a] < colonne[b] : d.champ(a)->y() < d.champ(b)->y();
  });
  return r;
}

}  // namespace

// Every list of the fields of the timer and counter dialog or of the calculation
// block's ("VALIDATION, INCREMENT, …") names them in the order the dialog shows
// them; the guide's examples give their fields in that order too.
TEST_F(GuideProgramme, TheInstructionDialogsFieldsAreListedInTheOrderTheyAreSeen) {
  struct famille {
    const char* nom;
    std::map<QString, int> indices;  // caption -> operand
    std::vector<int> ordre;
  };
  famille familles[2] = {{"timer and counter", {}, {}}, {"calculation block", {}, {}}};
  const struct {
    int f, dialogue;
    uint8_t code;
  } dialogues[] = {{0, DIALOGUE_TEMPO_COMPTEUR, LIGNE_TEMPO},
                   {0, DIALOGUE_TEMPO_COMPTEUR, LIGNE_COMPTEUR},
                   {1, DIALOGUE_CALCUL, LIGNE_CALCUL}};
  for (const auto& d : dialogues) {
    const champs_vus v = champs_dialogue(d.dialogue, d.code);
    famille& f = familles[d.f];
    for (int i = 0; i < ligne_programme::nombre_operandes; ++i) f.indices[v.legendes[static_cast<size_t>(i)]] = i;
    f.ordre = v.ordre;
  }
  EXPECT_EQ(familles[0].ordre, std::vector<int>(guide_md::champs_tempo_compteur.begin(), guide_md::champs_tempo_compteur.end()))
      << "the order the examples give a timer's or a counter's fields";
  EXPECT_EQ(familles[1].ordre, std::vector<int>(guide_md::champs_calcul.begin(), guide_md::champs_calcul.end()))
      << "the order the examples give a calculation block's fields";

  // A list is four or more captions separated by commas; "STEP or TIME BASIS" is one field.
  std::vector<QString> legendes;
  for (const famille& f : familles)
    for (const auto& [l, i] : f.indices) legendes.push_back(QRegularExpression::escape(l));
  std::sort(legendes.begin(), legendes.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  const QString nom = QStringLiteral("(?:") + QStringList(legendes.begin(), legendes.end()).join('|') + ')';
  const QString champ = nom + QStringLiteral("(?: (?:or|ou) ") + nom + ')' + '?';
  const QRegularExpression liste(QStringLiteral("(?<!\\w)") + champ + QStringLiteral("(?:, ") + champ +
                                 QStringLiteral("){3,}(?!\\w)"));
  static const QRegularExpression ou(QStringLiteral(" (?:or|ou) "));
  int listes = 0;
  for (const paragraphe& p : prose(edition.langue)) {
    for (auto it = liste.globalMatch(p.texte); it.hasNext();) {
      const QString trouvee = it.next().captured(0);
      const QStringList champs = trouvee.split(QStringLiteral(", "));
      for (const famille& f : familles) {
        std::vector<int> indices;
        for (const QString& c : champs) {
          int i = -1;
          for (const QString& n : c.split(ou)) {
            const auto k = f.indices.find(n);
            i = k == f.indices.end() || (i >= 0 && i != k->second) ? -2 : k->second;
            if (i == -2) break;
          }
          if (i < 0) break;
          indices.push_back(static_cast<int>(std::find(f.ordre.begin(), f.ordre.end(), i) - f.ordre.begin()));
        }
        if (indices.size() != static_cast<size_t>(champs.size())) continue;
        ++listes;
        QStringList vue;
        for (int i : f.ordre)
          for (const auto& [l, k] : f.indices)
            if (k == i) {
              vue << l;
              break;
            }
        EXPECT_TRUE(std::is_sorted(indices.begin(), indices.end()) &&
                    std::adjacent_find(indices.begin(), indices.end()) == indices.end())
            << "line " << p.ligne << ": the fields of the " << f.nom << " dialog listed as\n  "
            << trouvee.toStdString() << "\nare seen as\n  " << vue.join(QStringLiteral(", ")).toStdString();
      }
    }
  }
  EXPECT_GE(listes, 4) << "the table of section 4 and the worked list name the fields";
}

// The guide gives each variable of its examples one row: the table of section 3.1,
// and every "**Variables > Bits**: `FULL` on row 7" of the other sections, agree;
// no row holds two variables.
TEST_F(GuideProgramme, EachVariableOfTheExamplesHasOneRowWhereverTheGuideGivesIt) {
  const guide_md::guide_lu& g = guide_md::guide(edition.langue);
  struct place {
    int type, indice;
    int ligne;
  };
  std::map<std::string, std::vector<place>> places;
  for (const auto& [symbole, v] : g.lignes_variables) places[symbole].push_back({v.type, v.indice, 0});
  static const QRegularExpression sorte(QStringLiteral("\\*\\*Variables > ([^*]+)\\*\\*"));
  static const QRegularExpression rangee(
      QStringLiteral("^\\s*(?:on row (\\d+)|à la ligne (\\d+)|(on the first row|sur la première ligne))"));
  int donnees = 0;
  for (const paragraphe& p : prose(edition.langue)) {
    std::vector<QRegularExpressionMatch> sortes;
    for (auto it = sorte.globalMatch(p.texte); it.hasNext();) sortes.push_back(it.next());
    for (size_t k = 0; k < sortes.size(); ++k) {
      const auto genre = guide_md::genres().find(sortes[k].captured(1).trimmed().toStdString());
      ASSERT_NE(genre, guide_md::genres().end()) << "line " << p.ligne << ": " << sortes[k].captured(1).toStdString();
      // Up to the next kind, or the end of the sentence.
      const qsizetype debut = sortes[k].capturedEnd();
      qsizetype fin = k + 1 < sortes.size() ? sortes[k + 1].capturedStart() : p.texte.size();
      if (const qsizetype point = p.texte.indexOf(QStringLiteral(". "), debut); point >= 0) fin = std::min(fin, point);
      const QString segment = p.texte.mid(debut, fin - debut);
      for (auto it = span_code().globalMatch(segment); it.hasNext();) {
        const auto s = it.next();
        // A value typed into a cell is no symbol.
        if (s.captured(1).front().isDigit()) continue;
        const std::string symbole = s.captured(1).toStdString();
        const auto r = rangee.match(segment.mid(s.capturedEnd()));
        int indice = -1;
        if (r.hasMatch()) indice = r.captured(3).isEmpty() ? (r.captured(1) + r.captured(2)).toInt() : 0;
        ++donnees;
        if (indice < 0) {
          // No row: the kind alone.
          EXPECT_TRUE(g.variables.count(symbole) && g.variables.at(symbole).type == genre->second)
              << "line " << p.ligne << ": " << symbole << " in " << sortes[k].captured(1).toStdString()
              << " is not of that kind in the table of variables";
        } else {
          EXPECT_TRUE(g.variables.count(symbole)) << "line " << p.ligne << ": " << symbole
                                                  << " is not in the table of variables";
          places[symbole].push_back({genre->second, indice, p.ligne});
        }
      }
    }
  }
  EXPECT_GE(donnees, 5) << "section 1 tells the reader where to type the first variables";
  std::map<std::pair<int, int>, std::string> occupees;
  for (const auto& [symbole, ps] : places) {
    for (const place& q : ps)
      EXPECT_TRUE(q.type == ps.front().type && q.indice == ps.front().indice)
          << symbole << ": kind " << ps.front().type << " row " << ps.front().indice << " in the table, kind "
          << q.type << " row " << q.indice << " at line " << q.ligne;
    const auto [o, nouvelle] = occupees.emplace(std::pair{ps.front().type, ps.front().indice}, symbole);
    EXPECT_TRUE(nouvelle) << symbole << " and " << o->second << " on one row";
  }
}

namespace {

// Step n of the guide's first project ("3. …" up to "4. "), its lines joined.
QString etape_premier_projet(int n) { return QString::fromStdString(guide_md::etape_premier_projet(edition.langue, n)); }

// The block of a new project, as New makes it.
std::vector<uint8_t> bloc_neuf() {
  std::vector<uint8_t> bloc(taille_bloc_projet);
  dictionnaire dico;
  remplit_nouveau_projet(bloc.data(), dico, 1);
  return bloc;
}

// An object of the type as Create makes it on a new project's page, in the language of the build.
objet_graphique objet_cree(int type) {
  std::vector<uint8_t> neuf = bloc_neuf();
  etat_page e;
  e.police_defaut = entete(neuf.data()).police_objets();
  objet_graphique o;
  objet_defaut(o, e, 0, 0);
  applique_type(o, type, std::string(edition.langue) == "fr" ? langue_objets::francais : langue_objets::anglais);
  return o;
}

}  // namespace

// Step 3 of the first project names the program each Programs > Add of a new
// project makes, in their order ("program 0, `Main`"), and calls only a program
// the reader added besides the main one.
TEST_F(GuideProgramme, TheFirstProjectsProgramsAreTheOnesItsAddsMake) {
  std::vector<uint8_t> neuf = bloc_neuf();
  std::vector<int32_t> montres;
  for (const noeud_navigateur& n : construit_liste_navigateur(neuf.data()))
    if (n.affiche() && n.id > VUE_PROGRAMMES && n.id <= dernier_id_groupe(VUE_PROGRAMMES)) montres.push_back(n.id);
  std::vector<std::pair<int, QString>> ajouts;
  for (int k = 0; k < 2; ++k) {
    const auto place = place_ajout_groupe(VUE_PROGRAMMES, montres);
    ASSERT_TRUE(place.has_value());
    montres.insert(place->apres < 0 ? montres.end() : montres.begin() + place->apres + 1, place->id);
    const int p = place->id - vue_programme(0);
    ajouts.emplace_back(p, QString::fromStdString(platform::cp1252_to_utf8(
                               platform::get_text(adresse_nom_programme(neuf.data(), p), taille_nom_page))));
  }

  const QString etape = etape_premier_projet(3);
  ASSERT_FALSE(etape.isEmpty());
  static const QRegularExpression nomme(QStringLiteral("(?:program|programme) (\\d+), `([^`]+)`"));
  std::vector<std::pair<int, QString>> lus;
  for (auto it = nomme.globalMatch(etape); it.hasNext();) {
    const auto m = it.next();
    lus.emplace_back(m.captured(1).toInt(), m.captured(2));
  }
  EXPECT_EQ(lus, ajouts) << "the programs the first and the second Add make, in step 3:\n" << etape.toStdString();
  static const QRegularExpression appel(QStringLiteral("`Call Sr(\\d+)`"));
  for (auto it = appel.globalMatch(etape); it.hasNext();) {
    const int appele = it.next().captured(1).toInt();
    EXPECT_TRUE(std::any_of(ajouts.begin() + 1, ajouts.end(), [&](const auto& a) { return a.first == appele; }))
        << "Call Sr" << appele << " calls a program the reader has not added";
  }
}

namespace {

// An object drawn as the page draws it, in a picture of its own; true when it draws
// as the same object whose value is far too wide for it, "<?>". (The picture leaves
// the open project's folder as it found it.)
struct dessin_valeur {
  struct garde_dossier {
    std::string dossier = projet().dossier;
    ~garde_dossier() { projet().dossier = dossier; }
  } garde;
  toile_essai toile{400, 120, true, garde.dossier};

  QImage dessine(objet_ima_dyn copie, float v) {
    toile.image.fill(Qt::white);
    copie.valeur_1(v);
    toile.dessine(copie);
    return toile.image.copy();
  }
  bool montre_debordement(const objet_ima_dyn& copie, float v) { return dessine(copie, v) == dessine(copie, 1e30f); }
};

// The working copy the running page prepares from a stored object.
objet_ima_dyn copie_preparee(const objet_graphique& o, etat_run etat) {
  objet_ima_dyn c{};
  rafraichit_copie(c, o, false);
  contexte_rendu ctx;
  ctx.etat = etat;
  ctx.bloc = projet().bloc;
  rect_zone zone;
  prepare_objet(ctx, c, zone);
  return c;
}

}  // namespace

// Step 4 of the first project: the value object on LEVEL follows it only with the
// check box the step has the reader tick; at the size Create gives it, which the
// step names, it shows the overflow mark; at the size the step has it drawn, it
// shows the values up to the one the step names.
TEST_F(GuideProgramme, TheFirstProjectsValueObjectShowsTheLevelAtTheSizeTheGuideGives) {
  const QString etape = etape_premier_projet(4);
  const qsizetype objet_valeur = etape.indexOf(francais() ? QStringLiteral("VALEUR_T1") : QStringLiteral("VALUE_T1"));
  ASSERT_GE(objet_valeur, 0) << etape.toStdString();
  const QString suite = etape.mid(objet_valeur);

  // The object as Create makes it on a new project's page, on LEVEL.
  objet_graphique o = objet_cree(OBJ_VALUE_T1);
  const QString libelle = QString::fromStdU16String(o.libelle());
  EXPECT_TRUE(suite.contains(libelle)) << "the label Create proposes, " << libelle.toStdString() << ", is the format kept";
  // LEVEL typed as its first variable (the demo plant's LEVEL is on the guide's row).
  const guide_md::variable_guide niveau = guide_md::guide(edition.langue).variables.at("LEVEL");
  std::string tape = "LEVEL";
  ASSERT_GE(texte_operande(tape, o.variable(0)), 0);
  ASSERT_EQ(std::make_pair(int(o.variable(0).type()), o.variable(0).valeur()), std::make_pair(niveau.type, niveau.indice));
  // Stopped, the page reads the initial values.
  fiche_projet(niveau.type, niveau.indice).initiale(platform::float_bits(12.5f));
  fiche_projet(niveau.type, niveau.indice).courante(platform::float_bits(12.5f));

  // The check boxes of the properties named in bold after the value object: at least
  // one makes the running copy follow LEVEL, which it does not without them.
  static const QRegularExpression gras(QStringLiteral("\\*\\*([^*]+)\\*\\*"));
  const struct {
    const char* texte;
    case_option c;
    cases_options cochee;  // that box alone ticked on a new object
  } cases[] = {{"Animation", case_option::animation, {true, false, false}},
               {"Force", case_option::force, {false, true, false}},
               {"Dev. Only", case_option::developpeur, {false, false, true}}};
  o.options(0);
  EXPECT_NE(copie_preparee(o, etat_run::en_marche).valeur_1(), 12.5f) << "a still object";
  bool suit = false;
  for (auto it = gras.globalMatch(suite); it.hasNext();) {
    const QString nom = it.next().captured(1);
    for (const auto& k : cases) {
      if (QCoreApplication::translate("renseigne_obj", k.texte) != nom) continue;
      o.options(options_des_cases(suit_clic_option(k.cochee, k.c)));
      suit = suit || copie_preparee(o, etat_run::en_marche).valeur_1() == 12.5f;
    }
  }
  EXPECT_TRUE(suit) << "step 4 ticks no box of the properties that makes the value follow LEVEL:\n"
                    << suite.toStdString();

  // "W × H": the size it is created with, then the size to give it; "even V" fits.
  static const QRegularExpression taille(QStringLiteral("(\\d+) × (\\d+)"));
  std::vector<std::pair<int, int>> tailles;
  for (auto it = taille.globalMatch(suite); it.hasNext();) {
    const auto m = it.next();
    tailles.emplace_back(m.captured(1).toInt(), m.captured(2).toInt());
  }
  ASSERT_EQ(tailles.size(), 2u) << "the size Create gives and the size to draw:\n" << suite.toStdString();
  EXPECT_EQ(tailles[0], std::make_pair(o.xb() - o.xa(), o.yb() - o.ya())) << "the size Create gives";
  EXPECT_TRUE(suite.contains(QStringLiteral("<?"))) << "the mark it shows at that size";
  static const QRegularExpression meme(QStringLiteral("(?:even|même) (\\d+\\.\\d+)"));
  const auto m = meme.match(suite);
  ASSERT_TRUE(m.hasMatch()) << "the largest value it shows at the size given";
  const float plus_grande = m.captured(1).toFloat();

  dessin_valeur d;
  o.options(options_des_cases({true, false, false}));
  const objet_ima_dyn cree = copie_preparee(o, etat_run::en_marche);
  for (float v : {0.0f, 12.5f, 100.0f})
    EXPECT_TRUE(d.montre_debordement(cree, v)) << v << " at " << tailles[0].first << " × " << tailles[0].second;
  o.xb(o.xa() + tailles[1].first);
  o.yb(o.ya() + tailles[1].second);
  const objet_ima_dyn agrandi = copie_preparee(o, etat_run::en_marche);
  for (float v : {0.0f, 12.5f, 100.0f, 9999.99f, plus_grande})
    EXPECT_FALSE(d.montre_debordement(agrandi, v)) << v << " at " << tailles[1].first << " × " << tailles[1].second;
}

namespace {

// The item "- **Name**: …" of a list of the guide's section, up to the next item.
QString article_liste(int section, const QString& nom) {
  for (const paragraphe& p : prose(edition.langue)) {
    if (p.section != section || p.titre) continue;
    const qsizetype debut = p.texte.indexOf(QStringLiteral("- **") + nom + QStringLiteral("**"));
    if (debut < 0) continue;
    const qsizetype fin = p.texte.indexOf(QStringLiteral(" - **"), debut + 1);
    return p.texte.mid(debut, fin < 0 ? -1 : fin - debut);
  }
  return {};
}

QAction* action_barre(QMenuBar* barre, int commande) {
  for (QAction* a : barre->actions())
    if (a->data().toInt() == commande) return a;
  return nullptr;
}

void envoie_touche(QWidget* cible, Qt::Key touche) {
  QKeyEvent e(QEvent::KeyPress, touche, Qt::NoModifier);
  QApplication::sendEvent(cible, &e);
}

}  // namespace

// The Stop item of section 8 names the windows where Esc twice does not stop the run
// (the variables page keeps Esc for its cells and itself), and the menu item that
// stops it from there.
TEST_F(GuideProgramme, TheStopItemNamesWhereEscTwiceDoesNotStopAndTheMenuThatDoes) {
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; })) << "the demo plant runs";
  fenetre_principale->affiche_menu(MENU_RUN);
  QAction* arret = action_barre(cadre->menuBar(), CM_STOP);
  ASSERT_NE(arret, nullptr);
  const QString item = article_liste(8, nom_article(arret->text()));
  ASSERT_FALSE(item.isEmpty()) << "section 8 describes Stop by its menu item " << nom_article(arret->text()).toStdString();

  // Esc, then Esc again within the double-key time, where each window puts the focus.
  auto echap_deux_fois = [](QWidget* premier) {
    envoie_touche(premier, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QWidget* second = QApplication::focusWidget() ? QApplication::focusWidget() : premier;
    if (!second->isVisible()) second = fenetre_principale;
    envoie_touche(second, Qt::Key_Escape);
    fenetre_principale->timers().advance(200);
    QCoreApplication::processEvents();
    return projet().etat.load() != etat_run::en_marche;
  };
  const struct {
    const char* fenetre;
    QString nom_guide;
    std::function<QWidget*()> ouvre;
  } fenetres[] = {
      {"variables page", francais() ? QStringLiteral("page des variables") : QStringLiteral("variables page"),
       [] {
         fenetre_principale->affiche_vue(VUE_VARIABLES + 1 + REEL);
         QCoreApplication::processEvents();
         page_var* p = page_var_ouverte();
         if (!p) return static_cast<QWidget*>(nullptr);
         // A current value being typed over.
         constexpr int courante = 32, rangee = 6;
         p->cellule(courante + rangee)->setFocus();
         p->cellule_gagne_focus(courante + rangee);
         QKeyEvent un(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
         QApplication::sendEvent(p->cellule(courante + rangee), &un);
         return static_cast<QWidget*>(p->cellule(courante + rangee));
       }},
      {"synoptic page", francais() ? QStringLiteral("page synoptique") : QStringLiteral("synoptic page"),
       [this] {
         fenetre_principale->affiche_vue(vue_page_synoptique(usine::PAGE_USINE));
         QCoreApplication::processEvents();
         return static_cast<QWidget*>(page());
       }},
  };
  for (const auto& f : fenetres) {
    SCOPED_TRACE(f.fenetre);
    if (projet().etat.load() != etat_run::en_marche) {
      ASSERT_TRUE(attend_horloge_en_marche([] { return projet().etat == etat_run::edition; }));
      fenetre_principale->EvCommand(CM_RUN);
      ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
    }
    QWidget* w = f.ouvre();
    ASSERT_NE(w, nullptr);
    const bool arrete = echap_deux_fois(w);
    EXPECT_EQ(item.contains(f.nom_guide), !arrete)
        << (arrete ? "Esc twice stops" : "Esc twice does not stop") << " while the " << f.fenetre
        << " has the focus; the guide's Stop item:\n"
        << item.toStdString();
    if (!arrete) {
      // The menu item stops while the window has the focus again.
      ASSERT_NE(f.ouvre(), nullptr);
      fenetre_principale->affiche_menu(MENU_RUN);
      QAction* a = action_barre(cadre->menuBar(), CM_STOP);
      ASSERT_NE(a, nullptr);
      a->trigger();
      EXPECT_TRUE(attend([] { return projet().etat.load() != etat_run::en_marche; })) << "the menu Stop";
    }
  }
}

// A value typed on a running page is read with a decimal point; with a comma it is no
// number: nothing is written, and no message says so (a value out of range is refused
// aloud). Where the guide describes such an entry (the in-place entry of section 7,
// the set point of section 12) it gives both spellings, and the program reads them as
// it says.
TEST_F(GuideProgramme, TheEntriesOnAPageSayTheDecimalMarkTheyRead) {
  struct puits_essai : puits_commandes {
    std::vector<commande_clic> postes;
    resultat_poste poste(std::span<const commande_clic> s, const impulsion_clic*) override {
      postes.insert(postes.end(), s.begin(), s.end());
      return resultat_poste::poste;
    }
  };
  // The demo plant's set point: a value object taking a real typed on it.
  const objet_graphique& consigne = objet_bloc(projet().bloc, usine::PAGE_USINE, usine::OBJET_CONSIGNE);
  ASSERT_EQ(consigne.type_objet(), type_valeur_saisie);
  const QStringList marques = francais() ? QStringList{QStringLiteral("saisie sur place"), QStringLiteral("**La consigne**")}
                                         : QStringList{QStringLiteral("in-place entry"), QStringLiteral("**The set point**")};
  static const QRegularExpression nombre(QStringLiteral("`(-?\\d+[.,]\\d+)`"));
  int paragraphes = 0;
  for (const paragraphe& p : prose(edition.langue)) {
    if (!((p.section == 7 && p.texte.contains(marques[0])) || (p.section == 12 && p.texte.startsWith(marques[1]))))
      continue;
    ++paragraphes;
    bool point = false, virgule = false;
    for (auto it = nombre.globalMatch(p.texte); it.hasNext();) {
      const QString n = it.next().captured(1);
      puits_essai puits;
      objet_ima_dyn copie = copie_preparee(consigne, etat_run::en_marche);
      const issue_saisie issue = valide_saisie(puits, copie, n.toStdString(), nullptr, -1, -1);
      if (n.contains(',')) {
        virgule = true;
        EXPECT_EQ(issue, issue_saisie::invalide) << n.toStdString() << ": not read, and nothing said";
        EXPECT_TRUE(puits.postes.empty()) << n.toStdString();
      } else {
        point = true;
        ASSERT_EQ(issue, issue_saisie::poste) << n.toStdString() << " is read";
        ASSERT_EQ(puits.postes.size(), 1u);
        EXPECT_EQ(platform::bits_float(puits.postes[0].valeur), n.toFloat()) << n.toStdString();
      }
    }
    EXPECT_TRUE(point && virgule) << "line " << p.ligne << " gives a value typed with a point and the same with a comma:\n"
                                  << p.texte.toStdString();
  }
  EXPECT_EQ(paragraphes, 2) << "the in-place entry and the set point";
}

namespace {

// A character typed as a user types it: a capital letter or "_" with Shift.
void tape_caractere(QWidget* cible, QChar c) {
  const bool shift = c.isUpper() || c == '_';
  QKeyEvent e(QEvent::KeyPress, c.toUpper().unicode(), shift ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
  QApplication::sendEvent(cible, &e);
}

void tape_texte(QWidget* cible, const QString& texte) {
  for (QChar c : texte) tape_caractere(cible, c);
}

// The text `t` as a whole word.
QRegularExpression mot_entier(const QString& t) {
  return QRegularExpression(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(t) + QStringLiteral("(?!\\w)"));
}

// A click of the left button in the middle of a widget, and what it sets off: first
// the focus, as the click of a user gives it to a widget that takes it so.
void clique_widget(QWidget* w) {
  if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) w->setFocus(Qt::MouseFocusReason);
  const QPointF p(w->width() / 2.0, w->height() / 2.0);
  for (QEvent::Type genre : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent m(genre, p, w->mapToGlobal(p), Qt::LeftButton,
                  genre == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &m);
  }
  QCoreApplication::processEvents();
}

// The column of the variables page whose title the text names (the titles above the
// cells, as the page writes them), -1 when it names none.
int colonne_nommee(const page_var& p, const QString& texte) {
  for (const QLabel* titre : p.findChildren<QLabel*>()) {
    const QString t = titre->text();
    if (t.size() < 2 || titre->y() >= p.cellule(0)->y()) continue;
    if (!mot_entier(t).match(texte).hasMatch()) continue;
    int colonne = -1, ecart = 1 << 30;
    for (int c = 0; c < 3; ++c) {
      const int e = std::abs(p.cellule(c * lignes_visibles)->x() - titre->x());
      if (e < ecart) {
        ecart = e;
        colonne = c;
      }
    }
    return colonne;
  }
  return -1;
}

}  // namespace

// Step 2 of the first project typed into the variables page of a new project as the
// step says: each symbol into its row's symbol cell; an initial value into the cell of
// the column the step names, clicked, or, where the step says nothing of the way,
// where Tab after the symbol leads, as a newcomer types it; Enter. Each symbol is on
// its row, the initial value in its cell, and the page holds no other name.
TEST_F(GuideProgramme, TheFirstProjectsVariablesLandWhereStepTwoTypesThem) {
  ASSERT_NO_FATAL_FAILURE(nouveau_projet());
  const QString etape = etape_premier_projet(2);
  const guide_md::guide_lu& g = guide_md::guide(edition.langue);
  static const QRegularExpression sorte(QStringLiteral("\\*\\*Variables > ([^*]+)\\*\\*"));
  // A value typed, in a code span or after the words "initial value".
  static const QRegularExpression nombre(QStringLiteral("(?:`|(?:initial value|valeur initiale) )(\\d+\\.\\d+)"));
  std::vector<QRegularExpressionMatch> sortes;
  for (auto it = sorte.globalMatch(etape); it.hasNext();) sortes.push_back(it.next());
  ASSERT_GE(sortes.size(), 4u) << etape.toStdString();
  struct tapee {
    int type, ligne;
    std::string symbole;
    std::optional<float> initiale;
  };
  std::vector<tapee> tapees;
  for (size_t k = 0; k < sortes.size(); ++k) {
    const auto genre = guide_md::genres().find(sortes[k].captured(1).trimmed().toStdString());
    ASSERT_NE(genre, guide_md::genres().end()) << sortes[k].captured(1).toStdString();
    const qsizetype debut = sortes[k].capturedEnd();
    const QString segment =
        etape.mid(debut, (k + 1 < sortes.size() ? sortes[k + 1].capturedStart() : etape.size()) - debut);
    fenetre_principale->affiche_vue(VUE_VARIABLES + 1 + genre->second);
    QCoreApplication::processEvents();
    page_var* p = page_var_ouverte();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->etat().genre, genre->second);
    std::vector<QRegularExpressionMatch> symboles;
    for (auto it = span_code().globalMatch(segment); it.hasNext();) {
      const auto s = it.next();
      if (g.variables.count(s.captured(1).toStdString())) symboles.push_back(s);
    }
    for (size_t i = 0; i < symboles.size(); ++i) {
      const std::string symbole = symboles[i].captured(1).toStdString();
      SCOPED_TRACE(symbole);
      const guide_md::variable_guide v = g.variables.at(symbole);
      ASSERT_EQ(v.type, genre->second);
      const int rangee = v.indice - p->etat().premiere_ligne;
      ASSERT_TRUE(rangee >= 0 && rangee < lignes_visibles) << "row " << v.indice << " is not shown";
      myedt* cellule = p->cellule(COLONNE_SYMBOLE * lignes_visibles + rangee);
      clique_widget(cellule);
      ASSERT_EQ(QApplication::focusWidget(), cellule);
      tape_texte(cellule, symboles[i].captured(1));
      tapee t{v.type, v.indice, symbole, std::nullopt};
      // What the step says of the variable, up to the next one.
      const qsizetype fin = i + 1 < symboles.size() ? symboles[i + 1].capturedStart() : segment.size();
      const QString suite = segment.mid(symboles[i].capturedEnd(), fin - symboles[i].capturedEnd());
      if (const auto n = nombre.match(suite); n.hasMatch()) {
        const int colonne = colonne_nommee(*p, suite.left(n.capturedStart()));
        if (colonne >= 0) {
          clique_widget(p->cellule(colonne * lignes_visibles + rangee));
        } else {
          QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
          QApplication::sendEvent(cellule, &tab);
          QCoreApplication::processEvents();
        }
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        tape_texte(QApplication::focusWidget(), n.captured(1));
        t.initiale = n.captured(1).toFloat();
      }
      envoie_touche(QApplication::focusWidget(), Qt::Key_Return);
      QCoreApplication::processEvents();
      tapees.push_back(t);
    }
  }
  ASSERT_GE(tapees.size(), 5u) << etape.toStdString();
  ASSERT_TRUE(std::any_of(tapees.begin(), tapees.end(), [](const tapee& t) { return t.initiale.has_value(); }))
      << "step 2 gives an initial value";

  std::vector<uint8_t> neuf = bloc_neuf();
  std::set<int> genres;
  for (const tapee& t : tapees) {
    genres.insert(t.type);
    EXPECT_EQ(fiche_projet(t.type, t.ligne).symbole(), t.symbole) << "kind " << t.type << " row " << t.ligne;
    if (t.initiale) {
      EXPECT_EQ(platform::bits_float(fiche_projet(t.type, t.ligne).initiale()), *t.initiale)
          << t.symbole << "'s initial value";
    }
  }
  for (int type : genres)
    for (int i = 0; i < 32; ++i) {
      if (std::any_of(tapees.begin(), tapees.end(), [&](const tapee& t) { return t.type == type && t.ligne == i; }))
        continue;
      EXPECT_EQ(fiche_projet(type, i).symbole(),
                reinterpret_cast<const fiche_variable*>(adresse_variable(neuf.data(), type, i))->symbole())
          << "kind " << type << " row " << i << " got a name step 2 does not give";
    }
}

// Step 4 has the reader type variables into the objects' operand fields, which write
// capitals by themselves and take Shift with some letters as a prefix. Typed as
// printed (a capital with Shift, as a typist types it) into the switch's first
// variable, each gives its symbol.
TEST_F(GuideProgramme, TheFirstProjectsOperandsGiveTheirSymbolsTypedAsStepFourPrintsThem) {
  const QString etape = etape_premier_projet(4);
  const guide_md::guide_lu& g = guide_md::guide(edition.langue);
  objet_graphique o = objet_cree(OBJ_SWITCH_2P);
  renseigne_obj proprietes(cadre, &o, 0, 0, 0xFFFFFF);
  proprietes.show();
  QCoreApplication::processEvents();
  myedt* champ = proprietes.champ_variable(0);
  ASSERT_TRUE(champ->isEnabled());
  int tapees = 0;
  for (auto it = span_code().globalMatch(etape); it.hasNext();) {
    const QString imprime = it.next().captured(1);
    if (!g.variables.count(imprime.toUpper().toStdString())) continue;
    ++tapees;
    champ->clear();
    champ->setFocus();
    tape_texte(champ, imprime);
    EXPECT_EQ(champ->text(), imprime.toUpper()) << "`" << imprime.toStdString() << "` typed as step 4 prints it";
  }
  EXPECT_GE(tapees, 2) << "the switch's and the value object's variables:\n" << etape.toStdString();
  proprietes.reject();
}

// Section 5's worked chart fires on START, an input no object of a page shows. Its
// paragraph says where to set it while running (a kind of the variables page and a
// column of it) and what to type; done so on the running program, the input takes
// each value typed, unforced, and keeps it while the cycles go on.
TEST_F(GuideProgramme, TheChartsStartIsSetWhileRunningWhereSectionFiveSays) {
  QString texte;
  for (const paragraphe& p : prose(edition.langue))
    if (p.section == 5 && !p.titre && p.texte.contains(QStringLiteral("`+ START`"))) texte = p.texte;
  ASSERT_FALSE(texte.isEmpty()) << "section 5 explains its chart's cells";
  static const QRegularExpression sorte(QStringLiteral("\\*\\*Variables > ([^*]+)\\*\\*"));
  const auto m = sorte.match(texte);
  ASSERT_TRUE(m.hasMatch()) << "the chart's paragraph does not say where to set START while running:\n"
                            << texte.toStdString();
  const auto genre = guide_md::genres().find(m.captured(1).trimmed().toStdString());
  ASSERT_NE(genre, guide_md::genres().end()) << m.captured(1).toStdString();
  const guide_md::variable_guide start = guide_md::guide(edition.langue).variables.at("START");
  ASSERT_EQ(genre->second, start.type);
  const QString suite = texte.mid(m.capturedEnd());
  static const QRegularExpression entier(QStringLiteral("^-?\\d+$"));
  QStringList valeurs;
  for (auto it = span_code().globalMatch(suite); it.hasNext();) {
    const QString v = it.next().captured(1);
    if (entier.match(v).hasMatch()) valeurs << v;
  }
  ASSERT_GE(valeurs.size(), 2) << "the value that sets START and the one that lets it go:\n" << suite.toStdString();

  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  fenetre_principale->affiche_vue(VUE_VARIABLES + 1 + genre->second);
  QCoreApplication::processEvents();
  page_var* p = page_var_ouverte();
  ASSERT_NE(p, nullptr);
  const int colonne = colonne_nommee(*p, suite);
  ASSERT_GE(colonne, 0) << "the paragraph names the column where the value is typed:\n" << suite.toStdString();
  const int rangee = start.indice - p->etat().premiere_ligne;
  ASSERT_TRUE(rangee >= 0 && rangee < lignes_visibles);
  const fiche_variable* f = fiche_acces(start.type, start.indice);
  for (const QString& v : valeurs) {
    SCOPED_TRACE(v.toStdString());
    myedt* cellule = p->cellule(colonne * lignes_visibles + rangee);
    clique_widget(cellule);
    ASSERT_EQ(QApplication::focusWidget(), cellule) << "the cell takes typing while running";
    tape_texte(cellule, v);
    envoie_touche(cellule, Qt::Key_Return);
    EXPECT_TRUE(attend([&] { return f->courante() == v.toInt(); })) << "START is " << f->courante();
    // It holds while the run's tenths of a second go by.
    const int32_t depuis = fiche_acces(ENTIER, 0)->courante();
    ASSERT_TRUE(attend([&] { return fiche_acces(ENTIER, 0)->courante() >= depuis + 3; }));
    EXPECT_EQ(f->courante(), v.toInt());
    EXPECT_EQ(f->forcage(), 0);
  }
}

namespace {

// The paragraph or list item of the README that holds `marque`, its lines joined.
QString paragraphe_readme(const QString& marque) {
  std::ifstream f(std::string(DOSSIER_SOURCE) + "/README.md");
  QString courant, trouve;
  auto termine = [&] {
    if (trouve.isEmpty() && courant.contains(marque)) trouve = courant;
    courant.clear();
  };
  for (std::string l; std::getline(f, l);) {
    const QString ligne = QString::fromStdString(l).trimmed();
    if (ligne.isEmpty() || ligne.startsWith(QStringLiteral("- ")) || ligne.startsWith('#')) termine();
    if (!courant.isEmpty()) courant += ' ';
    courant += ligne;
  }
  termine();
  return trouve;
}

}  // namespace

// The README says how to end the program. While it runs the window's close button
// leaves it running, its project open; the main menu's items the README names, each
// chosen in the bar the program shows at that moment, in the README's order, end it,
// its project closed. Once stopped, the close button ends it as well.
TEST_F(GuideProgramme, TheReadmeEndsTheProgramTheWayItSays) {
  if (francais()) GTEST_SKIP() << "the README names the English program's menus";
  const QString item = paragraphe_readme(QStringLiteral("window's close button"));
  ASSERT_FALSE(item.isEmpty()) << "the README says how to end the program and what the window's close button does";
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));

  EXPECT_FALSE(cadre->close());
  QCoreApplication::processEvents();
  EXPECT_EQ(projet().etat.load(), etat_run::en_marche) << "the close button while running";
  EXPECT_TRUE(cadre->isVisible());
  EXPECT_FALSE(projet().nom.empty());

  qsizetype depuis = 0;
  QStringList choisis;
  while (fenetre_principale && choisis.size() < 6) {
    // The first item of the bar shown that the README names after the last one chosen.
    QAction* suivant = nullptr;
    qsizetype debut = item.size(), fin = 0;
    for (QAction* a : cadre->menuBar()->actions()) {
      const auto m = mot_entier(nom_article(a->text())).match(item, depuis);
      if (m.hasMatch() && m.capturedStart() < debut) {
        debut = m.capturedStart();
        fin = m.capturedEnd();
        suivant = a;
      }
    }
    if (!suivant) break;
    depuis = fin;
    choisis << nom_article(suivant->text());
    suivant->trigger();
    attend_horloge_en_marche([] { return !fenetre_principale || projet().etat.load() == etat_run::edition; });
  }
  EXPECT_EQ(fenetre_principale, nullptr) << "the program ends after " << choisis.join(QStringLiteral(", ")).toStdString();
  EXPECT_TRUE(projet().nom.empty()) << "its project closed";
  EXPECT_GE(choisis.size(), 3) << choisis.join(QStringLiteral(", ")).toStdString();

  // The program again, stopped: its close button closes the project and ends it.
  TearDown();
  SetUp();
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  fenetre_principale->affiche_menu(MENU_RUN);
  action_barre(cadre->menuBar(), CM_STOP)->trigger();
  ASSERT_TRUE(attend_horloge_en_marche([] { return projet().etat.load() == etat_run::edition; }));
  cadre->close();
  EXPECT_TRUE(attend([] { return fenetre_principale == nullptr; })) << "the close button once stopped";
  EXPECT_TRUE(projet().nom.empty());
}

// A set point typed on the demo's page is forced. Left forced, it stays forced in the
// project Run saves, and since the demo starts from its initial values at each Run,
// the next Run shows it forced at its initial value. The README and section 12 of the
// guide say so, naming that value.
TEST_F(GuideProgramme, ASetPointLeftForcedIsForcedAtItsInitialValueAtTheNextRun) {
  const QString initiale = QString::number(usine::consigne_initiale, 'f', 1);
  struct texte_lu {
    const char* ou;
    QString texte, marque;
  };
  std::vector<texte_lu> textes;
  if (!francais()) textes.push_back({"README", paragraphe_readme(QStringLiteral("next Run")), QStringLiteral("next Run")});
  const QString marque = francais() ? QStringLiteral("lancement suivant") : QStringLiteral("next Run");
  for (const paragraphe& p : prose(edition.langue))
    if (p.section == 12 && (p.texte.startsWith(QStringLiteral("**The set point**")) ||
                            p.texte.startsWith(QStringLiteral("**La consigne**"))))
      textes.push_back({"section 12", p.texte, marque});
  ASSERT_FALSE(textes.empty());
  for (const texte_lu& t : textes) {
    const qsizetype ou = t.texte.indexOf(t.marque);
    EXPECT_GE(ou, 0) << t.ou << " does not say what the " << t.marque.toStdString() << " does to the set point:\n"
                     << t.texte.toStdString();
    if (ou < 0) continue;
    const QString suite = t.texte.mid(ou);
    EXPECT_TRUE(suite.contains(initiale)) << t.ou << ": its initial value " << initiale.toStdString();
    EXPECT_TRUE(suite.contains(francais() ? QStringLiteral("forcée") : QStringLiteral("forced"))) << t.ou;
  }

  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([this] { return projet().etat == etat_run::en_marche && page() && run().pages_affichees[0] == 0; }));
  ASSERT_TRUE(attend_page_tracee(usine::PAGE_USINE));
  QCoreApplication::processEvents();
  ASSERT_EQ(entete(projet().bloc).initialisation() & 0xFF, 3) << "the demo starts from its initial values at Run";
  const fiche_variable* f = fiche_acces(REEL, usine::CONSIGNE);
  // Typed as the user types it: a click in its middle, the value, Enter.
  const objet_ima_dyn& c = page()->rendu().etat.copies[usine::OBJET_CONSIGNE];
  const float e = page()->rendu().geometrie.echelle;
  const QPointF milieu((c.zone(0) + c.zone(2)) / 2 / e, (c.zone(1) + c.zone(3)) / 2 / e);
  for (QEvent::Type genre : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent m(genre, milieu, page()->surface()->mapToGlobal(milieu), Qt::LeftButton,
                  genre == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    envoie_a_la_page(m);
  }
  ASSERT_TRUE(attend([this] { return page()->saisie_en_cours != nullptr; })) << "a field opens on the set point";
  tape_texte(page()->saisie_en_cours.data(), QStringLiteral("47.5"));
  envoie_touche(page()->saisie_en_cours.data(), Qt::Key_Return);
  ASSERT_TRUE(attend([&] { return platform::bits_float(f->courante()) == 47.5f && f->forcage() == 1; }));

  fenetre_principale->affiche_menu(MENU_RUN);
  QAction* arret = action_barre(cadre->menuBar(), CM_STOP);
  ASSERT_NE(arret, nullptr);
  arret->trigger();
  ASSERT_TRUE(attend_horloge_en_marche([] { return projet().etat.load() == etat_run::edition; }));
  fenetre_principale->EvCommand(CM_RUN);
  ASSERT_TRUE(attend([] { return projet().etat.load() == etat_run::en_marche; }));
  f = fiche_acces(REEL, usine::CONSIGNE);
  EXPECT_EQ(f->forcage(), 1) << "still forced";
  EXPECT_EQ(platform::bits_float(f->courante()), usine::consigne_initiale);
  const std::string figures = figures_du_run();
  EXPECT_NE(figures.find("[F1]"), std::string::npos) << "status bar: \"" << figures << '"';
}
