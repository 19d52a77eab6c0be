#pragma once

#include <QSize>

// The composition area's size in the main window at its designed size: where
// the field wraps its lines as the user sees them at start.
inline constexpr QSize kFieldSize(847, 202);
