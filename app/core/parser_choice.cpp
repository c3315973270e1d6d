/*
 * Decides from a name's extension whether a document is HTML and switches an editor to the
 * matching tokenizer. The answer of IsHtmlFile is what SelectParser takes as Html; colours and
 * tokenizer are then set together.
 */
#include "app/core/parser_choice.h"

#include "app/core/file_names.h"
#include "editor/control/editor.h"
#include "editor/control/parser_classes.h"
#include "editor/settings/carrier/color_string.h"
#include "editor/settings/carrier/editor_prop.h"

namespace tarn {
namespace {

std::string AsciiUpper(std::string_view Text) {
  std::string s(Text);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

bool IsHtmlFile(std::string_view Name, std::string_view HtmlExtensions) {
  TStringList pieces;
  tarncore::SplitFields(HtmlExtensions, ';', pieces);
  const std::string ext = AsciiUpper(ExtractFileExt(Name));
  if (ext.empty()) return false;
  // For "a.Htm" ext is ".HTM", and the listed piece "htm" becomes ".HTM" as well, so they match.
  for (int i = 0; i < pieces.Count(); ++i)
    if ("." + AsciiUpper(pieces.Strings(i)) == ext) return true;
  return false;
}

void SelectParser(TEditor& Editor, const TEditorProp& Prop, bool Html) {
  TEditorBracketCollection& brackets = Editor.View().Brackets();
  if (Html) {
    // Every setting again, but the editor's wrapping as it is: the wrap mode
    // sets it right after, and a large document is not re-wrapped twice.
    TEditorProp settings;
    // Changing a copy leaves Prop alone; the three values taken from the editor make AssignTo hand
    // it back what it already has.
    settings.Assign(&Prop);
    settings.SetWordWrap(Editor.WordWrap());
    settings.SetWrapOption(Editor.WrapOption());
    settings.SetScrollBars(Editor.ScrollBars());
    settings.AssignTo(Editor);
    Editor.SetParserClass(HTMLParserClass());
    // Item 1 exists only from two items on.
    if (brackets.Count() > 1)
      Editor.View().Colors().Reserve().SetColor(brackets.Items(1)->ItemColor().Color());
    return;
  }
  const TColor text = Prop.Font().Color();
  Editor.View().Colors().Reserve().SetColor(text);
  for (int i = 0; i < 4 && i < brackets.Count(); ++i) brackets.Items(i)->ItemColor().SetColor(text);
  Editor.SetParserClass(EditorParserClass());
}

}  // namespace tarn
