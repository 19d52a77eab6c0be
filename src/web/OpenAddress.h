#pragma once

#include <QString>

#include <functional>

// The longest address handed on, in bytes as encoded. Linux passes the
// browser one argument of at most 131072 bytes with its closing NUL
// (MAX_ARG_STRLEN); a longer one fails to start it. We stop there ourselves,
// in the same silent way, on every system.
inline constexpr qsizetype kMaxAddressLength = 131072 - 1;

// The one door to the user's browser. An address that does not parse
// strictly, or is longer than kMaxAddressLength, is not handed on; the result
// says which, so that a button can tell the user.
enum class OpenResult { Opened, TooLong, Refused };
OpenResult openAddress(const QString &address);

// Tests swap the browser for a recorder; an empty sink restores the browser.
using AddressSink = std::function<void(const QString &address)>;
void setAddressSink(AddressSink sink);
