#pragma once
#include <QIcon>

// The program's icon ("DOR32_ICON"), drawn in code.
QIcon icone_programme();
