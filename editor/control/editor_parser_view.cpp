// TEditor as the tokenizer sees it: the view settings and the reserved
// words, forwarded to View and ReserveWordList, and the colours of tokens
// inside tags, made ready beforehand.
#include "editor/control/editor.h"
#include "editor/model/screen_strings.h"
#include "editor/parser/editor_parser.h"
#include "platform/portable/finally.h"

namespace tarn {

// Answers the tokenizer's questions about brackets, quoting, reserved words and colours, mostly
// straight from the view settings. Tag colours are the exception: PrepareTagColors builds them
// into FTagColors and TagColor only looks them up, so it has to run again after the brackets,
// background or parser class change.
int TEditor::BracketCount() const {
  return FView->Brackets().Count();
}

std::string_view TEditor::LeftBracket(int Index) const {
  return FView->Brackets().Items(Index)->LeftBracket();
}

std::string_view TEditor::RightBracket(int Index) const {
  return FView->Brackets().Items(Index)->RightBracket();
}

const TEditorColor* TEditor::BracketColor(int Index) const {
  // Points at the bracket item's own colour, so it is good only while that item exists. The index
  // is passed on unchecked.
  return &FView->Brackets().Items(Index)->ItemColor();
}

std::string_view TEditor::Commenter() const {
  return FView->Commenter();
}

std::string_view TEditor::Quotation() const {
  return FView->Quotation();
}

std::string_view TEditor::HexPrefix() const {
  return FView->HexPrefix();
}

bool TEditor::ControlCode() const {
  return FView->ControlCode();
}

bool TEditor::Mail() const {
  return FView->Mail();
}

bool TEditor::Url() const {
  return FView->Url();
}

const TEditorColor* TEditor::Colors(TColorClass Class) const {
  const TEditorColors& c = FView->Colors();
  switch (Class) {
    case ccAnk:
      return &c.Ank();
    case ccComment:
      return &c.Comment();
    case ccDBCS:
      return &c.DBCS();
    case ccInt:
      return &c.Int();
    case ccMail:
      return &c.Mail();
    case ccReserve:
      return &c.Reserve();
    case ccStr:
      return &c.Str();
    case ccSymbol:
      return &c.Symbol();
    case ccUrl:
      return &c.Url();
    default:
      // A class without a colour of its own gives null, which the caller has to expect.
      return nullptr;
  }
}

bool TEditor::IsReserveWord(std::string_view Word) const {
  // Looks in FReserveWords, which SetReserveWordList rebuilds, and not in the string list.
  return FReserveWords.Contains(Word);
}

const TEditorColor* TEditor::TagColor(int BracketIndex) {
  // The table has the size of the last PrepareTagColors run; a bracket added since then gives
  // null.
  if (BracketIndex < 0 || static_cast<size_t>(BracketIndex) >= FTagColors.size()) return nullptr;
  return FTagColors[static_cast<size_t>(BracketIndex)].get();
}

void TEditor::PrepareTagColors() {
  if (!FView) return;  // still being made
  const TEditorBracketCollection& brackets = FView->Brackets();
  const TColor background = Color();
  const size_t count = static_cast<size_t>(brackets.Count());
  // Slots that remain keep their colour objects, so pointers from TagColor stay valid for them;
  // slots cut off free theirs.
  FTagColors.resize(count);
  for (size_t i = 0; i < count; ++i) {
    if (!FTagColors[i]) FTagColors[i] = std::make_unique<TEditorColor>();
    FTagColors[i]->SetBkColor(background);
    // The text colour comes from the bracket and the background from the editor: red on yellow in
    // a white editor becomes red on white.
    FTagColors[i]->SetColor(brackets.Items(static_cast<int>(i))->ItemColor().Color());
  }
  const TDocumentParserClass* parser = FRows ? FRows->ParserClass() : nullptr;
  if (!parser || !parser->TokenizerClass() || !parser->TokenizerClass()->TagColors) return;
  TEditorColors& colors = FView->Colors();
  if (colors.Str().BkColor() == background && colors.Reserve().BkColor() == background) return;
  // Whoever called this repaints; the states stay as they are.
  FQuietViewChange = true;
  // While the flag is set, SettingsChanged ignores the view, which would otherwise lead back into
  // this method halfway through. The flag is cleared on leaving the scope, by an exception too.
  TFinally quiet([this] { FQuietViewChange = false; });
  colors.Str().SetBkColor(background);
  colors.Reserve().SetBkColor(background);
}

}  // namespace tarn
