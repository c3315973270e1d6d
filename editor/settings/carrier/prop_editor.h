// What the settings carrier reads from and writes to an editor: the
// editor's colour, font, settings objects, reserved words, scroll bars and
// wrapping. The editor control implements it, and so does the carrier
// itself. The editor's setters behave as its published properties do (the
// reserved-word setter resets the tokenizer states, the view setter scrolls
// the caret into view, the wrap options go to the document).
#pragma once

#include "editor/settings/caret.h"
#include "editor/settings/leftbar.h"
#include "editor/settings/margin.h"
#include "editor/settings/marks.h"
#include "editor/settings/ruler.h"
#include "editor/settings/view_info.h"
#include "platform/portable/string_list.h"
#include "platform/window/control_types.h"
#include "platform/window/font.h"

namespace tarn {

class TEditorWrapOption;

class TPropEditor {
 public:
  virtual ~TPropEditor() = default;

  virtual TColor Color() const = 0;
  virtual void SetColor(TColor Value) = 0;
  virtual const TEditorCaret& Caret() const = 0;
  virtual void SetCaret(const TEditorCaret& Value) = 0;
  virtual const TFont& Font() const = 0;
  virtual void SetFont(const TFont& Value) = 0;
  virtual const TEditorLeftbar& Leftbar() const = 0;
  virtual void SetLeftbar(const TEditorLeftbar& Value) = 0;
  virtual const TEditorMargin& Margin() const = 0;
  virtual void SetMargin(const TEditorMargin& Value) = 0;
  virtual const TEditorMarks& Marks() const = 0;
  virtual void SetMarks(const TEditorMarks& Value) = 0;
  virtual const TStringList& ReserveWordList() const = 0;
  virtual void SetReserveWordList(const TStrings& Value) = 0;
  virtual const TEditorRuler& Ruler() const = 0;
  virtual void SetRuler(const TEditorRuler& Value) = 0;
  virtual TScrollStyle ScrollBars() const = 0;
  virtual void SetScrollBars(TScrollStyle Value) = 0;
  virtual const TEditorViewInfo& View() const = 0;
  virtual void SetView(const TEditorViewInfo& Value) = 0;
  virtual bool WordWrap() const = 0;
  virtual void SetWordWrap(bool Value) = 0;
  virtual const TEditorWrapOption& WrapOption() const = 0;
  virtual void SetWrapOption(const TEditorWrapOption& Value) = 0;
};

}  // namespace tarn
