/*
 * Reads and writes the preferences file, whose keys come from the preferences branch of the
 * navigator tree. cles_preferences turns each leaf under that branch into a dotted key.
 * lit_preferences looks each key up in the file's text and stores numbers, words and custom
 * colours. texte_preferences writes one key=value line for each leaf. preferences_ini chooses the
 * path and ties both directions to the program's preferences and the open project's block.
 */
#include "shell/preferences/fichier_preferences.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/directory.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {

bool fin_de_ligne(char c) { return c == '\n' || c == '\r' || c == '\0'; }
bool blanc(char c) { return c == ' ' || c == '\t'; }

// The leading decimal integer of the value, when it has digits.
bool lit_nombre(std::string_view v, int16_t& resultat) {
  size_t i = 0;
  while (i < v.size() && blanc(v[i])) ++i;
  bool negatif = false;
  // The sign is consumed before debut is taken, so a lone "-" still fails the digit test below.
  if (i < v.size() && (v[i] == '-' || v[i] == '+')) negatif = v[i++] == '-';
  long n = 0;
  size_t debut = i;
  while (i < v.size() && v[i] >= '0' && v[i] <= '9') {
    // The running value is capped at 100000 so long digit runs cannot overflow; the clamp then
    // turns "99999999" into 32767 and "-70000" into -32768.
    n = std::min(n * 10 + (v[i] - '0'), 100000L);
    ++i;
  }
  if (i == debut) return false;
  resultat = static_cast<int16_t>(std::clamp(negatif ? -n : n, -32768L, 32767L));
  return true;
}

bool lit_hexa(std::string_view v, uint32_t& resultat) {
  size_t i = 0;
  while (i < v.size() && blanc(v[i])) ++i;
  uint32_t n = 0;
  size_t debut = i;
  // At most 8 hex digits are read, so the value fits 32 bits: "1A2b" gives 0x1A2B, and any further
  // digits are ignored.
  while (i < v.size() && i - debut < 8 && std::isxdigit(static_cast<unsigned char>(v[i]))) {
    const char c = v[i++];
    // OR with 0x20 folds 'A' to 'F' into lowercase before 'a' is subtracted.
    n = n * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
  }
  if (i == debut) return false;
  resultat = n;
  return true;
}

// The first word of the value, on its own line, cut at a character boundary.
std::string lit_mot(std::string_view v) {
  size_t i = 0;
  while (i < v.size() && blanc(v[i])) ++i;
  size_t fin = i;
  while (fin < v.size() && !blanc(v[fin]) && !fin_de_ligne(v[fin])) ++fin;
  std::string mot(v.substr(i, fin - i));
  // Backing up over continuation bytes (10xxxxxx) ends the word on a whole UTF-8 character, and
  // the word then fits its field together with the NUL.
  if (mot.size() > taille_texte_preference - 1) {
    size_t n = taille_texte_preference - 1;
    while (n > 0 && (static_cast<unsigned char>(mot[n]) & 0xC0) == 0x80) --n;
    mot.resize(n);
  }
  return mot;
}

// The first 4096 characters of the file as UTF-8, whatever it was written in.
std::string texte_lu(std::string_view contenu) {
  std::string t = platform::any_to_utf8(contenu);
  size_t caracteres = 0, i = 0;
  for (; i < t.size(); ++i) {
    // Only lead bytes are counted, so i stops on the lead byte of the character after the first
    // taille_lue_preferences characters, and the cut keeps whole characters.
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && caracteres++ == taille_lue_preferences) break;
  }
  t.resize(i);
  return t;
}

}  // namespace

std::string chemin_preferences() {
  // The program's own folder is used when it is writable, otherwise the per-user configuration
  // folder.
  if (platform::is_writable_directory(programme().dossier)) return programme().dossier + "/TANDORIL.INI";
  return platform::user_config_folder() + "/tandoril/TANDORIL.INI";
}

std::vector<cle_preference> cles_preferences(const liste_navigateur& noeuds) {
  std::vector<cle_preference> cles;
  const int racine = cherche_noeud(noeuds, VUE_PREFERENCES);
  if (racine < 0) return cles;
  std::string chemin[5];
  // The branch is the run of nodes after the preferences node whose level is above 1; the first
  // node at level 1 or below ends it.
  for (size_t i = static_cast<size_t>(racine) + 1; i < noeuds.size() && noeuds[i].niveau > 1; ++i) {
    const noeud_navigateur& n = noeuds[i];
    // Levels are clamped to 2..4, so deeper nodes overwrite the level-4 part. Each part is the
    // node text before '=': "A" at level 2 followed by "B=1" at level 3 gives the key "A.B".
    const int niveau = std::clamp(n.niveau, 2, 4);
    chemin[niveau] = n.texte.substr(0, n.texte.find('='));
    // Only leaves, meaning nodes whose next node is not deeper, become keys; parent nodes just
    // supply the parts of the path.
    const bool feuille = i + 1 == noeuds.size() || noeuds[i + 1].niveau <= n.niveau;
    if (!feuille) continue;
    std::string cle = chemin[2];
    for (int k = 3; k <= niveau; ++k) cle += "." + chemin[k];
    cles.push_back({n.id, std::move(cle)});
  }
  return cles;
}

void lit_preferences(std::string_view contenu, liste_navigateur& noeuds, preferences_utilisateur& p, uint8_t* bloc) {
  p = preferences_utilisateur{};
  const std::string texte = texte_lu(contenu);
  const bool couleurs_du_projet = bloc && entete(bloc).couleurs_valides() == entete_projet::couleurs_perso_valides;
  for (const cle_preference& c : cles_preferences(noeuds)) {
    // 0 means the key is absent, and the preference keeps the default set above.
    const int position = cherche_texte(c.cle + "=", texte);
    if (position == 0) continue;
    const std::string_view valeur = std::string_view(texte).substr(static_cast<size_t>(position) + c.cle.size());
    switch (format_de(c.id)) {
      case format_preference::nombre: {
        int16_t n;
        if (lit_nombre(valeur, n)) *nombre_preference(p, c.id) = n;
        break;
      }
      case format_preference::chaine: {
        char* s = chaine_preference(p, c.id);
        // An empty value keeps the default string, but the node text is rebuilt either way, so the
        // tree shows "key=value".
        if (!valeur.empty() && !fin_de_ligne(valeur[0])) {
          const std::string mot = lit_mot(valeur);
          std::memcpy(s, mot.c_str(), mot.size() + 1);
        }
        noeud_navigateur& n = noeuds[static_cast<size_t>(cherche_noeud(noeuds, c.id))];
        n.texte = n.texte.substr(0, n.texte.find('=')) + "=" + s;
        break;
      }
      case format_preference::couleur_perso: {
        uint32_t couleur;
        // The file's custom colours are used only when the open project's header does not already
        // mark its own as valid.
        if (!couleurs_du_projet && lit_hexa(valeur, couleur)) modifie_couleur_perso(couleur_perso_de(c.id), couleur, bloc);
        break;
      }
      case format_preference::aucun: break;
    }
  }
  // Once the block is marked valid, a later read keeps the project's colours rather than the
  // file's.
  if (bloc) entete(bloc).couleurs_valides(entete_projet::couleurs_perso_valides);
}

std::string texte_preferences(const liste_navigateur& noeuds, const preferences_utilisateur& p) {
  // The accessors are given a mutable preferences object, so they work on a copy rather than on
  // the const argument.
  preferences_utilisateur copie = p;
  std::string texte;
  char ligne[300];
  for (const cle_preference& c : cles_preferences(noeuds)) {
    switch (format_de(c.id)) {
      case format_preference::nombre:
        std::snprintf(ligne, sizeof ligne, "%s=%d\n", c.cle.c_str(), *nombre_preference(copie, c.id));
        break;
      case format_preference::chaine:
        std::snprintf(ligne, sizeof ligne, "%s=%s\n", c.cle.c_str(), chaine_preference(copie, c.id));
        break;
      case format_preference::couleur_perso:
        // Custom colour k is written from palette entry 16 + k as eight hex digits, the form
        // lit_hexa reads back.
        std::snprintf(ligne, sizeof ligne, "%s=%08x\n", c.cle.c_str(), programme().palette[16 + couleur_perso_de(c.id)]);
        break;
      case format_preference::aucun: continue;
    }
    texte += ligne;
  }
  return texte;
}

bool preferences_ini(bool lecture, liste_navigateur& noeuds) {
  const std::string chemin = chemin_preferences();
  if (lecture) {
    // The preferences are reset first, so a missing file leaves the defaults in place.
    programme().preferences = preferences_utilisateur{};
    const auto contenu = platform::read_file(chemin);
    if (!contenu) return false;
    lit_preferences(std::string_view(reinterpret_cast<const char*>(contenu->data()), contenu->size()), noeuds,
                    programme().preferences, projet().bloc);
    return true;
  }
  const std::string texte = texte_preferences(noeuds, programme().preferences);
  // The parent folder is created before writing, which the per-user path can need.
  const std::string dossier = chemin.substr(0, chemin.find_last_of('/'));
  if (platform::make_directories(dossier) &&
      platform::write_file_atomic(chemin, reinterpret_cast<const uint8_t*>(texte.data()), texte.size()) ==
          platform::WriteResult::done)
    return true;
  message_journal("TANDORIL.INI", "Preferences not written", ERREUR);
  return false;
}
