// tarn-dump text: the text of a file as a document holds it after loading:
// its bytes written raw to stdout, with CR LF after every line that had a
// line break in the file.
#include <string>
#include <vector>

#include "editor/model/plain_document_editor.h"
#include "platform/portable/exceptions.h"
#include "tools/tarn-dump/command.h"

namespace tarn::dump {
namespace {

int Main(const std::vector<std::string>& args) {
  if (args.empty()) return Fail("text: no file named");
  if (args.size() > 1) return Fail("text: more than one argument");
  if (args[0].size() > 1 && args[0][0] == '-') return Fail("text: unknown option " + args[0]);
  TPlainDocumentEditor editor;
  try {
    editor.Lines().LoadFromFile(args[0]);
  } catch (const Exception& e) {
    return Fail("text: cannot read " + args[0] + ": " + e.Message());
  }
  tool::Write(editor.Lines().Text());
  return 0;
}

TDumpCommand reg("text", "text FILE", &Main);

}  // namespace
}  // namespace tarn::dump
