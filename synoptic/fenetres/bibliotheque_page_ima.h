#pragma once
// The synoptic page's piece of an object library: Export takes the page's
// selected objects, Import places the library's objects on the chosen page as
// one group.
void enregistre_bibliotheque_page_ima();
