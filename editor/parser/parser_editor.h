// What a tokenizer asks of "the editor": its view settings and reserved
// words. The editor control implements this by forwarding to its View
// settings and ReserveWordList; a tokenizer with no editor (a null pointer)
// works in plain mode and asks nothing.
//
// The tokenizer reads the settings on every Reset (every row) and again
// whenever a construct they switch on may begin, so a change of the settings
// takes effect from the next row; string views must stay valid until the
// settings change.
#pragma once

#include <string_view>

#include "editor/parser/token_kind.h"

namespace tarn {

class TEditorColor;

class TParserEditor {
 public:
  virtual ~TParserEditor() = default;

  // View.Brackets: the number of items and each item's texts and colour.
  virtual int BracketCount() const = 0;
  virtual std::string_view LeftBracket(int Index) const = 0;
  virtual std::string_view RightBracket(int Index) const = 0;
  virtual const TEditorColor* BracketColor(int Index) const = 0;  // ItemColor

  // View.Commenter, View.Quotation, View.HexPrefix (empty = off).
  virtual std::string_view Commenter() const = 0;
  virtual std::string_view Quotation() const = 0;
  virtual std::string_view HexPrefix() const = 0;

  // View.ControlCode, View.Mail, View.Url.
  virtual bool ControlCode() const = 0;
  virtual bool Mail() const = 0;
  virtual bool Url() const = 0;

  // The colour object of View.Colors for a colour class (ccAnk ... ccUrl);
  // nullptr for ccNone and ccBracket.
  virtual const TEditorColor* Colors(TColorClass Class) const = 0;

  // Whether Word is in the editor's sorted ReserveWordList, compared
  // without regard to letter case.
  virtual bool IsReserveWord(std::string_view Word) const = 0;
  // Optional help for the above: a table of 256 entries, false at each byte
  // that no reserved word can begin with (in any letter case), so that the
  // tokenizer asks IsReserveWord only about tokens that may be one. nullptr
  // (the default): every token is asked about. The table is read on every
  // Reset and must stay valid and unchanged until the words change.
  virtual const bool* ReserveWordStarts() const { return nullptr; }

  // The colour of a token inside an HTML tag: a colour object (not one of
  // the view's, and wired to no change handler) whose BkColor is the
  // editor's Color and whose Color is ItemColor.Color of bracket item
  // BracketIndex; nullptr when there is no such bracket item. Only read:
  // the editor makes these objects ready whenever the view, its Color or
  // its tokenizer class changes, and for a tokenizer class that uses them
  // (TParserClassInfo::TagColors) it then also gives View.Colors.Str and
  // View.Colors.Reserve its Color as BkColor, so nothing changes while rows
  // are tokenized.
  virtual const TEditorColor* TagColor(int BracketIndex) = 0;
};

}  // namespace tarn
