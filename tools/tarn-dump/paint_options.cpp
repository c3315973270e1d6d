/*
 * Turns the paint subcommand's arguments into a TPaintOptions and then puts those options on an
 * editor. The two steps are separate: parsing checks syntax and ranges without an editor, while
 * colour names and values are checked when they are applied, since a bracket's colour exists only
 * once its item has been added. Both steps return false with a complete message in Error, and the
 * caller is expected to stop there. Small parsers for numbers, colours and styles serve both
 * steps, and each insists on consuming its whole text.
 */
#include "tools/tarn-dump/paint_options.h"

#include <charconv>
#include <cstring>
#include <limits>

#include "editor/control/editor.h"
#include "editor/control/parser_classes.h"
#include "editor/settings/wrap_option.h"
#include "platform/portable/string_list.h"

namespace tarn::dump {
namespace {

// The whole text must be one decimal number that fits an int: "-3" passes, while "", "+3", "3x"
// and an overflowing number fail. Value is to be used only after true.
bool ParseInt(const std::string& Text, int& Value) {
  const char* end = Text.data() + Text.size();
  auto [ptr, ec] = std::from_chars(Text.data(), end, Value);
  return !Text.empty() && ec == std::errc() && ptr == end;
}

// N comma-separated whole numbers.
bool ParseInts(const std::string& Text, size_t N, std::vector<int>& Values) {
  Values.clear();
  size_t start = 0;
  for (size_t i = 0; i < N; ++i) {
    // The last piece runs to the end of the text, so a surplus comma lands in it and ParseInt
    // refuses it: "1,2,3" with N = 2 gives "1" and "2,3". With too few commas the search itself
    // fails.
    const size_t comma = i + 1 < N ? Text.find(',', start) : Text.size();
    if (comma == std::string::npos) return false;
    int v;
    if (!ParseInt(Text.substr(start, comma - start), v)) return false;
    Values.push_back(v);
    start = comma + 1;
  }
  return true;
}

// Six hex digits red-green-blue as a colour.
bool ParseColour(const std::string& Text, TColor& Colour) {
  if (Text.size() != 6) return false;
  unsigned v = 0;
  auto [ptr, ec] = std::from_chars(Text.data(), Text.data() + 6, v, 16);
  if (ec != std::errc() || ptr != Text.data() + 6) return false;
  // The text has red in the high byte and TColor has it in the low one, so the outer bytes change
  // places: "FF8000" becomes 0x0080FF.
  Colour = static_cast<TColor>(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
  return true;
}

// Letters of "bius", or "-" for none.
bool ParseStyle(const std::string& Text, TFontStyles& Style) {
  // Style is left as it came, not cleared, so "-" means none only for a caller that passes an
  // empty set.
  if (Text == "-") return true;
  if (Text.empty()) return false;
  for (char c : Text) {
    const char* styles = "bius";
    const char* at = std::strchr(styles, c);
    // strchr also finds the terminating zero, so a zero byte in the text would otherwise pass as a
    // fifth style.
    if (!at || !c) return false;
    // The letter's place is the enum value, 0 for b up to 3 for s, so the string must stay in the
    // order of TFontStyle.
    Style.Include(static_cast<TFontStyle>(at - styles));
  }
  return true;
}

// The colour class NAME names in lower case, a bracket item "bracketN"
// (N its place among the --bracket items, from 0), or null.
TEditorColor* ColourClass(TEditor& Editor, const std::string& Name) {
  TEditorColors& c = Editor.View().Colors();
  if (Name == "ank") return &c.Ank();
  if (Name == "comment") return &c.Comment();
  if (Name == "dbcs") return &c.DBCS();
  if (Name == "int") return &c.Int();
  if (Name == "mail") return &c.Mail();
  if (Name == "reserve") return &c.Reserve();
  if (Name == "select") return &c.Select();
  if (Name == "str") return &c.Str();
  if (Name == "symbol") return &c.Symbol();
  if (Name == "url") return &c.Url();
  const std::string prefix = "bracket";
  int index = -1;
  // rfind with position 0 is a starts-with test. A bare "bracket" leaves an empty number, which
  // ParseInt refuses, and with two items "bracket2" is already past the end. The items must have
  // been added to the editor before this is called.
  if (Name.rfind(prefix, 0) == 0 && ParseInt(Name.substr(prefix.size()), index) && index >= 0 &&
      index < Editor.View().Brackets().Count())
    return &Editor.View().Brackets().Items(index)->ItemColor();
  return nullptr;
}

// --color NAME=FG[,BG[,STYLE]]: a colour class or bracket item takes all
// three; the ruler and the left bar a colour and a background; the window,
// the marks and the ruler's caret mark one colour.
bool ApplyColour(TEditor& Editor, const std::string& Name, const std::vector<std::string>& Parts,
                 std::string& Error) {
  // Set before the checks so that each early return already carries a message; after a true result
  // the text means nothing.
  Error = "paint: bad --color " + Name;
  TColor fore = 0, back = 0;
  TFontStyles style;
  // All given parts are parsed before the first setter runs, so a malformed value leaves the
  // editor unchanged.
  if (Parts.empty() || !ParseColour(Parts[0], fore)) return false;
  if (Parts.size() > 1 && !ParseColour(Parts[1], back)) return false;
  if (Parts.size() > 2 && !ParseStyle(Parts[2], style)) return false;
  // An unknown name also gets 3 here and is refused by the last branch below.
  const size_t takes = Name == "ruler" || Name == "leftbar" ? 2
                       : Name == "window" || Name == "eof" || Name == "ret" ||
                               Name == "underline" || Name == "ruler-mark"
                           ? 1
                           : 3;
  if (Parts.size() > takes) {
    Error += ": takes " + std::string(takes == 1 ? "FG" : "FG,BG") + " only";
    return false;
  }
  TEditorMarks& marks = Editor.Marks();
  if (Name == "window") {
    Editor.SetColor(fore);
  } else if (Name == "eof") {
    marks.EofMark().SetColor(fore);
  } else if (Name == "ret") {
    marks.RetMark().SetColor(fore);
  } else if (Name == "underline") {
    marks.Underline().SetColor(fore);
  } else if (Name == "ruler-mark") {
    Editor.Ruler().SetMarkColor(fore);
  } else if (Name == "ruler") {
    Editor.Ruler().SetColor(fore);
    // Without a BG part the background keeps the editor's own colour; back is then just the unused
    // 0. The same holds for the left bar and the colour classes.
    if (Parts.size() > 1) Editor.Ruler().SetBkColor(back);
  } else if (Name == "leftbar") {
    Editor.Leftbar().SetColor(fore);
    if (Parts.size() > 1) Editor.Leftbar().SetBkColor(back);
  } else if (TEditorColor* colour = ColourClass(Editor, Name)) {
    colour->SetColor(fore);
    if (Parts.size() > 1) colour->SetBkColor(back);
    if (Parts.size() > 2) colour->SetStyle(style);
  } else {
    return false;
  }
  return true;
}

// NAME=FG[,BG[,STYLE]] split at the "=" and the commas.
bool SplitColour(const std::string& Value, std::string& Name, std::vector<std::string>& Parts) {
  const size_t eq = Value.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  Name = Value.substr(0, eq);
  Parts.clear();
  for (size_t start = eq + 1;;) {
    // Empty pieces are kept, so "ret=" yields one empty part and "ank=FF0000,,b" an empty second
    // one. Both split well here and are refused later by ParseColour, which means a style cannot
    // be given without a background.
    const size_t comma = Value.find(',', start);
    Parts.push_back(
        Value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return Parts.size() <= 3;
}

}  // namespace

// Walks the arguments once: tables handle the switches and numbers, the chain after them the
// options with other values, and what is left is the file name. O should arrive with its defaults,
// since an option that is not given leaves its field untouched. On false, O may be partly filled.
bool ParsePaintOptions(const std::vector<std::string>& Args, TPaintOptions& O, std::string& Error) {
  auto fail = [&Error](const std::string& Message) {
    Error = "paint: " + Message;
    return false;
  };
  // The on/off switches.
  const std::pair<const char*, bool*> flags[] = {
      {"--eof", &O.Eof},
      {"--ret", &O.Ret},
      {"--underline", &O.Underline},
      {"--italic", &O.Italic},
      {"--html", &O.Html},
      {"--box", &O.Box},
      {"--ruler", &O.Ruler},
      {"--leftbar", &O.Leftbar},
      {"--line-numbers", &O.LineNumbers},
      {"--zero-base", &O.ZeroBase},
      {"--zero-lead", &O.ZeroLead},
      {"--url", &O.Url},
      {"--mail", &O.Mail},
      {"--control-code", &O.ControlCode},
  };
  const std::pair<const char*, bool*> offFlags[] = {
      {"--no-ruler-edge", &O.RulerEdge},
      {"--no-leftbar-edge", &O.LeftbarEdge},
      {"--no-numbers", &O.ShowNumbers},
  };
  // The numbers and their ranges.
  constexpr std::pair<int, int> kNoLimit{std::numeric_limits<int>::min(),
                                         std::numeric_limits<int>::max()};
  // Min and Max are both allowed values.
  struct TNumber {
    const char* Name;
    int* Value;
    int Min;
    int Max;
  };
  const TNumber numbers[] = {
      {"--cols", &O.Cols, 1, 1000},
      {"--rows", &O.Rows, 1, 200},
      // The ranges of GaugeRange (9 is rounded down to 8) and Leftbar.Column.
      {"--gauge", &O.Gauge, 8, 10},
      {"--digits", &O.Digits, 1, 8},
      // Any number: a wrap or tab below 1 leaves the editor's own, the
      // setters clamp the others.
      {"--wrap", &O.Wrap, kNoLimit.first, kNoLimit.second},
      {"--tab", &O.Tab, kNoLimit.first, kNoLimit.second},
      {"--scroll", &O.Scroll, kNoLimit.first, kNoLimit.second},
  };
  bool haveFile = false;
  bool scrolling = false;
  for (size_t i = 0; i < Args.size(); ++i) {
    const std::string& a = Args[i];
    // The value after the option.
    auto value = [&](std::string& Out) {
      // Advances the outer loop's i, so the value is not read again as an option. The reference a
      // was bound before that and still names the option for messages. The next argument is taken
      // whatever it looks like: "--type --eof" inserts the text "--eof".
      if (i + 1 >= Args.size()) return false;
      Out = Args[++i];
      return true;
    };
    std::string v;
    bool known = false;
    for (const auto& [name, flag] : flags)
      if (a == name) *flag = known = true;
    for (const auto& [name, flag] : offFlags)
      if (a == name) {
        *flag = false;
        known = true;
      }
    for (const TNumber& n : numbers)
      if (a == n.Name) {
        known = true;
        int number;
        if (!value(v) || !ParseInt(v, number)) return fail(a + " needs a number");
        if (number < n.Min || number > n.Max)
          return fail(a + " out of range " + std::to_string(n.Min) + "-" + std::to_string(n.Max));
        *n.Value = number;
        // Records that the option was given, not its value, so "--scroll 0" together with --type
        // is refused as well.
        if (a == "--scroll") scrolling = true;
      }
    // A table match is complete at this point; without the skip it would fall through to the
    // unknown option error.
    if (known) continue;
    if (a == "--color") {
      std::string name;
      std::vector<std::string> parts;
      if (!value(v) || !SplitColour(v, name, parts))
        return fail("--color needs NAME=FG[,BG[,STYLE]]");
      // Repeats are kept in order and applied in order, so a later --color for the same name
      // overrides the parts it gives.
      O.Colours.emplace_back(name, parts);
    } else if (a == "--type") {
      if (!value(O.Type)) return fail("--type needs a text");
      O.Typing = true;
    } else if (a == "--top" || a == "--caret") {
      // ParseInts clears its target first, so a repeated option replaces the earlier pair instead
      // of adding to it.
      if (!value(v) || !ParseInts(v, 2, a == "--top" ? O.Top : O.Caret))
        return fail(a + " needs ROW,COL");
    } else if (a == "--select") {
      if (!value(v) || !ParseInts(v, 4, O.Select))
        return fail("--select needs TOP,LEFT,BOTTOM,RIGHT");
    } else if (a == "--commenter" || a == "--quote" || a == "--hex-prefix" || a == "--reserve") {
      if (!value(v)) return fail(a + " needs a value");
      // Given twice, the first three keep the last value, while each --reserve adds a word.
      if (a == "--commenter")
        O.Commenter = v;
      else if (a == "--quote")
        O.Quote = v;
      else if (a == "--hex-prefix")
        O.HexPrefix = v;
      else
        O.ReserveWords.push_back(v);
    } else if (a == "--bracket") {
      // Both texts must be present: with --bracket at index 3, indexes 4 and 5 are read, so at
      // least 6 arguments are needed.
      if (i + 2 >= Args.size()) return fail("--bracket needs a left and a right text");
      if (O.Brackets.size() >= static_cast<size_t>(TEditorBracketCollection::MaxItemCount))
        return fail("at most " + std::to_string(TEditorBracketCollection::MaxItemCount) +
                    " bracket items");
      O.Brackets.emplace_back(Args[i + 1], Args[i + 2]);
      i += 2;
    } else if (!a.empty() && a[0] == '-') {
      return fail("unknown option " + a);
    } else if (!haveFile) {
      O.File = a;
      haveFile = true;
    } else {
      return fail("one file only");
    }
  }
  if (O.Typing && scrolling) return fail("--type and --scroll exclude each other");
  if (!haveFile) return fail("no file");
  return true;
}

// Fails only on a colour, and by then the other settings are already on the editor, so the caller
// should give the editor up on false.
bool ApplyPaintSettings(const TPaintOptions& O, TEditor& Editor, std::string& Error) {
  Editor.Marks().EofMark().SetVisible(O.Eof);
  Editor.Marks().RetMark().SetVisible(O.Ret);
  Editor.Marks().Underline().SetVisible(O.Underline);
  TEditorRuler& ruler = Editor.Ruler();
  ruler.SetVisible(O.Ruler);
  ruler.SetEdge(O.RulerEdge);
  ruler.SetGaugeRange(O.Gauge);
  TEditorLeftbar& bar = Editor.Leftbar();
  bar.SetVisible(O.Leftbar);
  bar.SetEdge(O.LeftbarEdge);
  bar.SetShowNumberMode(O.LineNumbers ? nmLine : nmRow);
  bar.SetShowNumber(O.ShowNumbers);
  bar.SetZeroBase(O.ZeroBase);
  bar.SetZeroLead(O.ZeroLead);
  bar.SetColumn(O.Digits);
  // Word wrap is switched on only here; without a positive --wrap both the width and the switch
  // stay as the editor has them.
  if (O.Wrap > 0) {
    Editor.WrapOption().SetWrapByte(O.Wrap);
    Editor.SetWordWrap(true);
  }
  if (O.Tab > 0) Editor.Caret().SetTabSpaceCount(O.Tab);
  if (O.Italic) Editor.Font().SetStyleBits(kFontItalic);
  if (O.Html) Editor.SetParserClass(HTMLParserClass());
  TEditorViewInfo& view = Editor.View();
  // From here to the hex prefix the setters run unconditionally, so an option not given still
  // replaces the editor's value with the default in TPaintOptions.
  view.SetUrl(O.Url);
  view.SetMail(O.Mail);
  view.SetControlCode(O.ControlCode);
  view.SetCommenter(O.Commenter);
  view.SetQuotation(O.Quote);
  view.SetHexPrefix(O.HexPrefix);
  // Must come before the colours below: "bracketN" is looked up among the items added here, in the
  // order of the --bracket options.
  for (const auto& [left, right] : O.Brackets) {
    TEditorBracketItem* item = view.Brackets().Add();
    item->SetLeftBracket(left);
    item->SetRightBracket(right);
  }
  if (!O.ReserveWords.empty()) {
    TStringList words;
    for (const std::string& w : O.ReserveWords) words.Add(w);
    Editor.SetReserveWordList(words);
  }
  // Stops at the first bad colour, whose message ApplyColour has put in Error; the colours before
  // it stay applied.
  for (const auto& [name, parts] : O.Colours)
    if (!ApplyColour(Editor, name, parts, Error)) return false;
  return true;
}

}  // namespace tarn::dump
