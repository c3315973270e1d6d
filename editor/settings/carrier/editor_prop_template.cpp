/*
 * Overwrites a settings carrier with fixed editor defaults, handing each settings object to its
 * own helper. ApplyTemplateDefaults works in the order of the carrier's Fields table, from the
 * background colour to the wrap options. The helpers share no state and write constants only, so a
 * second run ends in the same values. The reserved words and the bracket items are cleared before
 * they are filled, which keeps that true for them as well.
 */
#include "editor/settings/carrier/editor_prop_template.h"

#include "platform/portable/messages.h"

namespace tarn {
namespace {

void SetCaretTemplate(TEditorCaret& Caret) {
  // Most options below are plain fields whose assignment notifies nobody. SetStyle and
  // SetTabSpaceCount can notify, and both run while this guard is alive.
  TUpdateGuard guard(Caret);
  Caret.AutoCursor = true;
  Caret.AutoIndent = true;
  Caret.BackSpaceUnIndent = false;
  Caret.FreeCaret = false;
  Caret.InTab = false;
  Caret.KeepCaret = false;
  Caret.LockScroll = false;
  Caret.NextLine = true;
  Caret.PrevSpaceIndent = false;
  Caret.RowSelect = true;
  Caret.SelDragMode = dmAutomatic;
  Caret.SelMove = true;
  Caret.SoftTab = false;
  Caret.SetStyle(csDefault);
  Caret.TabIndent = true;
  Caret.SetTabSpaceCount(8);
  TEditorCursors& cursors = Caret.Cursors();
  cursors.DefaultCursor = crIBeam;
  cursors.DragSelCursor = crDrag;
  cursors.DragSelCopyCursor = crDragSelCopy;
  cursors.InSelCursor = crDefault;
  cursors.LeftMarginCursor = crRightArrow;
}

void SetFontTemplate(TFont& Font) {
  Font.SetCharset(static_cast<uint8_t>(SHIFTJIS_CHARSET));
  Font.SetColor(clWindowText);
  // By the Windows font convention a negative height measures the character without its internal
  // leading, here 15 pixels.
  Font.SetHeight(-15);
  Font.SetName("ＭＳ ゴシック");
  Font.SetStyleBits(0);
}

void SetLeftbarTemplate(TEditorLeftbar& Leftbar) {
  Leftbar.SetBkColor(clWhite);
  Leftbar.SetColor(clWindowText);
  Leftbar.SetColumn(4);
  Leftbar.SetEdge(false);
  Leftbar.SetLeftMargin(8);
  Leftbar.SetRightMargin(4);
  Leftbar.SetShowNumber(true);
  Leftbar.SetShowNumberMode(nmRow);
  Leftbar.SetVisible(true);
  Leftbar.SetZeroBase(false);
  Leftbar.SetZeroLead(false);
}

void SetMarginTemplate(TEditorMargin& Margin) {
  Margin.SetCharacter(0);
  Margin.SetLeft(8);
  Margin.SetLine(0);
  Margin.SetTop(2);
}

void SetMarksTemplate(TEditorMarks& Marks) {
  Marks.EofMark().SetColor(clSilver);
  Marks.EofMark().SetVisible(true);
  Marks.RetMark().SetColor(clSilver);
  Marks.RetMark().SetVisible(true);
  Marks.Underline().SetColor(clGray);
  Marks.Underline().SetVisible(false);
}

void SetRulerTemplate(TEditorRuler& Ruler) {
  Ruler.SetBkColor(clWhite);
  Ruler.SetColor(clBlack);
  Ruler.SetEdge(false);
  Ruler.SetGaugeRange(10);
  Ruler.SetMarkColor(clBlack);
  Ruler.SetVisible(true);
}

// Back defaults to white, so a call names it only where it differs: Int takes the system window
// colour and Select takes navy. The empty set clears any earlier font style.
void SetColorTemplate(TEditorColor& Color, TColor Text, TColor Back = clWhite) {
  Color.SetBkColor(Back);
  Color.SetColor(Text);
  Color.SetStyle({});
}

void SetViewTemplate(TEditorViewInfo& View) {
  struct TBracketTemplate {
    const char* Left;
    const char* Right;
    TColor Color;
  };
  // Item 0 colours HTML comments; items 1-3 are the HTML tokenizer's colour
  // slots, whose left texts never occur in text.
  static const TBracketTemplate brackets[] = {
      {"\x3C\x21\x2D\x2D", "\x2D\x2D\x3E", clGray},
      {"$$$HTML1", "タグ", clNavy},
      {"$$$HTML2", "属性", clGreen},
      {"$$$HTML3", "属性値", clOlive},
  };
  TEditorBracketCollection& items = View.Brackets();
  {
    TCollectionUpdateGuard guard(items);
    // Without this, a carrier that already holds four items would end up with eight. The order of
    // the table also matters, because the colour string addresses these items by index 0 to 3.
    items.Clear();
    for (const TBracketTemplate& b : brackets) {
      TEditorBracketItem* item = items.Add();
      item->SetLeftBracket(b.Left);
      item->SetRightBracket(b.Right);
      SetColorTemplate(item->ItemColor(), b.Color);
    }
  }
  TEditorColors& colors = View.Colors();
  {
    TUpdateGuard guard(colors);
    SetColorTemplate(colors.Ank(), clBlack);
    SetColorTemplate(colors.Comment(), clRed);
    SetColorTemplate(colors.DBCS(), clBlack);
    SetColorTemplate(colors.Int(), clWindowText, clWindow);
    SetColorTemplate(colors.Mail(), clGreen);
    SetColorTemplate(colors.Reserve(), clBlack);
    SetColorTemplate(colors.Select(), clWhite, clNavy);
    SetColorTemplate(colors.Str(), clBlack);
    SetColorTemplate(colors.Symbol(), clBlack);
    SetColorTemplate(colors.Url(), clBlue);
  }
  View.SetControlCode(false);
  View.SetMail(true);
  View.SetQuotation("\"");
  View.SetUrl(true);
}

void SetWrapTemplate(TEditorWrapOption& Wrap) {
  Wrap.SetFollowRetMark(true);
  Wrap.SetFollowPunctuation(true);
  Wrap.SetFollowStr(DefaultFollowStr);
  Wrap.SetLeading(true);
  Wrap.SetLeadStr(DefaultLeadStr);
  Wrap.SetPunctuationStr(DefaultPunctuationStr);
  Wrap.SetWordBreak(true);
  Wrap.SetWrapByte(80);
}

}  // namespace

void ApplyTemplateDefaults(TEditorProp& Prop) {
  // Sets the carrier's own background only. The ruler, left bar and colour classes do not follow
  // it, so their helpers write their own backgrounds.
  Prop.SetColor(clWhite);
  SetCaretTemplate(Prop.Caret());
  SetFontTemplate(Prop.Font());
  SetLeftbarTemplate(Prop.Leftbar());
  SetMarginTemplate(Prop.Margin());
  SetMarksTemplate(Prop.Marks());
  {
    TStringsUpdateGuard guard(Prop.ReserveWordList());
    Prop.ReserveWordList().Clear();
    Prop.ReserveWordList().Add("<");
    Prop.ReserveWordList().Add(">");
  }
  SetRulerTemplate(Prop.Ruler());
  Prop.SetScrollBars(ssVertical);
  SetViewTemplate(Prop.View());
  // If this changes the value, OnWordWrapChanged runs before the next call, so a handler still
  // sees the previous wrap options.
  Prop.SetWordWrap(true);
  SetWrapTemplate(Prop.WrapOption());
}

}  // namespace tarn
