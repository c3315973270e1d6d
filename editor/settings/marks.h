// The marks drawn in the text area: the end-of-text mark, the line-break
// mark and the caret-row underline, each a colour and a visibility switch.
#pragma once

#include "editor/settings/field_table.h"
#include "editor/settings/notify_persistent.h"
#include "editor/settings/settings_types.h"

namespace tarn {

class TEditorMark : public TNotifyPersistent {
 public:
  TEditorMark();
  TEditorMark(const TEditorMark&) = delete;
  TEditorMark& operator=(const TEditorMark&) = delete;

  std::string ClassName() const override { return "TEditorMark"; }
  void Assign(const TPersistent* Source) override;

  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);

  static constexpr auto Fields() {
    using C = TEditorMark;
    return std::tuple{
        SetterField("Color", &C::FColor, clGray, &C::SetColor),
        SetterField("Visible", &C::FVisible, false, &C::SetVisible),
    };
  }

 private:
  TColor FColor{};
  bool FVisible{};
};

// The three marks; a change of any of them is reported as a change of this
// object.
class TEditorMarks : public TNotifyPersistent {
 public:
  TEditorMarks();
  TEditorMarks(const TEditorMarks&) = delete;
  TEditorMarks& operator=(const TEditorMarks&) = delete;

  std::string ClassName() const override { return "TEditorMarks"; }
  void Assign(const TPersistent* Source) override;

  TEditorMark& EofMark() { return FEofMark; }
  const TEditorMark& EofMark() const { return FEofMark; }
  void SetEofMark(const TEditorMark& Value) { FEofMark.Assign(&Value); }
  TEditorMark& RetMark() { return FRetMark; }
  const TEditorMark& RetMark() const { return FRetMark; }
  void SetRetMark(const TEditorMark& Value) { FRetMark.Assign(&Value); }
  TEditorMark& Underline() { return FUnderline; }
  const TEditorMark& Underline() const { return FUnderline; }
  void SetUnderline(const TEditorMark& Value) { FUnderline.Assign(&Value); }

  static constexpr auto Fields() {
    using C = TEditorMarks;
    return std::tuple{
        ObjectField("EofMark", &C::FEofMark),
        ObjectField("RetMark", &C::FRetMark),
        ObjectField("Underline", &C::FUnderline),
    };
  }

 private:
  TEditorMark FEofMark;
  TEditorMark FRetMark;
  TEditorMark FUnderline;
};

}  // namespace tarn
