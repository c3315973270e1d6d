#include "editor/settings/carrier/color_string.h"

#include <cstdio>
#include <limits>

#include "editor/text/lead_bytes.h"
#include "platform/portable/exceptions.h"

namespace tarn::tarncore {

void SplitFields(std::string_view Text, char Delimiter, TStrings& List) {
  const size_t nul = Text.find('\0');
  if (nul != std::string_view::npos) Text = Text.substr(0, nul);
  while (!Text.empty()) {
    size_t i = 0;
    // A trail byte that equals the delimiter belongs to its character.
    while (i < Text.size() && Text[i] != Delimiter)
      i += (IsLeadByte(Text[i]) && i + 1 < Text.size()) ? 2 : 1;
    if (i >= Text.size()) {
      List.Add(std::string(Text));
      return;
    }
    List.Add(std::string(Text.substr(0, i)));
    Text.remove_prefix(i + 1);
  }
}

int StrToInt(std::string_view Text) {
  size_t i = 0;
  bool negative = false;
  if (i < Text.size() && (Text[i] == '-' || Text[i] == '+')) negative = Text[i++] == '-';
  long long value = 0;
  const size_t digits = i;
  for (; i < Text.size() && Text[i] >= '0' && Text[i] <= '9'; ++i) {
    value = value * 10 + (Text[i] - '0');
    if (value > 2147483648LL) break;
  }
  if (negative) value = -value;
  if (i == digits || i != Text.size() || value > std::numeric_limits<int32_t>::max() ||
      value < std::numeric_limits<int32_t>::min())
    throw EConvertError("'" + std::string(Text) + "' is not a valid integer value");
  return static_cast<int>(value);
}

namespace {

// The bracket item that carries a field, or null when the carrier has fewer items.
TEditorBracketItem* BracketItem(const TEditorProp& Prop, int Index) {
  const TEditorBracketCollection& brackets = Prop.View().Brackets();
  return Index < brackets.Count() ? brackets.Items(Index) : nullptr;
}

}  // namespace

std::string WriteColors(const TEditorProp& Prop) {
  const TEditorColors& colors = Prop.View().Colors();
  // A missing item is written as the text colour, which is what reading
  // gives the colours a string does not carry.
  auto item = [&Prop](int Index) {
    TEditorBracketItem* b = BracketItem(Prop, Index);
    return b ? b->ItemColor().Color() : Prop.Font().Color();
  };
  const TColor fields[13] = {
      Prop.Font().Color(),
      Prop.Color(),
      colors.Select().Color(),
      colors.Select().BkColor(),
      Prop.Marks().EofMark().Color(),
      Prop.Ruler().Color(),
      Prop.Leftbar().Color(),
      colors.Mail().Color(),
      colors.Url().Color(),
      item(0),
      item(1),
      item(2),
      item(3),
  };
  std::string text;
  for (int i = 0; i < 13; ++i) {
    if (i > 0) text += ';';
    text += std::to_string(fields[i]);
  }
  return text;
}

void ReadColors(std::string_view Value, TEditorProp& Prop) {
  TStringList list;
  SplitFields(Value, ';', list);
  // Strings raises the list-index error for a missing field.
  auto field = [&list](int Index) { return StrToInt(list.Strings(Index)); };
  TEditorColors& colors = Prop.View().Colors();
  // Items the carrier lacks are passed over.
  auto item = [&Prop](int Index, auto Apply) {
    if (TEditorBracketItem* b = BracketItem(Prop, Index)) Apply(b->ItemColor());
  };
  try {
    Prop.Font().SetColor(field(0));
    Prop.SetColor(field(1));
    Prop.Ruler().SetBkColor(Prop.Color());
    Prop.Leftbar().SetBkColor(Prop.Color());
    colors.SetAllColor(Prop.Font().Color());
    colors.SetAllBkColor(Prop.Color());
    for (int i = 0; i < 4; ++i) item(i, [&Prop](TEditorColor& c) { c.SetBkColor(Prop.Color()); });
    colors.Select().SetColor(field(2));
    colors.Select().SetBkColor(field(3));
    Prop.Marks().EofMark().SetColor(field(4));
    Prop.Marks().RetMark().SetColor(field(4));
    Prop.Ruler().SetColor(field(5));
    Prop.Ruler().SetMarkColor(field(5));
    Prop.Leftbar().SetColor(field(6));
    colors.Mail().SetColor(field(7));
    colors.Url().SetColor(field(8));
    for (int i = 0; i < 4; ++i) {
      const TColor value = field(9 + i);
      item(i, [value](TEditorColor& c) { c.SetColor(value); });
    }
  } catch (const EListError&) {
    // A line written before the later fields existed: the attribute values
    // take the text colour.
    const TColor text = field(0);
    item(3, [text](TEditorColor& c) { c.SetColor(text); });
  }
}

}  // namespace tarn::tarncore
