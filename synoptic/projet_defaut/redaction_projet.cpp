/*
 * Writes a project into a caller-supplied block from readable text. The constructor saves the open
 * project's block pointer and points `projet().bloc` at the new block; the destructor restores the
 * saved pointer, so the operand codec and the literal compiler read the block being written for as
 * long as the writer lives. Each writing method resets or initialises one record (a variable, a
 * graphic object, a program line, a GRAFCET cell or a function block) and then converts its
 * operand texts through `operande_de_texte`, under the mask the fresh record gives each field.
 * Writing carries on after a failure, and only the first message is kept, so the caller checks
 * `reussie()` once the whole description is written.
 */
#include "synoptic/projet_defaut/redaction_projet.h"

#include "enregistrements/bloc_fonction.h"
#include "enregistrements/case_grafcet.h"
#include "enregistrements/fiche_variable.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/page_litterale.h"
#include "platform/bytes.h"
#include "runtime/litteral/compile_page.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/codec/texte_operande.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/variables/variables_systeme.h"

namespace {

// Black and white as the colour values given to every new object's line, fill and animation
// colours.
constexpr uint32_t noir = 0x000000, blanc = 0xFFFFFF;
// Every step operand gets this modifier, both before and after its symbol is read.
constexpr uint8_t modificateur_etape = M_INHIBE;

}  // namespace

// `bloc_avant_` is read from `projet().bloc` in the initialiser list, before the body overwrites
// it. Because copying is deleted, only one destructor restores that pointer.
redaction_projet::redaction_projet(uint8_t* bloc) : bloc_(bloc), bloc_avant_(projet().bloc) { projet().bloc = bloc; }

redaction_projet::~redaction_projet() { projet().bloc = bloc_avant_; }

void redaction_projet::echec(const std::string& texte) {
  // Only the first failure is kept, so `faute()` names the earliest refused text even when later
  // ones fail too.
  if (faute_.empty()) faute_ = texte;
}

void redaction_projet::tient(std::string_view texte, size_t taille, const std::string& ou) {
  // A text exactly as long as the field is refused as well: with a field of 20, a text of 20
  // characters fails and one of 19 passes.
  if (texte.size() >= taille) echec(ou + ": \"" + std::string(texte) + "\" is longer than its field");
}

void redaction_projet::variable(int type, int indice, const char* symbole, double initiale) {
  tient(symbole, fiche_variable::taille_symbole, "symbol");
  init_variable(bloc_, type, indice);
  fiche_variable& v = variable_bloc(bloc_, type, indice);
  v.symbole(symbole);
  // A real is stored as the bit pattern of its float in the 32-bit field. Any other type is
  // truncated by the cast, so 1.9 becomes 1.
  const int32_t valeur = type == REEL ? platform::float_bits(static_cast<float>(initiale)) : static_cast<int32_t>(initiale);
  // Initial, current and previous values are all set to the same number, so the record starts with
  // no difference between them.
  v.initiale(valeur);
  v.courante(valeur);
  v.precedente(valeur);
}

void redaction_projet::operande_de_texte(operande& op, const std::string& texte, const char* ou) {
  // The codec takes a modifiable string, so it gets a copy and the caller's text stays intact for
  // the failure message.
  std::string t = texte;
  if (texte_operande(t, op) < 0) echec(std::string(ou) + ": \"" + texte + "\" is refused");
}

objet_graphique& redaction_projet::objet(int page, int indice, int16_t type, rectangle_page r,
                                         std::u16string_view libelle, std::initializer_list<const char*> variables) {
  // The record is reset to its default before anything is set, so nothing of an object written
  // earlier at this index survives. `operandes_defaut_objet` then gives the variable fields the
  // masks the codec reads under.
  objet_graphique& o = objet_bloc(bloc_, page, indice);
  o = objet_graphique{};
  o.type_objet(type);
  operandes_defaut_objet(o);
  o.xa(r.xa);
  o.ya(r.ya);
  o.xb(r.xb);
  o.yb(r.yb);
  o.epaisseur(1);
  o.style_fond(6);
  o.couleur_trait(noir);
  o.couleur_fond(blanc);
  const std::string ou = "page " + std::to_string(page) + " object " + std::to_string(indice);
  // The record keeps 29 units: a longer label would be cut on the page.
  if (libelle.size() >= objet_graphique::unites_libelle) echec(ou + ": its label is longer than its field");
  o.libelle(libelle);
  // Every animation colour starts white, the same as the fill colour.
  for (int k = 0; k < objet_graphique::nombre_couleurs; ++k) o.couleur(k, blanc);
  int k = 0;
  for (const char* texte : variables) {
    // A null or empty text leaves that variable at its default. Texts past `nombre_variables` are
    // still counted but never read, and raise no failure.
    if (k < objet_graphique::nombre_variables && texte && *texte) operande_de_texte(o.variable(k), texte, ou.c_str());
    ++k;
  }
  return o;
}

void redaction_projet::equation(int programme, int ligne, const char* commentaire,
                                std::initializer_list<std::initializer_list<const char*>> branches,
                                const char* sortie) {
  ligne_programme& l = ligne_bloc(bloc_, programme, ligne);
  init_ligne(l, LIGNE_EQUATION, commentaire);
  const std::string ou = "program " + std::to_string(programme) + " line " + std::to_string(ligne);
  tient(commentaire, ligne_programme::taille_commentaire, ou);
  // More than three branches is a failure, but the loop below still writes the first three.
  if (branches.size() > 3) echec(ou + ": three branches at most");
  // A new line has 1 in the first branch; a branch not written stays empty (0).
  int b = 0;
  for (const auto& branche : branches) {
    if (b == 3) break;
    if (branche.size() > 3) echec(ou + ": three contacts a branch at most");
    int c = 0;
    for (const char* contact : branche)
      if (c < 3) operande_de_texte(l.operande_ligne(3 * b + c++), contact, ou.c_str());
    // In a written branch, contacts not given become the boolean decimal constant 1. For example,
    // a branch with one contact gets its second and third contacts set to 1.
    for (; c < 3; ++c) init_operande(l.operande_ligne(3 * b + c), T_BOOL, K_CONST_DEC, 0, 1);
    ++b;
  }
  operande_de_texte(l.operande_ligne(9), sortie, ou.c_str());
}

void redaction_projet::compteur_tempo(int programme, int ligne, uint8_t code, const char* commentaire,
                                      std::initializer_list<const char*> operandes) {
  ligne_programme& l = ligne_bloc(bloc_, programme, ligne);
  init_ligne(l, code, commentaire);
  const std::string ou = "program " + std::to_string(programme) + " line " + std::to_string(ligne);
  tient(commentaire, ligne_programme::taille_commentaire, ou);
  int i = 0;
  for (const char* texte : operandes) {
    // Operand texts past `nombre_operandes` are dropped without a failure, and there is no null or
    // empty check, unlike in `objet`.
    if (i < ligne_programme::nombre_operandes) operande_de_texte(l.operande_ligne(i), texte, ou.c_str());
    ++i;
  }
}

void redaction_projet::fin_liste(int programme, int ligne) {
  init_ligne(ligne_bloc(bloc_, programme, ligne), LIGNE_FIN, "");
  // The END line is initialised with an empty comment, then labelled "END" on the same record.
  ligne_bloc(bloc_, programme, ligne).label("END");
}

void redaction_projet::nomme_programme(int programme, const char* nom) {
  tient(nom, taille_nom_page, "program name");
  // The name is written even when `tient` has refused it; the copy is bounded by
  // `taille_nom_page`.
  platform::put_text(adresse_nom_programme(bloc_, programme), taille_nom_page, nom);
}

void redaction_projet::nomme_page(uint8_t* nom_page, const char* nom) {
  tient(nom, taille_nom_page, "page name");
  platform::put_text(nom_page, taille_nom_page, nom);
}

void redaction_projet::programme_litteral(int programme, const char* nom, const char* texte) {
  nomme_programme(programme, nom);
  page_litterale& p = page_litterale_bloc(bloc_, programme);
  p.entete().commentaire(page_litterale::marque);
  p.entete().label("END");
  p.code(LIGNE_LITTERALE);
  // Stored as the editor stores it: lines end with CR LF.
  std::string crlf;
  // Each "\n" gets a "\r" before it: "A\nB\n" (4 bytes) becomes "A\r\nB\r\n" (6 bytes).
  for (const char* c = texte; *c; ++c) {
    if (*c == '\n') crlf += '\r';
    crlf += *c;
  }
  // The limit is checked after the conversion, so each newline counts as two bytes. On failure the
  // text and its length are not written, but the name and header already are.
  if (crlf.size() > page_litterale::longueur_texte_max) {
    echec(std::string("literal program ") + nom + " is longer than a page holds");
    return;
  }
  p.texte(crlf);
  p.longueur_texte(static_cast<int16_t>(crlf.size()));
  // The compiled count is -1 before the compile and is set back to -1 after it, so nothing the
  // compile records in it is left in the page.
  p.nombre_compile(-1);
  // Validated as the editor would, which also tidies the text; Run compiles it
  // again (its compiled statements are not part of the project).
  if (compile_page_litterale(programme) != 1) echec(std::string("literal program ") + nom + " does not compile");
  p.nombre_compile(-1);
}

void redaction_projet::cellule_etape(int page, int colonne, int rangee, uint8_t nature, const char* symbole) {
  case_grafcet& c = case_bloc(bloc_, page, colonne, rangee);
  // The cell is reset, then its variable is given the step type and family, so the codec reads the
  // symbol as a step.
  c = case_grafcet{};
  c.nature(nature);
  init_operande(c.variable(), T_STEP, ETAPE, modificateur_etape, 0);
  const std::string ou = "chart " + std::to_string(page) + " cell " + std::to_string(colonne) + "," + std::to_string(rangee);
  operande_de_texte(c.variable(), symbole, ou.c_str());
  // A jump's cell names its step; the modifier of a step cell is the editor's.
  c.variable().modificateur(modificateur_etape);
  // The codec can accept a symbol of another kind, so the type is checked after reading, and
  // anything but `ETAPE` fails the writing.
  if (c.variable().type() != ETAPE) echec(ou + ": " + symbole + " is not a step");
}

void redaction_projet::etape(int page, int colonne, int rangee, const char* symbole, bool initiale) {
  cellule_etape(page, colonne, rangee, initiale ? CASE_ETAPE_INITIALE : CASE_ETAPE, symbole);
}

void redaction_projet::transition(int page, int colonne, int rangee, const char* receptivite) {
  case_grafcet& c = case_bloc(bloc_, page, colonne, rangee);
  c = case_grafcet{};
  c.nature(CASE_TRANSITION);
  // A receptivity is read under a boolean operand of the `TRANSITION` family.
  init_operande(c.variable(), T_BOOL, TRANSITION, 0, 0);
  const std::string ou = "chart " + std::to_string(page) + " cell " + std::to_string(colonne) + "," + std::to_string(rangee);
  operande_de_texte(c.variable(), receptivite, ou.c_str());
}

void redaction_projet::renvoi_destination(int page, int colonne, int rangee, const char* etape) {
  // Both ends of a jump go through `cellule_etape`, and differ only in the cell's nature.
  cellule_etape(page, colonne, rangee, CASE_DESTINATION, etape);
}

void redaction_projet::renvoi_origine(int page, int colonne, int rangee, const char* etape) {
  cellule_etape(page, colonne, rangee, CASE_ORIGINE, etape);
}

bloc_fonction& redaction_projet::bloc_fonction_page(int index, int16_t type, const char* libelle, int colonne,
                                                    int rangee, std::initializer_list<const char*> operandes) {
  bloc_fonction& b = bloc_fonction_bloc(bloc_, index);
  b = bloc_fonction{};
  b.type(type);
  // The label is written before its length is checked, so a label too long is still written, and
  // the failure only records it.
  b.libelle(libelle);
  // The block's cell is computed from column and row, and `lien` later copies it into linked
  // blocks.
  init_bloc_fonction(b, 0, bloc_fonction::cellule_de(colonne, rangee));
  const std::string ou = std::string("block ") + libelle;
  tient(libelle, bloc_fonction::taille_libelle, ou);
  int i = 0;
  for (const char* texte : operandes) {
    if (i < bloc_fonction::nombre_operandes && texte && *texte) operande_de_texte(b.operande_bloc(i), texte, ou.c_str());
    ++i;
  }
  return b;
}

// The link is recorded at both ends. In `lien(0, 3, 1, 0)`, output 3 of block 0 takes block 1's
// cell and port 0, and input 0 of block 1 takes block 0's cell and port 3.
void redaction_projet::lien(int de, int sortie, int vers, int entree) {
  bloc_fonction& a = bloc_fonction_bloc(bloc_, de);
  bloc_fonction& b = bloc_fonction_bloc(bloc_, vers);
  a.lien(sortie, b.cellule());
  a.port_lie(sortie, static_cast<uint8_t>(entree));
  b.lien(entree, a.cellule());
  b.port_lie(entree, static_cast<uint8_t>(sortie));
}

void redaction_projet::mot(dictionnaire& d, int langue, int rang, std::u16string_view mot) {
  // A word needs fewer units than `unites_mot`, and its rank must be below `mots_max`. Otherwise
  // nothing is written.
  if (mot.size() >= dictionnaire::unites_mot || rang >= dictionnaire::mots_max) {
    echec("dictionary word " + std::to_string(rang) + " does not fit");
    return;
  }
  d.mot(langue, rang, mot);
}
