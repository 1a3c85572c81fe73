#pragma once
// Drawing of the panel objects, types 400 to 411: lamps, arrows, selector
// switches, gauges, slider, push button and bar graph.
struct trace_objet;
struct objet_ima_dyn;

bool type_panneau(int type);
void dessine_panneau(trace_objet& t, objet_ima_dyn& o);
