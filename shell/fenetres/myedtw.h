#pragma once
// The Unicode label field (the labels of synoptic objects): a rich edit that shows
// its text in one face of the objects' font table, and whose text is set and
// read as UTF-16 directly (the user's clipboard is never used for it). Enter and
// Esc in field 1205 close its dialog; every key is ignored while running.
#include <QTextEdit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class myedtW : public QTextEdit {
 public:
  enum : int { id_libelle = 1205, cm_copier = 20001, cm_coller = 20002 };

  // `face`: index into the objects' font table (an index outside it gives the first face).
  myedtW(QWidget* parent, int id, int16_t face);

  int id() const { return id_; }
  int16_t face() const { return face_; }
  // The control's face, 16 pixels high, normal weight, on the whole text.
  void fixe_police_unicode();

  // The text as plain text.
  QString text() const { return toPlainText(); }
  void setText(const QString& texte);

  struct item_menu {
    QString texte;
    int commande;
  };
  std::vector<item_menu> items_menu() const;
  void commande_menu(int commande);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  int id_;
  int16_t face_;
};

// Puts a UTF-16 text (up to its NUL) into the field.
void charge_texte_unicode(myedtW* champ, std::u16string_view texte);
// The field's text, at most `capacite` - 1 units, NUL-terminated in `tampon`.
void lit_texte_unicode(const myedtW* champ, char16_t* tampon, int capacite);
