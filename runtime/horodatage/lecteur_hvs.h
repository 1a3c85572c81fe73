#pragma once
// The one reader of day files, shared by the recorder and the chart. It checks
// every count and index against the bytes really there, never writes, and says
// what it found so that the caller decides whether the file may be rewritten.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "enregistrements/format_hvs.h"

enum defaut_hvs : uint32_t {
  // The file cannot be read: nothing of it is usable.
  ENTETE_COURT = 1u << 0,        // fewer than 34 bytes
  TROP_DE_VOIES = 1u << 1,       // channel count above 100
  VOIES_HORS_FICHIER = 1u << 2,  // channel table beyond the end of the file
  // Damage that reading works around; the bytes stay as they are in the file.
  VOIE_HORS_PLAGE = 1u << 3,     // record naming a channel not below the count (dropped)
  SYMBOLE_SANS_FIN = 1u << 4,    // symbol field without its terminator (cut to 29)
  ECHELLE_INVALIDE = 1u << 5,    // NaN or infinite scale (taken as 1.0)
  QUEUE_DE_ZEROS = 1u << 6,      // zero-filled records after the last real one (dropped)
  NOMBRE_AU_DELA = 1u << 7,      // the header counts more records than the file holds
  // What an interrupted run leaves: the header's count not yet brought up to date
  // and perhaps a partial last record. Ordinary, repaired from the size.
  NOMBRE_EN_RETARD = 1u << 8,
  ENREGISTREMENT_PARTIEL = 1u << 9,
};

constexpr uint32_t defauts_illisibles = ENTETE_COURT | TROP_DE_VOIES | VOIES_HORS_FICHIER;
constexpr uint32_t defauts_dommages =
    VOIE_HORS_PLAGE | SYMBOLE_SANS_FIN | ECHELLE_INVALIDE | QUEUE_DE_ZEROS | NOMBRE_AU_DELA;

struct contenu_hvs {
  entete_hvs entete;  // its counts are those of the channels and records below
  std::vector<voie_hvs> voies;
  std::vector<enreg_hvs> enregistrements;
  int32_t nombre_entete = 0;   // the count the header held
  int64_t nombre_fichier = 0;  // whole records after the channels, from the size
  int64_t nombre_valides = 0;  // of those, the ones before a zero-filled tail
  uint32_t defauts = 0;

  bool illisible() const { return (defauts & defauts_illisibles) != 0; }
  bool endommage() const { return (defauts & (defauts_illisibles | defauts_dommages)) != 0; }
};

// Reads a day file held in memory.
contenu_hvs lit_hvs(const uint8_t* octets, size_t taille);

enum class acces_hvs { absent, erreur, lu };
// Reads the file at `chemin` into `contenu`; never opens it for writing.
acces_hvs lit_fichier_hvs(const std::string& chemin, contenu_hvs& contenu);

// A short English account of the defects, for journal lines.
std::string texte_defauts(uint32_t defauts);
