// The main window's menus: the File, Edit, View and Help menus of the menu
// bar and the editors' context menu, every item with its caption, shortcut,
// hint, Tag and first state. Items whose commands come with later pieces of
// the program (recent files, favourites, search, preferences, window extras)
// call their named handlers, which do nothing yet (main_form.h).
#include <string>

#include "app/win/main_form.h"
#include "platform/window/platform.h"
#include "platform/window/shortcut.h"

namespace tarn {

// Builds one item, hands it to Parent and files it in FItems under Name, where Item(Name) looks it
// up later in BuildMenus. A Name used twice would leave only the later item in FItems. The
// returned pointer does not own the item. Callers use it to hang a submenu on the item, set its
// Tag or handler, or hide or disable it.
TMenuItem* TU1TarnMain::AddItem(TMenuItem& Parent, const std::string& Name,
                                const std::string& Caption, const std::string& ShortCut,
                                const std::string& Hint, std::function<void()> Handler) {
  auto item = std::make_unique<TMenuItem>();
  item->SetName(Name);
  item->SetCaption(Caption);
  item->SetShortCut(TextToShortCut(ShortCut));
  item->SetHint(Hint);
  // Handler is copied into the closure because the parameter is gone once AddItem returns. With
  // nullptr OnClick stays unset, which suits titles without an action and callers that assign
  // their own OnClick afterwards.
  if (Handler) item->OnClick = [this, Handler](TObject*) { Command(Handler); };
  // The move empties the local pointer, so from here on the item is reached only through what Add
  // returns.
  TMenuItem* added = Parent.Add(std::move(item));
  FItems[Name] = added;
  return added;
}

// A caption of a single hyphen is what makes a menu item a separator. Lines have no name and are
// not entered in FItems, so they cannot be looked up later.
void TU1TarnMain::AddLine(TMenuItem& Parent) {
  auto line = std::make_unique<TMenuItem>();
  line->SetCaption("-");
  Parent.Add(std::move(line));
}

// Fills both menus from the top down, so the order of the calls is the order on screen. The Edit
// menu must be built before the context menu, which looks its items up by name. The method only
// adds: a second run would append everything again and point FItems at the newer items.
void TU1TarnMain::BuildMenus() {
  TMenuItem& bar = FMainMenu.Items();

  // File
  TMenuItem& f = *AddItem(bar, "mfile", "ファイル(&F)", "", "", [this] { mfileClick(); });
  AddItem(f, "file_new", "新規作成(&N)", "Ctrl+N", "新規作成|新規にファイルを作成します。",
          [this] { file_newClick(); });
  AddItem(f, "file_open", "開く(&O)...", "Ctrl+O", "開く|既存のファイルを開きます。",
          [this] { file_openClick(true); });
  // The result is kept because this item is itself a parent: what is added to it forms its
  // submenu.
  TMenuItem& reopen =
      *AddItem(f, "file_reopen", "開きなおす(&R)", "", "", [this] { file_reopenClick(); });
  AddItem(reopen, "file_reopen_clear", "リストのクリア(&C)", "", "",
          [this] { file_reopen_clearClick(); });
  TMenuItem& favorites =
      *AddItem(f, "file_favorites", "お気に入り(&F)", "", "お気に入りのファイルを開きます。",
               [this] { file_favoritesClick(); });
  AddItem(favorites, "file_favorites_edit", "お気に入りの編集(&E)...", "", "",
          [this] { file_favorites_editClick(); });
  AddLine(f);
  AddItem(f, "file_save", "上書き保存(&S)", "Ctrl+S", "上書き保存|ファイルを保存します。",
          [this] { file_saveClick(); });
  AddItem(f, "file_saveas", "名前をつけて保存(&A)...", "",
          "ファイルに新しい名前を付けて保存します。", [this] { file_saveasClick(); });
  AddItem(f, "file_saveall", "すべて保存(&V)", "", "開いているファイルをすべて保存します。",
          [this] { file_saveallClick(); });
  AddLine(f);
  AddItem(f, "file_close", "閉じる(&C)", "Ctrl+W", "閉じる|ファイルを閉じます。",
          [this] { file_closeClick(); });
  AddItem(f, "file_closeall", "すべて閉じる(&L)", "", "開いているファイルをすべて閉じます。",
          [this] { file_closeallClick(); });
  AddLine(f);
  AddItem(f, "file_reload", "読み直し(&D)", "Ctrl+R", "ファイルを読み込み直します。",
          [this] { file_reloadClick(); });
  AddItem(f, "file_reloadall", "すべて読み直し(&E)", "", "すべてのファイルを読み込み直します。",
          [this] { file_reloadallClick(); });
  AddLine(f);
  TMenuItem& code = *AddItem(f, "file_code", "文字/改行コード(&J)", "",
                             "保存時の文字/改行コードを変更します。", [this] { file_codeClick(); });
  // One row of the submenu below. A null Name stands for a separator, and the other fields of such
  // a row are not read.
  struct TCodeItem {
    const char* Name;
    const char* Caption;
    const char* Hint;
    int Tag;
  };
  // Tag 0 marks the three character encodings and Tag 1 the three line breaks, so the shared
  // handler can tell from the item which of the two settings was picked. A new row needs the Tag
  // of its group.
  const TCodeItem codes[] = {
      {"file_sjis", "Shift JIS(&S)", "", 0},
      {"file_jis", "JIS(&J)", "JIS形式の文字コードで保存します。", 0},
      {"file_euc", "EUC(&E)", "EUC形式の文字コードで保存します。", 0},
      {nullptr, nullptr, nullptr, 0},
      {"file_crlf", "CR+LF(&P)", "改行コードをCR+LFで保存します。", 1},
      {"file_cr", "CR(&C)", "改行コードをCRで保存します。", 1},
      {"file_lf", "LF(&L)", "改行コードをLFで保存します。", 1},
  };
  for (const TCodeItem& c : codes) {
    if (!c.Name) {
      AddLine(code);
      continue;
    }
    // No handler is passed, because the real one needs the pointer that AddItem is about to
    // return.
    TMenuItem* item = AddItem(code, c.Name, c.Caption, "", c.Hint, nullptr);
    item->SetTag(c.Tag);
    // The closure captures the item and not the table row, since codes is gone when BuildMenus
    // returns. All six entries share file_code_Change, which is told which one was clicked.
    item->OnClick = [this, item](TObject*) { Command([this, item] { file_code_Change(*item); }); };
  }
  AddLine(f);
  // Hidden through the returned pointer, after the item has been added and entered in FItems, so
  // it can still be found by name.
  AddItem(f, "file_preview", "プレビュー(&P)...", "Ctrl+Shift+B", "", [this] {
    file_previewClick();
  })->SetVisible(false);
  AddItem(f, "file_exit", "終了(&X)", "", "Tarnを終了します。", [this] { file_exitClick(); });

  // Edit
  TMenuItem& e = *AddItem(bar, "medit", "編集(&E)", "", "", nullptr);
  AddItem(e, "edit_undo", "元に戻す(&U)", "Ctrl+Z", "元に戻す|直前の操作を元に戻します。",
          [this] { edit_undoClick(); });
  AddItem(e, "edit_redo", "やり直し(&R)", "Ctrl+Y", "やり直し|直前の操作をやり直します。",
          [this] { edit_redoClick(); });
  AddLine(e);
  AddItem(e, "edit_cut", "切り取り(&T)", "Ctrl+X",
          "切り取り|選択範囲を切り取ってクリップボードに移動します。", [this] { edit_cutClick(); });
  AddItem(e, "edit_copy", "コピー(&C)", "Ctrl+C", "コピー|選択範囲をクリップボードにコピーします。",
          [this] { edit_copyClick(); });
  AddItem(e, "edit_paste", "貼り付け(&P)", "Ctrl+V",
          "貼り付け|クリップボードの内容を貼り付けます。", [this] { edit_pasteClick(); });
  AddItem(e, "edit_delete", "削除(&L)", "", "選択範囲を削除します。",
          [this] { edit_deleteClick(); });
  AddItem(e, "edit_selectall", "すべて選択(&A)", "Ctrl+A", "ファイル全体を選択します。",
          [this] { edit_selectallClick(); });
  AddLine(e);
  AddItem(e, "edit_search", "検索・置換(&F)...", "Ctrl+F",
          "検索・置換|指定された文字列の検索/置換を行います。", [this] { edit_searchClick(); });
  // This item and the next start disabled, and nothing in this method enables them.
  AddItem(e, "edit_findforward", "次を検索(&N)", "F3", "下方向に検索を行います。", [this] {
    edit_findforwardClick();
  })->SetEnabled(false);
  AddItem(e, "edit_findbackward", "前を検索", "Shift+F3", "上方向に検索を行います。", [this] {
    edit_findbackwardClick();
  })->SetEnabled(false);
  AddItem(e, "edit_replace_dummy", "置換(ダミー)", "", "", [this] {
    edit_replace_dummyClick();
  })->SetVisible(false);
  AddLine(e);
  AddItem(e, "edit_datetime", "日付と時刻(&D)", "F5", "現在の日付と時刻を挿入します。",
          [this] { edit_datetimeClick(); });
  // An item holds one shortcut, so a second key for the same command needs an item of its own.
  // This hidden one gives Ctrl+Insert to the handler of edit_copy, and the next gives Shift+Insert
  // to that of edit_paste. A change of handler in the visible item has to be made here too.
  AddItem(e, "edit_copy2", "Dummy Copy", "Ctrl+Insert", "", [this] {
    edit_copyClick();
  })->SetVisible(false);
  AddItem(e, "edit_paste2", "Dummy Paste", "Shift+Insert", "", [this] {
    edit_pasteClick();
  })->SetVisible(false);
  AddItem(e, "edit_insert", "Dummy Insert", "Insert", "", [this] {
    edit_insertClick();
  })->SetVisible(false);

  // View
  TMenuItem& v = *AddItem(bar, "mview", "表示(&V)", "", "", [this] { mviewClick(); });
  AddItem(v, "view_next", "次のファイル(&N)", "Ctrl+Tab", "次のファイルを表示します。",
          [this] { view_nextClick(); });
  AddItem(v, "view_prev", "前のファイル(&P)", "Ctrl+Shift+Tab", "前のファイルを表示します。",
          [this] { view_prevClick(); });
  AddLine(v);
  // The row's position counts: it becomes both the Tag and the digit of the shortcut, so
  // reordering the rows changes what view_wrapChange receives.
  const char* const wraps[][3] = {
      {"view_wrap0", "折り返さない(&R)", "行を折り返さないで表示します。"},
      {"view_wrap1", "指定文字数で折り返す(&C)", "行を指定した文字数で折り返します。"},
      {"view_wrap2", "ウィンドウの右端で折り返す(&W)",
       "行をウィンドウの右端に合わせて表示します。"},
  };
  // For i = 1 this makes view_wrap1 with the shortcut Ctrl+2 and Tag 1: the key is one higher than
  // the Tag.
  for (int i = 0; i < 3; ++i) {
    TMenuItem* item =
        AddItem(v, wraps[i][0], wraps[i][1], "Ctrl+" + std::to_string(i + 1), wraps[i][2], nullptr);
    item->SetTag(i);
    // Assigned after AddItem for the same reason as in the encoding submenu: the handler needs the
    // finished item to read its Tag.
    item->OnClick = [this, item](TObject*) { Command([this, item] { view_wrapChange(*item); }); };
  }
  AddLine(v);
  AddItem(v, "view_toolbar", "ツールバー(&T)", "", "ツールバーの表示/非表示を切り替えます。",
          [this] { view_toolbarClick(); });
  AddItem(v, "view_statusbar", "ステータスバー(&S)", "",
          "ステータスバーの表示/非表示を切り替えます。", [this] { view_statusbarClick(); });
  AddLine(v);
  AddItem(v, "view_stayontop", "常に手前に表示(&Y)", "", "ウィンドウを常に手前に表示します。",
          [this] { view_stayontopClick(); });
  AddItem(v, "view_options", "オプション(&O)...", "", "設定を変更します。",
          [this] { view_optionsClick(); });

  // Help
  TMenuItem& h = *AddItem(bar, "mhelp", "ヘルプ(&H)", "", "", nullptr);
  AddItem(h, "help_hp", "ホームページ(&H)", "", "ホームページを表示します。",
          [this] { help_hpClick(); });
  AddLine(h);
  AddItem(h, "help_about", "バージョン情報(&A)", "",
          "プログラム情報、バージョン、及び著作権を表示します。", [this] { help_aboutClick(); });

  // The editors' context menu: each item runs the Edit item of the same
  // caption; its hint is that item's long part alone.
  TMenuItem& pm = FEditorMenu.Items();
  // Pairs of the new item's name and the name of the Edit item it stands for. A pair with an empty
  // first name gives a separator. Redo has no row here, as the loop adds it.
  const char* const popup[][2] = {
      {"pm_undo", "edit_undo"},
      {"", ""},
      {"pm_cut", "edit_cut"},
      {"pm_copy", "edit_copy"},
      {"pm_paste", "edit_paste"},
      {"pm_delete", "edit_delete"},
      {"m_selectall", "edit_selectall"},
      {"", ""},
      {"pm_datetime", "edit_datetime"},
  };
  for (const auto& p : popup) {
    if (!*p[0]) {
      AddLine(pm);
      continue;
    }
    // The Edit item must already be in FItems. Its caption and hint are read once, here, so a
    // later change to either does not reach the context menu.
    TMenuItem& source = Item(p[1]);
    // For undo, the hint "元に戻す|直前の操作を元に戻します。" becomes "直前の操作を元に戻します。".
    TMenuItem* item = AddItem(pm, p[0], source.Caption(), "", GetLongHint(source.Hint()), nullptr);
    // Clicking goes through the Edit item, whose own OnClick already wraps its handler in Command,
    // so there is no second wrapping here. The reference is to the Edit item itself, which must
    // live as long as this one can be clicked.
    item->OnClick = [&source](TObject*) { source.Click(); };
    // Redo goes in right after undo and before the next row's separator, giving undo, redo, line,
    // cut.
    if (std::string(p[0]) == "pm_undo") {
      TMenuItem& redo = Item("edit_redo");
      TMenuItem* pmRedo =
          AddItem(pm, "pm_redo", redo.Caption(), "", GetLongHint(redo.Hint()), nullptr);
      pmRedo->OnClick = [&redo](TObject*) { redo.Click(); };
    }
  }
}

}  // namespace tarn
