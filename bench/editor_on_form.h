// The caret and key benchmarks' editor: mixed Japanese and ASCII lines of
// 40-200 bytes with tabs (the same every run), in an editor on a headless
// form, wrapped at 80.
#pragma once

#include <memory>
#include <random>
#include <string>

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/settings/wrap_option.h"
#include "platform/headless/headless_platform.h"
#include "platform/window/form.h"

namespace tarn::bench {

inline std::string MakeMixedText(int Lines) {
  static const char* const pieces[] = {
      "\x82\xb1\x82\xea\x82\xcd",  // これは
      "\x93\xfa\x96\x7b\x8c\xea",  // 日本語
      "\x82\xcc",                  // の
      "\x81\x41",                  // 、
      "editor ",
      "Shift_JIS ",
      "\t",
  };
  std::mt19937 rng(42);
  std::uniform_int_distribution<int> width(40, 200);
  std::string text;
  for (int i = 0; i < Lines; ++i) {
    const int bytes = width(rng);
    const size_t start = text.size();
    while (text.size() - start < static_cast<size_t>(bytes)) text += pieces[rng() % 7];
    text += "\r\n";
  }
  return text;
}

struct TEditorOnForm {
  THeadlessPlatform Headless;
  TPlatformScope Scope{Headless};
  TForm Form;
  std::unique_ptr<TEditor> Editor;

  TEditorOnForm(int Lines, bool Focused) {
    Form.SetBounds(0, 0, 800, 600);
    Form.Show();
    Form.HandleNeeded();
    Editor = std::make_unique<TEditor>();
    Editor->Font().SetHeight(-16);
    Editor->SetScrollBars(ssVertical);
    Editor->SetBounds(0, 0, 780, 580);
    Editor->SetParent(&Form);
    Editor->Caret().FreeCaret = false;
    Editor->WrapOption().SetWrapByte(80);
    Editor->SetWordWrap(true);
    Editor->Lines().SetText(MakeMixedText(Lines));
    if (Focused) Editor->SetFocus();
  }
  ~TEditorOnForm() { Editor.reset(); }
};

}  // namespace tarn::bench
