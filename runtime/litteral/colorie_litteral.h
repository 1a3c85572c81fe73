#pragma once
// Colours a literal program shown by the running application: no check, no journal.
class tampon_texte;

void colorie_litteral(tampon_texte& t);

// Colours the "--" comment of a line (a no-op when it has none).
void colorie_fin_commentaire(tampon_texte& t, int ligne);
