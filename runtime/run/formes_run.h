#pragma once
// The programs prepared for the run before its first cycle.

// Every page in the form the run executes, from what the project holds once Run
// has done its work (the project file read again, the tables shared), so that
// the first cycle prepares nothing.
void formes_prepare_pages();
