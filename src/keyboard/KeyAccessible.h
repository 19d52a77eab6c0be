#pragma once

// The keyboard's keys as screen readers see them: buttons whose name and
// description are worked out when asked. Naming every key while the window
// is made would make an accessible object for each of them at every start,
// whether or not a screen reader runs.
namespace KeyAccessible {

// Once per run; the KeyboardPanel does it.
void install();

} // namespace KeyAccessible
