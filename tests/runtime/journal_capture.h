#pragma once
// The journal lines the code under test wrote, as the journal's witness saw them
// (journal_capture().installe()), on whichever thread wrote them.
#include "tests/shell/journal/releve_journal.h"

releve_journal& journal_capture();
