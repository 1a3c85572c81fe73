/*
 * Parses a faceplate description text into a `description_userbox`. `lignes_texte` splits the text
 * into lines and turns those that are valid UTF-8 into Windows-1252. `lecteur_ligne` reads the
 * fields of one line, counting those read and stopping at the first that fails. `lit_description`
 * reads the magic, which chooses TAB or comma separators, and the header line, and needs all six
 * of their fields. It then reads the following lines three at a time, one control each, keeping a
 * control with at least 23 fields. `lit_fichier_description` finds and loads the file, then hands
 * its text to `lit_description`.
 */
#include "synoptic/boites_dialogue/description_userbox.h"

#include <algorithm>
#include <cctype>

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "shell/journal/message_journal.h"
#include "synoptic/dessin/fichier_texte_objet.h"
#include "platform/tr_text.h"

namespace {

// One line read the way the format strings of the file read it: a blank in
// the format skips any blanks, %d skips blanks first, a text (%[^...]) takes
// at least one character outside its set. The first field that fails stops
// the line. Texts keep at most their bound and the rest of the field is passed over.
class lecteur_ligne {
 public:
  explicit lecteur_ligne(std::string_view ligne) : s_(ligne) {}

  // The number of fields read so far; a stopped reader counts no more.
  int lus() const { return lus_; }

  lecteur_ligne& entier(int16_t& v) {
    if (arret_) return *this;
    blancs();
    size_t q = p_;
    if (q < s_.size() && (s_[q] == '+' || s_[q] == '-')) ++q;
    // Digits must start after the optional sign, so a lone "+" or "-" stops the line without
    // reading a field; for example " -12,5" reads -12 and leaves the position on the comma.
    const size_t chiffres = q;
    while (q < s_.size() && std::isdigit(static_cast<unsigned char>(s_[q]))) ++q;
    if (q == chiffres) {
      arret_ = true;
      return *this;
    }
    // As a short receives it.
    v = static_cast<int16_t>(platform::leading_int(s_.substr(p_, q - p_)));
    p_ = q;
    ++lus_;
    return *this;
  }
  // A TAB separator skips any run of blanks, none included, as a blank in a format does; any other
  // separator must be the very next character.
  lecteur_ligne& sep(char c) {
    if (arret_) return *this;
    if (c == '\t') blancs();
    else if (p_ < s_.size() && s_[p_] == c) ++p_;
    else arret_ = true;
    return *this;
  }
  // No blanks are skipped first. The position moves past the whole run outside `exclus`, and an
  // empty `exclus` takes the rest of the line. Only the first `borne` characters are kept: a
  // 40-character text with bound 31 keeps 31 and the other 9 are passed over.
  lecteur_ligne& texte(std::string& t, std::string_view exclus, size_t borne) {
    if (arret_) return *this;
    const size_t debut = p_;
    while (p_ < s_.size() && exclus.find(s_[p_]) == std::string_view::npos) ++p_;
    // An empty field stops the line and is not counted.
    if (p_ == debut) {
      arret_ = true;
      return *this;
    }
    t.assign(s_.substr(debut, std::min(p_ - debut, borne)));
    ++lus_;
    return *this;
  }

 private:
  void blancs() {
    while (p_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[p_]))) ++p_;
  }
  std::string_view s_;
  size_t p_ = 0;
  bool arret_ = false;
  int lus_ = 0;
};

// The lines of the text, each without its line feed and a CR before it, in Windows-1252.
class lignes_texte {
 public:
  explicit lignes_texte(std::string_view t) : t_(t) {}
  bool fin() const { return p_ >= t_.size(); }
  // False at the end of the text.
  bool suivante(std::string& ligne) {
    if (fin()) return false;
    size_t f = t_.find('\n', p_);
    if (f == std::string_view::npos) f = t_.size();
    std::string_view l = t_.substr(p_, f - p_);
    p_ = f + 1;
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    // A line that is not valid UTF-8 keeps its bytes as they are, taken as Windows-1252 already.
    ligne = platform::is_valid_utf8(l) ? platform::utf8_to_cp1252(l) : std::string(l);
    return true;
  }

 private:
  std::string_view t_;
  size_t p_ = 0;
};

// 26 fields: 9 on the first line (five integers and four texts), 9 on the second (five integers
// and four selectors) and 8 on the third (six integers and two limits).
constexpr int champs_par_controle = 26, champs_minimum = 23;

int lit_ligne_a(std::string_view l, bool tab, controle_userbox& c) {
  lecteur_ligne r(l);
  const char s = tab ? '\t' : ',';
  // In the comma form a text also ends at an apostrophe, and the separator after it must then be a
  // comma, so an apostrophe stops the line.
  const std::string_view exclus = tab ? "\t" : "',";
  r.entier(c.genre).sep(s).entier(c.x).sep(s).entier(c.y).sep(s).entier(c.largeur).sep(s).entier(c.hauteur).sep(s);
  r.texte(c.textes[0], exclus, longueur_texte_controle).sep(s);
  r.texte(c.textes[1], exclus, longueur_texte_controle).sep(s);
  r.texte(c.textes[2], exclus, longueur_texte_controle).sep(s);
  // The fourth text takes the rest of the line, separators included.
  r.texte(c.textes[3], "", longueur_texte_controle);
  return r.lus();
}

int lit_ligne_b(std::string_view l, bool tab, controle_userbox& c) {
  lecteur_ligne r(l);
  const char s = tab ? '\t' : ',';
  r.entier(c.taille_police).sep(s).entier(c.couleur_texte).sep(s).entier(c.cadre).sep(s).entier(c.alignement);
  r.sep(s).entier(c.gras);
  for (int16_t& sel : c.selecteurs) r.sep(s).entier(sel);
  return r.lus();
}

int lit_ligne_c(std::string_view l, bool tab, controle_userbox& c) {
  lecteur_ligne r(l);
  const char s = tab ? '\t' : ',';
  r.entier(c.operande_visible).sep(s).entier(c.valeur_visible).sep(s).entier(c.operande_actif).sep(s);
  r.entier(c.valeur_actif).sep(s).entier(c.operande_1).sep(s).entier(c.operande_2).sep(s);
  if (tab) {
    // The TAB before the maximum is its first character (number parsing skips it).
    r.texte(c.minimum, "\t", longueur_limite).texte(c.maximum, "", longueur_limite);
  } else {
    // In the comma form the minimum ends at a comma or an apostrophe and the maximum takes the
    // rest of the line.
    r.texte(c.minimum, "',", longueur_limite).sep(',').texte(c.maximum, "", longueur_limite);
  }
  return r.lus();
}

}  // namespace

// True for each kind of `genre_controle` and for no other number.
bool genre_connu(int g) {
  switch (g) {
    case CTRL_TEXTE: case CTRL_TEXTE_VALEUR: case CTRL_BOUTON: case CTRL_BOUTON_VALEUR: case CTRL_BOUTON_COULEUR:
    case CTRL_BOUTON_COULEUR_VALEUR: case CTRL_BOUTON_IMAGE: case CTRL_RADIO: case CTRL_CASE: case CTRL_EDITION:
    case CTRL_LISTE: case CTRL_BARRE: case CTRL_ECHELLE: return true;
    default: return false;
  }
}

resultat_description lit_description(std::string_view texte, const std::string& chemin, description_userbox& d) {
  // Cleared first, so nothing from an earlier read stays in `d`.
  d = description_userbox{};
  lignes_texte lignes(texte);
  std::string ligne;
  int lus = 0;
  if (lignes.suivante(ligne)) lus += lecteur_ligne(ligne).entier(d.entete.magique).lus();
  // A magic that was not read stays 0, which chooses the comma form.
  const bool tab = d.entete.tabulations();
  if (lignes.suivante(ligne)) {
    entete_userbox& e = d.entete;
    lecteur_ligne r(ligne);
    const char s = tab ? '\t' : ',';
    r.entier(e.x).sep(s).entier(e.y).sep(s).entier(e.largeur).sep(s).entier(e.hauteur).sep(s);
    // In both forms the title ends at a TAB or a '^'.
    r.texte(e.titre, "\t^", longueur_titre);
    lus += r.lus();
  }
  // Six fields: the magic, the four integers of the position and size, and the title.
  if (lus != 6) {
    message_journal("Error dialog", chemin.c_str(), ERREUR);
    d.controles.clear();
    return resultat_description::illisible;
  }
  // Reading stops at 50 controls or at the end of the text; any lines after the fiftieth control
  // are not read.
  while (static_cast<int>(d.controles.size()) < controles_max && !lignes.fin()) {
    const int slot = static_cast<int>(d.controles.size());
    controle_userbox c;
    int champs = 0;
    // A control cut short at the end of the text reads no fields from its missing lines.
    if (lignes.suivante(ligne)) champs += lit_ligne_a(ligne, tab, c);
    if (lignes.suivante(ligne)) champs += lit_ligne_b(ligne, tab, c);
    if (lignes.suivante(ligne)) champs += lit_ligne_c(ligne, tab, c);
    // 23 to 26 fields keep the control. 1 to 22 journal the slot, and the slot does not advance,
    // so the next three lines read into the same slot. Zero fields, as with three blank lines, are
    // passed over without a message.
    if (champs >= champs_minimum) d.controles.push_back(std::move(c));
    else if (champs > 0) journal_entier(UI_TEXT("messages", "Error object"), slot, 10);
  }
  static_assert(champs_par_controle - champs_minimum == 3);
  return resultat_description::lue;
}

resultat_description lit_fichier_description(const std::string& dossier, std::string_view nom_1252,
                                             description_userbox& d) {
  d = description_userbox{};
  const std::string chemin = chemin_fichier_objet(dossier, nom_1252);
  // An empty path is not read and counts as an absent file.
  const auto octets = chemin.empty() ? std::nullopt : platform::read_file(chemin);
  if (!octets) {
    d.entete.magique = -1;
    return resultat_description::absente;
  }
  return lit_description(std::string_view(reinterpret_cast<const char*>(octets->data()), octets->size()),
                         chemin, d);
}
