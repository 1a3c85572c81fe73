/*
 * Reads and writes the .SIM project file: a fixed sequence of sections whose record counts come
 * from a count record near its start. lecteur_sim reads the sections in order from a byte buffer
 * and records the refusal. lit_image reads the header and then takes either the current-version
 * path, lit_sections, or the upgrade path. It copies the result into the project block only when
 * every section was read and the file ended exactly there. image_sim writes the same sequence back
 * from a block. lit_projet wraps this for the open project and keeps the last refusal and lock
 * copy.
 */
#include "shell/projet/fichier_sim.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/liaisons_projet.h"
#include "enregistrements/liste_surveillance.h"
#include "enregistrements/objet_bim.h"
#include "shell/projet/verrou_projet.h"
#include "shell/projet/version_programme.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/variables_systeme.h"
#include "enregistrements/objet_graphique.h"

namespace {

// Lock value derived from the header of the last successful lit_projet; returned by
// copie_verrou_lue.
uint8_t copie_verrou = 0;
// Why the last lit_projet failed; cleared when it starts.
refus_lecture dernier_refus;

void ajoute(std::vector<uint8_t>& f, const uint8_t* p, size_t n) { f.insert(f.end(), p, p + n); }

void nomme_vides(uint8_t* premier, int nombre, const char* prefixe) {
  for (int i = 0; i < nombre; ++i) {
    uint8_t* nom = premier + taille_nom_page * static_cast<size_t>(i);
    // Only empty names are filled: with prefix "Page ", an unnamed page 3 becomes "Page 3".
    if (nom[0] == 0) platform::put_text(nom, taille_nom_page, prefixe + std::to_string(i));
  }
}

// Inclusive at both ends: max itself is a valid count.
bool dans(int v, int max) { return v >= 0 && v <= max; }

// Counts outside their tables are outside the format: the file is refused
// before anything is written past a table.
bool verifie_comptes(lecteur_sim& l, const bloc_dsk& d, int programmes) {
  for (int p = 0; p < nombre_pages_synoptique; ++p)
    if (!dans(d.nbo(p), objets_par_page)) return l.refuse("DSKNBO", taille_objet_graphique, d.nbo(p));
  for (int k = 0; k < nombre_types_var; ++k)
    if (!dans(d.nbv(k), variables_par_type)) return l.refuse("DSKNBV", fiche_variable::taille, d.nbv(k));
  for (int p = 0; p < programmes; ++p)
    if (!dans(d.nbl(p), lignes_par_programme)) return l.refuse("DSKNBL", taille_ligne_programme, d.nbl(p));
  if (!dans(d.nbf(), nombre_blocs_fonction)) return l.refuse("DSKNBF", taille_bloc_fonction, d.nbf());
  return true;
}

bool lit_comptes(lecteur_sim& l, bloc_dsk& d, int& programmes) {
  // Reads only the dimensions part first, since it tells how many programs the rest covers.
  if (!l.lit("PRJDSK", d.octets, bloc_dsk::taille_dims, 1)) return false;
  programmes = d.dims(bloc_dsk::DIM_PROGRAMMES);
  // Clamped to 10..16: 12 stays 12, 20 becomes 16 and 0 becomes 10.
  programmes = programmes < 10 ? 10 : programmes > 16 ? 16 : programmes;
  // With 16 programs the rest of the record is stored in one piece.
  if (programmes == 16) {
    if (!l.lit("DSKNBO", d.octets + bloc_dsk::NBO, bloc_dsk::taille - bloc_dsk::NBO, 1)) return false;
  } else {
    // With fewer programs the file's line-count array is shorter, so each part is read into its
    // own place in the full record.
    if (!l.lit("DSKNBO", d.octets + bloc_dsk::NBO, 2 * nombre_pages_synoptique, 1)) return false;
    if (!l.lit("DSKNBV", d.octets + bloc_dsk::NBV, 2 * nombre_types_var, 1)) return false;
    if (!l.lit("DSKNBL", d.octets + bloc_dsk::NBL, 2 * static_cast<size_t>(programmes), 1)) return false;
    // Programs missing from the file get zero lines.
    for (int p = programmes; p < nombre_programmes; ++p) d.nbl(p, 0);
    if (!l.lit("DSKNBF", d.octets + bloc_dsk::NBF, bloc_dsk::taille - bloc_dsk::NBF, 1)) return false;
  }
  return verifie_comptes(l, d, programmes);
}

bool lit_objets(lecteur_sim& l, uint8_t* bloc, const bloc_dsk& d, int version) {
  for (int p = 0; p < nombre_pages_synoptique; ++p) {
    int n = d.nbo(p);
    // Before version 8, objects were stored in the older record size and are converted one by one
    // into this page's slots.
    if (version < 8) {
      std::vector<uint8_t> anciens(taille_objet_bim * static_cast<size_t>(n));
      if (!l.lit("PRJOV7", anciens.data(), taille_objet_bim, n)) return false;
      for (int i = 0; i < n; ++i) objet_v7_vers_v8(anciens.data() + taille_objet_bim * i, objet_bloc(bloc, p, i));
    } else if (!l.lit("PRJNBO", adresse_objet(bloc, p, 0), taille_objet_graphique, n)) {
      return false;
    }
  }
  return true;
}

void convertit_groupes_valeurs(uint8_t* bloc, const bloc_dsk& d, int version) {
  std::string v = "Version " + std::to_string(version);
  message_journal("Converting GROUPS and VALUES", v.c_str(), ERREUR);
  // Group frames get these five masks with emptied variables; other objects only have the label
  // rule applied.
  static const uint8_t masques_cadre[5] = {1, 2, 2, 1, 1};
  for (int p = 0; p < nombre_pages_synoptique; ++p)
    for (int i = 0; i < d.nbo(p); ++i) {
      objet_graphique& o = objet_bloc(bloc, p, i);
      regle_libelle_701(o);
      if (o.type_objet() == objet_graphique::type_cadre_groupe)
        for (int k = 0; k < 5; ++k) {
          o.variable(k).masque(masques_cadre[k]);
          o.variable(k).type(K_VIDE);
          o.variable(k).modificateur(0);
          o.variable(k).valeur(0);
        }
    }
}

bool lit_dictionnaire(lecteur_sim& l, dictionnaire& dico) {
  uint8_t entete_dico[taille_memdic];
  if (!l.lit("MEMDIC", entete_dico, taille_memdic, 1)) return false;
  // The editor name must end with a zero inside its field, else the header is refused.
  if (!std::memchr(entete_dico + dictionnaire::EDITEUR_UNICODE, 0, dictionnaire::taille_editeur))
    return l.refuse("MEMDIC", taille_memdic, 1);
  int langues = platform::get_i16(entete_dico + dictionnaire::NOMBRE_LANGUES);
  int mots = platform::get_i16(entete_dico + dictionnaire::NOMBRE_MOTS);
  // Both counts are refused before any word is read if they are outside their limits.
  if (!dans(langues, dictionnaire::langues_max)) return l.refuse("MEMDIC", taille_memdic, langues);
  if (!dans(mots, dictionnaire::mots_max)) return l.refuse("WORDSDIC", dictionnaire::taille_mot, mots);
  // The header is copied into the dictionary only after every check has passed.
  std::memcpy(dico.entete, entete_dico, taille_memdic);
  // Words are read language by language, `mots` records each, and only when both counts are
  // positive.
  if (langues > 0 && mots > 0)
    for (int k = 0; k < langues; ++k)
      if (!l.lit("WORDSDIC", dico.adresse_mot(k, 0), dictionnaire::taille_mot, mots)) return false;
  return true;
}

// The header as read, repaired. Returns whether the custom colours are valid.
void repare_entete(entete_projet& e) {
  // A longer period would keep Stop and the session's end waiting for as long.
  if (e.periode() < entete_projet::periode_min) e.periode(entete_projet::periode_min);
  if (e.periode() > entete_projet::periode_max) e.periode(entete_projet::periode_max);
  // Font word: low byte at most 7, bits 8..11 at most 2, bits 12..15 at most 1. Any field out of
  // range resets the whole word to 0.
  uint16_t police = static_cast<uint16_t>(e.police_objets());
  if ((police & 0xFF) > 7 || ((police >> 8) & 0xF) > 2 || ((police >> 12) & 0xF) > 1) e.police_objets(0);
}

// Applied after every section and any upgrade have been read, so the upgrade steps see the stored
// values.
void repare_fin(entete_projet& e) {
  // A priority outside 1..6 becomes 3; backup periods above 5 become 0.
  if (e.priorite() < 1 || e.priorite() > 6) e.priorite(3);
  if (e.periode_sauvegarde() > 5) e.periode_sauvegarde(0);
}

bool lit_ancienne_version(lecteur_sim& l, uint8_t* bloc, dictionnaire& dico, const std::string& texte_fichier,
                          int version) {
  // With no upgrade function installed, an older file can only be reported.
  auto& f = liaisons_projet().mise_a_niveau;
  if (!f) {
    boite_projet("Necessary TANDORIL Upgrade", texte_fichier, BOITE_OK);
    return false;
  }
  std::string titre = "Version " + texte_fichier + " -> " + texte_version_programme;
  // Version 10 files are upgraded without asking; every older one needs the user's yes.
  if (version != 10 &&
      boite_projet("Necessary project Upgrade. Please confirm.", titre, BOITE_OUI_NON | BOITE_ATTENTION) != REPONSE_OUI)
    return false;
  return f(l, bloc, dico);
}

}  // namespace

bool lecteur_sim::lit(const char* section, uint8_t* destination, size_t taille_enregistrement, int nombre) {
  // A negative count is refused. n is compared with the bytes left, so a read never passes the end
  // of the buffer.
  size_t n = taille_enregistrement * static_cast<size_t>(nombre < 0 ? 0 : nombre);
  if (nombre < 0 || n > taille_ - position_) return refuse(section, taille_enregistrement, nombre);
  if (n) std::memcpy(destination, octets_ + position_, n);
  // The position moves only on success, so a refused read leaves it at the failing section.
  position_ += n;
  return true;
}

bool lecteur_sim::refuse(const char* section, size_t taille_enregistrement, int nombre) {
  // Overwrites any earlier refusal: the last one recorded is the one reported.
  refus_.genre = refus_lecture::section;
  refus_.nom_section = section;
  refus_.taille_enregistrement = taille_enregistrement;
  refus_.nombre = nombre;
  std::string titre = std::string("Reading project ") + section + "(" + std::to_string(taille_enregistrement) + "," +
                      std::to_string(nombre) + ")";
  message_journal(titre.c_str(), "Disk access error", ERREUR);
  return false;
}

bool lecteur_sim::refuse_longueur() {
  refus_ = {};
  refus_.genre = refus_lecture::longueur;
  refus_.taille_fichier = taille_;
  // Records where the sections ended and the file size, for a file with bytes left over.
  refus_.fin_sections = position_;
  std::string texte = "File of " + std::to_string(taille_) + " bytes, sections ending at " + std::to_string(position_);
  message_journal("Reading project", texte.c_str(), ERREUR);
  return false;
}

std::vector<uint8_t> image_sim(const uint8_t* bloc, const dictionnaire& dico, size_t* position_dat,
                               bloc_dsk* comptes) {
  // Counts are computed from the block itself; they decide how much of each table is written.
  bloc_dsk d = calcule_comptes(bloc);
  std::vector<uint8_t> f;
  f.reserve(taille_bloc_projet);
  ajoute(f, bloc + offset_entete, taille_entete);
  ajoute(f, bloc + offset_liste_surveillance, taille_liste_surveillance);
  ajoute(f, bloc + offset_config_echanges, taille_config_echanges);
  ajoute(f, d.octets, bloc_dsk::taille);
  ajoute(f, bloc + offset_noms_pages_synoptique, taille_noms_pages_synoptique);
  // Each page's slot in the block is a full taille_page_objets, but only its counted objects go to
  // the file.
  for (int p = 0; p < nombre_pages_synoptique; ++p)
    ajoute(f, bloc + offset_objets + taille_page_objets * p, taille_objet_graphique * d.nbo(p));
  for (int k = 0; k < nombre_types_var; ++k) {
    ajoute(f, bloc + offset_tables_variables + taille_table_variables * k, fiche_variable::taille * d.nbv(k));
    // The position right after the output table is handed back as the start of the .DAT's bits
    // records.
    if (k == SORTIE && position_dat) *position_dat = f.size();
  }
  ajoute(f, bloc + offset_noms_programmes, taille_noms_programmes);
  for (int p = 0; p < nombre_programmes; ++p)
    ajoute(f, bloc + offset_programmes + taille_programme * p, taille_ligne_programme * d.nbl(p));
  ajoute(f, bloc + offset_noms_pages_grafcet, taille_noms_pages_grafcet);
  ajoute(f, bloc + offset_grafcet, taille_grafcet);
  ajoute(f, bloc + offset_blocs_fonction, taille_bloc_fonction * d.nbf());
  // Counts are written as they are used, within their tables, so that the file
  // always reads back.
  int langues = std::clamp<int>(dico.nombre_langues(), 0, dictionnaire::langues_max);
  int mots = std::clamp<int>(dico.nombre_mots(), 0, dictionnaire::mots_max);
  uint8_t memdic[taille_memdic];
  std::memcpy(memdic, dico.entete, taille_memdic);
  platform::put_i16(memdic + dictionnaire::NOMBRE_LANGUES, static_cast<int16_t>(langues));
  platform::put_i16(memdic + dictionnaire::NOMBRE_MOTS, static_cast<int16_t>(mots));
  memdic[dictionnaire::CODES - 1] = 0;
  ajoute(f, memdic, taille_memdic);
  // Word tables are written only when both counts are positive, as lit_dictionnaire reads them.
  if (langues > 0 && mots > 0)
    for (int k = 0; k < langues; ++k) ajoute(f, dico.adresse_mot(k, 0), dictionnaire::taille_mot * mots);
  // The counts used are also returned, so the caller can place records in the image.
  if (comptes) *comptes = d;
  return f;
}

bool lit_sections(lecteur_sim& l, uint8_t* bloc, dictionnaire& dico, int version) {
  // Files of version 9 and older have no monitored-list section; the upgrade from 9 fills it from
  // the header.
  if (version > 9) {
    if (!l.lit("PRJVTS", bloc + offset_liste_surveillance, taille_liste_surveillance, 1)) return false;
    int n = surveillance(bloc).nombre();
    if (!dans(n, liste_surveillance::entrees)) return l.refuse("PRJVTS", taille_liste_surveillance, n);
  }
  if (!l.lit("PRJECH", bloc + offset_config_echanges, taille_config_echanges, 1)) return false;
  bloc_dsk d{};
  int programmes = nombre_programmes;
  if (!lit_comptes(l, d, programmes)) return false;
  // Page colours travel inside the count record and are copied out to their own area of the block.
  std::memcpy(bloc + offset_couleurs_pages, d.octets + bloc_dsk::COULEURS, couleurs_pages::taille);

  if (!l.lit("PRJCMI", bloc + offset_noms_pages_synoptique, taille_nom_page, nombre_pages_synoptique)) return false;
  nomme_vides(bloc + offset_noms_pages_synoptique, nombre_pages_synoptique, "Page ");
  if (!lit_objets(l, bloc, d, version)) return false;
  // Files up to version 10 get their labels and group frames converted.
  if (version <= 10) convertit_groupes_valeurs(bloc, d, version);

  for (int k = 0; k < nombre_types_var; ++k)
    if (!l.lit("PRJVAR", adresse_variable(bloc, k, 0), fiche_variable::taille, d.nbv(k))) return false;
  // Before version 7 integers 5..15 were the user's: the upgrade moves them
  // before the colour table takes their place.
  if (version >= 7) noms_systeme(bloc);

  if (!l.lit("PRJCML", bloc + offset_noms_programmes, taille_nom_page, programmes)) return false;
  for (int p = 0; p < nombre_programmes; ++p) {
    // Every empty name gets "Sr" and its number, such as "Sr12", whether or not the file held it.
    uint8_t* nom = adresse_nom_programme(bloc, p);
    if (nom[0] == 0) platform::put_text(nom, taille_nom_page, "Sr" + std::to_string(p));
  }
  // Only the programs present in the file have lines read.
  for (int p = 0; p < programmes; ++p)
    if (!l.lit("PRJNBL", adresse_programme(bloc, p), taille_ligne_programme, d.nbl(p))) return false;

  if (!l.lit("PRJCMG", bloc + offset_noms_pages_grafcet, taille_nom_page, nombre_pages_grafcet)) return false;
  nomme_vides(bloc + offset_noms_pages_grafcet, nombre_pages_grafcet, "Page ");
  if (!l.lit("PRJGRF", bloc + offset_grafcet, taille_enregistrement_grafcet, enregistrements_grafcet)) return false;
  if (!l.lit("PRJNBF", bloc + offset_blocs_fonction, taille_bloc_fonction, d.nbf())) return false;
  // The dictionary is the last section; lit_image then checks that nothing follows it.
  return lit_dictionnaire(l, dico);
}

namespace {

bool lit_image(lecteur_sim& l, const std::vector<uint8_t>& octets, uint8_t* bloc, dictionnaire& dico,
               uint8_t* verrou) {
  // Read into copies: a file refused halfway leaves the open project as it was.
  std::unique_ptr<uint8_t[]> copie(new uint8_t[taille_bloc_projet]);
  // The copy starts from the current block, so fields that no section writes keep their present
  // values.
  std::memcpy(copie.get(), bloc, taille_bloc_projet);
  auto dico_lu = std::make_unique<dictionnaire>(dico);

  if (!l.lit("PRJDSK", copie.get() + offset_entete, taille_entete, 1)) return false;
  entete_projet& e = entete(copie.get());
  repare_entete(e);
  // Derived from the repaired header, before any upgrade step changes it.
  uint8_t copie_lue = derive_verrou(e);

  int version = e.version_majeure();
  bool lu = false;
  // A file newer than the program is reported and refused; lu stays false.
  if (version > version_majeure_programme) {
    message_journal("Necessary TANDORIL Upgrade", e.texte_version().c_str(), ERREUR);
    boite_projet("Necessary TANDORIL Upgrade", e.texte_version(), BOITE_OK);
  } else if (version == version_majeure_programme) {
    lu = lit_sections(l, copie.get(), *dico_lu, version);
  } else {
    lu = lit_ancienne_version(l, copie.get(), *dico_lu, e.texte_version(), version);
  }
  if (!lu) return false;
  // Bytes left after the last section refuse the whole file with a length refusal.
  if (l.position() != octets.size()) return l.refuse_longueur();
  repare_fin(entete(copie.get()));
  // Only now does the open block change; the dictionary and the lock copy follow.
  std::memcpy(bloc, copie.get(), taille_bloc_projet);
  dico = std::move(*dico_lu);
  if (verrou) *verrou = copie_lue;
  return true;
}

}  // namespace

bool lit_image_sim(const std::vector<uint8_t>& octets, uint8_t* bloc, dictionnaire& dico, uint8_t* verrou,
                   refus_lecture* refus) {
  lecteur_sim l(octets.data(), octets.size());
  const bool lu = lit_image(l, octets, bloc, dico, verrou);
  // On success the caller's refusal is cleared.
  if (refus) *refus = lu ? refus_lecture{} : l.refus();
  return lu;
}

std::vector<uint8_t> image_projet_ouvert(size_t* position_dat) {
  // In edit mode the block is written as it stands.
  if (projet().etat.load() == etat_run::edition) return image_sim(projet().bloc, projet().dico, position_dat);
  const std::unique_ptr<uint8_t[]> copie(alloue_bloc_projet());
  // If the copy cannot be allocated, the live block is written directly.
  if (!copie) return image_sim(projet().bloc, projet().dico, position_dat);
  std::memcpy(copie.get(), projet().bloc, taille_bloc_projet);
  // The two installed hooks bring the copy to its edit form before it is written, leaving the
  // running block untouched.
  liaisons_projet().forme_edition_blocs(copie.get());
  liaisons_projet().forme_edition_pages(copie.get());
  return image_sim(copie.get(), projet().dico, position_dat);
}

bool lit_projet(bool marque_litteraux) {
  dernier_refus = {};
  std::string chemin = projet().dossier + "/" + projet().fichier;
  if (!platform::file_exists(chemin)) {
    dernier_refus.genre = refus_lecture::absent;
    return false;
  }
  auto octets = platform::read_file(chemin);
  if (!octets) {
    // A throwaway reader is used only for its journal line.
    lecteur_sim(nullptr, 0).refuse("PRJDSK", taille_entete, 1);
    dernier_refus.genre = refus_lecture::illisible;
    return false;
  }
  uint8_t verrou = 0;
  if (!lit_image_sim(*octets, projet().bloc, projet().dico, &verrou, &dernier_refus)) return false;
  copie_verrou = verrou;
  entete_projet& e = entete(projet().bloc);
  // Custom colours go into palette slots 16..31 only when the header marks them valid.
  if (e.couleurs_valides() == entete_projet::couleurs_perso_valides)
    for (int i = 0; i < 16; ++i) programme().palette[16 + i] = e.couleur_perso(i);
  // The program's language follows the project's creation language.
  programme().langue = e.langue_creation();
  if (marque_litteraux) litteraux_invalide(projet().bloc);
  return true;
}

// Zero until the first successful lit_projet.
uint8_t copie_verrou_lue() { return copie_verrou; }

const refus_lecture& refus_derniere_lecture() { return dernier_refus; }
