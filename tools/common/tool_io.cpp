#include "tools/common/tool_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>

namespace tarn::tool {
namespace {

constexpr size_t kPrintBuffer = size_t{1} << 16;

std::string& PrintBuffer() {
  static std::string buffer;
  return buffer;
}

// The reason of the last failed call, when the C library gave one.
std::string Reason(int Error, const char* Fallback) {
  return Error ? std::string(std::strerror(Error)) : std::string(Fallback);
}

[[noreturn]] void WriteFailed(int Error) {
  throw TToolError("cannot write the output: " + Reason(Error, "short write"));
}

void WriteRaw(std::string_view Bytes) {
  while (!Bytes.empty()) {
    const size_t piece = std::min(Bytes.size(), kIoChunk);
    errno = 0;
    const size_t written = std::fwrite(Bytes.data(), 1, piece, stdout);
    if (written != piece) WriteFailed(errno);
    Bytes.remove_prefix(piece);
  }
}

void WritePrintBuffer() {
  std::string& buffer = PrintBuffer();
  if (buffer.empty()) return;
  // Emptied first: after a failure nothing is written twice.
  std::string pending;
  pending.swap(buffer);
  WriteRaw(pending);
  pending.clear();
  buffer.swap(pending);
}

}  // namespace

void Write(std::string_view Bytes) {
  WritePrintBuffer();
  WriteRaw(Bytes);
}

void Print(std::string_view Bytes) {
  std::string& buffer = PrintBuffer();
  if (buffer.size() + Bytes.size() > kPrintBuffer) {
    WritePrintBuffer();
    if (Bytes.size() > kPrintBuffer) {
      WriteRaw(Bytes);
      return;
    }
  }
  if (buffer.capacity() < kPrintBuffer) buffer.reserve(kPrintBuffer);
  buffer.append(Bytes);
}

void Print(char C) {
  Print(std::string_view(&C, 1));
}

void PrintNumber(long long Value) {
  char digits[24];
  const int n = std::snprintf(digits, sizeof digits, "%lld", Value);
  Print(std::string_view(digits, static_cast<size_t>(n)));
}

void Flush() {
  WritePrintBuffer();
  errno = 0;
  // A failed write of anyone's (printf included) leaves the error flag set.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) WriteFailed(errno);
}

size_t ReadSome(std::FILE* Stream, const std::string& Name, char* Buffer, size_t Size) {
  size_t done = 0;
  while (done < Size) {
    errno = 0;
    const size_t got = std::fread(Buffer + done, 1, std::min(Size - done, kIoChunk), Stream);
    done += got;
    if (std::ferror(Stream)) throw TToolError(Name + ": " + Reason(errno, "read error"));
    if (std::feof(Stream)) break;
    // Short without the end or an error: the C library fell short; ask
    // again, but not forever.
    if (got == 0) throw TToolError(Name + ": the read stopped before the end");
  }
  return done;
}

void ReadStream(std::FILE* Stream, const std::string& Name, std::string& Bytes, size_t SizeHint) {
  size_t have = Bytes.size();
  // One more than the hint, so that a file of that size ends in one read.
  size_t want = SizeHint > 0 ? SizeHint + 1 : size_t{1} << 16;
  for (;;) {
    Bytes.resize(have + want);
    const size_t got = ReadSome(Stream, Name, Bytes.data() + have, want);
    have += got;
    if (got < want) break;
    // Whatever is left: a pipe, or a file that grew while it was read.
    want = std::clamp(have, size_t{1} << 16, kIoChunk);
  }
  Bytes.resize(have);
}

std::string ReadFile(const std::string& Path) {
  std::error_code error;
  // A directory opens as an empty stream on some systems: refuse it.
  if (std::filesystem::is_directory(Path, error)) throw TToolError(Path + ": is a directory");
  size_t sizeHint = 0;
  if (std::filesystem::is_regular_file(Path, error)) {
    const auto size = std::filesystem::file_size(Path, error);
    if (!error) sizeHint = static_cast<size_t>(size);
  }
  errno = 0;
  std::FILE* file = std::fopen(Path.c_str(), "rb");
  if (!file) throw TToolError(Path + ": " + Reason(errno, "cannot open"));
  std::string bytes;
  try {
    ReadStream(file, Path, bytes, sizeHint);
  } catch (...) {
    std::fclose(file);
    throw;
  }
  std::fclose(file);
  return bytes;
}

int Fail(const char* Name, const std::string& Message) {
  std::fprintf(stderr, "%s: %s\n", Name, Message.c_str());
  return kFailed;
}

int RunTool(const char* Name, const std::function<int()>& Main) {
  try {
    const int status = Main();
    Flush();
    return status;
  } catch (const std::bad_alloc&) {
    // No allocation on this path.
    std::fprintf(stderr, "%s: not enough memory\n", Name);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", Name, e.what());
  }
  return kFailed;
}

}  // namespace tarn::tool
