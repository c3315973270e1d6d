// Reading a text into Shift_JIS and writing it out in a file's code and style.
#include "encoding/pipeline.h"

#include "platform/portable/exceptions.h"

namespace tarn {
namespace {

// The text as Shift_JIS: converted into storage when its code asks for it,
// else the text itself, so that text read as it stands is not copied.
std::string_view ReadAsSjis(std::string_view text, std::string& storage) {
  switch (DetectKanjiCode(text)) {
    case kcJis:
      storage = JisToSjis(text);
      return storage;
    case kcEuc:
    case kcEucOrSjis:
      storage = EucToSjis(text);
      return storage;
    default:
      // kcJisOld and kcBinary included: the bytes are kept as they are.
      return text;
  }
}

}  // namespace

std::string ToSjisAsRead(std::string_view text) {
  std::string storage;
  const std::string_view sjis = ReadAsSjis(text, storage);
  return sjis.data() == storage.data() ? std::move(storage) : std::string(sjis);
}

std::string SjisToFileCode(std::string_view sjis, TFileCode code) {
  switch (code) {
    case fcSjis:
      return std::string(sjis);
    case fcJis:
      return SjisToJis(sjis);
    case fcEuc:
      return SjisToEuc(sjis);
  }
  throw EInvalidOperation("SjisToFileCode: " + std::to_string(static_cast<int>(code)) +
                          " is not a character code");
}

std::string ConvertText(std::string_view text, TFileCode code, TLineBreak lineBreak) {
  std::string storage;
  const std::string_view sjis = ReadAsSjis(text, storage);
  std::string result = code == fcSjis && sjis.data() == storage.data() ? std::move(storage)
                                                                       : SjisToFileCode(sjis, code);
  // Only a text with breaks of another style changes.
  if (lineBreak == lbNone) return result;
  const TLineBreak current = DetectLineBreak(result);
  if (current == lbNone || current == lineBreak) return result;
  return ConvertLineBreaks(result, lineBreak);
}

}  // namespace tarn
