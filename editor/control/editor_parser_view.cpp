// TEditor as the tokenizer sees it: the view settings and the reserved
// words, forwarded to View and ReserveWordList.
#include "editor/control/editor.h"
#include "platform/portable/finally.h"

namespace tarn {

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
      return nullptr;
  }
}

bool TEditor::IsReserveWord(std::string_view Word) const {
  if (FReserveWordList->Count() == 0) return false;
  int index = 0;
  return FReserveWordList->Find(std::string(Word), index);
}

const TEditorColor* TEditor::TagColor(int BracketIndex) {
  const TEditorBracketCollection& brackets = FView->Brackets();
  if (BracketIndex < 0 || BracketIndex >= brackets.Count()) return nullptr;
  FTagColor.SetBkColor(Color());
  FTagColor.SetColor(brackets.Items(BracketIndex)->ItemColor().Color());
  // Called while rows are being tokenized: the two backgrounds take the
  // editor's colour without restarting the tokenizer states (a background
  // does not change tokens); the text is repainted with them.
  TEditorColors& colors = FView->Colors();
  if (colors.Str().BkColor() != Color() || colors.Reserve().BkColor() != Color()) {
    FQuietViewChange = true;
    TFinally quiet([this] { FQuietViewChange = false; });
    colors.Str().SetBkColor(Color());
    colors.Reserve().SetBkColor(Color());
    Invalidate();
  }
  return &FTagColor;
}

}  // namespace tarn
