/*
 * Builds the navigator list by appending items with their levels in tree order: fixed project
 * items, then one item per synoptic page, variable kind, program and GRAFCET page, then Messages
 * and the Preferences subtree. numerote then numbers the items from their levels alone. Unused
 * pages get empty text, so they are hidden but still take an id. Building also writes into the
 * project block: empty synoptic pages get a default name, and empty programs get their commentary
 * cleared. cherche_noeud, dernier_id_groupe and est_page_nommee work on the ids this numbering
 * gives.
 */
#include "shell/navigateur/arbre_navigateur.h"

#include <cstdio>

#include "enregistrements/case_grafcet.h"
#include "enregistrements/ligne_programme.h"
#include "platform/bytes.h"
#include "platform/text_codec.h"
#include "shell/codec/symboles.h"
#include "shell/navigateur/libelle_programme.h"
#include "enregistrements/bloc_dsk.h"
#include "enregistrements/bloc_projet.h"

namespace {

// Ids stay 0 here; numerote sets them once the list is complete.
void ajoute(liste_navigateur& l, int niveau, std::string texte) { l.push_back({0, niveau, std::move(texte)}); }

// A name is taille_nom_page bytes of cp1252 text, converted to UTF-8 for the tree.
std::string nom_bloc(const uint8_t* adresse) { return platform::cp1252_to_utf8(platform::get_text(adresse, taille_nom_page)); }

// A GRAFCET page counts as used when any cell of its grid has a nonzero NATURE byte.
bool grafcet_occupe(uint8_t* bloc, int page) {
  for (int c = 0; c < colonnes_grafcet; ++c)
    for (int r = 0; r < rangees_grafcet; ++r)
      if (adresse_case(bloc, page, c, r)[case_grafcet::NATURE] != 0) return true;
  return false;
}

// Appended after Messages, so Preferences is root 2 (id 2000), and its ids follow this order:
// Ladder 2100, Colors 2101, Counter 2102 (VUE_PREMIERE_PREFERENCE), and so on to
// Invert_Mouse_Click 2601 (VUE_DERNIERE_PREFERENCE).
void ajoute_preferences(liste_navigateur& l) {
  ajoute(l, 1, "Preferences");
  ajoute(l, 2, "Ladder");
  ajoute(l, 3, "Colors");
  for (const char* t : {"Counter", "Timer", "Equation", "Calcul", "Comments"}) ajoute(l, 4, t);
  ajoute(l, 3, "FontSize");
  ajoute(l, 2, "Literal");
  ajoute(l, 3, "Colors");
  for (const char* t : {"Comments", "Functions", "Keywords", "Operators", "Symbols", "Values"}) ajoute(l, 4, t);
  ajoute(l, 3, "Tabulations");
  ajoute(l, 3, "FontSize");
  ajoute(l, 2, "Network");
  ajoute(l, 3, "SendMail");
  ajoute(l, 4, "Profil.1");
  ajoute(l, 4, "Profil.2");
  ajoute(l, 3, "Local_IP");
  for (const char* t : {"Addr.1", "Addr.2", "Addr.3"}) ajoute(l, 4, t);
  ajoute(l, 2, "CustColors");
  // Sixteen items, "c16" to "c31".
  for (int c = 16; c < 32; ++c) {
    char t[8];
    std::snprintf(t, sizeof t, "c%02d", c);
    ajoute(l, 3, t);
  }
  ajoute(l, 2, "DataBase");
  ajoute(l, 3, "IO_HexaMode");
  ajoute(l, 2, "Runtime");
  ajoute(l, 3, "Invert_Mouse_Click");
}

}  // namespace

void numerote(liste_navigateur& noeuds) {
  // racine starts at -1, so the first root is 0.
  int32_t racine = -1, niveau2 = 0, enfants_racine = 0, compteur = 0;
  for (noeud_navigateur& n : noeuds) {
    switch (n.niveau) {
      case 1:
        n.id = 1000 * ++racine;
        enfants_racine = 0;
        break;
      case 2:
        // Configuration is 100, Tools 200, Graphics 300, Variables 400, Programs 500, Chart 600
        // and Function 700, matching the VUE_ ids.
        niveau2 = 1000 * racine + 100 * ++enfants_racine;
        n.id = niveau2;
        compteur = 0;
        break;
      default:
        // The third synoptic page (p = 2) gets 300 + 3 = 303, which is vue_page_synoptique(2).
        n.id = niveau2 + ++compteur;
        break;
    }
  }
}

liste_navigateur construit_liste_navigateur(uint8_t* bloc) {
  liste_navigateur l;
  ajoute(l, 1, "Project");
  ajoute(l, 2, "Configuration");
  ajoute(l, 3, "Application");
  ajoute(l, 3, "Exchange");
  ajoute(l, 2, "Tools");
  ajoute(l, 3, "Report");
  ajoute(l, 3, "Monitoring");
  ajoute(l, 3, "Scenario");

  ajoute(l, 2, "Graphics");
  const bloc_dsk comptes = calcule_comptes(bloc);
  for (int p = 0; p < nombre_pages_synoptique; ++p) {
    uint8_t* nom = adresse_nom_page_synoptique(bloc, p);
    // When comptes gives 0 for page p, the stored name is reset to "Page p" and the item is
    // hidden.
    if (comptes.nbo(p) == 0) {
      char defaut[taille_nom_page];
      std::snprintf(defaut, sizeof defaut, "Page %d", p);
      platform::put_text(nom, taille_nom_page, defaut);
      ajoute(l, 3, "");
    } else {
      ajoute(l, 3, nom_bloc(nom));
    }
  }

  ajoute(l, 2, "Variables");
  // Seven variable kinds, ids 401..407.
  for (int k = 0; k < 7; ++k) ajoute(l, 3, nom_type_variable(k));

  ajoute(l, 2, "Programs");
  for (int p = 0; p < nombre_programmes; ++p) {
    ligne_programme& premiere = ligne_bloc(bloc, p, 0);
    // A program whose first line is the END line is empty: its commentary is cleared and its item
    // hidden.
    if (premiere.code() == LIGNE_FIN) {
      premiere.commentaire("");
      ajoute(l, 3, "");
    } else {
      // The label is the stored name plus "_(ST)" when the commentary marks the program literal,
      // otherwise "_(LD)".
      ajoute(l, 3, nom_bloc(adresse_nom_programme(bloc, p)) + (programme_litteral(bloc, p) ? suffixe_st : suffixe_ld));
    }
  }

  ajoute(l, 2, "Chart");
  for (int p = 0; p < nombre_pages_grafcet; ++p)
    ajoute(l, 3, grafcet_occupe(bloc, p) ? nom_bloc(adresse_nom_page_grafcet(bloc, p)) : "");

  ajoute(l, 2, "Function");
  ajoute(l, 3, "Main");
  ajoute(l, 1, "Messages");
  ajoute_preferences(l);
  numerote(l);
  return l;
}

liste_navigateur liste_preferences() {
  // Numbered as the third root of the whole tree.
  liste_navigateur l{{0, 1, "Project"}, {0, 1, "Messages"}};
  ajoute_preferences(l);
  numerote(l);
  l.erase(l.begin(), l.begin() + 2);
  return l;
}

int cherche_noeud(const liste_navigateur& noeuds, int32_t id) {
  for (size_t i = 0; i < noeuds.size(); ++i)
    if (noeuds[i].id == id) return static_cast<int>(i);
  return -1;
}

int32_t dernier_id_groupe(int32_t groupe) {
  switch (groupe) {
    case VUE_GRAPHIQUES: return VUE_GRAPHIQUES + nombre_pages_synoptique;
    case VUE_PROGRAMMES: return VUE_PROGRAMMES + nombre_programmes;
    case VUE_GRAFCET: return VUE_GRAFCET + nombre_pages_grafcet;
    // Any other group gives 0, so every id above the group fails the range tests of
    // est_page_nommee and place_ajout_groupe.
    default: return 0;
  }
}

bool est_page_nommee(int32_t id) {
  for (int32_t g : {VUE_GRAPHIQUES, VUE_PROGRAMMES, VUE_GRAFCET})
    if (id > g && id <= dernier_id_groupe(g)) return true;
  return false;
}
