// Virtual keys by name and the characters they type.
#include "tools/tarn-dump/script_keys.h"

#include <map>

#include "platform/portable/messages.h"

namespace tarn::dump::script {

// The table is built once, on the first call. Names must match exactly, case included, so "left"
// gives -1 where LEFT is found.
int VirtualKeyByName(const std::string& Name) {
  static const std::map<std::string, int> keys = [] {
    std::map<std::string, int> k;
// Cuts the three characters of the prefix, so VK_LEFT is stored as LEFT.
#define TARN_SCRIPT_KEY(name, value) k[std::string(#name).substr(3)] = value;
    TARN_WINUSER_KEYS(TARN_SCRIPT_KEY)
#undef TARN_SCRIPT_KEY
    for (char c = 'A'; c <= 'Z'; ++c) k[std::string(1, c)] = c;
    for (char c = '0'; c <= '9'; ++c) k[std::string(1, c)] = c;
    return k;
  }();
  auto it = keys.find(Name);
  return it == keys.end() ? -1 : it->second;
}

// For letters and digits Ctrl is tested before Shift, so Ctrl+Shift+A gives 1, the same as Ctrl+A.
int TypedChar(int VirtualKey, bool Shift, bool Ctrl) {
  if (VirtualKey >= 'A' && VirtualKey <= 'Z') {
    if (Ctrl) return VirtualKey - 'A' + 1;  // Ctrl+A .. Ctrl+Z: 1 .. 26
    return Shift ? VirtualKey : VirtualKey - 'A' + 'a';
  }
  if (VirtualKey >= '0' && VirtualKey <= '9') {
    if (Ctrl) return -1;
    // The digit indexes the string: for '2' the index is 2, which picks '@'.
    return Shift ? ")!@#$%^&*("[VirtualKey - '0'] : VirtualKey;
  }
  switch (VirtualKey) {
    case VK_SPACE:
      return ' ';
    case VK_BACK:
      return Ctrl ? 0x7F : 8;
    case VK_TAB:
      return Ctrl ? -1 : 9;
    case VK_RETURN:
      return Ctrl ? 10 : 13;
    case VK_ESCAPE:
      return 27;
    default:
      return -1;
  }
}

}  // namespace tarn::dump::script
