#pragma once
// The initial situation: every listed step cleared (and unforced), the initial
// steps active with their transitions enabled.
void grafcet_init();
