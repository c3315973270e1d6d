#include "app/core/document_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "app/core/save_file_system.h"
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

// Whether the file goes on past the first 0x1A (where the loader stopped)
// by more than that byte. The stop lies at or after the text's bytes with
// each line break counted once, so only the bytes from there are looked at.
bool TextCutAtEof(const TEditor& Editor, int Lines, const std::string& FileName) {
  TFilePtr file(std::fopen(FileName.c_str(), "rb"));
  if (!file) return false;
  const long long from =
      std::max<long long>(0, static_cast<long long>(Editor.GetTextLen()) - Lines);
#ifdef _WIN32
  if (_fseeki64(file.get(), from, SEEK_SET) != 0) return false;
#else
  if (fseeko(file.get(), static_cast<off_t>(from), SEEK_SET) != 0) return false;
#endif
  char block[1 << 16];
  for (;;) {
    const std::size_t n = std::fread(block, 1, sizeof(block), file.get());
    if (n == 0) return false;
    if (const void* eof = std::memchr(block, 0x1A, n)) {
      const std::size_t after =
          n - 1 - static_cast<std::size_t>(static_cast<const char*>(eof) - block);
      return after > 0 || std::fgetc(file.get()) != EOF;
    }
  }
}

// The code of the lines' text (joined by CR+LF), as DetectKanjiCode finds it
// in the whole text, without copying the whole text when its first lines
// decide: the detector scans left to right and stops at its first telling
// byte, and a run of whole lines each followed by CR+LF (a byte that ends
// every look-ahead) reads the same as the start of the whole text.
TKanjiCode DetectLinesCode(TEditorStrings& Lines, std::string& Whole) {
  constexpr std::size_t kPrefix = 64 * 1024;
  std::string prefix;
  const int count = Lines.Count();
  int i = 0;
  for (; i + 1 < count && prefix.size() < kPrefix; ++i) {
    prefix += Lines.Strings(i);
    prefix += "\r\n";
  }
  if (i + 1 < count && prefix.size() > BinaryCheckLength) {
    const TKanjiCode code = DetectKanjiCode(prefix);
    if (code != kcNone && code != kcEucOrSjis) return code;
  }
  Whole = Lines.Text();
  return DetectKanjiCode(Whole);
}

}  // namespace

TFormatCode LoadDocumentFile(TEditor& Editor, const std::string& FileName, bool ConvertFileCode,
                             TFormatCode Previous, bool* CutAtEof) {
  // Loading is no edit: the change handler is back only afterwards.
  TNotifyEvent onChange = std::exchange(Editor.OnChange, nullptr);
  TFinally restore([&] { Editor.OnChange = std::move(onChange); });
  TFormatCode format = Previous;
  {
    TEditorStrings& lines = Editor.Lines();
    TStringsUpdateGuard bracket(lines);
    lines.LoadFromFile(FileName);
    if (CutAtEof) *CutAtEof = TextCutAtEof(Editor, lines.Count(), FileName);
    if (ConvertFileCode) {
      if (lines.Count() == 0) {
        format = TFormatCode();
      } else {
        TLineBreak style = DetectLineBreak(LeadingBytes(FileName));
        std::string text;
        const TKanjiCode detected = DetectLinesCode(lines, text);
        // The text is copied only when it has to be converted.
        if (text.empty() && (detected == kcJis || detected == kcEuc)) text = lines.Text();
        TFileCode code = fcSjis;
        switch (detected) {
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
  TSaveFileSystem& files = SaveFileSystem();
  auto fail = [&](const char* Reason) {
    throw EWriteError(FileName + " に保存できませんでした。\n" + Reason);
  };
  if (files.IsReadOnly(FileName)) fail("読み取り専用のファイルです。");
  std::string text = SjisToFileCode(Editor.Lines().Text(), Format.Code());
  text = ConvertLineBreaks(text, Format.LineBreak());
  const std::string temporary = files.CreateTemporary(FileName);
  if (temporary.empty()) fail("同じフォルダに一時ファイルを作れません。");
  // Until the new file has taken the old one's place, a failure removes it
  // and leaves the old file as it was.
  bool placed = false;
  TFinally cleanUp([&] {
    if (placed) return;
    files.Close();
    files.Remove(temporary);
  });
  std::string_view rest = text;
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  while (!rest.empty()) {
    const std::size_t n = std::min(rest.size(), kPiece);
    if (files.Write(rest.substr(0, n)) != n)
      fail("書き込めません (ディスクがいっぱいの可能性があります)。");
    rest.remove_prefix(n);
  }
  if (!files.Flush()) fail("ディスクに書き出せません。");
  if (!files.Close()) fail("ファイルを閉じられません。");
  if (!files.Replace(temporary, FileName)) fail("元のファイルと置き換えられません。");
  placed = true;
  Editor.SetModified(false);
}

}  // namespace tarn
