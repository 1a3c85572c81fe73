#pragma once
// The printing of a report, after its cross-reference file: the variables,
// then page after page the synoptic pages, the programs, the GRAFCET pages and
// the function pages the Report dialog chose, in one document. Each page is
// shown through the view dispatcher and printed by its window.

// Installs it as the report of the view dispatcher.
void enregistre_rapport_impression();
