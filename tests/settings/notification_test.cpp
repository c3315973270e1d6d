// How changes reach an owner: sub-objects report through their owner, update
// brackets fold many changes into one notification, and the group colour
// operations report once.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "settings_fixtures.h"

namespace tarn::test {
namespace {

struct TWiringCase {
  std::string Name;
  // A callable rather than a number, so the owner is built and changed when the loop runs the
  // case, under its trace.
  std::function<int()> Notifications;  // of the owner, for the change
  int Expected;
};

// Prepare runs before the owner is watched; Change is what is counted.
template <class Owner>
TWiringCase Wiring(std::string Name, std::function<void(Owner&)> Change, int Expected = 1,
                   std::function<void(Owner&)> Prepare = {}) {
  // The lambda copies Change and Prepare, because the parameters are gone by the time the case
  // runs. The owner is created inside it, so each run starts from a new object.
  return {Name,
          [=] {
            Owner owner;
            // Most cases pass no Prepare; calling an empty std::function would throw.
            if (Prepare) Prepare(owner);
            // Attached after Prepare, so whatever the preparation reports is left out of the
            // count.
            TChangeCounter changes(owner);
            Change(owner);
            return changes.Count();
          },
          Expected};
}

TEST(SettingsNotification, SubObjectChangesReachTheOwnerOnce) {
  // Gives the view some bracket items to work on. Cases below reach for Items(0) and Items(1), so
  // this fill has to leave at least two.
  auto withBracket = [](TEditorViewInfo& v) { Fill(v.Brackets(), 0); };
  const TWiringCase cases[] = {
      Wiring<TEditorCaret>("Caret: Cursors.Assign",
                           [](auto& o) {
                             // Writing a cursor field directly notifies nobody, so the single
                             // notification expected here comes from the Assign as a whole.
                             TEditorCursors c;
                             Fill(c);
                             o.Cursors().Assign(&c);
                           }),
      Wiring<TEditorCaret>("Caret: SetCursors",
                           [](auto& o) {
                             TEditorCursors c;
                             Fill(c);
                             o.SetCursors(c);
                           }),
      Wiring<TEditorMarks>("Marks: EofMark.Color", [](auto& o) { o.EofMark().SetColor(clRed); }),
      Wiring<TEditorMarks>("Marks: RetMark.Visible", [](auto& o) { o.RetMark().SetVisible(true); }),
      Wiring<TEditorMarks>("Marks: Underline.Color",
                           [](auto& o) { o.Underline().SetColor(clRed); }),
      Wiring<TEditorMarks>(
          "Marks: Underline to its current colour", [](auto& o) { o.Underline().SetColor(clGray); },
          0),
      Wiring<TEditorMarks>("Marks: SetRetMark",
                           [](auto& o) {
                             TEditorMark m;
                             Fill(m);
                             o.SetRetMark(m);
                           }),
      Wiring<TEditorColors>("Colors: Ank", [](auto& o) { o.Ank().SetColor(clRed); }),
      Wiring<TEditorColors>("Colors: Comment", [](auto& o) { o.Comment().SetBkColor(clRed); }),
      Wiring<TEditorColors>("Colors: DBCS", [](auto& o) { o.DBCS().SetStyle({fsBold}); }),
      Wiring<TEditorColors>("Colors: Int", [](auto& o) { o.Int().SetColor(clRed); }),
      Wiring<TEditorColors>("Colors: Mail", [](auto& o) { o.Mail().SetColor(clRed); }),
      Wiring<TEditorColors>("Colors: Reserve", [](auto& o) { o.Reserve().SetColor(clRed); }),
      Wiring<TEditorColors>("Colors: Select", [](auto& o) { o.Select().SetColor(clRed); }),
      Wiring<TEditorColors>("Colors: Str", [](auto& o) { o.Str().SetColor(clRed); }),
      Wiring<TEditorColors>("Colors: Symbol", [](auto& o) { o.Symbol().SetColor(clRed); }),
      Wiring<TEditorColors>("Colors: Url", [](auto& o) { o.Url().SetColor(clRed); }),
      Wiring<TEditorColors>("Colors: SetStr",
                            [](auto& o) {
                              TEditorColor c;
                              Fill(c);
                              o.SetStr(c);
                            }),
      Wiring<TEditorViewInfo>("View: Colors.Url.Color",
                              [](auto& o) { o.Colors().Url().SetColor(clRed); }),
      Wiring<TEditorViewInfo>("View: Colors.SetAllColor",
                              [](auto& o) { o.Colors().SetAllColor(clRed); }),
      Wiring<TEditorViewInfo>("View: SetColors",
                              [](auto& o) {
                                TEditorColors c;
                                Fill(c);
                                o.SetColors(c);
                              }),
      Wiring<TEditorViewInfo>("View: Brackets.Add", [](auto& o) { o.Brackets().Add(); }),
      Wiring<TEditorViewInfo>(
          "View: bracket LeftBracket", [](auto& o) { o.Brackets().Items(1)->SetLeftBracket("["); },
          1, withBracket),
      Wiring<TEditorViewInfo>(
          "View: bracket RightBracket unchanged",
          [](auto& o) {
            // Writes back what the item already holds, so the case works whatever text the fill
            // put there.
            auto* item = o.Brackets().Items(0);
            item->SetRightBracket(item->RightBracket());
          },
          0, withBracket),
      Wiring<TEditorViewInfo>(
          "View: bracket ItemColor",
          [](auto& o) { o.Brackets().Items(0)->ItemColor().SetColor(clRed); }, 1, withBracket),
      Wiring<TEditorViewInfo>(
          "View: bracket item Assign",
          [](auto& o) {
            // Seed 9 differs from the 0 used in the preparation, so that the Assign has something
            // to change.
            TEditorBracketItem item;
            Fill(item, 9);
            o.Brackets().Items(0)->Assign(&item);
          },
          1, withBracket),
      Wiring<TEditorViewInfo>(
          "View: Brackets.Delete", [](auto& o) { o.Brackets().Delete(0); }, 1, withBracket),
      Wiring<TEditorViewInfo>(
          "View: Brackets.Clear", [](auto& o) { o.Brackets().Clear(); }, 1, withBracket),
      Wiring<TEditorViewInfo>(
          "View: Brackets.Clear when empty", [](auto& o) { o.Brackets().Clear(); }, 0),
      Wiring<TEditorViewInfo>(
          "View: Brackets.SetAllBkColor", [](auto& o) { o.Brackets().SetAllBkColor(clRed); }, 1,
          withBracket),
      Wiring<TEditorViewInfo>(
          "View: SetBrackets",
          [](auto& o) {
            // Replaces a collection that already has items. Dropping the old ones and adding the
            // new ones must still come out as one notification.
            TEditorBracketCollection b;
            Fill(b, 3);
            o.SetBrackets(b);
          },
          1, withBracket),
  };
  for (const TWiringCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Notifications(), c.Expected);
  }
}

// Nests two update brackets and fills the object in both. Closing the inner one must stay silent
// because the outer is still open; closing the outer one reports everything at once. T needs
// BeginUpdate, EndUpdate, UpdateCount and a Fill overload.
template <class T>
void CheckBracketFolds() {
  T object;
  TChangeCounter changes(object);
  object.BeginUpdate();
  Fill(object, 1);
  object.BeginUpdate();
  // Another seed than the first fill, so that the inner bracket has changes of its own to hold
  // back.
  Fill(object, 2);
  object.EndUpdate();
  EXPECT_EQ(changes.Count(), 0) << "notified inside a bracket";
  object.EndUpdate();
  EXPECT_EQ(changes.Count(), 1);
  // Each BeginUpdate has had its EndUpdate. A count left above zero would keep later changes
  // silent.
  EXPECT_EQ(object.UpdateCount(), 0);
}

// Wraps the template instances in one plain function type, so classes without a common interface
// can be listed in a table.
struct TFoldCase {
  const char* Name;
  std::function<void()> Check;
};

TEST(SettingsNotification, AnUpdateBracketFoldsChangesIntoOne) {
  const TFoldCase cases[] = {
      {"TEditorCaret", CheckBracketFolds<TEditorCaret>},
      {"TEditorMargin", CheckBracketFolds<TEditorMargin>},
      {"TEditorColor", CheckBracketFolds<TEditorColor>},
      {"TEditorMark", CheckBracketFolds<TEditorMark>},
      {"TEditorMarks", CheckBracketFolds<TEditorMarks>},
      {"TEditorColors", CheckBracketFolds<TEditorColors>},
      {"TEditorViewInfo", CheckBracketFolds<TEditorViewInfo>},
      {"TEditorRuler", CheckBracketFolds<TEditorRuler>},
      {"TEditorLeftbar", CheckBracketFolds<TEditorLeftbar>},
  };
  for (const TFoldCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Check();
  }
}

// Calls the handler directly, with the sender as its argument. Passing the object itself counts
// nothing, while another sender counts once; other is not one of the sub-objects of marks, so any
// foreign sender is enough.
TEST(SettingsNotification, OwnHandlerIgnoresItsOwnChanges) {
  TEditorMarks marks;
  TEditorMark other;
  TChangeCounter changes(marks);
  marks.ChangedProc(&marks);
  EXPECT_EQ(changes.Count(), 0);
  marks.ChangedProc(&other);
  EXPECT_EQ(changes.Count(), 1);
}

// Apply runs the group operation on the whole set; Applied then asks a single colour whether it
// holds the new value.
struct TGroupCase {
  const char* Name;
  std::function<void(TEditorColors&)> Apply;
  std::function<bool(const TEditorColor&)> Applied;
};

TEST(SettingsNotification, GroupColourOperationsSkipSelectAndReportOnce) {
  // Two of the lambdas below hold this by reference, so it must be declared before the table and
  // outlive it.
  const TFontStyles styles{fsBold, fsStrikeOut};
  const TGroupCase cases[] = {
      {"SetAllBkColor", [](TEditorColors& c) { c.SetAllBkColor(clOlive); },
       [](const TEditorColor& c) { return c.BkColor() == clOlive; }},
      {"SetAllColor", [](TEditorColors& c) { c.SetAllColor(clOlive); },
       [](const TEditorColor& c) { return c.Color() == clOlive; }},
      {"SetAllStyle", [&](TEditorColors& c) { c.SetAllStyle(styles); },
       [&](const TEditorColor& c) { return c.Style() == styles; }},
  };
  for (const TGroupCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEditorColors colors;
    // Moves the colours off their defaults first. The values this seed gives Select must differ
    // from clOlive and from styles, or the last check of the loop fails.
    Fill(colors, 1);
    // A copy taken before the operation, to compare with afterwards.
    const TSnapshot select = Snapshot(colors.Select());
    TChangeCounter changes(colors);
    c.Apply(colors);
    // Nine colours are written, yet the owner hears of it once.
    EXPECT_EQ(changes.Count(), 1);
    EXPECT_EQ(Snapshot(colors.Select()), select);
    for (const TEditorColor* color :
         {&colors.Ank(), &colors.Comment(), &colors.DBCS(), &colors.Int(), &colors.Mail(),
          &colors.Reserve(), &colors.Str(), &colors.Symbol(), &colors.Url()})
      EXPECT_TRUE(c.Applied(*color)) << Snapshot(*color).begin()->second;
    // An unchanged snapshot would also result if Select had held the group value from the start;
    // this rules that out.
    EXPECT_FALSE(c.Applied(colors.Select()));
  }
}

// A handler that fails at the end of an Assign leaves the bracket closed, so
// later changes are reported again.
TEST(SettingsNotification, FailingHandlerLeavesTheBracketBalanced) {
  // The order here matters: the throw happens inside Assign, the state is checked next, and only
  // then is a working counter attached.
  TEditorMarks marks;
  TEditorMarks source;
  Fill(source);
  int calls = 0;
  // Counts before it throws, so the call is recorded although it fails.
  marks.OnChange = [&](TObject*) {
    ++calls;
    throw std::runtime_error("handler failed");
  };
  EXPECT_THROW(marks.Assign(&source), std::runtime_error);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(marks.UpdateCount(), 0);
  // The values are already across when the handler runs, and the exception does not roll them
  // back.
  EXPECT_EQ(Snapshot(marks), Snapshot(source));
  // The failing handler goes first; otherwise the colour change below would throw again.
  marks.OnChange = nullptr;
  TChangeCounter changes(marks);
  // Reported only if the bracket really closed, and only if the filled colour was not already
  // clRed.
  marks.EofMark().SetColor(clRed);
  EXPECT_EQ(changes.Count(), 1);
}

}  // namespace
}  // namespace tarn::test
