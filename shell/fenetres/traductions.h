#pragma once
// The program's translations (French program): a compiled Qt Linguist file
// embedded as a resource, installed on the application.

// False when the resource is missing or not a translation file.
bool installe_traductions(const char* ressource);
// Takes the installed translations off again (tests switch languages).
void retire_traductions();
