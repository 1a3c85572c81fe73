#pragma once
// Marks a text that a window shows, where the text is defined (a table, a core
// function): the translation tool lists it under its context, and the window
// translates it with platform::tr_text at the moment it shows it.
#define UI_TEXT(context, text) text
