#pragma once
// Export and Import from the variables page: the selected rows go to a list
// of symbols and initial values (*.TXT), opened in the text editor; a list
// comes in from the one selected row on.
class dor32_win;

void exporte_liste_variables(dor32_win& w);
void importe_liste_variables(dor32_win& w);
