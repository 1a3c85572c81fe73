/*
 * Carries a library read from a .BIM file into the open project. lie_symboles checks the chosen
 * targets against the project's pages, programs and block table. It then plans a project variable
 * for each symbol: the variable its text already names, or a new one at the next free index. The
 * new variables are written only once every symbol has a plan. remplace_dans_bibliotheque edits
 * names and labels before that binding. lie_operandes then turns each piece's operands from
 * library symbol indexes back into project variables by their final names.
 */
#include "shell/bibliotheque/import_bim.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "enregistrements/objet_graphique.h"
#include "platform/text_codec.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/codec/renomme_symboles.h"
#include "shell/codec/symboles.h"
#include "shell/codec/texte_operande.h"
#include "shell/dictionnaire/remplace_mot.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/slot_programme.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"
#include "platform/tr_text.h"

namespace {

constexpr const char* commentaire_litteral = "LITTERAL";
constexpr const char* titre_import = "Objects Import";

// Fills a two-string pattern into a 160-byte buffer; snprintf cuts a longer result.
std::string format(const char* f, const std::string& a, const std::string& b) {
  char t[160];
  std::snprintf(t, sizeof t, f, a.c_str(), b.c_str());
  return t;
}

// The room a page, a program or the block table has left.
int objets_de_page(uint8_t* bloc, int page) {
  int n = 0;
  for (int i = 0; i < objets_par_page; ++i)
    if (objet_bloc(bloc, page, i).occupe()) n = i + 1;
  return n;
}

// First occurrence of `mot` (any case) replaced by `par`.
bool remplace_premier(std::string& texte, const std::string& mot, const std::string& par) {
  // cherche_texte gives a position counted from 1, so pos - 1 is the string index; a result of 0
  // or less means no match.
  const int pos = cherche_texte(mot, texte);
  if (pos <= 0) return false;
  texte.replace(static_cast<size_t>(pos - 1), mot.size(), par);
  return true;
}

// One project variable to create: its kind, its index in that kind, and the record to write, which
// is the library symbol's record under its new name.
struct creation {
  int genre, indice;
  fiche_variable fiche;
};

}  // namespace

// Marks the library symbol indexes that step cells of the library grid name; a cell value outside
// the symbol table is skipped.
std::vector<bool> etapes_de_la_grille(bibliotheque& b) {
  std::vector<bool> marques(b.symboles.size(), false);
  for (case_grafcet& c : b.cases)
    if ((c.nature() & CASE_ETAPE) && c.variable().type() == ETAPE && c.variable().valeur() >= 0 &&
        static_cast<size_t>(c.variable().valeur()) < marques.size())
      marques[static_cast<size_t>(c.variable().valeur())] = true;
  return marques;
}

bool lie_symboles(bibliotheque& b, std::vector<std::string>& textes, const choix_import& c, refus_import& refus) {
  uint8_t* bloc = projet().bloc;
  refus = {};
  // textes must hold exactly one entry per symbol, and an open project block is needed for every
  // check below.
  if (!bloc || textes.size() != b.symboles.size()) return false;
  // A piece the library lacks gets -1 whatever the dialog chose, so none of its checks below run.
  const int page_grafcet = b.vide(PIECE_GRAFCET) ? -1 : c.cibles[PIECE_GRAFCET];
  const int page_objets = b.vide(PIECE_OBJETS) ? -1 : c.cibles[PIECE_OBJETS];
  const int programme = b.vide(PIECE_LIGNES) ? -1 : c.cibles[PIECE_LIGNES];
  const int page_blocs = b.vide(PIECE_BLOCS) ? -1 : c.cibles[PIECE_BLOCS];

  // The step and transition numbers the project's GRAFCET pages use.
  bool etape_utilisee[variables_par_type] = {};
  // libre holds, for each kind, the first index after the highest one in use; the loop below sets
  // it for steps and transitions from the cells, and a later loop sets it for the other kinds.
  int libre[nombre_types_var] = {};
  for (int p = 0; p < nombre_pages_grafcet; ++p) {
    bool occupee = false;
    for (int col = 0; col < colonnes_grafcet; ++col) {
      for (int r = 0; r < rangees_grafcet; ++r) {
        const case_grafcet& k = case_bloc(bloc, p, col, r);
        if (k.nature() != CASE_VIDE) occupee = true;
        const operande& o = k.variable();
        if (k.nature() == CASE_VIDE || !indice_valide(o.valeur())) continue;
        if ((k.nature() & CASE_ETAPE) && o.type() == ETAPE) {
          etape_utilisee[o.valeur()] = true;
          libre[ETAPE] = std::max(libre[ETAPE], o.valeur() + 1);
        } else if (o.type() == TRANSITION) {
          libre[TRANSITION] = std::max(libre[TRANSITION], o.valeur() + 1);
        }
      }
    }
    // The GRAFCET target page must hold no cell at all; the other pages only feed the used-number
    // tables.
    if (p == page_grafcet && occupee) {
      message_journal("Select a blank Grafcet page", "", ERREUR);
      return false;
    }
  }
  // An empty program takes the language of the piece when it is placed.
  if (programme >= 0 && !programme_vide(bloc, programme)) {
    // A program is literal when its first line carries the LITTERAL commentary; a ladder piece
    // cannot go into it, nor a literal text into a ladder program.
    const bool litteral = ligne_bloc(bloc, programme, 0).commentaire() == commentaire_litteral;
    if (b.litteral && !litteral) {
      message_journal("Select a literal program", "", ERREUR);
      return false;
    }
    if (!b.litteral && litteral) {
      message_journal("Select a Ladder page", "", ERREUR);
      return false;
    }
  }
  if (page_blocs >= 0) {
    for (int i = 0; i < nombre_blocs_fonction; ++i) {
      const bloc_fonction& bl = bloc_fonction_bloc(bloc, i);
      // A block of type above 99, other than page in and page out, placed on the target page makes
      // that page not blank.
      if (bl.type() > 99 && bl.type() != bloc_fonction::type_page_in && bl.type() != bloc_fonction::type_page_out &&
          bl.page() == page_blocs) {
        message_journal("Select a blank Function page", "", ERREUR);
        return false;
      }
    }
  }
  if (page_objets >= 0) {
    const int n = static_cast<int>(b.objets.size());
    // Room is counted from the last occupied slot, and one extra place is needed when several
    // objects come: with the last used slot at index 10 and 3 objects, 11 + 3 + 1 must not exceed
    // objets_par_page.
    if (objets_de_page(bloc, page_objets) + n + (n > 1 ? 1 : 0) > objets_par_page) {
      refus = {titre_import, "Too many objects"};
      message_journal(refus.texte.c_str(), "", ERREUR);
      return false;
    }
  }

  // Kinds below ETAPE take their next free index from the last named project variable: if index 41
  // has a symbol, new ones start at 42 even when lower ones are free.
  for (int k = 0; k < ETAPE; ++k)
    for (int i = 0; i < variables_par_type; ++i)
      if (!fiche_projet(k, i).symbole().empty()) libre[k] = i + 1;

  // Every symbol is planned before anything is written.
  const std::vector<bool> etapes_grille = etapes_de_la_grille(b);
  std::vector<std::string> finals(textes.size());
  std::vector<creation> creations;
  char t[96];
  // Nothing is written to the project in this loop; each refusal returns before the creations are
  // applied, so it leaves the project unchanged.
  for (size_t i = 0; i < b.symboles.size(); ++i) {
    const symbole_bim& s = b.symboles[i];
    std::string texte = textes[i];
    journal_entier(platform::cp1252_to_utf8(texte).c_str(), static_cast<int>(i), 10);
    finals[i] = texte;
    if (texte.empty()) continue;
    operande op{};
    op.masque(s.type_donnees);
    op.type(s.genre);
    op.modificateur(M_INHIBE);
    // The operand starts with the symbol's data type, kind and M_INHIBE, so texte_operande binds
    // the text as a variable of that kind; a negative result or a non-variable means no project
    // variable has that name.
    const int r = texte_operande(texte, op);
    const int k = s.genre;
    if (r < 0 || !operande_variable(op)) {
      if (!c.creation_automatique) return false;
      const int j = libre[k];
      if (j >= variables_par_type) {
        std::snprintf(t, sizeof t, "%s (%s %d)", "Not enought free variables", nom_type_variable(k), 0);
        message_journal(t, "", CONFIRMATION);
        return false;
      }
      std::string nom = texte;
      // Generated GRAFCET names are renumbered to the free index: GRF_X3 becomes GRF_X17 when 17
      // is the next free step. Other names keep their text at the new index.
      if ((k == ETAPE && nom.find("GRF_X") != std::string::npos) ||
          (k == TRANSITION && nom.find("GRF_TR") != std::string::npos)) {
        std::snprintf(t, sizeof t, k == ETAPE ? "GRF_X%d" : "GRF_TR%d", j);
        nom = t;
        message_journal("Auto replacing", format("%s by %s", texte, nom).c_str(), CONFIRMATION);
      } else {
        std::snprintf(t, sizeof t, "%s %d: %s", nom_type_variable(k), j, platform::cp1252_to_utf8(nom).c_str());
        message_journal("Auto creating symbol", t, CONFIRMATION);
      }
      fiche_variable f = s.fiche;
      f.symbole(nom);
      creations.push_back({k, j, f});
      libre[k] = j + 1;
      finals[i] = nom;
    } else if (op.type() == ETAPE && etapes_grille[i] && page_grafcet >= 0 && etape_utilisee[op.valeur()]) {
      if (!c.creation_automatique) {
        message_journal("Existing Step", platform::cp1252_to_utf8(texte).c_str(), ERREUR);
        return false;
      }
      const int j = libre[ETAPE];
      if (j >= variables_par_type) {
        std::snprintf(t, sizeof t, "%s (%s)", "Not enought free variables", nom_type_variable(ETAPE));
        message_journal(t, "", ERREUR);
        return false;
      }
      // The free step may already carry a symbol in the project; then that name is taken and no
      // variable is created.
      std::string nom = fiche_projet(ETAPE, j).symbole();
      if (nom.empty()) {
        std::snprintf(t, sizeof t, "GRF_X%d", j);
        nom = t;
        fiche_variable f = s.fiche;
        f.symbole(nom);
        creations.push_back({ETAPE, j, f});
      }
      std::snprintf(t, sizeof t, "X%d by X%d", op.valeur(), j);
      message_journal("Auto replacing", t, CONFIRMATION);
      libre[ETAPE] = j + 1;
      finals[i] = nom;
    }
  }
  // Only now are the planned variables written, all together.
  for (const creation& cr : creations) fiche_projet(cr.genre, cr.indice) = cr.fiche;
  // The library's literal text names its steps and transitions by symbol: it
  // follows them to the numbers they take here, as Renumber makes programs do.
  std::vector<renommage> renommages;
  for (size_t i = 0; i < b.symboles.size(); ++i) {
    // Only changed names become renames for the literal text; the list entries and symbol records
    // take the final names in every case.
    if (finals[i] != textes[i]) renommages.push_back({textes[i], finals[i]});
    textes[i] = finals[i];
    b.symboles[i].fiche.symbole(finals[i]);
  }
  if (b.litteral && renommages.size() > 0) {
    std::string texte = b.texte;
    if (renomme_symboles(texte, renommages)) {
      // A renamed text longer than texte_bim_max is dropped whole, so the text never holds only
      // part of its renames.
      if (texte.size() <= texte_bim_max)
        b.texte = texte;
      else
        message_journal("Auto replacing", UI_TEXT("messages", "the literal text would be too long: kept as it is"),
                        ERREUR);
    }
  }
  return true;
}

void remplace_dans_bibliotheque(bibliotheque& b, std::vector<std::string>& textes, const std::string& mot,
                                const std::string& par) {
  // An empty word would match everywhere, so nothing is done.
  if (mot.empty()) return;
  for (size_t i = 0; i < textes.size(); ++i) {
    remplace_premier(textes[i], mot, par);
    // textes may be longer than the symbol table; its extra entries change only in the list.
    if (i < b.symboles.size()) {
      std::string s = b.symboles[i].fiche.symbole();
      if (remplace_premier(s, mot, par)) b.symboles[i].fiche.symbole(s);
    }
  }
  for (objet_bim_octets& o : b.objets) {
    std::string libelle = platform::get_text(o.data() + objet_bim::LIBELLE, objet_bim::taille_libelle);
    if (remplace_premier(libelle, mot, par)) platform::put_text(o.data() + objet_bim::LIBELLE, objet_bim::taille_libelle, libelle);
  }
  for (ligne_programme& l : b.lignes) {
    std::string commentaire = l.commentaire();
    if (remplace_premier(commentaire, mot, par)) l.commentaire(commentaire);
  }
  for (bloc_fonction& bl : b.blocs) {
    std::string libelle = bl.libelle();
    if (remplace_premier(libelle, mot, par)) bl.libelle(libelle);
  }
  if (b.litteral) {
    // The literal text changes at every occurrence of the word, and the result is cut at
    // texte_bim_max.
    remplace_mot(b.texte, mot, par, false);
    if (b.texte.size() > texte_bim_max) b.texte.resize(texte_bim_max);
  }
}

int lie_operandes(bibliotheque& b, genre_piece g, int cible) {
  int echecs = 0;
  pour_chaque_operande(b, g, [&](operande& o) {
    // Inside the library an operand's value is the index of its symbol; an index outside the table
    // gives an empty name.
    const int32_t numero = o.valeur();
    std::string texte = numero >= 0 && static_cast<size_t>(numero) < b.symboles.size()
                            ? b.symboles[static_cast<size_t>(numero)].fiche.symbole()
                            : std::string();
    operande lie = o;
    // texte_operande may set its own modifier, so the operand's modifier is saved here and put
    // back after binding.
    const uint8_t modificateur = o.modificateur();
    if (texte_operande(texte, lie) >= 0) {
      lie.modificateur(modificateur);
      o = lie;
    } else {
      // An unbound operand is marked K_VIDE and counted; its other fields stay as they were.
      o.type(K_VIDE);
      ++echecs;
    }
  });
  // Blocks carry their page id, so each one moves to the target function page.
  if (g == PIECE_BLOCS)
    for (bloc_fonction& bl : b.blocs) bl.page(static_cast<int16_t>(cible));
  return echecs;
}

void journalise_bibliotheque(const bibliotheque& b) {
  if (!b.objets.empty()) journal_entier(UI_TEXT("messages", "Import : found Graphic objects :"), static_cast<int>(b.objets.size()), 10);
  if (!b.symboles.empty()) journal_entier(UI_TEXT("messages", "Import : found variables :"), static_cast<int>(b.symboles.size()), 10);
  if (!b.vide(PIECE_LIGNES)) {
    const int n = b.litteral ? ~static_cast<int>(b.texte.size() / taille_ligne_programme)
                             : static_cast<int>(b.lignes.size());
    journal_entier(UI_TEXT("messages", "Import : found Ladder/Litt\xC3\xA9ral instructions :"), n, 10);
  }
  if (!b.vide(PIECE_GRAFCET)) journal_entier(UI_TEXT("messages", "Import : found Grafcet objects :"), b.nombre_cases(), 10);
  if (!b.blocs.empty()) journal_entier(UI_TEXT("messages", "Import : found Functions objects :"), static_cast<int>(b.blocs.size()), 10);
}
