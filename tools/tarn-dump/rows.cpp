// tarn-dump rows: the display rows of a file as a document holds them after
// loading it (and, with --wrap, re-wrapping it), one line per row: index,
// TAB, end kind, TAB, the row's bytes in lower-case hex.
#include <charconv>
#include <string>
#include <vector>

#include "editor/model/plain_document_editor.h"
#include "editor/settings/wrap_option.h"
#include "editor/text/cell_map.h"
#include "platform/portable/exceptions.h"
#include "tools/tarn-dump/command.h"

namespace tarn::dump {
namespace {

// Prints any row list, wherever its rows came from.
void PrintRows(const TPointerStringList& Rows) {
  for (int i = 0; i < Rows.Count(); ++i) {
    tool::PrintNumber(i);
    tool::Print('\t');
    tool::Print(EndKindName(Rows.EndKind(i)));
    tool::Print('\t');
    PrintHex(Rows.RowText(i));
    tool::Print('\n');
  }
}

// A whole decimal number that fits an int, and nothing else.
bool ParseInt(const std::string& Text, int& Value) {
  const char* end = Text.data() + Text.size();
  auto [ptr, ec] = std::from_chars(Text.data(), end, Value);
  return !Text.empty() && ec == std::errc() && ptr == end;
}

int Main(const std::vector<std::string>& args) {
  TEditorWrapOption option;
  bool wordWrap = false;
  int tab = ClampTabSpaceCount(8);
  std::string file;
  bool haveFile = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--wrap" || a == "--tab") {
      int value;
      if (i + 1 >= args.size()) return Fail("rows: " + a + " needs a number");
      if (!ParseInt(args[++i], value)) return Fail("rows: bad number for " + a + ": " + args[i]);
      if (a == "--wrap") {
        wordWrap = true;
        option.SetWrapByte(value);
      } else {
        tab = ClampTabSpaceCount(value);
      }
    } else if (ApplyWrapSwitch(a, option)) {
      // set in the wrap option
    } else if (a.size() > 1 && a[0] == '-') {
      return Fail("rows: unknown option " + a);
    } else if (haveFile) {
      return Fail("rows: more than one file named");
    } else {
      file = a;
      haveFile = true;
    }
  }
  if (!haveFile) return Fail("rows: no file named");

  TPlainDocumentEditor editor;
  editor.SetTabSpaceCount(tab);
  TEditorScreenStrings& document = editor.Document();
  document.WrapOption().Assign(&option);
  try {
    editor.Lines().LoadFromFile(file);
  } catch (const Exception& e) {
    return Fail("rows: cannot read " + file + ": " + e.Message());
  }
  if (wordWrap) document.SetWordWrap(true);  // re-wraps every line (RewrapAll)
  PrintRows(document);
  return 0;
}

TDumpCommand reg("rows",
                 "rows [--wrap W] [--word-break] [--leading] [--hang] [--follow-ret-mark] "
                 "[--tab N] FILE",
                 &Main);

}  // namespace
}  // namespace tarn::dump
