#include "ScriptChars.h"

namespace ScriptChars {

bool isNonJoining(char16_t c)
{
    switch (c) {
    case 0x0621: // hamza
    case 0x0622: case 0x0623: case 0x0624: case 0x0625: case 0x0627: // alefs, waw with hamza
    case 0x0629: // teh marbuta
    case 0x062F: case 0x0630: case 0x0631: case 0x0632: // dal thal reh zain
    case 0x0648: case 0x0671: case 0x0698: // waw, alef wasla, jeh
    case 0x06C0: case 0x06D5: // heh with yeh, ae
        return true;
    default:
        return false;
    }
}

} // namespace ScriptChars
