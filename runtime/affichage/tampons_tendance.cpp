#include "runtime/affichage/tampons_tendance.h"

#include "platform/bytes.h"
#include "enregistrements/bloc_projet.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/tables_variables.h"
#include "enregistrements/operande.h"
#include "enregistrements/objet_graphique.h"
#include "runtime/run/run_en_cours.h"
#include "enregistrements/types_objets.h"


namespace {

int32_t cle(const fiche_variable& f) {
  // A real variable is sampled as an integer in curve 0.
  return f.format() == 3 ? static_cast<int32_t>(platform::bits_float(f.courante())) : f.courante();
}

// An abscissa of -1 marks a slot never written, which the curve skips: with 0
// there, a run's curve would start with a line from the value 0.
void efface_courbes(tampon_tendance& t) {
  for (int32_t& a : t.courbes[0]) a = -1;
  for (int c = 1; c < courbes_tendance; ++c) t.courbes[c][0] = 0;
}

}  // namespace

void tendances_depart(uint8_t* bloc) {
  if (!run().tampons_tendance) run().tampons_tendance = std::make_unique<tampons_tendance_t>();
  for (tampon_tendance& t : run().tampons_tendance->tampons) {
    t = tampon_tendance{};
    efface_courbes(t);
  }
  int n = 0;
  for (int p = 0; p < nombre_pages_synoptique; ++p)
    for (int i = 0; i < objets_par_page; ++i) {
      const objet_graphique& o = objet_bloc(bloc, p, i);
      if (o.type_objet() < OBJ_CURVE_U || o.type_objet() > OBJ_CURVE_PC) continue;
      // Only an animated curve of an integer or a real has samples to take.
      const int premier = o.variable(0).type();
      if (o.options() <= 0 || (premier != ENTIER && premier != REEL)) continue;
      // A 51st curve takes the first slot again.
      tampon_tendance& t = run().tampons_tendance->tampons[n];
      n = (n + 1) % nombre_tampons_tendance;
      t.page = static_cast<int16_t>(p);
      t.objet = static_cast<int16_t>(i);
      t.index = 0;
      efface_courbes(t);
      for (int k = 0; k < courbes_tendance; ++k) {
        const operande& v = o.variable(k);
        t.variables[k] = v.type() <= REEL && indice_valide(v.valeur()) ? fiche_acces(v.type(), v.valeur()) : nullptr;
      }
    }
}

void tendances_recommencent() {
  if (!run().tampons_tendance) return;
  for (tampon_tendance& t : run().tampons_tendance->tampons) {
    if (t.page < 0) break;
    t.index = 0;
    efface_courbes(t);
  }
}

void tendances_echantillonne() {
  if (!run().tampons_tendance) return;
  for (tampon_tendance& t : run().tampons_tendance->tampons) {
    if (t.page < 0) break;
    if (!t.variables[0]) continue;
    const int32_t k = cle(*t.variables[0]);
    const int i = t.index;
    if (k == t.courbes[0][i]) continue;
    t.courbes[0][i] = k;
    for (int c = 1; c < courbes_tendance; ++c) t.courbes[c][i] = t.variables[c] ? t.variables[c]->courante() : 0;
    t.index = static_cast<int16_t>((i + 1) % echantillons_tendance);
    t.courbes[0][t.index] = k;
  }
}
