// Reading a document file into rows. The file is read in blocks of
// kLoadBlockSize bytes; CR, LF and CR LF each end a line (a CR LF split
// across two blocks ends one line), the first 0x1A byte ends the text, and
// every other byte is kept as it is, NUL included (no code conversion).
// A line followed by a break becomes an ekLineBreak row; a last line
// without one an ekEndOfText row; an empty file gives no rows.
#pragma once

#include <cstdio>
#include <string>

#include "editor/model/pointer_string_list.h"

namespace tarn {

constexpr size_t kLoadBlockSize = 8192;

// Appends the rows of the file to Rows (attribute words hold the end kind
// only). Raises EFOpenError when the file cannot be opened, EReadError
// when a read fails and ETextTooLarge (text_limits.h) as soon as the rows
// read would make a text past kMaxTextBytes; the rows read so far stay.
void LoadRowsFromFile(const std::string& FileName, TPointerStringList& Rows);

// The same for an open stream, read from its current position.
void LoadRowsFromStream(std::FILE* Stream, TPointerStringList& Rows);

}  // namespace tarn
