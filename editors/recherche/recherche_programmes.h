#pragma once
// The text search over the 16 program slots that the instruction-list editor
// and the literal editor share (Search, Next, Replace), and the literal
// editor's Replace All. The state lives as long as the program, so that Next
// goes on with the last search.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The commands of both editors that reach the search.
enum commande_recherche : int { CM_CHERCHER = 652, CM_SUIVANT = 665, CM_REMPLACER = 670, CM_REMPLACER_TOUT = 676 };
enum class mode_recherche { liste, litteral };

constexpr size_t longueur_recherche_max = 31;  // what the search text holds
constexpr int longueur_saisie_recherche = 28;  // what the dialog lets the user type

struct etat_recherche {
  std::string texte;         // Windows-1252
  std::string remplacement;  // empty for a plain search
  int programme_depart = -1; // where the current search began; -1 before the first
  int position_litteral = 0; // where the next literal search starts (list mode: the line count)
};
etat_recherche& recherche();

// A selection taken as the search text, cut to what the text holds.
void texte_recherche_depuis(std::string_view selection);

// What the search asks of the windows. The editors install what they serve; an
// entry left empty does nothing (no dialog: nothing is searched).
struct liaisons_recherche_t {
  // The text entry (dialog 1050) over the editor in front: the text (8-bit) in
  // and out, at most `longueur` characters, upper case; true when confirmed.
  std::function<bool(const char* titre, std::string& texte, int longueur)> saisie;
  // Program p shown in its editor (view 501 + p); a literal program becomes the
  // literal editor's loaded program.
  std::function<void(int programme)> ouvre_programme;
  // The literal editor: its text as stored (CR LF), the end of its selection,
  // a range selected, the selection replaced and the text stored (false when
  // the text would grow past its limit).
  std::function<std::string()> texte_litteral;
  std::function<int()> fin_selection_litteral;
  std::function<void(int debut, int fin)> selectionne_litteral;
  std::function<bool(const std::string& remplacement)> remplace_litteral;
  // The list editor: its first selected line (-1 none), and one line made the
  // single selection.
  std::function<int()> ligne_choisie_liste;
  std::function<void(int ligne)> selectionne_ligne_liste;
};
liaisons_recherche_t& liaisons_recherche();

// Search (652), Next (665) or Replace (670) from program `programme`, the one
// the calling editor shows; `nombre_lignes` is the list editor's used-line
// count (list mode). The program where the text was found, -1 when none.
int cherche_programmes(int commande, mode_recherche mode, int programme, int nombre_lignes);

// The first line of list p from `debut` to the line before its END line whose
// commentary, or (not for a commentary line) one of whose operand texts,
// contains the text ("?" any character, any case); -1 when none.
int cherche_ligne_liste(uint8_t* bloc, int programme, int debut, int nombre_lignes, std::string_view texte);
// The used-line count of list p: its highest END line plus one.
int lignes_utilisees(uint8_t* bloc, int programme);
// The position of the text in a literal text from `depuis`, any case, every
// character taken as itself; -1 when absent.
int cherche_litteral(std::string_view texte, std::string_view motif, int depuis);

// Every occurrence of `motif` replaced by `remplacement` in the stored text of
// every literal program; a program whose text changed must be compiled again
// (-1); one whose text would pass 1,615 characters keeps its text (journal line).
// The number of programs changed.
int remplace_tous(uint8_t* bloc, std::string_view motif, std::string_view remplacement);
