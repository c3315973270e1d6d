#include "editor/model/file_loader.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "editor/model/text_limits.h"
#include "platform/portable/exceptions.h"

namespace tarn {

namespace {

struct TFileCloser {
  void operator()(std::FILE* F) const { std::fclose(F); }
};

// The next CR or LF at or after p, or end. CR and LF are looked for
// separately with memchr, each only again once passed, so text with one
// kind of break only is scanned once.
class TBreakFinder {
 public:
  TBreakFinder(const char* Begin, const char* End) : FEnd(End) {
    FCr = Find(Begin, '\r');
    FLf = Find(Begin, '\n');
  }
  const char* Next(const char* P) {
    if (FCr < P) FCr = Find(P, '\r');
    if (FLf < P) FLf = Find(P, '\n');
    return FCr < FLf ? FCr : FLf;
  }

 private:
  const char* Find(const char* P, char C) const {
    const void* hit = P < FEnd ? std::memchr(P, C, static_cast<size_t>(FEnd - P)) : nullptr;
    return hit ? static_cast<const char*>(hit) : FEnd;
  }
  const char* FEnd;
  const char* FCr;
  const char* FLf;
};

}  // namespace

void LoadRowsFromStream(std::FILE* Stream, TPointerStringList& Rows) {
  std::vector<char> buffer(kLoadBlockSize);
  int64_t loaded = 0;   // text bytes of the rows added, a CR LF per line break
  std::string pending;  // a line begun in an earlier block
  // Refused before a row or the pending line would pass the limit, so no
  // line is ever held beyond it.
  const int64_t limit = MaxTextBytes();
  auto fits = [&](size_t More) {
    const int64_t bytes =
        loaded + static_cast<int64_t>(pending.size()) + static_cast<int64_t>(More);
    if (bytes > limit) throw ETextTooLarge(bytes);
  };
  auto add = [&](std::string_view Row, TEndKind Kind) {
    const int64_t bytes = static_cast<int64_t>(Row.size()) + (Kind == ekLineBreak ? 2 : 0);
    if (loaded + bytes > limit) throw ETextTooLarge(loaded + bytes);
    Rows.AddRow(Row, Kind);
    loaded += bytes;
  };
  bool skipLf = false;  // the last block ended with a CR
  bool ended = false;   // a 0x1A was met
  while (!ended) {
    const size_t read = std::fread(buffer.data(), 1, buffer.size(), Stream);
    if (read == 0) {
      if (std::ferror(Stream)) throw EReadError(std::string("Read error: ") + std::strerror(errno));
      break;
    }
    const char* p = buffer.data();
    const char* end = p + read;
    // The first end-of-file byte ends the text.
    if (const void* eof = std::memchr(p, 0x1A, read)) {
      end = static_cast<const char*>(eof);
      ended = true;
    }
    if (skipLf && p < end && *p == '\n') ++p;
    skipLf = false;
    TBreakFinder breaks(p, end);
    while (p < end) {
      const char* stop = breaks.Next(p);
      if (stop == end) {
        fits(static_cast<size_t>(end - p));
        pending.append(p, static_cast<size_t>(end - p));
        break;
      }
      if (pending.empty()) {
        add(std::string_view(p, static_cast<size_t>(stop - p)), ekLineBreak);
      } else {
        fits(static_cast<size_t>(stop - p));
        pending.append(p, static_cast<size_t>(stop - p));
        add(pending, ekLineBreak);
        pending.clear();
      }
      p = stop + 1;
      if (*stop == '\r') {
        if (p < end) {
          if (*p == '\n') ++p;
        } else if (!ended) {
          skipLf = true;  // its LF may open the next block
        }
      }
    }
  }
  if (!pending.empty()) add(pending, ekEndOfText);
}

void LoadRowsFromFile(const std::string& FileName, TPointerStringList& Rows) {
  std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(FileName.c_str(), "rb"));
  if (!file) {
    throw EFOpenError("Cannot open file \"" + FileName + "\". " + std::strerror(errno));
  }
  LoadRowsFromStream(file.get(), Rows);
}

}  // namespace tarn
