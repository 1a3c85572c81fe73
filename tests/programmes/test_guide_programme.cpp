// The user guide of each build's language held to the program as that build makes
// it: every menu path the guide names ("**Force > Reset**": a path is written in
// bold, or is a heading) is found in the menus of a window its section speaks of,
// translated as the build shows them; every symbol it uses exists in the project it
// describes: a new project, with the variables the guide tells the reader to type
// (its table of section 3.1), or the demo plant, in section 12 and in a paragraph
// that names it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTreeWidget>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "editors/ladder/fenetres/lad_instr.h"
#include "editors/ladder/fenetres/liste_ladder.h"
#include "editors/litteral/fenetres/litteral.h"
#include "enregistrements/bloc_fonction.h"
#include "enregistrements/fiche_variable.h"
#include "enregistrements/objet_graphique.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/fenetres/navigateur.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "tests/programmes/programme_lance.h"
#include "tests/runtime/litteral/guide_utilisateur.h"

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

// An item as the reader names it: without its accelerator mark and its key hints
// ("&Reset[Alt][Ctrl][F9]" is "Reset", "[FRA]" is "FRA", "&Create (double click)" is "Create").
QString nom_article(QString t) {
  t.remove('&');
  t = t.trimmed();
  if (t.startsWith('[') && t.endsWith(']')) return t.mid(1, t.size() - 2);
  for (QChar fin : {QChar('\t'), QChar('['), QChar('(')}) {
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
    std::filesystem::remove_all(dossier);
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
