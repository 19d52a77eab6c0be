#pragma once

// Makes the About pictures (the :/about resources) available; static
// libraries do not register their resources by themselves.
void loadAboutArt();
