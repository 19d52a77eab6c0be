#pragma once

#include <QString>

#include <functional>

// The one door to the user's browser. A failure to open is silent and
// changes nothing.
void openAddress(const QString &address);

// Tests swap the browser for a recorder; an empty sink restores the browser.
using AddressSink = std::function<void(const QString &address)>;
void setAddressSink(AddressSink sink);
