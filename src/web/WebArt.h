#pragma once

// Makes the web buttons' pictures (the :/web resources) available; static
// libraries do not register their resources by themselves.
void loadWebArt();
