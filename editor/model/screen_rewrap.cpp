// TEditorScreenStrings: wrapping. WrapText and CountRows cut text with the
// current options; RewrapAll and UnwrapAll rebuild the whole row list,
// block by block, so that a large document is never held twice.
#include <utility>

#include "editor/model/screen_strings.h"
#include "platform/portable/finally.h"

namespace tarn {

// Returns the one shared wrapper, brought up to date first. Tab width, delimiters and word wrap
// are compared on each call; changes inside the wrap option are noticed only through
// FWrapperStale, which the option's OnChange handler sets.
TLineWrapper& TEditorScreenStrings::Wrapper() {
  TDocumentEditor* owner = OwnerEditor();
  const TDocumentLayout layout = owner ? owner->Layout() : TDocumentLayout();
  const int tab = layout.TabSpaceCount;
  const TCharSet delimiters = layout.Delimiters ? *layout.Delimiters : DefaultDelimiters();
  if (FWrapperStale || FWrapperWordWrap != FWordWrap || FWrapperTab != tab ||
      !(FWrapperDelimiters == delimiters)) {
    FWrapper.SetSettings(TWrapSettings::From(*FWrapOption, FWordWrap, tab, delimiters));
    FWrapperStale = false;
    FWrapperWordWrap = FWordWrap;
    FWrapperTab = tab;
    FWrapperDelimiters = delimiters;
  }
  return FWrapper;
}

void TEditorScreenStrings::WrapText(const std::string& Text, TPointerStringList& List) {
  Wrapper().WrapText(Text, List);
}

int TEditorScreenStrings::CountRows(std::string_view Line) {
  return Wrapper().CountRows(Line);
}

// Frame for a rebuild of the whole row list. OnChange is set aside while Rebuild runs and put back
// even if it throws. The bracket is declared after `restore`, so it closes first, while OnChange
// is still empty.
template <typename F>
void TEditorScreenStrings::Rebuilding(F&& Rebuild) {
  CancelSelections();
  TNotifyEvent notify = std::move(OnChange);
  OnChange = nullptr;
  TFinally restore([this, &notify] { OnChange = std::move(notify); });
  auto bracket = UpdateBracket(*this);
  Rebuild();
}

// Joins wrapped rows back into logical lines and cuts each again with the current settings. It
// neither clears undo nor computes row states; its callers do both.
void TEditorScreenStrings::RewrapAll() {
  if (Count() == 0 || OwnerLoading()) return;
  Rebuilding([this] {
    TLineWrapper& wrapper = Wrapper();
    const int n = Count();
    const TEndKind lastKind = EndKind(n - 1);
    TRowStore out;
    std::string line;  // a logical line that spans rows
    int seen = 0;
    auto emit = [&](std::string_view text) {
      for (const TRowCut& cut : wrapper.CutLine(text))
        out.Append(
            text.substr(static_cast<size_t>(cut.FirstByte), static_cast<size_t>(cut.ByteCount)),
            row_attribute::WithEndKind(0, cut.EndKind));
    };
    // Rows leave FRows as they are read, so the end kind of the last row and the row count are
    // taken beforehand.
    FRows.Drain([&](std::string_view text, uint32_t attr, void*) {
      const bool ends = ++seen == n || row_attribute::EndKind(attr) != ekWrapped;
      if (!ends) {
        line += text;
      } else if (line.empty()) {
        // A line held in one row is cut straight from the drained text, without a copy into
        // `line`.
        emit(text);
      } else {
        line += text;
        emit(line);
        line.clear();
      }
    });
    // The cutter knows nothing of how the document ended, so the last row gets its old end kind
    // back.
    out.SetAttribute(out.Count() - 1, row_attribute::WithEndKind(0, lastKind));
    FRows.Swap(out);
  });
}

// Makes one row of each logical line: "ab" (wrapped) and "cd" (line break) become "abcd" with a
// line break.
void TEditorScreenStrings::UnwrapAll() {
  if (Count() == 0) return;
  Rebuilding([this] {
    const int n = Count();
    TEndKind lastKind = EndKind(n - 1);
    // A wrapped last row has no row to continue in, and without wrapping no row may stay wrapped.
    if (lastKind == ekWrapped) lastKind = ekEndOfText;
    TRowStore out;
    std::string line;
    int seen = 0;
    FRows.Drain([&](std::string_view text, uint32_t attr, void*) {
      const bool ends = ++seen == n || row_attribute::EndKind(attr) != ekWrapped;
      if (!ends) {
        line += text;
      } else if (line.empty()) {
        out.Append(text, row_attribute::WithEndKind(0, ekLineBreak));
      } else {
        line += text;
        out.Append(line, row_attribute::WithEndKind(0, ekLineBreak));
        line.clear();
      }
    });
    out.SetAttribute(out.Count() - 1, row_attribute::WithEndKind(0, lastKind));
    FRows.Swap(out);
  });
}

void TEditorScreenStrings::SetWordWrap(bool Value) {
  if (Value == FWordWrap) return;
  FWordWrap = Value;
  if (OwnerLoading()) return;
  // Undo steps hold row numbers and row shapes of the old layout, which the rebuild makes
  // meaningless.
  FUndoObj->Clear();
  if (Value)
    RewrapAll();
  else
    UnwrapAll();
  ComputeStates();
  RepaintEditors();
  ClampCarets();
  ResetCaretCols();
}

void TEditorScreenStrings::WrapOptionChanged() {
  // Without word wrap the rows do not depend on the option; the stale mark makes a later wrap use
  // it.
  if (OwnerLoading() || !FWordWrap) return;
  FUndoObj->Clear();
  RewrapAll();
  ComputeStates();
  RepaintEditors();
  ClampCarets();
  ResetCaretCols();
}

}  // namespace tarn
