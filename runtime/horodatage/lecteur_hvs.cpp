/*
 * Parses a day file's bytes: a header, channel entries of 40 bytes, then fixed-size records. Each
 * anomaly is noted as a bit in `defauts` rather than stopping the read. lit_contenu returns early,
 * with no channels or records, on the three unreadable defects. Otherwise it works around damage
 * in memory and drops a zero-filled tail and records of unknown channels. lit_hvs then sets the
 * header's counts to what was kept, and texte_defauts turns the bits into an English list.
 */
#include "runtime/horodatage/lecteur_hvs.h"

#include <cmath>
#include <cstring>

#include "platform/binary_file.h"
#include "platform/directory.h"

namespace {

bool tout_a_zero(const uint8_t* p, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (p[i] != 0) return false;
  return true;
}

voie_hvs lit_voie(const uint8_t* p, uint32_t& defauts) {
  voie_hvs v;
  std::memcpy(v.octets, p, voie_hvs::taille);
  // No NUL anywhere in the symbol field: the symbol is set again from the field's text as get_text
  // reads it.
  if (std::memchr(p, 0, voie_hvs::taille_symbole) == nullptr) {
    defauts |= SYMBOLE_SANS_FIN;
    v.symbole(platform::get_text(p, voie_hvs::taille_symbole));
  }
  if (!std::isfinite(v.echelle())) {
    defauts |= ECHELLE_INVALIDE;
    v.echelle(1.0f);
  }
  return v;
}

// The header in memory always tells what the caller holds.
void accorde_entete(contenu_hvs& c) {
  // After an early return the vectors are empty, so both counts become 0.
  c.entete.nombre_voies(static_cast<uint16_t>(c.voies.size()));
  c.entete.nombre_enregistrements(static_cast<int32_t>(c.enregistrements.size()));
}

contenu_hvs lit_contenu(const uint8_t* octets, size_t taille) {
  contenu_hvs c;
  if (taille < entete_hvs::taille) {
    c.defauts |= ENTETE_COURT;
    return c;
  }
  std::memcpy(c.entete.octets, octets, entete_hvs::taille);
  // Keeps the header's own count before accorde_entete overwrites it.
  c.nombre_entete = c.entete.nombre_enregistrements();
  int n = c.entete.nombre_voies();
  if (n > max_voies_hvs) {
    c.defauts |= TROP_DE_VOIES;
    return c;
  }
  const int64_t debut = debut_enregistrements(n);
  // Channel entries are read only once the whole table is known to lie within the bytes.
  if (static_cast<int64_t>(taille) < debut) {
    c.defauts |= VOIES_HORS_FICHIER;
    return c;
  }
  c.voies.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) c.voies.push_back(lit_voie(octets + entete_hvs::taille + 40 * i, c.defauts));

  const uint8_t* zone = octets + debut;
  const size_t reste = taille - static_cast<size_t>(debut);
  // Example: a remainder of 3 records plus 5 bytes gives nombre_fichier 3 and
  // ENREGISTREMENT_PARTIEL.
  c.nombre_fichier = static_cast<int64_t>(reste / enreg_hvs::taille);
  if (reste % enreg_hvs::taille != 0) c.defauts |= ENREGISTREMENT_PARTIEL;
  if (c.nombre_entete > c.nombre_fichier) c.defauts |= NOMBRE_AU_DELA;
  else if (c.nombre_entete < c.nombre_fichier) c.defauts |= NOMBRE_EN_RETARD;

  // A zero-filled tail is what a crash leaves when the size grew before the data
  // reached the disk. Real all-zero records exist only at time 0, at the very start
  // of a file begun at midnight, so zeros after any later time are no records.
  size_t fin = static_cast<size_t>(c.nombre_fichier);
  while (fin > 0 && tout_a_zero(zone + (fin - 1) * enreg_hvs::taille, enreg_hvs::taille)) --fin;
  // The tail is dropped only when some record before it has a non-zero time. In a file whose kept
  // records all have time 0, or that is all zeros, every whole record stays. Example: times 5 and
  // 9 followed by two zero records give fin 2 and QUEUE_DE_ZEROS.
  bool temps_anterieur = false;
  for (size_t i = 0; i < fin && !temps_anterieur; ++i)
    temps_anterieur = platform::get_u32(zone + i * enreg_hvs::taille + enreg_hvs::TEMPS) != 0;
  if (!temps_anterieur) fin = static_cast<size_t>(c.nombre_fichier);
  else if (fin < static_cast<size_t>(c.nombre_fichier)) c.defauts |= QUEUE_DE_ZEROS;
  c.nombre_valides = static_cast<int64_t>(fin);

  c.enregistrements.reserve(fin);
  for (size_t i = 0; i < fin; ++i) {
    enreg_hvs e;
    std::memcpy(e.octets, zone + i * enreg_hvs::taille, enreg_hvs::taille);
    // Records naming a channel at or above the count are skipped, but nombre_valides still counts
    // them.
    if (e.voie() >= n) {
      c.defauts |= VOIE_HORS_PLAGE;
      continue;
    }
    c.enregistrements.push_back(e);
  }
  return c;
}

}  // namespace

contenu_hvs lit_hvs(const uint8_t* octets, size_t taille) {
  contenu_hvs c = lit_contenu(octets, taille);
  accorde_entete(c);
  return c;
}

acces_hvs lit_fichier_hvs(const std::string& chemin, contenu_hvs& contenu) {
  // Reset first, so an absent or unreadable file leaves empty contents.
  contenu = contenu_hvs{};
  if (!platform::file_exists(chemin)) return acces_hvs::absent;
  std::vector<uint8_t> octets;
  if (!platform::read_whole_file(chemin, octets)) return acces_hvs::erreur;
  contenu = lit_hvs(octets.data(), octets.size());
  return acces_hvs::lu;
}

std::string texte_defauts(uint32_t defauts) {
  // The table order is the text order. NOMBRE_EN_RETARD and ENREGISTREMENT_PARTIEL have no entry,
  // so those ordinary defects give no text.
  static const struct { uint32_t bit; const char* texte; } noms[] = {
      {ENTETE_COURT, "header too short"},
      {TROP_DE_VOIES, "more than 100 channels"},
      {VOIES_HORS_FICHIER, "channel table beyond the end of the file"},
      {VOIE_HORS_PLAGE, "records of unknown channels"},
      {SYMBOLE_SANS_FIN, "symbol without terminator"},
      {ECHELLE_INVALIDE, "invalid scale"},
      {QUEUE_DE_ZEROS, "zero-filled tail"},
      {NOMBRE_AU_DELA, "records missing"},
  };
  std::string t;
  for (const auto& n : noms)
    if (defauts & n.bit) {
      if (!t.empty()) t += ", ";
      t += n.texte;
    }
  return t;
}
