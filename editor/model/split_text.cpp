#include "editor/model/split_text.h"

#include <algorithm>

namespace tarn {

void SplitText(const std::string& Text, TStrings& List) {
  TStringsUpdateGuard guard(List);
  List.Clear();
  if (Text.empty()) return;
  // Every LF ends exactly one line, so this many entries never exceed the
  // lines to come; the rest are added as they appear.
  int entries = static_cast<int>(std::count(Text.begin(), Text.end(), '\n'));
  if (Text.back() == '\n') --entries;
  for (int i = 0; i <= entries; ++i) List.Add(std::string());
  int n = 0;
  ForEachTextLine(Text, [&](std::string_view line) {
    if (n < List.Count())
      List.SetStrings(n, std::string(line));
    else
      List.Add(std::string(line));
    ++n;
  });
}

}  // namespace tarn
