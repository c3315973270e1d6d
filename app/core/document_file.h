// Reading a file into an editor and writing it back. Inside, a document is
// Shift_JIS with CR+LF between lines; the file keeps its own code (Shift_JIS,
// JIS or EUC) and line-break style, found when it is read and applied again
// when it is written, so a file read and written without an edit comes back
// byte for byte (JIS and EUC text gains a final line break when it had none,
// and the text after a 0x1A byte is not read).
#pragma once

#include <string>

#include "app/core/format_code.h"

namespace tarn {

class TEditor;

// How many leading bytes decide the line-break style of a file.
inline constexpr std::size_t kLineBreakProbeSize = 256;

// Replaces the editor's text by the file's lines (the Lines facade's file
// loader, one bracket, no change events) and clears Modified. With
// ConvertFileCode the file's format is found and JIS or EUC text converted
// to Shift_JIS (an empty file is Shift_JIS with CR+LF); without it, the text
// stays as read and the result is Previous. Raises EFOpenError when the file
// cannot be opened and EReadError when it cannot be read to its end. With
// CutAtEof, tells whether the file went on past its first 0x1A by more than
// that byte (what follows is not in the document, and a save drops it).
TFormatCode LoadDocumentFile(TEditor& Editor, const std::string& FileName, bool ConvertFileCode,
                             TFormatCode Previous, bool* CutAtEof = nullptr);

// Writes the editor's whole text to FileName in Format through the
// installed save file system (save_file_system.h): a temporary file beside
// it, every write checked, flushed, then put in the file's place. Clears
// Modified. A failure at any step (or a read-only file) raises EWriteError
// "<name> に保存できませんでした。" with the reason on a second line; the
// file keeps its bytes, the temporary file is gone and Modified stays.
void SaveDocumentFile(TEditor& Editor, const std::string& FileName, TFormatCode Format);

}  // namespace tarn
