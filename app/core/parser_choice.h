// Which tokenizer a document gets: the HTML one when its name's extension
// is listed in HtmlExtensions (";"-separated, without dots), else the plain
// one, which shows reserved words and brackets as ordinary text.
#pragma once

#include <string>
#include <string_view>

namespace tarn {

class TEditor;
class TEditorProp;

inline constexpr char kDefaultHtmlExtensions[] = "htm;html;asp;shtm;shtm;htt";

// Whether the extension of Name (from the last "." of its file-name part,
// ASCII letters upper-cased) is "." and one of the listed pieces
// upper-cased. Every piece counts, an empty one too (it matches a name
// ending in a lone dot), but a trailing ";" adds none; a name without a dot
// in its file-name part (C:\dir.x\readme) is never an HTML file.
bool IsHtmlFile(std::string_view Name, std::string_view HtmlExtensions);

// SelectParser: for an HTML file every setting of Prop again (the
// editor's wrapping, wrap options and scroll bars excepted: the wrap mode
// owns them), the HTML
// tokenizer and the reserved-word colour of the tag colour (bracket item
// 1); otherwise the reserved words and bracket items 0-3 in Prop's font
// colour and the plain tokenizer.
void SelectParser(TEditor& Editor, const TEditorProp& Prop, bool Html);

}  // namespace tarn
