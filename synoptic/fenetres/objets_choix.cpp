/*
 * Shows the object type chooser. The constructor fills missing services with platform defaults and
 * calls SetupWindow. SetupWindow copies the catalogue into catalogue_ and builds a tree in which
 * each family entry parents the entries after it, each with an icon recoloured to the page and
 * object colours. Picking an item calls choix, which applies the type's defaults to the object,
 * asks for a file or a label through the services and closes with 1 or 2. done stores the dialog
 * size in a file-level variable for the next chooser.
 */
#include "synoptic/fenetres/objets_choix.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/file_dialog.h"
#include "shell/journal/message_journal.h"
#include "synoptic/fenetres/icones_objets.h"
#include "enregistrements/objet_graphique.h"

namespace {

std::optional<std::u16string> fichier_plateforme(QWidget* parent, const std::string& titre,
                                                 const std::string& description, const std::string& motif,
                                                 const std::string& dossier) {
  // "*.BMP;*.GIF" in the Windows form; names on disk may be in either case.
  QString motifs = QString::fromStdString(motif).replace(';', ' ');
  motifs += ' ' + motifs.toLower();
  const QString filtre = QString::fromStdString(description).section(" (", 0, 0) + " (" + motifs + ")";
  const QString chemin = platform::open_file_dialog(parent, QString::fromStdString(titre),
                                                    QString::fromStdString(dossier), filtre);
  if (chemin.isEmpty()) return std::nullopt;
  return chemin.toStdU16String();
}

// The size the user gave the chooser last, kept while the program runs.
QSize taille_memorisee;

}  // namespace

// Default services have no text entry, so choix keeps the proposed label, and no image-size
// service.
objets_choix::objets_choix(QWidget* parent, objet_graphique* objet, uint32_t couleur_page)
    : objets_choix(parent, objet, couleur_page, services()) {}

objets_choix::objets_choix(QWidget* parent, objet_graphique* objet, uint32_t couleur_page, services s)
    : QDialog(parent), couleur_page_(couleur_page), objet_(objet), services_(std::move(s)) {
  if (!services_.choix_fichier) services_.choix_fichier = fichier_plateforme;
  if (!services_.bitmap) {
    const langue_objets l = services_.langue;
    // The language is captured by value, so this lambda reads nothing from services_ later.
    services_.bitmap = [l](const std::string& nom) { return bitmap_objet(nom, l); };
  }
  const bool fr = services_.langue == langue_objets::francais;
  setWindowTitle(fr ? "Objets" : "Objects");
  arbre_ = new QTreeWidget(this);
  arbre_->setObjectName("1031");
  arbre_->setHeaderHidden(true);
  arbre_->setRootIsDecorated(true);
  arbre_->setIconSize(QSize(taille_icone, taille_icone));
  arbre_->setDragDropMode(QAbstractItemView::NoDragDrop);
  // Labels are shown whole: a narrow window scrolls instead of cutting them.
  arbre_->setTextElideMode(Qt::ElideNone);
  arbre_->header()->setStretchLastSection(false);
  arbre_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  arbre_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setSizeGripEnabled(true);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(arbre_);
  // The signal is connected after SetupWindow, so only current-item changes made after the tree is
  // built reach choix.
  SetupWindow();
  connect(arbre_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // UserRole holds the item's index into catalogue_; a null item, when the current item is
    // cleared, does nothing.
    if (item) choix(item->data(0, Qt::UserRole).toInt());
  });
}

void objets_choix::SetupWindow() {
  // Copying stops at 128 entries or after the first code of zero or less, which is kept as the end
  // marker; texts are cut to longueur_texte_catalogue bytes.
  for (const entree_catalogue& e : catalogue_objets()) {
    if (static_cast<int>(catalogue_.size()) == capacite_catalogue) break;
    std::string texte = e.texte(services_.langue);
    texte.resize(std::min<size_t>(texte.size(), longueur_texte_catalogue));
    catalogue_.push_back({e.code, texte});
    if (e.code <= 0) break;
  }

  // The dialog moves to the view's top-left corner, 200 pixels wide and as tall as the view's
  // bottom coordinate; a remembered size then overrides that size but not the position.
  if (!services_.rect_vue.isNull()) {
    move(services_.rect_vue.topLeft());
    resize(200, services_.rect_vue.bottom());
  }
  if (taille_memorisee.isValid()) resize(taille_memorisee);
  images_.reserve(capacite_catalogue);

  QTreeWidgetItem* famille = nullptr;
  std::vector<std::pair<QTreeWidgetItem*, int>> icones;
  // Only non-family entries add an image, so a family takes the index of its first child's icon.
  // For example, family, A, B, family, C give 0, 0, 1, 2, 2.
  int index_icone = 0, parcourues = 0;
  for (; parcourues < static_cast<int>(catalogue_.size()) && catalogue_[parcourues].code > 0 &&
         parcourues < capacite_catalogue;
       ++parcourues) {
    const entree& e = catalogue_[parcourues];
    auto* item = new QTreeWidgetItem(QStringList(QString::fromStdString(e.texte)));
    item->setData(0, Qt::UserRole, parcourues);
    if (e.code == code_famille) {
      arbre_->addTopLevelItem(item);
      famille = item;
      icones.push_back({item, index_icone});
      continue;
    }
    // The resource name is "BMP_" plus the possibly shortened text; a missing bitmap is logged and
    // BMP_NOOBJ is used instead.
    QImage bitmap = services_.bitmap("BMP_" + e.texte);
    if (bitmap.isNull()) {
      message_journal("BITMAP not present", e.texte.c_str(), ERREUR);
      bitmap = services_.bitmap("BMP_NOOBJ");
    }
    images_.append(recolore_bitmap(bitmap, couleur_page_, objet_->couleur_fond(), objet_->couleur_trait()));
    icones.push_back({item, index_icone++});
    if (famille) famille->addChild(item);
    else arbre_->addTopLevelItem(item);
  }
  if (parcourues == capacite_catalogue) message_journal("ITEM OBJ LIMIT", "", ERREUR);
  // A family with no entry after it holds an index past images_ and gets no icon.
  for (auto [item, i] : icones)
    if (i < images_.size()) item->setIcon(0, QIcon(QPixmap::fromImage(images_[i])));
}

void objets_choix::choix(int index) {
  // en_choix_ keeps a selection change during the nested dialog from starting a second pick.
  if (en_choix_ || index < 0 || index >= static_cast<int>(catalogue_.size())) return;
  const int code = catalogue_[index].code;
  // Codes below 100, including the end marker, select nothing and leave the dialog open.
  if (code < 100) return;
  en_choix_ = true;
  const defaut_type d = applique_type(*objet_, code, services_.langue);
  int resultat = 1;
  if (d.fichier) {
    const auto chemin = services_.choix_fichier(this, titre_choix_fichier(services_.langue), d.invite, d.motif,
                                                services_.dossier_projet);
    if (!chemin) {
      resultat = 2;
    } else {
      std::optional<taille_image> taille;
      // Only codes 1503 and 1507 ask for the file's natural size, and only when that service is
      // set.
      if ((code == 1503 || code == 1507) && services_.taille_image_fichier)
        taille = services_.taille_image_fichier(*chemin);
      resultat = accepte_fichier(*objet_, *chemin, taille) ? 1 : 2;
    }
  } else if (services_.saisie_texte) {
    // The buffer is zero-filled with unites_libelle units; the entry writes at most n - 1 of them,
    // so a terminator stays.
    char16_t texte[objet_graphique::unites_libelle] = {};
    const std::u16string libelle = objet_->libelle();
    std::copy(libelle.begin(), libelle.end(), texte);
    resultat = services_.saisie_texte(this, d.invite, texte, objet_graphique::unites_libelle) == 1 ? 1 : 2;
    if (resultat == 1) objet_->libelle(texte);
  }
  en_choix_ = false;
  done(resultat);
}

int objets_choix::Execute() { return exec(); }

// reject and choix both close through here, so the size is kept however the dialog ends.
void objets_choix::done(int r) {
  taille_memorisee = size();
  QDialog::done(r);
}

void objets_choix::reject() { done(2); }
