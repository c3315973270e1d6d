// The options of tarn-dump paint: read from the command line, then set on
// the editor before it gets its window.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tarn {
class TEditor;
}

namespace tarn::dump {

struct TPaintOptions {
  int Cols = 80;
  int Rows = 25;
  int Wrap = 0;  // 0: no wrapping
  int Tab = 0;   // 0: the editor's own
  bool Eof = false;
  bool Ret = false;
  bool Underline = false;
  bool Italic = false;
  bool Html = false;
  // The ruler.
  bool Ruler = false;
  bool RulerEdge = true;
  int Gauge = 10;
  // The left bar.
  bool Leftbar = false;
  bool LeftbarEdge = true;
  bool LineNumbers = false;
  bool ShowNumbers = true;
  bool ZeroBase = false;
  bool ZeroLead = false;
  int Digits = 4;
  // What the tokenizer recognises.
  bool Url = false;
  bool Mail = false;
  bool ControlCode = false;
  std::string Commenter;
  std::string Quote;
  std::string HexPrefix;
  std::vector<std::pair<std::string, std::string>> Brackets;  // left, right
  std::vector<std::string> ReserveWords;
  // NAME=FG[,BG[,STYLE]] in the order given: the name and the parts.
  std::vector<std::pair<std::string, std::vector<std::string>>> Colours;
  // Where the view and the caret stand and what is selected (empty: not given).
  std::vector<int> Top;
  std::vector<int> Caret;
  std::vector<int> Select;
  bool Box = false;
  // The change after the first paint: typing Type, or scrolling by Scroll rows.
  bool Typing = false;
  std::string Type;
  int Scroll = 0;
  std::string File;
};

// Reads Args into Options; false with a one-line Error for a bad option, a
// missing or out-of-range value or a wrong number of files.
bool ParsePaintOptions(const std::vector<std::string>& Args, TPaintOptions& Options,
                       std::string& Error);

// Sets the marks, the ruler, the left bar, wrapping, the font style, the
// tokenizer's switches and the colours on Editor; false with Error for a
// colour that does not parse or names nothing.
bool ApplyPaintSettings(const TPaintOptions& Options, TEditor& Editor, std::string& Error);

}  // namespace tarn::dump
