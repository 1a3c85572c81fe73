/*
 * Builds and refreshes the rows of one variable list. Each row holds a variable code (kind times
 * variables_par_type plus index), the value last shown, and its "symbol\tvalue" text. construit
 * fills the rows for the list's mode. rafraichit serves the request pending in demande, then
 * rereads only the visible rows and rewrites a row whose value moved. Edits from the fields go out
 * through the liaisons_listes links, after which demande_toutes asks the open lists in ouvertes to
 * rebuild.
 */
#include "shell/listes/liste_var_dyn.h"

#include <algorithm>

#include "shell/codec/constantes.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/listes/variables_programme.h"
#include "enregistrements/liste_surveillance.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"
#include "enregistrements/operande.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

liaisons_listes_t& liaisons_listes() {
  static liaisons_listes_t liaisons;
  return liaisons;
}

namespace {
// Made at start, so the registry lists these links before anything calls them.
[[maybe_unused]] const liaisons_listes_t& amorce = liaisons_listes();
}  // namespace

// One slot per place (0 forced, 1 monitored, 2 program). The destructor clears the slot this list
// occupies.
liste_var_dyn* liste_var_dyn::ouvertes[3] = {};

namespace {

constexpr int lignes_visibles = 25;

// With V = variables_par_type, code d gives kind d / V and index d % V. The mask is the kind's
// type code.
operande operande_donnee(int32_t donnee) {
  operande o{};
  o.type(static_cast<uint8_t>(donnee / variables_par_type));
  o.masque(code_type_donnees(donnee / variables_par_type));
  o.valeur(donnee % variables_par_type);
  return o;
}

// Keeps only the bool, int and float bits, which choose how a value is printed and parsed.
int masque_valeur(int type) { return code_type_donnees(type) & (T_BOOL | T_INT | T_FLOAT); }

bool donnee_valide(int32_t donnee) { return donnee >= 0 && donnee < nombre_types_var * variables_par_type; }

// Only raises the request. The compare-exchange reloads avant on failure and retries while the new
// request is still larger. Pending 3 with a new 2 stays 3, and pending 1 with a new 2 becomes 2.
void demande_une(liste_var_dyn* l, int d) {
  if (!l || d == DEMANDE_AUCUNE) return;
  int32_t avant = l->demande.load();
  while (avant < d && !l->demande.compare_exchange_weak(avant, d)) {
  }
}

}  // namespace

int32_t valeur_donnee(int32_t donnee) {
  const fiche_variable* f = fiche_acces(donnee / variables_par_type, donnee % variables_par_type);
  return f ? f->courante() : 0;
}

uint8_t forcage_donnee(int32_t donnee) {
  const fiche_variable* f = fiche_acces(donnee / variables_par_type, donnee % variables_par_type);
  return f ? f->forcage() : 0;
}

std::string texte_donnee(int32_t donnee) {
  const int type = donnee / variables_par_type, indice = donnee % variables_par_type;
  // Symbol and format always come from the live table, the value by the access rule.
  fiche_variable* vive = projet().tables_variables[type] ? &projet().tables_variables[type][indice] : &fiche_projet(type, indice);
  std::string t = vive->symbole() + "\t" + constante_texte(masque_valeur(type), vive->format(), valeur_donnee(donnee));
  if (forcage_donnee(donnee)) t += " *";
  return t;
}

liste_var_dyn::liste_var_dyn(int32_t mode) : mode_(mode) {}

liste_var_dyn::~liste_var_dyn() {
  for (auto*& l : ouvertes)
    if (l == this) l = nullptr;
}

// Any mode other than the two list constants counts as a program list.
int liste_var_dyn::place() const { return mode_ == LISTE_FORCEES ? 0 : mode_ == LISTE_SURVEILLEES ? 1 : 2; }

void liste_var_dyn::demande_toutes(int forcees, int surveillees, int programme) {
  demande_une(ouvertes[0], forcees);
  demande_une(ouvertes[1], surveillees);
  demande_une(ouvertes[2], programme);
}

void liste_var_dyn::ajoute(int32_t donnee) {
  if (!donnee_valide(donnee)) return;
  // A code that is invalid or already listed is ignored.
  if (std::any_of(lignes_.begin(), lignes_.end(), [&](const ligne_var_dyn& l) { return l.donnee == donnee; })) return;
  ligne_var_dyn l{donnee, valeur_donnee(donnee), texte_donnee(donnee)};
  // Sorted as the list box sorts its lines.
  auto ou = std::upper_bound(lignes_.begin(), lignes_.end(), l.texte,
                             [](const std::string& t, const ligne_var_dyn& x) { return t < x.texte; });
  const int ligne = static_cast<int>(ou - lignes_.begin());
  lignes_.insert(ou, std::move(l));
  // The row just added becomes selected and is shown at the next refresh. After construit, this
  // leaves the last variable added selected.
  selection = a_montrer = ligne;
}

void liste_var_dyn::construit(const int32_t en_usage[nombre_types_var], bool enregistre) {
  symbole.clear();
  valeur_tapee.clear();
  case_forcage = false;
  lignes_.clear();
  selection = a_montrer = -1;
  if (mode_ == LISTE_FORCEES) {
    titre = "Force Variables";
    for (int type = 0; type < nombre_types_var; ++type) {
      // A count below 0 or above variables_par_type is clamped into that range.
      const int n = std::clamp(en_usage[type], 0, variables_par_type);
      for (int i = 0; i < n; ++i)
        if (forcage_donnee(type * variables_par_type + i)) ajoute(type * variables_par_type + i);
    }
  } else if (mode_ == LISTE_SURVEILLEES) {
    titre = enregistre ? "Selected Variables (Recorded)" : "Selected Variables";
    // Without a project block, the list stays empty and keeps the title just set.
    if (!projet().bloc) return;
    const liste_surveillance& s = surveillance(projet().bloc);
    const int n = std::min<int>(s.nombre(), liste_surveillance::entrees);
    for (int e = 0; e < n; ++e) {
      const int type = s.type(e), indice = s.index(e);
      // Entries whose kind or index is out of range are skipped.
      if (type < nombre_types_var && indice_valide(indice)) ajoute(type * variables_par_type + indice);
    }
  } else if (mode_ >= 0 && mode_ < nombre_programmes && projet().bloc) {
    titre = "Program " + platform::get_text(adresse_nom_programme(projet().bloc, mode_), taille_nom_page);
    // Its variables are read from its compiled statements: while editing, a literal
    // program left (or changed) since it was last compiled is compiled first.
    if (projet().etat.load() == etat_run::edition && ligne_bloc(projet().bloc, mode_, 0).code() == LIGNE_LITTERALE &&
        page_litterale_bloc(projet().bloc, mode_).nombre_compile() < 0)
      liaisons_listes().compile_programme(mode_);
    // This may be null, and then variables_programme returns no variables for a literal program.
    const ligne_compil* c = liaisons_listes().lignes_compilees(mode_);
    for (int32_t d : variables_programme(projet().bloc, mode_, c)) ajoute(d);
  }
}

void liste_var_dyn::montre_ligne(int ligne) {
  const ligne_var_dyn& l = lignes_[static_cast<size_t>(ligne)];
  const size_t tab = l.texte.find('\t');
  const std::string sym = l.texte.substr(0, tab);
  // "X1 lamp\t12 *" gives symbole "X1" and, after the line below strips the " *", valeur_tapee
  // "12". The caller must pass a row index within range.
  symbole = sym.substr(0, sym.find(' '));
  valeur_tapee = tab == std::string::npos ? std::string() : l.texte.substr(tab + 1);
  if (valeur_tapee.size() >= 2 && valeur_tapee.ends_with(" *")) valeur_tapee.resize(valeur_tapee.size() - 2);
  case_forcage = forcage_donnee(l.donnee) != 0;
  selection = ligne;
}

bool liste_var_dyn::rafraichit(const int32_t en_usage[nombre_types_var], bool enregistre,
                               const std::function<void(int)>& change) {
  // Takes and clears the request in one step, so a request posted during this refresh is kept for
  // the next one.
  const int32_t d = demande.exchange(DEMANDE_AUCUNE);
  if (d == DEMANDE_CONSTRUIT || d == DEMANDE_CONSTRUIT_HAUT) {
    const int32_t haut = premiere;
    construit(en_usage, enregistre);
    // DEMANDE_CONSTRUIT_HAUT keeps the scroll position but clamps it to the last row: first row 30
    // with 10 rows gives 9. DEMANDE_CONSTRUIT goes back to the top. DEMANDE_DEVANT rebuilds
    // nothing.
    premiere = d == DEMANDE_CONSTRUIT_HAUT ? std::min<int32_t>(haut, std::max<int32_t>(0, static_cast<int32_t>(lignes_.size()) - 1)) : 0;
  }
  const int n = static_cast<int>(lignes_.size());
  if (a_montrer >= 0 && a_montrer < n) montre_ligne(a_montrer);
  a_montrer = -1;
  premiere = std::clamp<int32_t>(premiere, 0, std::max(0, n - 1));
  // Only up to lignes_visibles rows from premiere are reread. Rows outside that range keep stale
  // values until they are scrolled into view.
  for (int i = premiere; i < std::min(n, premiere + lignes_visibles); ++i) {
    ligne_var_dyn& l = lignes_[static_cast<size_t>(i)];
    const int32_t v = valeur_donnee(l.donnee);
    if (v == l.valeur) continue;
    l.valeur = v;
    l.texte = texte_donnee(l.donnee);
    if (change) change(i);
  }
  return d != DEMANDE_AUCUNE;
}

bool liste_var_dyn::valide_valeur() {
  // Refused during a state transition, with an empty symbol field, or with no valid selection.
  if (en_transition(projet().etat.load()) || symbole.empty() || selection < 0 || selection >= static_cast<int>(lignes_.size()))
    return false;
  const int32_t donnee = lignes_[static_cast<size_t>(selection)].donnee;
  std::string texte = valeur_tapee;
  int32_t valeur = 0;
  // Unreadable text is ignored without a word.
  if (texte_constante(texte, masque_valeur(donnee / variables_par_type), valeur) < 0) return false;
  // Only a result of 1 counts as posted. A link that is not installed returns 0 here.
  return liaisons_listes().poste_valeur(operande_donnee(donnee), valeur) == 1;
}

bool liste_var_dyn::bascule_forcage(bool coche) {
  if (en_transition(projet().etat.load()) || symbole.empty() || selection < 0 || selection >= static_cast<int>(lignes_.size()))
    return false;
  const int32_t donnee = lignes_[static_cast<size_t>(selection)].donnee;
  if (mode_ == LISTE_FORCEES) {
    // In the forced list the box can only remove forcing, whatever coche says. The row is dropped
    // locally, so this list needs no rebuild.
    if (liaisons_listes().poste_forcage(operande_donnee(donnee), false) != 1) return false;
    lignes_.erase(lignes_.begin() + selection);
    selection = a_montrer = -1;
    symbole.clear();
    valeur_tapee.clear();
    case_forcage = false;
    // The monitored list is rebuilt from the top, and the program list is rebuilt keeping its
    // scroll position.
    demande_toutes(DEMANDE_AUCUNE, DEMANDE_CONSTRUIT, DEMANDE_CONSTRUIT_HAUT);
    return true;
  }
  if (liaisons_listes().poste_forcage(operande_donnee(donnee), coche) != 1) return false;
  case_forcage = coche;
  // The forced list and the monitored list are rebuilt so their rows follow the new flag. The
  // program list is left as it is.
  demande_toutes(DEMANDE_CONSTRUIT, DEMANDE_CONSTRUIT, DEMANDE_AUCUNE);
  return true;
}
