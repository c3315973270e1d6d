#include "app/core/document_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "platform/portable/exceptions.h"
#include "platform/portable/finally.h"

namespace tarn {
namespace {

struct TFileCloser {
  void operator()(std::FILE* File) const { std::fclose(File); }
};
using TFilePtr = std::unique_ptr<std::FILE, TFileCloser>;

// The file's first bytes, up to the first NUL among them: what decides the
// line-break style (a file of one long line is CR+LF whatever comes later).
std::string LeadingBytes(const std::string& FileName) {
  TFilePtr file(std::fopen(FileName.c_str(), "rb"));
  if (!file) return {};
  std::string bytes(kLineBreakProbeSize, '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  bytes.resize(std::strlen(bytes.c_str()));
  return bytes;
}

// Writes in pieces: one very large write can report nothing written.
void WriteAll(std::FILE* File, std::string_view Bytes, const std::string& FileName) {
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  while (!Bytes.empty()) {
    const std::size_t n = std::min(Bytes.size(), kPiece);
    if (std::fwrite(Bytes.data(), 1, n, File) != n)
      throw EWriteError("Cannot write file \"" + FileName + "\". " + std::strerror(errno));
    Bytes.remove_prefix(n);
  }
}

}  // namespace

TFormatCode LoadDocumentFile(TEditor& Editor, const std::string& FileName, bool ConvertFileCode,
                             TFormatCode Previous) {
  // Loading is no edit: the change handler is back only afterwards.
  TNotifyEvent onChange = std::exchange(Editor.OnChange, nullptr);
  TFinally restore([&] { Editor.OnChange = std::move(onChange); });
  TFormatCode format = Previous;
  {
    TEditorStrings& lines = Editor.Lines();
    TStringsUpdateGuard bracket(lines);
    lines.LoadFromFile(FileName);
    if (ConvertFileCode) {
      if (lines.Count() == 0) {
        format = TFormatCode();
      } else {
        TLineBreak style = DetectLineBreak(LeadingBytes(FileName));
        const std::string text = lines.Text();
        TFileCode code = fcSjis;
        switch (DetectKanjiCode(text)) {
          case kcJis:
            lines.SetText(JisToSjis(text));
            code = fcJis;
            break;
          case kcEuc:
          case kcEucOrSjis:
            lines.SetText(EucToSjis(text));
            code = fcEuc;
            break;
          default:
            break;  // Shift_JIS, or nothing telling: the bytes stay as read
        }
        format = TFormatCode(code, style);
      }
    }
  }
  Editor.SetModified(false);
  return format;
}

void SaveDocumentFile(TEditor& Editor, const std::string& FileName, TFormatCode Format) {
  std::string text = SjisToFileCode(Editor.Lines().Text(), Format.Code());
  text = ConvertLineBreaks(text, Format.LineBreak());
  TFilePtr file(std::fopen(FileName.c_str(), "wb"));
  if (!file)
    throw EFCreateError("Cannot create file \"" + FileName + "\". " + std::strerror(errno));
  WriteAll(file.get(), text, FileName);
  std::FILE* closing = file.release();
  const bool flushed = std::fflush(closing) == 0;
  const bool closed = std::fclose(closing) == 0;
  if (!flushed || !closed)
    throw EWriteError("Cannot write file \"" + FileName + "\". " + std::strerror(errno));
  Editor.SetModified(false);
}

}  // namespace tarn
