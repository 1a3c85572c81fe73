#pragma once
// The synoptic page window joins the main window: the view dispatcher makes it
// for the views 301..316, and its services reach the main window and navigator.
void enregistre_page_ima();

// The drawing of every object family, which the page window installs.
void enregistre_dessins_objets();
