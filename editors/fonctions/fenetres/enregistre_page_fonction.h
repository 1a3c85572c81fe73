#pragma once
// The function page joins the program: the view dispatcher opens it for view
// 701, the run thread draws it, and its texts follow the build's language.
void enregistre_page_fonction();
