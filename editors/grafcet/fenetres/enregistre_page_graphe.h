#pragma once
// The GRAFCET window joins the view dispatcher (views 601..608) and serves the
// run thread's redraws of the shown chart.
#include <memory>

struct rendu_grafcet;

void enregistre_page_graphe();

// The drawing of the window the run thread serves; none once it has closed.
void grafcet_montre(std::shared_ptr<rendu_grafcet> rendu);
std::shared_ptr<rendu_grafcet> grafcet_montre();
