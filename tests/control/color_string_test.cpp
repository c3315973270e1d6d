// The one-line colour form of a settings carrier: the field splitter, the
// decimal conversion, writing, reading and its failure rules.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/settings/carrier/color_string.h"
#include "editor/settings/carrier/editor_prop_template.h"
#include "platform/portable/exceptions.h"

namespace tarn::test {
namespace {

using tarncore::ReadColors;
using tarncore::SplitFields;
using tarncore::StrToInt;
using tarncore::WriteColors;

// Returns just the fields the splitter added, by starting at item 1, after the entry put in
// beforehand. A splitter that cleared the list would lose its first field here and fail the cases.
std::vector<std::string> Split(std::string_view Text, char Delimiter) {
  TStringList list;
  list.Add("kept");  // the splitter appends
  SplitFields(Text, Delimiter, list);
  std::vector<std::string> items;
  for (int i = 1; i < list.Count(); ++i) items.push_back(list.Strings(i));
  return items;
}

TEST(FieldSplitter, Fields) {
  struct TCase {
    std::string Text;
    char Delimiter;
    std::vector<std::string> Want;
  };
  // A delimiter ends a field and does not start another: "a;" gives one field and ";;" two empty
  // ones, while bytes after the last delimiter form one more. In "\x82;b" the lead byte takes the
  // semicolon as its trail byte, so the text is a single field.
  const std::vector<TCase> cases = {
      {"", ';', {}},
      {"a", ';', {"a"}},
      {"a;;b", ';', {"a", "", "b"}},
      {"a;", ';', {"a"}},
      {";", ';', {""}},
      {";;", ';', {"", ""}},
      {";a", ';', {"", "a"}},
      {"12;-3;x y", ';', {"12", "-3", "x y"}},
      // "表" is 95 5C: its trail byte is no backslash delimiter.
      {"\x95\x5C\\x", '\\', {"\x95\x5C", "x"}},
      {"\x95\x5C", '\\', {"\x95\x5C"}},
      // A lead byte at the very end is a one-byte character.
      {"a;\x82", ';', {"a", "\x82"}},
      {"\x82;b", ';', {"\x82;b"}},
      // The text ends at its first NUL.
      {std::string("a;b\0;c", 6), ';', {"a", "b"}},
      {"htm;html;shtml", ';', {"htm", "html", "shtml"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(Split(c.Text, c.Delimiter), c.Want);
  }
}

// Exact-size buffers, so a read past the end shows under the sanitizers;
// the fields joined with the delimiter give the text back, less a trailing
// delimiter.
TEST(FieldSplitter, RandomTextsSplitIntoTheirBytes) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(7);
  // 82 and 95 are Shift_JIS lead bytes, so a semicolon after one may belong to a character. NUL is
  // left out, because the text would end there and the joined fields could not give it back.
  const char alphabet[] = {';', 'a', '\x82', '\xA0', '\x5C', '\x95', '0'};
  for (int round = 0; round < 3000; ++round) {
    // Lengths run from 0 to 11, so the empty text comes up too.
    std::vector<char> bytes(random() % 12);
    for (char& b : bytes) b = alphabet[random() % sizeof(alphabet)];
    const std::string text(bytes.begin(), bytes.end());
    std::string joined;
    const std::vector<std::string> items = Split(std::string_view(bytes.data(), bytes.size()), ';');
    for (size_t i = 0; i < items.size(); ++i) joined += (i ? ";" : "") + items[i];
    // The second form is for a trailing delimiter: "a;" splits into "a" alone, which joins to "a".
    EXPECT_TRUE(joined == text || joined + ";" == text) << text;
    // Even ";" gives one empty field, so an empty list must mean an empty text.
    EXPECT_EQ(items.empty(), text.empty()) << text;
  }
}

TEST(DecimalConversion, AcceptsSignedDecimalsWithin32Bits) {
  struct TCase {
    const char* Text;
    bool Valid;
    int Value;
  };
  // Both ends of the 32-bit range are accepted and the next value beyond each is refused. A sign
  // and leading zeros are allowed; spaces, hexadecimal and exponents are not. The lowest value is
  // written as a subtraction because 2147483648 does not fit an int.
  const std::vector<TCase> cases = {
      {"0", true, 0},
      {"16777215", true, 16777215},
      {"-2147483643", true, -2147483643},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"+5", true, 5},
      {"007", true, 7},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {" 5", false, 0},
      {"5 ", false, 0},
      {"0x10", false, 0},
      {"1e3", false, 0},
      {"x", false, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    if (c.Valid) {
      EXPECT_EQ(StrToInt(c.Text), c.Value);
    } else {
      try {
        StrToInt(c.Text);
        // Reached only when the conversion returned. A refusal goes to the handler below, where
        // the message must quote the text as given, spaces included.
        ADD_FAILURE() << "accepted";
      } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + std::string(c.Text) + "' is not a valid integer value");
      }
    }
  }
}

// A carrier with the program's defaults (four bracket items).
struct TTemplateProp : TEditorProp {
  TTemplateProp() { ApplyTemplateDefaults(*this); }
};

// The thirteen values the string carries, read back from a carrier.
std::vector<TColor> CarriedValues(const TEditorProp& p) {
  const TEditorColors& c = p.View().Colors();
  // The order is that of the fields in the string, so index i here is field i there; the bracket
  // items follow as 9 to 12.
  std::vector<TColor> v = {p.Font().Color(),
                           p.Color(),
                           c.Select().Color(),
                           c.Select().BkColor(),
                           p.Marks().EofMark().Color(),
                           p.Ruler().Color(),
                           p.Leftbar().Color(),
                           c.Mail().Color(),
                           c.Url().Color()};
  // Needs four bracket items, so pass a carrier with the template defaults; one fresh from
  // TEditorProp has none.
  for (int i = 0; i < 4; ++i) v.push_back(p.View().Brackets().Items(i)->ItemColor().Color());
  return v;
}

// The carried values after reading the fields 100, 101, ... of which the
// first Applied were applied: once the background (field 1) is in, every
// class but the selection has taken the text colour (100), so mail and URL
// show 100 until their own fields come.
std::vector<TColor> AfterReading(std::vector<TColor> Before, int Applied) {
  for (int i = 0; i < Applied; ++i) Before[i] = 100 + i;
  // With Applied 8, fields 0 to 7 give 100 to 107: mail keeps its own 107 and URL shows 100. With
  // Applied 1 the background is not in yet, so mail and URL keep their old colours.
  if (Applied >= 2) {
    if (Applied <= 7) Before[7] = 100;
    if (Applied <= 8) Before[8] = 100;
  }
  return Before;
}

std::string Join(const std::vector<TColor>& Values) {
  std::string s;
  for (size_t i = 0; i < Values.size(); ++i) s += (i ? ";" : "") + std::to_string(Values[i]);
  return s;
}

TEST(ColorString, ConstructionDefaultsWriteTheSystemColours) {
  TEditorProp prop;
  const std::string text = WriteColors(prop);
  std::vector<std::string> fields = Split(text, ';');
  ASSERT_EQ(fields.size(), 13u) << text;
  // System colours have the top bit set and so come out as negative decimals: this one is
  // 0x80000008, the background 0x80000005.
  EXPECT_EQ(fields[0], "-2147483640");
  EXPECT_EQ(fields[1], "-2147483643");
  EXPECT_EQ(fields[2], std::to_string(clWhite));
  EXPECT_EQ(fields[3], std::to_string(clNavy));
  EXPECT_EQ(text.find(' '), std::string::npos);
  // Without bracket items their colours are written as the text colour.
  for (int i = 9; i < 13; ++i) EXPECT_EQ(fields[i], "-2147483640") << i;
}

TEST(ColorString, ACarrierWithoutBracketItemsReadsTheOtherFields) {
  TEditorProp prop;
  // Fields 9 to 12 have no item to go to and are dropped without an error. Writing then puts the
  // text colour, 1, in their places.
  ReadColors("1;2;3;4;5;6;7;8;9;10;11;12;13", prop);
  EXPECT_EQ(prop.View().Brackets().Count(), 0);
  EXPECT_EQ(WriteColors(prop), "1;2;3;4;5;6;7;8;9;1;1;1;1");
  // Here the step that colours the last bracket item has no item to colour, and the read must
  // still end normally.
  ReadColors("1;2;3", prop);
  EXPECT_EQ(prop.View().Colors().Select().Color(), 3);
}

TEST(ColorString, WritesEveryFieldFromItsSetting) {
  TTemplateProp prop;
  // The values all differ, so two fields written in each other's place would show.
  const std::vector<TColor> values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  prop.Font().SetColor(1);
  prop.SetColor(2);
  prop.View().Colors().Select().SetColor(3);
  prop.View().Colors().Select().SetBkColor(4);
  prop.Marks().EofMark().SetColor(5);
  // Reading sets this mark from the same field as the end-of-file mark, but writing takes the
  // end-of-file mark's colour alone, so 99 must not appear in the string.
  prop.Marks().RetMark().SetColor(99);  // not carried
  prop.Ruler().SetColor(6);
  prop.Ruler().SetMarkColor(98);  // not carried
  prop.Leftbar().SetColor(7);
  prop.View().Colors().Mail().SetColor(8);
  prop.View().Colors().Url().SetColor(9);
  for (int i = 0; i < 4; ++i) prop.View().Brackets().Items(i)->ItemColor().SetColor(10 + i);
  EXPECT_EQ(WriteColors(prop), "1;2;3;4;5;6;7;8;9;10;11;12;13");
  EXPECT_EQ(CarriedValues(prop), values);
}

TEST(ColorString, RoundTripsRandomColours) {
  std::mt19937 random(2024);
  // Draws one of three kinds: a plain 24-bit colour, a system colour, or any 32-bit value, which
  // is negative about half the time.
  auto colour = [&random]() -> TColor {
    switch (random() % 3) {
      case 0:
        return static_cast<TColor>(random() & 0xFFFFFF);
      case 1:
        return SystemColor(static_cast<int>(random() % 31));
      default:
        return static_cast<TColor>(random());
    }
  };
  for (int round = 0; round < 200; ++round) {
    std::vector<TColor> values(13);
    for (TColor& v : values) v = colour();
    const std::string text = Join(values);
    // A new carrier for each round, so that no value left from the round before can hide a field
    // that was not read.
    TTemplateProp prop;
    ReadColors(text, prop);
    EXPECT_EQ(CarriedValues(prop), values) << text;
    EXPECT_EQ(WriteColors(prop), text);
    // The fields that set two settings set both.
    EXPECT_EQ(prop.Marks().RetMark().Color(), values[4]);
    EXPECT_EQ(prop.Ruler().MarkColor(), values[5]);
  }
}

TEST(ColorString, ReadingSpreadsTextAndBackgroundColours) {
  TTemplateProp prop;
  TEditorColors& c = prop.View().Colors();
  // These settings start away from the expected values, so a class that the read passed over would
  // show.
  c.Comment().SetColor(clRed);
  c.Str().SetBkColor(clYellow);
  c.Int().SetColor(clLime);
  ReadColors("100;200;3;4;5;6;7;8;9;10;11;12;13", prop);
  struct TClass {
    const char* Name;
    const TEditorColor& Color;
    TColor Text;
  };
  // Mail and URL take the text colour 100 first and then their own fields, 8 and 9; their
  // background stays the common 200.
  const std::vector<TClass> classes = {
      {"Ank", c.Ank(), 100}, {"Comment", c.Comment(), 100}, {"DBCS", c.DBCS(), 100},
      {"Int", c.Int(), 100}, {"Mail", c.Mail(), 8},         {"Reserve", c.Reserve(), 100},
      {"Str", c.Str(), 100}, {"Symbol", c.Symbol(), 100},   {"Url", c.Url(), 9},
  };
  for (const TClass& k : classes) {
    SCOPED_TRACE(k.Name);
    EXPECT_EQ(k.Color.Color(), k.Text);
    EXPECT_EQ(k.Color.BkColor(), 200);
  }
  // The selection is left out of the spreading: it keeps fields 2 and 3 instead of 100 and 200.
  EXPECT_EQ(c.Select().Color(), 3);
  EXPECT_EQ(c.Select().BkColor(), 4);
  EXPECT_EQ(prop.Ruler().BkColor(), 200);
  EXPECT_EQ(prop.Leftbar().BkColor(), 200);
  // Bracket items take the common background, but each has its own text colour.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(prop.View().Brackets().Items(i)->ItemColor().BkColor(), 200) << i;
    EXPECT_EQ(prop.View().Brackets().Items(i)->ItemColor().Color(), 10 + i) << i;
  }
}

TEST(ColorString, ReadingSetsTheBackgroundThroughTheCarrierSetter) {
  TTemplateProp prop;
  int calls = 0;
  prop.OnColorChanged = [&calls](TObject*) { ++calls; };
  ReadColors("1;2;3;4;5;6;7;8;9;10;11;12;13", prop);
  // One call for the whole string, though the background goes to many settings: the other fields
  // do not raise this event.
  EXPECT_EQ(calls, 1);
  ReadColors("1;2;3;4;5;6;7;8;9;10;11;12;13", prop);
  EXPECT_EQ(calls, 1) << "an unchanged colour calls nothing";
}

// A string with fewer fields applies the steps up to the first missing one;
// bracket item 3 then takes field 0.
TEST(ColorString, MissingFieldsStopTheStepsAndColourTheLastBracketItem) {
  // No fields at all raises an error and thirteen is the full string, so 1 to 12 are the counts
  // that stop early.
  for (int fields = 1; fields <= 12; ++fields) {
    SCOPED_TRACE(fields);
    TTemplateProp prop;
    const std::vector<TColor> before = CarriedValues(prop);
    std::vector<TColor> given;
    for (int i = 0; i < fields; ++i) given.push_back(100 + i);
    ReadColors(Join(given), prop);
    std::vector<TColor> want = AfterReading(before, fields);
    // Field 12 is missing in every round, so the last bracket item always takes field 0. With
    // three fields the string is "100;101;102", and bracket items 0 to 2 keep their defaults.
    want[12] = 100;
    EXPECT_EQ(CarriedValues(prop), want);
    // Field 4 sets both marks, or neither.
    EXPECT_EQ(prop.Marks().RetMark().Color(), fields > 4 ? 104 : clSilver);
  }
}

TEST(ColorString, TwelveFieldsGiveTheAttributeValuesTheTextColour) {
  TTemplateProp prop;
  ReadColors("1;2;3;4;5;6;7;8;9;10;11;12", prop);
  // Bracket items 0 to 2 get their own 10, 11 and 12; the last one falls back to field 0, which is
  // 1.
  EXPECT_EQ(CarriedValues(prop), (std::vector<TColor>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}));
}

TEST(ColorString, AnEmptyStringRaisesTheListErrorAndChangesNothing) {
  TTemplateProp prop;
  const std::vector<TColor> before = CarriedValues(prop);
  // An empty text splits into no fields, so there is not even a field 0 to take, and the error
  // comes before any setting is touched.
  EXPECT_THROW(ReadColors("", prop), EListError);
  EXPECT_EQ(CarriedValues(prop), before);
}

TEST(ColorString, ABadFieldRaisesWithTheEarlierFieldsApplied) {
  for (int bad = 0; bad < 13; ++bad) {
    SCOPED_TRACE(bad);
    TTemplateProp prop;
    const std::vector<TColor> before = CarriedValues(prop);
    std::vector<std::string> fields;
    // The bad field is a digit one followed by a capital letter O.
    for (int i = 0; i < 13; ++i) fields.push_back(i == bad ? "1O" : std::to_string(100 + i));
    std::string text;
    for (int i = 0; i < 13; ++i) text += (i ? ";" : "") + fields[i];
    try {
      ReadColors(text, prop);
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'1O' is not a valid integer value");
    }
    // Bracket items 0-3 are set in one step each, in order.
    EXPECT_EQ(CarriedValues(prop), AfterReading(before, bad));
  }
}

}  // namespace
}  // namespace tarn::test
