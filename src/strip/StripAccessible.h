#pragma once

class StripHost;

// The strip to screen readers: a tool bar whose segments are push buttons,
// each named by its text and pressed through its action.
namespace StripAccessible {

// Registers the strip's accessible interface; once is enough.
void install();
// Forgets what screen readers were told of the segments, before they change.
void retire(StripHost *host);
// Tells them of the segments shown now; `renamed` when another layer shows.
void announce(StripHost *host, bool renamed);

} // namespace StripAccessible
