// What the tokenizer recognises and how it colours it: the bracket
// colourings, the colour classes, the comment introducer, the string quote,
// the hexadecimal prefix and the control-code, URL and mail switches.
// Changes of Brackets and Colors are reported as changes of this object.
#pragma once

#include <string>

#include "editor/settings/brackets.h"
#include "editor/settings/colors.h"
#include "editor/settings/field_table.h"
#include "editor/settings/notify_persistent.h"

namespace tarn {

class TEditorViewInfo : public TNotifyPersistent {
 public:
  // Owner is the component holding these settings (an editor or a settings
  // carrier); it is only remembered.
  explicit TEditorViewInfo(TObject* Owner = nullptr);
  TEditorViewInfo(const TEditorViewInfo&) = delete;
  TEditorViewInfo& operator=(const TEditorViewInfo&) = delete;

  std::string ClassName() const override { return "TEditorViewInfo"; }
  void Assign(const TPersistent* Source) override;

  TObject* Owner() const { return FOwner; }

  TEditorBracketCollection& Brackets() { return FBrackets; }
  const TEditorBracketCollection& Brackets() const { return FBrackets; }
  void SetBrackets(const TEditorBracketCollection& Value) { FBrackets.Assign(&Value); }
  TEditorColors& Colors() { return FColors; }
  const TEditorColors& Colors() const { return FColors; }
  void SetColors(const TEditorColors& Value) { FColors.Assign(&Value); }

  // Text from this introducer to the end of the row is a comment.
  const std::string& Commenter() const { return FCommenter; }
  void SetCommenter(const std::string& Value);
  // Show control codes.
  bool ControlCode() const { return FControlCode; }
  void SetControlCode(bool Value);
  // Prefix of hexadecimal numbers.
  const std::string& HexPrefix() const { return FHexPrefix; }
  void SetHexPrefix(const std::string& Value);
  // Recognise mail addresses.
  bool Mail() const { return FMail; }
  void SetMail(bool Value);
  // The string quote: at most one character (a double-byte character keeps
  // both its bytes). The tokenizer compares its first byte.
  const std::string& Quotation() const { return FQuotation; }
  void SetQuotation(const std::string& Value);
  // Recognise URLs.
  bool Url() const { return FUrl; }
  void SetUrl(bool Value);

  static constexpr auto Fields() {
    using C = TEditorViewInfo;
    return std::tuple{
        ObjectField("Brackets", &C::FBrackets),
        ObjectField("Colors", &C::FColors),
        SetterField("Commenter", &C::FCommenter, "", &C::SetCommenter),
        SetterField("ControlCode", &C::FControlCode, false, &C::SetControlCode),
        SetterField("HexPrefix", &C::FHexPrefix, "", &C::SetHexPrefix),
        SetterField("Mail", &C::FMail, false, &C::SetMail),
        SetterField("Quotation", &C::FQuotation, "", &C::SetQuotation),
        SetterField("Url", &C::FUrl, false, &C::SetUrl),
    };
  }

 private:
  TObject* FOwner;
  TEditorBracketCollection FBrackets;
  TEditorColors FColors;
  std::string FCommenter;
  bool FControlCode{};
  std::string FHexPrefix;
  bool FMail{};
  std::string FQuotation;
  bool FUrl{};
};

}  // namespace tarn
