// The colours of the tokenizer's colour classes and of the selection. A
// change of any class is reported as a change of this object.
#pragma once

#include "editor/settings/color.h"
#include "editor/settings/field_table.h"
#include "editor/settings/notify_persistent.h"
#include "editor/settings/settings_types.h"

namespace tarn {

// Holds ten colour objects, one for each kind of token and one for the selection, and lists them
// in a single table that the generic field code walks. A caller changes a colour through the
// reference an accessor returns, or hands a whole colour object to a setter, which assigns into
// the held member. ForEachTextClass walks the same table but passes over Select, so the
// selection's colours stay apart from the token classes.
class TEditorColors : public TNotifyPersistent {
 public:
  TEditorColors();
  // ChangedHandler captures the address of its owner, so colours copied member by member could go
  // on reporting to the object they came from. Assign is the way to copy.
  TEditorColors(const TEditorColors&) = delete;
  TEditorColors& operator=(const TEditorColors&) = delete;

  std::string ClassName() const override { return "TEditorColors"; }
  void Assign(const TPersistent* Source) override;

  // Set one field of every class except Select, with one notification.
  virtual void SetAllBkColor(TColor Value);
  virtual void SetAllColor(TColor Value);
  virtual void SetAllStyle(TFontStyles Value);

  TEditorColor& Ank() { return FAnk; }  // single-byte text
  const TEditorColor& Ank() const { return FAnk; }
  // Assigns into the existing member, so references handed out by Ank() stay valid. The other
  // setters work the same way.
  void SetAnk(const TEditorColor& Value) { FAnk.Assign(&Value); }
  TEditorColor& Comment() { return FComment; }  // text after the comment introducer
  const TEditorColor& Comment() const { return FComment; }
  void SetComment(const TEditorColor& Value) { FComment.Assign(&Value); }
  TEditorColor& DBCS() { return FDBCS; }  // double-byte text
  const TEditorColor& DBCS() const { return FDBCS; }
  void SetDBCS(const TEditorColor& Value) { FDBCS.Assign(&Value); }
  TEditorColor& Int() { return FInt; }  // numbers
  const TEditorColor& Int() const { return FInt; }
  void SetInt(const TEditorColor& Value) { FInt.Assign(&Value); }
  TEditorColor& Mail() { return FMail; }  // mail addresses
  const TEditorColor& Mail() const { return FMail; }
  void SetMail(const TEditorColor& Value) { FMail.Assign(&Value); }
  TEditorColor& Reserve() { return FReserve; }  // reserved words
  const TEditorColor& Reserve() const { return FReserve; }
  void SetReserve(const TEditorColor& Value) { FReserve.Assign(&Value); }
  TEditorColor& Select() { return FSelect; }  // the selection
  const TEditorColor& Select() const { return FSelect; }
  void SetSelect(const TEditorColor& Value) { FSelect.Assign(&Value); }
  TEditorColor& Str() { return FStr; }  // quoted strings
  const TEditorColor& Str() const { return FStr; }
  void SetStr(const TEditorColor& Value) { FStr.Assign(&Value); }
  TEditorColor& Symbol() { return FSymbol; }  // symbols
  const TEditorColor& Symbol() const { return FSymbol; }
  void SetSymbol(const TEditorColor& Value) { FSymbol.Assign(&Value); }
  TEditorColor& Url() { return FUrl; }  // URLs
  const TEditorColor& Url() const { return FUrl; }
  void SetUrl(const TEditorColor& Value) { FUrl.Assign(&Value); }

  // Being a member, this can hand out pointers to the private fields, which is how the table
  // templates reach them.
  static constexpr auto Fields() {
    using C = TEditorColors;
    // The order here is the order of copying and visiting, and the names become path parts, such
    // as "Colors.Ank" below the view info. A colour left out would be missed by the table-driven
    // copying, wiring and lookup, and by ForEachTextClass.
    return std::tuple{
        ObjectField("Ank", &C::FAnk),       ObjectField("Comment", &C::FComment),
        ObjectField("DBCS", &C::FDBCS),     ObjectField("Int", &C::FInt),
        ObjectField("Mail", &C::FMail),     ObjectField("Reserve", &C::FReserve),
        ObjectField("Select", &C::FSelect), ObjectField("Str", &C::FStr),
        ObjectField("Symbol", &C::FSymbol), ObjectField("Url", &C::FUrl),
    };
  }

 private:
  // Every class except Select, in published order.
  template <class Fn>
  void ForEachTextClass(Fn fn) {
    VisitFields<TEditorColors>([this, &fn](const auto& Field) {
      // Compares member pointers, not names. This compiles because every entry holds a
      // TEditorColor; a field of another type would need its own branch.
      if (Field.Member != &TEditorColors::FSelect) fn(this->*Field.Member);
    });
  }

  TEditorColor FAnk;
  TEditorColor FComment;
  TEditorColor FDBCS;
  TEditorColor FInt;
  TEditorColor FMail;
  TEditorColor FReserve;
  // Object fields carry no default in the table and ResetFields skips them, so these starting
  // colours have to be given here.
  TEditorColor FSelect{clNavy, clWhite};
  TEditorColor FStr;
  TEditorColor FSymbol;
  TEditorColor FUrl;
};

}  // namespace tarn
