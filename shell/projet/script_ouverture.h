#pragma once
// NAME.BAT, the user's script run before the project is read.

// When NAME.BAT lies beside the project: journalled, run by the system's shell in
// the project folder and waited for (the window keeps painting meanwhile).
// False when the session's end ended the wait: the opening goes no further.
bool execute_script_ouverture();
