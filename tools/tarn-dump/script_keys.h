// Keys for tarn-dump script: virtual-key codes by their names without the
// VK_ prefix (LEFT, PRIOR, RETURN ...; letters and digits as themselves),
// and the character a key types, as the system's translation of a key
// message gives it on a US keyboard layout.
#pragma once

#include <string>

namespace tarn::dump::script {

// The virtual-key code of a name; -1 for none.
int VirtualKeyByName(const std::string& Name);

// The character code the key types with these modifiers; -1 when it types
// none. Alt does not change it (the system sends it as WM_SYSCHAR then).
int TypedChar(int VirtualKey, bool Shift, bool Ctrl);

}  // namespace tarn::dump::script
