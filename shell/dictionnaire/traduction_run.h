#pragma once
// Run shows the object labels in the project's run language and Stop puts them
// back into its edit language.

// From the edit language to the run language; remembers whether it translated.
void traduit_pour_run();
// Back to the edit language when the Run translated.
void retraduit_apres_run();
