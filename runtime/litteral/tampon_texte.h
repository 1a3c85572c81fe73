#pragma once
// What the literal compiler and the tidy pass need of the editor that holds a
// literal program: lines, character ranges, the selection, the caret line,
// coloured replacement and the modified flag. The editor window implements it;
// tampon_memoire implements it without a window.
//
// The text is Windows-1252 with CR LF line ends; character positions count the
// CR LF as two characters.
#include <string>
#include <string_view>

struct jetons_litteral;

class tampon_texte {
 public:
  virtual ~tampon_texte() = default;

  virtual int nombre_lignes() const = 0;
  // Character index of the first character of a line.
  virtual int debut_ligne(int ligne) const = 0;
  // The line without its CR LF.
  virtual std::string texte_ligne(int ligne) const = 0;
  virtual int longueur_texte() const = 0;

  virtual void selection(int& debut, int& fin) const = 0;
  virtual void selectionne(int debut, int fin) = 0;
  // Replaces the selection by the text in a palette colour (-1: default colour);
  // the selection is then empty after the new text.
  virtual void remplace_selection(std::string_view texte, int couleur) = 0;
  virtual void colore_selection(int couleur) = 0;
  // Removes the line and the line end before it (the last line) or after it.
  virtual void supprime_ligne(int ligne) = 0;

  virtual int ligne_caret() const = 0;
  virtual int premiere_ligne_visible() const = 0;
  virtual void defile_vers(int premiere_ligne) = 0;
  virtual void redessin(bool actif) = 0;

  virtual bool modifie() const = 0;
  virtual void modifie(bool m) = 0;
  // The program slot shown, -1 none.
  virtual int page() const = 0;
  // The token tables of the last compilation, kept with the editor.
  virtual jetons_litteral& jetons() = 0;
};
