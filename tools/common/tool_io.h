// The tools' one way in and out. Output goes through Print (buffered) or
// Write (in pieces of at most kIoChunk bytes, each count checked); input is
// read in pieces to its end or to a reported error, the stream's error flag
// included. RunTool runs a tool's work, flushes and checks stdout at the end
// and turns every failure -- a write, a read, the final flush, memory, an
// exception of the model -- into one line "NAME: reason" on stderr and exit
// status 2. A tool writes its failure handling once, here.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarn::tool {

constexpr int kFailed = 2;
// The largest single fread or fwrite: some C libraries (Windows' under Wine)
// fail or fall short on one call of 2 GiB or more.
constexpr size_t kIoChunk = size_t{64} << 20;

// A failure the tool reports and ends with; the message names what failed.
class TToolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes all of Bytes to stdout in checked pieces, after whatever Print
// holds; throws TToolError when a piece is not written whole.
void Write(std::string_view Bytes);
// Buffers Bytes for stdout; writes the buffer once it is large.
void Print(std::string_view Bytes);
void Print(char C);
void PrintNumber(long long Value);
// Writes Print's buffer and flushes stdout; throws TToolError when that
// fails or when any earlier write to stdout failed.
void Flush();

// Appends the rest of Stream to Bytes in checked pieces; SizeHint, when
// known, sizes the buffer once. Throws TToolError("NAME: reason").
void ReadStream(std::FILE* Stream, const std::string& Name, std::string& Bytes,
                size_t SizeHint = 0);
// Reads a whole named file (not a directory); throws TToolError("PATH: reason").
std::string ReadFile(const std::string& Path);
// Reads fread-like from Stream into Buffer: a full buffer unless the end or
// an error comes first; throws TToolError("NAME: reason") on an error.
size_t ReadSome(std::FILE* Stream, const std::string& Name, char* Buffer, size_t Size);

// Runs Main and then Flush; returns Main's status, or kFailed after one
// line "NAME: reason" on stderr for any failure.
int RunTool(const char* Name, const std::function<int()>& Main);

// Writes "NAME: Message" on stderr and returns kFailed; for refusals found
// before any output (bad arguments).
int Fail(const char* Name, const std::string& Message);

}  // namespace tarn::tool
