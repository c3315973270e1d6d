// The class library's list of pointers.
#include "platform/portable/pointer_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/list_index_errors.h"

#include "platform/portable/exceptions.h"

namespace tarn {
namespace {

std::vector<void*> Items(const TList& list) {
  std::vector<void*> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Items(i));
  return out;
}

TEST(PointerList, AddInsertDeleteRemoveKeepOrder) {
  int a, b, c;
  TList list;
  EXPECT_EQ(list.Add(&a), 0);
  EXPECT_EQ(list.Add(&c), 1);
  // Inserting at 1 moves &c from index 1 to 2.
  list.Insert(1, &b);
  EXPECT_EQ(Items(list), (std::vector<void*>{&a, &b, &c}));
  EXPECT_EQ(list.IndexOf(&c), 2);
  EXPECT_EQ(list.First(), &a);
  EXPECT_EQ(list.Last(), &c);
  // Remove returns the index the pointer had, or -1 when it is not in the list.
  EXPECT_EQ(list.Remove(&b), 1);
  EXPECT_EQ(list.Remove(&b), -1);
  list.Delete(0);
  EXPECT_EQ(Items(list), std::vector<void*>{&c});
  list.SetItems(0, &a);
  EXPECT_EQ(list.Items(0), &a);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(PointerList, IndexOutsideTheListRaisesTheListIndexError) {
  int a;
  TList list;
  list.Add(&a);
  // Insert accepts Count as well, so with one entry 2 is its first bad index. On an empty list
  // First asks for index 0 and Last for Count - 1, hence -1 in the message.
  test::ExpectListIndexErrors({
      {"Items", [&] { list.Items(1); }, 1},
      {"SetItems", [&] { list.SetItems(-1, &a); }, -1},
      {"Delete", [&] { list.Delete(1); }, 1},
      {"Insert", [&] { list.Insert(2, &a); }, 2},
      {"LastOfEmpty", [] { TList().Last(); }, -1},
      {"FirstOfEmpty", [] { TList().First(); }, 0},
  });
  EXPECT_EQ(Items(list), std::vector<void*>{&a});
}

// A descendant that owns its items frees them through the virtual Delete.
TEST(PointerList, DescendantsSeeEveryDeletion) {
  struct TOwning : TList {
    std::vector<void*> freed;
    void Delete(int Index) override {
      // The pointer is read before the inherited Delete, since afterwards the index names the next
      // entry or none at all.
      freed.push_back(Items(Index));
      TList::Delete(Index);
    }
  } list;
  int a, b;
  list.Add(&a);
  list.Add(&b);
  // Called through the base, Remove still has to go through the virtual Delete; removing the entry
  // directly would leave freed empty, and an owning list would leak.
  TList& base = list;
  EXPECT_EQ(base.Remove(&b), 1);
  EXPECT_EQ(list.freed, std::vector<void*>{&b});
}

}  // namespace
}  // namespace tarn
