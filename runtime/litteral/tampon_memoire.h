#pragma once
// A literal program's text held in memory, with one colour per character: the
// editor interface for compiling a page without its window (Run, tests).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/litteral/jetons_litteral.h"
#include "runtime/litteral/tampon_texte.h"

class tampon_memoire : public tampon_texte {
 public:
  // The text as stored (CR LF line ends); a text beyond the limit is cut there.
  explicit tampon_memoire(std::string_view texte = "", int page = 0, size_t limite = 1615);

  int nombre_lignes() const override;
  int debut_ligne(int ligne) const override;
  std::string texte_ligne(int ligne) const override;
  int longueur_texte() const override { return static_cast<int>(texte_.size()); }

  void selection(int& debut, int& fin) const override;
  void selectionne(int debut, int fin) override;
  void remplace_selection(std::string_view texte, int couleur) override;
  void colore_selection(int couleur) override;
  void supprime_ligne(int ligne) override;

  int ligne_caret() const override;
  int premiere_ligne_visible() const override { return premiere_visible_; }
  void defile_vers(int premiere_ligne) override { premiere_visible_ = premiere_ligne; }
  void redessin(bool actif) override { redessin_ = actif; }

  bool modifie() const override { return modifie_; }
  void modifie(bool m) override { modifie_ = m; }
  int page() const override { return page_; }
  jetons_litteral& jetons() override { return *jetons_; }

  const std::string& texte() const { return texte_; }
  // Colour of each character, -1 default.
  int couleur(int position) const;
  bool italique(int position) const;
  // The caret is at the end of the selection.
  void place_caret(int position) { selectionne(position, position); }
  bool redessin_actif() const { return redessin_; }
  // A colour index that draws italic (the comment colour).
  int couleur_italique = 5;

 private:
  void recalcule_lignes();

  std::string texte_;
  std::vector<int8_t> couleurs_;
  std::vector<int> debuts_;  // start of each line
  int page_;
  size_t limite_;
  int sel_debut_ = 0, sel_fin_ = 0;
  int premiere_visible_ = 0;
  bool redessin_ = true;
  bool modifie_ = false;
  std::unique_ptr<jetons_litteral> jetons_;
};
