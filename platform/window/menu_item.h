// One item of a menu: caption (with an "&" before its mnemonic; "-" makes a
// separator), shortcut, name, hint, states and a click event, and the
// sub-items it owns (a submenu). An item's sub-items are destroyed with it;
// an item destroyed on its own leaves its parent's list.
//
// Every item that exists has a command number of its own (1 .. 0x7FFF),
// the number a WM_COMMAND of the system carries when the item is chosen;
// FromCommand finds the item again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/portable/object.h"
#include "platform/window/shortcut.h"

namespace tarn {

class TMenuItem : public TObject {
 public:
  TMenuItem();
  ~TMenuItem() override;
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value) { FCaption = Value; }
  // A separator: the caption is "-".
  bool IsLine() const { return FCaption == "-"; }
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut Value) { FShortCut = Value; }
  const std::string& Name() const { return FName; }
  void SetName(const std::string& Value) { FName = Value; }
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& Value) { FHint = Value; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value) { FEnabled = Value; }
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value) { FChecked = Value; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value) { FVisible = Value; }
  int Tag() const { return FTag; }
  void SetTag(int Value) { FTag = Value; }

  // The item was chosen, or, for an item with sub-items, its submenu is
  // about to open (the moment to set the sub-items' states).
  TNotifyEvent OnClick;
  // Fires OnClick. The handler may destroy the item's menu.
  virtual void Click();

  // --- Sub-items -------------------------------------------------------------
  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem* Items(int Index) const { return FItems.at(static_cast<std::size_t>(Index)).get(); }
  TMenuItem* Parent() const { return FParent; }
  // The position among the parent's sub-items; -1 without a parent.
  int MenuIndex() const;
  // Takes ownership of an item (which must have no parent) and returns it.
  TMenuItem* Add(std::unique_ptr<TMenuItem> Item);
  TMenuItem* Insert(int Index, std::unique_ptr<TMenuItem> Item);
  // Takes a sub-item out of the list and hands it back.
  std::unique_ptr<TMenuItem> Remove(TMenuItem* Item);
  void Clear();
  // The first item, depth first, below this one with the shortcut; separators never match.
  TMenuItem* FindShortCut(TShortCut Value) const;
  // Whether this item or one below it has the shortcut.
  bool HasShortCut(TShortCut Value) const;

  // --- Commands ----------------------------------------------------------------
  uint16_t Command() const { return FCommand; }
  // The existing item with the command number, or null.
  static TMenuItem* FromCommand(uint16_t Command);

 private:
  std::string FCaption;
  TShortCut FShortCut = scNone;
  std::string FName;
  std::string FHint;
  bool FEnabled = true;
  bool FChecked = false;
  bool FVisible = true;
  int FTag = 0;
  TMenuItem* FParent = nullptr;
  std::vector<std::unique_ptr<TMenuItem>> FItems;
  uint16_t FCommand = 0;
};

// The mnemonic of a caption: the character after the first single "&", in
// upper case ("&&" shows one "&" and marks nothing); 0 when there is none
// or it is not an ASCII character. (No Shift_JIS trail byte is an "&", so
// the bytes can be scanned one by one.)
char Mnemonic(std::string_view Caption);
// The caption as shown, without the "&" marks ("&&" becomes "&").
std::string StripHotkey(std::string_view Caption);

}  // namespace tarn
