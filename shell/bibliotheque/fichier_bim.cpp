/*
 * Reads and writes a library file. It is a header of counts and the GRAFCET rectangle, followed by
 * objects, the symbols' data-type bytes, then their kind bytes, then their variable records, then
 * line records or a literal text packed into them, then cells and blocks. Reading checks every
 * count and the rectangle against the header's limits. It requires the file to end exactly after
 * the last block and every variable operand to name an existing symbol. Any failure yields an
 * empty library with the error. Writing lays out the same order from the library's fields without
 * checking them.
 */
#include "shell/bibliotheque/fichier_bim.h"

#include <cstring>

#include "platform/files.h"
#include "shell/variables/types_donnees.h"

namespace {

using e_b = entete_bim;

// Reads the file in order, never past its end.
class lecteur {
 public:
  explicit lecteur(const std::vector<uint8_t>& o) : o_(o) {}
  const uint8_t* prend(size_t n) {
    // Written as n > size - pos so that no sum can overflow. A refused take leaves the position
    // unchanged.
    if (n > o_.size() - pos_) return nullptr;
    const uint8_t* p = o_.data() + pos_;
    pos_ += n;
    return p;
  }
  bool fini() const { return pos_ == o_.size(); }

 private:
  const std::vector<uint8_t>& o_;
  size_t pos_ = 0;
};

uint8_t type_donnees_bim(int genre) {
  // Steps have their own code; every other kind takes its data-type code.
  return genre == ETAPE ? type_donnees_etape_bim : static_cast<uint8_t>(code_type_donnees(genre));
}

template <class T>
void ajoute(std::vector<uint8_t>& f, const T& record) {
  // Appends the record's bytes exactly as it lies in memory.
  const auto* p = reinterpret_cast<const uint8_t*>(&record);
  f.insert(f.end(), p, p + sizeof record);
}

}  // namespace

const char* message_erreur_bim(erreur_bim e) {
  switch (e) {
    case erreur_bim::aucune: return "";
    case erreur_bim::illisible: return "The file cannot be read";
    case erreur_bim::tronque: return "The file is shorter than its counts say";
    case erreur_bim::trop_long: return "The file is longer than its counts say";
    case erreur_bim::nombre_objets: return "Object count out of range";
    case erreur_bim::nombre_symboles: return "Variable count out of range";
    case erreur_bim::nombre_lignes: return "Line count out of range";
    case erreur_bim::rectangle: return "Grafcet range outside the page";
    case erreur_bim::nombre_blocs: return "Function count out of range";
    case erreur_bim::symbole: return "A variable of an unknown kind";
    case erreur_bim::symbole_sans_fin: return "A symbol without its end";
    case erreur_bim::texte_sans_fin: return "A literal text without its end";
    case erreur_bim::indice_symbole: return "An operand names a missing variable";
  }
  return "";
}

lecture_bim lit_bibliotheque(const std::vector<uint8_t>& octets) {
  lecture_bim r;
  // On refusal the partly read pieces are discarded, so an error never comes with a half-filled
  // library.
  auto refuse = [&r](erreur_bim e) {
    r.erreur = e;
    r.bib = bibliotheque{};
    return r;
  };
  lecteur l(octets);
  const uint8_t* p = l.prend(e_b::taille);
  if (!p) return refuse(erreur_bim::tronque);
  entete_bim e;
  std::memcpy(e.octets, p, e_b::taille);
  const int nb_objets = e.mot(e_b::OBJETS), nb_symboles = e.mot(e_b::SYMBOLES), nb_lignes = e.mot(e_b::LIGNES),
            nb_blocs = e.mot(e_b::BLOCS);
  if (nb_objets < 0 || nb_objets > e_b::objets_max) return refuse(erreur_bim::nombre_objets);
  if (nb_symboles < 0 || nb_symboles > e_b::symboles_max) return refuse(erreur_bim::nombre_symboles);
  // A negative line count means a literal text held in that many records.
  if (nb_lignes < -e_b::lignes_max || nb_lignes > e_b::lignes_max) return refuse(erreur_bim::nombre_lignes);
  if (nb_blocs < 0 || nb_blocs > e_b::blocs_max) return refuse(erreur_bim::nombre_blocs);
  bibliotheque& b = r.bib;
  const int pc = e.mot(e_b::PREMIERE_COLONNE);
  // A negative first column means there is no rectangle; the other three words are then ignored
  // and the defaults -1/-2 stay.
  if (pc >= 0) {
    b.premiere_colonne = pc;
    b.premiere_rangee = e.mot(e_b::PREMIERE_RANGEE);
    b.derniere_colonne = e.mot(e_b::DERNIERE_COLONNE);
    b.derniere_rangee = e.mot(e_b::DERNIERE_RANGEE);
    if (b.derniere_colonne < b.premiere_colonne || b.derniere_colonne >= colonnes_grafcet || b.premiere_rangee < 0 ||
        b.derniere_rangee < b.premiere_rangee || b.derniere_rangee >= rangees_grafcet)
      return refuse(erreur_bim::rectangle);
  }

  for (int i = 0; i < nb_objets; ++i) {
    if (!(p = l.prend(taille_objet_bim))) return refuse(erreur_bim::tronque);
    objet_bim_octets o;
    std::memcpy(o.data(), p, taille_objet_bim);
    b.objets.push_back(o);
  }
  if (nb_symboles > 0) {
    // All type bytes come first, then all kind bytes, then the records, matching the writer's
    // three loops.
    const uint8_t* types = l.prend(static_cast<size_t>(nb_symboles));
    const uint8_t* genres = l.prend(static_cast<size_t>(nb_symboles));
    if (!types || !genres) return refuse(erreur_bim::tronque);
    for (int i = 0; i < nb_symboles; ++i) {
      if (!(p = l.prend(fiche_variable::taille))) return refuse(erreur_bim::tronque);
      symbole_bim s;
      s.type_donnees = types[i];
      s.genre = genres[i];
      std::memcpy(s.fiche.octets, p, fiche_variable::taille);
      // The kind must be 0..6, and the type byte must share at least one bit with the code
      // expected for that kind.
      if (s.genre >= nombre_types_var || (s.type_donnees & type_donnees_bim(s.genre)) == 0)
        return refuse(erreur_bim::symbole);
      // The symbol name needs a NUL inside its field.
      if (!std::memchr(s.fiche.octets + fiche_variable::SYMBOLE, 0, fiche_variable::taille_symbole))
        return refuse(erreur_bim::symbole_sans_fin);
      b.symboles.push_back(s);
    }
  }
  const int enregistrements = nb_lignes < 0 ? -nb_lignes : nb_lignes;
  std::vector<uint8_t> zone;
  for (int i = 0; i < enregistrements; ++i) {
    if (!(p = l.prend(taille_ligne_programme))) return refuse(erreur_bim::tronque);
    zone.insert(zone.end(), p, p + taille_ligne_programme);
  }
  if (nb_lignes < 0) {
    b.litteral = true;
    // The text ends at the first NUL of the records; the bytes after it are ignored, and records
    // holding no NUL refuse the file.
    const void* fin = std::memchr(zone.data(), 0, zone.size());
    if (!fin) return refuse(erreur_bim::texte_sans_fin);
    b.texte.assign(reinterpret_cast<const char*>(zone.data()), static_cast<const uint8_t*>(fin) - zone.data());
  } else {
    for (int i = 0; i < enregistrements; ++i) {
      ligne_programme lp;
      std::memcpy(lp.octets, zone.data() + taille_ligne_programme * i, taille_ligne_programme);
      b.lignes.push_back(lp);
    }
  }
  // The cell count comes from the header's rectangle: 3 columns by 6 rows reads 18 cells.
  for (int i = 0; i < b.nombre_cases(); ++i) {
    if (!(p = l.prend(taille_case_grafcet))) return refuse(erreur_bim::tronque);
    case_grafcet c;
    std::memcpy(c.octets, p, taille_case_grafcet);
    b.cases.push_back(c);
  }
  for (int i = 0; i < nb_blocs; ++i) {
    if (!(p = l.prend(taille_bloc_fonction))) return refuse(erreur_bim::tronque);
    bloc_fonction bl;
    std::memcpy(bl.octets, p, taille_bloc_fonction);
    b.blocs.push_back(bl);
  }
  // Any bytes after the last block refuse the file.
  if (!l.fini()) return refuse(erreur_bim::trop_long);
  bool indices_bons = true;
  // Checked once every piece is read: each variable operand must hold a symbol number
  // 0..nb_symboles-1, so with no symbols any variable operand refuses the file.
  pour_chaque_operande(b, [&](operande& o) {
    if (o.valeur() < 0 || o.valeur() >= nb_symboles) indices_bons = false;
  });
  if (!indices_bons) return refuse(erreur_bim::indice_symbole);
  return r;
}

lecture_bim lit_fichier_bibliotheque(const std::string& chemin) {
  const auto octets = platform::read_file(chemin);
  if (!octets) return {erreur_bim::illisible, {}};
  return lit_bibliotheque(*octets);
}

std::vector<uint8_t> ecrit_bibliotheque(const bibliotheque& b) {
  entete_bim e;
  e.mot(e_b::OBJETS, static_cast<int16_t>(b.objets.size()));
  e.mot(e_b::SYMBOLES, static_cast<int16_t>(b.symboles.size()));
  // A literal text: the bitwise NOT of its length / 108, so ~n records.
  const int16_t lignes = b.litteral ? static_cast<int16_t>(~static_cast<int16_t>(b.texte.size() / taille_ligne_programme))
                                    : static_cast<int16_t>(b.lignes.size());
  // An empty literal text writes count 0 and no records, so it reads back as a line piece with no
  // lines.
  e.mot(e_b::LIGNES, b.litteral && b.texte.empty() ? 0 : lignes);
  e.mot(e_b::PREMIERE_COLONNE, static_cast<int16_t>(b.premiere_colonne));
  e.mot(e_b::PREMIERE_RANGEE, static_cast<int16_t>(b.premiere_rangee));
  e.mot(e_b::DERNIERE_COLONNE, static_cast<int16_t>(b.derniere_colonne));
  e.mot(e_b::DERNIERE_RANGEE, static_cast<int16_t>(b.derniere_rangee));
  e.mot(e_b::BLOCS, static_cast<int16_t>(b.blocs.size()));
  std::vector<uint8_t> f;
  ajoute(f, e);
  for (const objet_bim_octets& o : b.objets) f.insert(f.end(), o.begin(), o.end());
  for (const symbole_bim& s : b.symboles) f.push_back(s.type_donnees);
  for (const symbole_bim& s : b.symboles) f.push_back(s.genre);
  for (const symbole_bim& s : b.symboles) ajoute(f, s.fiche);
  if (b.litteral && !b.texte.empty()) {
    // One record more than size / 108 always leaves room for the NUL. A 250-byte text takes 3
    // records (324 bytes, zero-filled), and the header's ~2 = -3 tells the reader the same 3. A
    // 216-byte text also takes 3, with its NUL at 216.
    const size_t enregistrements = b.texte.size() / taille_ligne_programme + 1;
    std::vector<uint8_t> zone(enregistrements * taille_ligne_programme, 0);
    std::memcpy(zone.data(), b.texte.data(), b.texte.size());
    f.insert(f.end(), zone.begin(), zone.end());
  } else if (!b.litteral) {
    for (const ligne_programme& l : b.lignes) ajoute(f, l);
  }
  // The reader takes as many cells as the header's rectangle spans, so cases must hold exactly
  // nombre_cases() entries.
  for (const case_grafcet& c : b.cases) ajoute(f, c);
  for (const bloc_fonction& bl : b.blocs) ajoute(f, bl);
  return f;
}

bool ecrit_fichier_bibliotheque(const std::string& chemin, const bibliotheque& b) {
  const std::vector<uint8_t> f = ecrit_bibliotheque(b);
  // Succeeds only when the atomic write reports done.
  return platform::write_file_atomic(chemin, f.data(), f.size()) == platform::WriteResult::done;
}
