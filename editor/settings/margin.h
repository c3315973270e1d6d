// The editor's margins in pixels. Each published margin is clamped to 0..100.
#pragma once

#include "editor/settings/field_table.h"
#include "editor/settings/notify_persistent.h"

namespace tarn {

class TEditorMargin : public TNotifyPersistent {
 public:
  TEditorMargin();
  TEditorMargin(const TEditorMargin&) = delete;
  TEditorMargin& operator=(const TEditorMargin&) = delete;

  std::string ClassName() const override { return "TEditorMargin"; }
  // Copies the five integers as they are.
  void Assign(const TPersistent* Source) override;

  // Extra space after each character cell.
  int Character() const { return FCharacter; }
  void SetCharacter(int Value) { Store(FCharacter, Value); }
  // Space between the left edge (or the left bar) and the text.
  int Left() const { return FLeft; }
  void SetLeft(int Value) { Store(FLeft, Value); }
  // Extra space between rows.
  int Line() const { return FLine; }
  void SetLine(int Value) { Store(FLine, Value); }
  // Space above the first row.
  int Top() const { return FTop; }
  void SetTop(int Value) { Store(FTop, Value); }

  // Height of the caret-row underline (1 while it is shown, else 0); kept by
  // the editor, not a published setting.
  int UnderlineHeight{};

  static constexpr auto Fields() {
    using C = TEditorMargin;
    return std::tuple{
        SetterField("Character", &C::FCharacter, 0, &C::SetCharacter),
        SetterField("Left", &C::FLeft, 19, &C::SetLeft),
        SetterField("Line", &C::FLine, 0, &C::SetLine),
        SetterField("Top", &C::FTop, 2, &C::SetTop),
        Unpublished(DirectField("UnderlineHeight", &C::UnderlineHeight, 0)),
    };
  }

 private:
  void Store(int& Field, int Value);

  int FCharacter{};
  int FLeft{};
  int FLine{};
  int FTop{};
};

}  // namespace tarn
