// SearchText on hand-picked cases: directions and the selection, case, folding,
// whole words, character boundaries, passed-over bytes and invalid input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/reference_search.h"
#include "search/vsearch.h"

namespace tarn {
namespace {

// Checks the search on a table of small texts and then on a few longer walks. Each row of the
// table holds a text, a pattern, the options, the selection to start from and the expected result.
// One test runs the rows through SearchText and another runs the same rows through
// ReferenceSearch, so both are held to the same answers. The last two tests call only SearchText:
// one feeds each match back in as the next starting selection, the other passes starts and lengths
// close to PTRDIFF_MAX.
constexpr TSearchOptions kUp = 0;
// Direction is a single bit. kUp is zero and only documents a row, so kUp | kCase is the same
// value as kCase, and a row that leaves out kDown searches backward.
constexpr TSearchOptions kDown = soDown;
constexpr TSearchOptions kCase = soMatchCase;
constexpr TSearchOptions kWord = soWholeWord;
constexpr TSearchOptions kFold = soFoldWidth;

// One row of the table. All positions and lengths count bytes, not characters, so a double-byte
// character found after one leading byte is expected at start 1 with length 2.
struct TCase {
  // Printed with each failed check, and the only thing that tells which row failed.
  const char* name;
  // Text and pattern are std::string, not plain pointers, because the last row holds zero bytes
  // and has to give its lengths explicitly.
  std::string text;
  std::string pattern;
  TSearchOptions options;
  // The selection before the search, signed so that rows can pass -1. Forward, the search begins
  // at start + length: 0 and 3 in "abcabc" goes on at 3. Backward, the length plays no part and a
  // match has to end at or before start: from 5, the match at 3 would end at 6 and is out, so the
  // one at 0 is taken.
  ptrdiff_t start, length;
  bool found;
  // Read only when a match is expected, so kNone rows leave both at zero. The length is that of
  // the matched text, not of the pattern: "abcd" found in "ab\r\ncd" with line breaks passed over
  // gives 4 + 2 = 6.
  ptrdiff_t matchStart = 0, matchLength = 0;
};

constexpr bool kFound = true, kNone = false;

// Builds the table on the first call and hands the same one to both tests. Some texts are split
// into adjacent literals because a hex escape takes in every hex digit after it: written in one
// piece, "\x40cat" would read 40ca as a single escape. Keep the split when adding rows where a
// letter from a to f or a digit follows an escape.
const std::vector<TCase>& Cases() {
  // Rows on character boundaries depend on counting from the start of the text. In the run of five
  // 0x81 bytes the characters are 0-1, 2-3 and a lone byte at 4. Start 1 is therefore a trail
  // byte, the search moves on to 2, and the match is expected at 2 with length 2, although the
  // bytes at 1 and 2 equal the pattern too.
  static const std::vector<TCase> cases = {
      // Directions and the selection.
      {"forward from the start", "abcabc", "abc", kDown | kCase, 0, 0, kFound, 0, 3},
      {"forward past a selected match", "abcabc", "abc", kDown | kCase, 0, 3, kFound, 3, 3},
      {"forward past the last match", "abcabc", "abc", kDown | kCase, 3, 3, kNone},
      {"forward from inside a match", "abcabc", "abc", kDown | kCase, 1, 0, kFound, 3, 3},
      {"backward ends at the selection start", "abcabc", "abc", kUp | kCase, 3, 3, kFound, 0, 3},
      {"backward ignores a match crossing the start", "abcabc", "abc", kUp | kCase, 2, 0, kNone},
      {"backward from the end", "abcabc", "abc", kUp | kCase, 6, 0, kFound, 3, 3},
      {"backward ignores the selection length", "abcabc", "abc", kUp | kCase, 5, 1, kFound, 0, 3},
      {"match at the last byte", "xxa", "a", kDown | kCase, 0, 0, kFound, 2, 1},
      // Case.
      {"small finds capital", "xA", "a", kDown, 0, 0, kFound, 1, 1},
      {"capital finds small", "xa", "A", kDown, 0, 0, kFound, 1, 1},
      {"match case keeps them apart", "xA", "a", kDown | kCase, 0, 0, kNone},
      {"no fold: a does not find full-width A", "\x82\x60\x82\x81", "a", kDown, 0, 0, kNone},
      {"fold: a finds full-width A", "x\x82\x60", "a", kDown | kFold, 0, 0, kFound, 1, 2},
      {"fold: a finds full-width a", "x\x82\x81", "a", kDown | kFold, 0, 0, kFound, 1, 2},
      {"fold and case: A does not find full-width a", "\x82\x81", "A", kDown | kFold | kCase, 0, 0,
       kNone},
      {"full-width small finds full-width capital", "\x82\x60", "\x82\x81", kDown, 0, 0, kFound, 0,
       2},
      {"full-width capital finds full-width small", "\x82\x81", "\x82\x60", kDown, 0, 0, kFound, 0,
       2},
      {"a trail byte is not upper-cased", "\x83\x61", "\x83\x41", kDown, 0, 0, kNone},
      {"half-width kana have no case", "\xB1", "\xB1", kDown, 0, 0, kFound, 0, 1},
      // Folding of full and half width.
      {"ga finds half-width ka with mark", "x\xB6\xDE", "\x83\x4B", kDown | kFold, 0, 0, kFound, 1,
       2},
      {"ga finds ga", "x\x83\x4B", "\x83\x4B", kDown | kFold, 0, 0, kFound, 1, 2},
      {"half-width ga finds ga", "\x83\x4B", "\xB6\xDE", kDown | kFold, 0, 0, kFound, 0, 2},
      {"half-width ga finds itself", "\xB6\xDE", "\xB6\xDE", kDown | kFold, 0, 0, kFound, 0, 2},
      {"no fold: ga does not find half-width ga", "\xB6\xDE", "\x83\x4B", kDown, 0, 0, kNone},
      {"ka does not find the ka of half-width ga", "\xB6\xDE", "\x83\x4A", kDown | kFold, 0, 0,
       kNone},
      {"ka finds half-width ka", "\xB6\xB7", "\x83\x4A", kDown | kFold, 0, 0, kFound, 0, 1},
      {"pa finds half-width ha with semi-voicing", "\xCA\xDF", "\x83\x70", kDown | kFold, 0, 0,
       kFound, 0, 2},
      {"ki does not find ka with semi-voicing", "\xB6\xDF", "\x83\x4C", kDown | kFold, 0, 0, kNone},
      {"ka and mark find ka with semi-voicing", "\xB6\xDF", "\x83\x4A\x81\x4B", kDown | kFold, 0, 0,
       kFound, 0, 2},
      {"vu finds half-width u with mark", "\xB3\xDE", "\x83\x94", kDown | kFold, 0, 0, kFound, 0,
       2},
      {"a lone mark matches after its kana", "\xB6\xDE", "\x81\x4A", kDown | kFold, 0, 0, kFound, 1,
       1},
      {"middle dot and full stop fold alike", "a\xA5", ".", kDown | kFold, 0, 0, kFound, 1, 1},
      {"backward fold steps over kana with mark", "x\xB6\xDE", "\x83\x4B", kUp | kFold, 3, 0,
       kFound, 1, 2},
      {"backward fold: a mark after a trail byte is one character", "\x83\xB6\xDE", "\x81\x4A",
       kUp | kFold, 3, 0, kFound, 2, 1},
      {"backward fold: u takes no semi-voicing mark", "\xB3\xDF", "\x81\x4B", kUp | kFold, 2, 0,
       kFound, 1, 1},
      // Stepping back one character from between a kana and its mark lands on
      // the kana, which then reads together with the mark.
      {"backward fold from between a kana and its mark", "\xB6\xDE", "\x83\x4B", kUp | kFold, 1, 0,
       kFound, 0, 2},
      // Character boundaries.
      {"no match across two double-byte characters", "\x82\xA0\x82\xA0", "\xA0\x82", kDown | kCase,
       0, 0, kNone},
      {"no match across them backwards", "\x82\xA0\x82\xA0", "\xA0\x82", kUp | kCase, 4, 0, kNone},
      {"a half-width byte never matches a trail byte", "\x82\xA2", "\xA2", kDown | kCase, 0, 0,
       kNone},
      {"a trail that looks like ASCII is no match", "\x83\x41", "A", kDown, 0, 0, kNone},
      {"after a run of lead-byte values", "\x81\x81\x81\x81\x81", "\x81\x81", kDown | kCase, 1, 0,
       kFound, 2, 2},
      {"forward from a trail byte moves on", "\x82\xA0z", "z", kDown, 1, 0, kFound, 2, 1},
      {"forward from a trail byte skips that character", "\x82\xA0\x82\xA0", "\x82\xA0",
       kDown | kCase, 1, 0, kFound, 2, 2},
      {"backward start on a trail byte moves back", "\x82\xA0\x82\xA0", "\x82\xA0", kUp | kCase, 3,
       0, kFound, 0, 2},
      {"a lone lead byte at the end", "ab\x82", "\x82", kDown | kCase, 0, 0, kFound, 2, 1},
      {"a lone lead byte pattern inside a character", "\x82\xA0", "\x82", kDown | kCase, 0, 0,
       kNone},
      {"a lead byte pattern never ends past the text", "a\x82", "\x82\xA0", kDown | kCase, 0, 0,
       kNone},
      // Whole words.
      {"no word inside a word", "concat", "cat", kDown | kWord, 0, 0, kNone},
      {"a word after a space", "con cat", "cat", kDown | kWord, 0, 0, kFound, 4, 3},
      {"a word backwards", "con cat", "cat", kUp | kWord, 7, 0, kFound, 4, 3},
      {"the first word of the text backwards", "cat con", "cat", kUp | kWord, 7, 0, kFound, 0, 3},
      {"backwards over a word that only contains it", "cat concat", "cat", kUp | kWord, 10, 0,
       kFound, 0, 3},
      {"backwards from inside the only word", "cat", "ca", kUp | kWord, 3, 0, kNone},
      {"a word must end before a delimiter", "cats cat", "cat", kDown | kWord, 0, 0, kFound, 5, 3},
      {"underscore is a delimiter", "foo_cat", "cat", kDown | kWord, 0, 0, kFound, 4, 3},
      {"a digit is a word character", "9cat", "cat", kDown | kWord, 0, 0, kNone},
      {"a full-width space ends a word",
       "\x81\x40"
       "cat",
       "cat", kDown | kWord, 0, 0, kFound, 2, 3},
      {"a katakana before is part of the word",
       "\x83\x41"
       "cat",
       "cat", kDown | kWord, 0, 0, kNone},
      {"half-width kana are word characters",
       "\xB1"
       "cat",
       "cat", kDown | kWord, 0, 0, kNone},
      {"middle dot is a delimiter",
       "\xA5"
       "cat",
       "cat", kDown | kWord, 0, 0, kFound, 1, 3},
      {"forward from the middle of a word", "cat cat", "cat", kDown | kWord, 1, 0, kFound, 4, 3},
      {"whole words with folding", "x \xB6\xDE.", "\x83\x4B", kDown | kWord | kFold, 0, 0, kFound,
       2, 2},
      // Bytes passed over inside a match.
      {"line break passed over", "ab\r\ncd", "abcd", kDown | soSkipLineBreaks, 0, 0, kFound, 0, 6},
      {"line break not passed over unasked", "ab\r\ncd", "abcd", kDown, 0, 0, kNone},
      {"spaces and tabs passed over", "a \tb", "ab", kDown | soSkipSpaces, 0, 0, kFound, 0, 4},
      {"full-width space passed over",
       "a\x81\x40"
       "b",
       "ab", kDown | soSkipSpaces, 0, 0, kFound, 0, 4},
      {"nothing passed over before the first character", " ab", "ab", kDown | soSkipSpaces, 0, 0,
       kFound, 1, 2},
      {"a space in the pattern still matches a space", "a b", "a b", kDown | soSkipSpaces, 0, 0,
       kFound, 0, 3},
      {"spaces are not line breaks", "a b", "ab", kDown | soSkipLineBreaks, 0, 0, kNone},
      {"dialog bits are ignored", "abc", "b", kDown | soReplaceAll | soReplaceConfirm, 0, 0, kFound,
       1, 1},
      // Nothing to search and invalid positions.
      {"empty pattern", "abc", "", kDown, 0, 0, kNone},
      {"empty text", "", "a", kDown, 0, 0, kNone},
      {"negative start", "abc", "a", kDown, -1, 0, kNone},
      {"negative length", "abc", "a", kDown, 0, -1, kNone},
      {"start past the end", "abc", "a", kUp, 4, 0, kNone},
      {"start at the end backwards", "abc", "c", kUp, 3, 0, kFound, 2, 1},
      {"selection past the end forwards", "abc", "c", kDown, 2, 5, kNone},
      {"pattern longer than the text", "ab", "abc", kDown, 0, 0, kNone},
      {"text with zero bytes", std::string("a\0b\0c", 5), std::string("\0c", 2), kDown | kCase, 0,
       0, kFound, 3, 2},
  };
  return cases;
}

TEST(SearchText, Cases) {
  for (const TCase& c : Cases()) {
    // Serves as input and output: it holds the selection going in and the match coming out, so
    // each row needs a fresh one.
    TSearchPosition pos{c.start, c.length};
    bool found = SearchText(c.text, pos, c.pattern, c.options);
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    EXPECT_EQ(found, c.found) << c.name;
    // When only one side reports a match the check above has already failed, and comparing
    // positions would add noise.
    if (found && c.found) {
      EXPECT_EQ(pos.Start, c.matchStart) << c.name;
      EXPECT_EQ(pos.Length, c.matchLength) << c.name;
    }
    // A caller keeps its selection when nothing is found, and that includes the invalid ones: a
    // row starting at -1 must still hold -1 afterwards.
    if (!found) {
      EXPECT_EQ(pos.Start, c.start) << c.name << ": position changed without a match";
      EXPECT_EQ(pos.Length, c.length) << c.name << ": position changed without a match";
    }
  }
}

// The reference search must agree on the same cases, so that the property test
// compares against something that is itself right.
TEST(ReferenceSearch, AgreesOnTheCases) {
  // Only the result and the position of a match are compared here. What the reference leaves in
  // its position after a failed search is not checked.
  for (const TCase& c : Cases()) {
    test::TReferencePosition pos{c.start, c.length};
    bool found = test::ReferenceSearch(c.text, pos, c.pattern, c.options);
    EXPECT_EQ(found, c.found) << c.name;
    if (found && c.found) {
      EXPECT_EQ(pos.Start, c.matchStart) << c.name;
      EXPECT_EQ(pos.Length, c.matchLength) << c.name;
    }
  }
}

TEST(SearchText, RepeatedForwardSearchVisitsEveryOccurrence) {
  // The way the dialog's find-next walks a document: each search starts after
  // the last match; backwards each one ends before it.
  const std::string text =
      "\x82\xA0"
      "ab\xB6\xDE"
      "AB \x82\x60\x82\x62 ab";
  // Counted in bytes: the first character takes 0-1, "ab" is at 2, two half-width bytes at 4-5,
  // "AB" at 6, a space at 8, two double-byte characters at 9-12, a space at 13 and "ab" at 14. The
  // capital pair counts because soMatchCase is not set.
  const std::vector<ptrdiff_t> starts = {2, 6, 14};
  // The same position goes through the whole loop. After the match at 2 with length 2 the next
  // search begins at 4, and the loop ends only when a search finds nothing.
  TSearchPosition pos{0, 0};
  std::vector<ptrdiff_t> seen;
  while (SearchText(text, pos, "ab", soDown)) seen.push_back(pos.Start);
  EXPECT_EQ(seen, starts);
  // The failed search left the last match in the position, so it is set anew. Starting at the
  // text's size lets the match at 14, which ends at 16, count as ending before the start.
  pos = {static_cast<ptrdiff_t>(text.size()), 0};
  seen.clear();
  while (SearchText(text, pos, "ab", kUp)) seen.insert(seen.begin(), pos.Start);
  // The backward walk meets 14, 6 and 2 in that order. Inserting each at the front gives the
  // ascending list again.
  EXPECT_EQ(seen, starts);
}

TEST(SearchText, HugeSelectionDoesNotWrapAround) {
  const std::string text = "abc";
  // Added to the start of 2, the first two lengths exceed PTRDIFF_MAX, while the third gives
  // PTRDIFF_MAX - 1, which fits but lies far past the end. All three must be refused, so a bounds
  // check cannot rest on the plain sum.
  for (ptrdiff_t length : {PTRDIFF_MAX, PTRDIFF_MAX - 1, PTRDIFF_MAX - 3}) {
    TSearchPosition pos{2, length};
    EXPECT_FALSE(SearchText(text, pos, "a", soDown)) << length;
    // Backward the length is ignored, so the same huge values do no harm and the "a" at 0 is found
    // from the end of the text.
    pos = {3, length};
    EXPECT_TRUE(SearchText(text, pos, "a", kUp)) << length;
  }
  // Here the start itself is out of range, which has to be refused in the backward direction too.
  TSearchPosition pos{PTRDIFF_MAX, 0};
  EXPECT_FALSE(SearchText(text, pos, "a", kUp));
}

}  // namespace
}  // namespace tarn
