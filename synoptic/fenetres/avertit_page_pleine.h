#pragma once
// The page-full warning box, shown once by the command whose addition was
// refused (never by the count itself, which the run thread may call).
class QWidget;

void avertit_page_pleine(QWidget* parent);
