#pragma once

#include <QDate>

// Whether closing the main window on this local date opens the maker's
// Persian keyboard page: year after 2015, or any month after January.
bool opensPageOnClose(QDate date);
