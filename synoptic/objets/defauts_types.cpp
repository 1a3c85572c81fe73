/*
 * Maps a catalogue type code to what the chooser proposes next: a label, a text prompt or a file
 * filter, and a size rule. Rules are tested in order and the first match returns. File types go
 * through a local lambda that sets the file flag and uses the pattern both as the proposed label
 * and as the filter. Any code no rule names falls back to its catalogue word under a title prompt.
 */
#include "synoptic/objets/defauts_types.h"

namespace {

// Linear membership test over a short literal list of codes.
bool parmi(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

}  // namespace

defaut_type defaut_pour_type(int code, langue_objets langue) {
  const bool fr = langue == langue_objets::francais;
  const entree_catalogue* e = entree_type(code);
  // A code with no catalogue entry gets an empty word, so the fallback proposes an empty label.
  const std::string mot = e ? e->texte(langue) : "";
  const std::string titre = fr ? "Intitulé..." : "Title...";
  // The pattern fills both libelle and motif, so code 704 proposes the label "*.TXT" with the
  // prompt "Text (*.TXT)".
  auto fichier = [](std::string motif, std::string description, taille_defaut t = taille_defaut::gardee) {
    defaut_type d{motif, true, description, motif, t};
    return d;
  };

  // These nine codes propose the sample 17.89 under the format prompt; the trailing {} leaves the
  // size as kept.
  if (parmi(code, {304, 407, 408, 409, 701, 705, 1204, 1505, 1506})) return {"17.89", false, "Format...(XX.YY)", "", {}};
  if (code == 406) return {"1    0    2", false, "Positions labels", "", {}};
  if (parmi(code, {700, 702, 703})) return {fr ? "Texte" : "Text", false, fr ? "Libellé..." : "Label...", "", {}};
  // Together with the two rules that follow, these curve codes get the 150 by 50 size, which
  // applique_type then applies; here the label stays the catalogue word.
  if (parmi(code, {1400, 1401, 1402, 1403})) return {mot, false, titre, "", taille_defaut::courbe_150_50};
  if (parmi(code, {1404, 1508, 1509, 1512})) return {"100.0/0.0", false, "Maxi/Mini", "", taille_defaut::courbe_150_50};
  if (code == 1405) return {"4", false, "Y parts", "", taille_defaut::courbe_150_50};
  if (parmi(code, {704, 706, 707, 1600})) return fichier("*.TXT", fr ? "Texte (*.TXT)" : "Text (*.TXT)");
  if (code == 1502) return fichier("*.WAV", fr ? "Sons (*.WAV)" : "Sounds (*.WAV)");
  if (code == 1503)
    return fichier("*.BMP;*.GIF;*.JPG;*.PNG;*.TIF;*.EMF",
                   fr ? "Graphiques (*.BMP;*.GIF;*.JPG;*.PNG;*.TIF;*.EMF)"
                      : "Graphics (*.BMP;*.GIF;*.JPG;*.PNG;*.TIF;*.EMF)",
                   taille_defaut::image_naturelle);
  if (code == 1507)
    return fichier("*.GIF", fr ? "GIF Animés (*.GIF)" : "Animated GIF (*.GIF)", taille_defaut::image_naturelle);
  // This filter's description is the same in both language builds.
  if (code == 1510) return fichier("*.AVI;*.WMV", "Vidéo (*.AVI;*.WMV)");
  if (code == 1511) return fichier("*.ASE;*.DAE;*.OBJ", fr ? "Fichier 3D (*.ASE;*.DAE;*.OBJ)" : "3D File (*.ASE;*.DAE;*.OBJ)");
  // Reached by every code no rule above names, including family headings and unknown codes.
  return {mot, false, titre, "", {}};
}

const char* titre_choix_fichier(langue_objets langue) {
  return langue == langue_objets::francais ? "Chercher fichier (sur répertoire application uniquement)"
                                           : "Search a File (application directory only)";
}
