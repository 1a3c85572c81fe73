#pragma once
// The variables page registered with the view dispatcher (view ids 401..407 and
// the picker of the operand fields), with its run-thread refresh and the hooks
// of its edits.
void enregistre_page_var();
