// The in-memory INI store keeps the private-profile rules, and the typed
// reads follow the class library's number rules.
#include <gtest/gtest.h>

#include "app/core/memory_ini_store.h"
#include "app/ini_store_cases.h"

namespace tarn::testing {
namespace {

// Each case gets its own store, so no value can be left from the one before. The empty value must
// read as empty and not as the default, since the key exists.
TEST(MemoryIniStore, StringsReadBackAsThePrivateProfileFunctionsGiveThem) {
  for (const TIniStringCase& c : IniStringCases()) {
    SCOPED_TRACE(c.Name);
    TMemoryIniStore ini;
    ini.WriteString("General", "Value", c.Written);
    EXPECT_EQ(ini.ReadString("General", "Value", "default"), c.Read);
  }
}

// In the table -99 stands for text that is refused: out of range, incomplete, or with anything
// left over after the number. No accepted case has that value, so the default cannot be mistaken
// for a number read.
TEST(MemoryIniStore, IntegersReadAsTheClassLibraryReadsThem) {
  for (const TIniIntegerCase& c : IniIntegerCases()) {
    SCOPED_TRACE(std::string("\"") + c.Stored + "\"");
    TMemoryIniStore ini;
    ini.WriteString("General", "Number", c.Stored);
    EXPECT_EQ(ini.ReadInteger("General", "Number", -99), c.Read);
  }
  // ReadInteger accepts " 42 " because the string read has already trimmed it. The conversion
  // called directly gets the blank and refuses the text.
  EXPECT_EQ(ProfileInteger(" 42", -99), -99) << "only the string read drops blanks";
}

TEST(MemoryIniStore, MissingValuesGiveTheDefault) {
  TMemoryIniStore ini;
  EXPECT_EQ(ini.ReadString("Window", "Top", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadInteger("Window", "Top", 17), 17);
  EXPECT_TRUE(ini.ReadBool("Window", "Toolbar", true));
  ini.WriteString("Window", "Left", "3");
  EXPECT_EQ(ini.ReadInteger("Window", "Top", 17), 17) << "another key of the section";
  EXPECT_EQ(ini.ReadString("Windows", "Left", "x"), "x") << "another section";
}

TEST(MemoryIniStore, NamesCompareWithoutAsciiCase) {
  TMemoryIniStore ini;
  ini.WriteString("General", "TabSize", "4");
  EXPECT_EQ(ini.ReadInteger("GENERAL", "tabsize", 8), 4);
  // Had case mattered, this would add a second entry and the read below would still find 4.
  ini.WriteString("general", "TABSIZE", "6");
  EXPECT_EQ(ini.ReadInteger("General", "TabSize", 8), 6) << "the same key, overwritten";
}

TEST(MemoryIniStore, IntegersAndBooleansAreWrittenAsTheirText) {
  TMemoryIniStore ini;
  ini.WriteInteger("General", "Margin", -80);
  ini.WriteBool("General", "Ruler", true);
  ini.WriteBool("General", "Leftbar", false);
  EXPECT_EQ(ini.ReadString("General", "Margin", ""), "-80");
  EXPECT_EQ(ini.ReadString("General", "Ruler", ""), "1");
  EXPECT_EQ(ini.ReadString("General", "Leftbar", ""), "0");
  EXPECT_EQ(ini.ReadInteger("General", "Margin", 0), -80);
}

// A value is read as an integer first, and text that is no number gives the default. For the
// numbers the default is the opposite of the expected result, so falling back to it would fail;
// "yes" is tried with both defaults.
TEST(MemoryIniStore, BooleansAreAnyNumberButZero) {
  struct TCase {
    const char* Stored;
    bool Default;
    bool Read;
  };
  const TCase cases[] = {
      {"1", false, true},  {"0", true, false},    {"-1", false, true}, {"0x10", false, true},
      {"yes", true, true}, {"yes", false, false}, {"", true, true},    {"00", true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Stored);
    TMemoryIniStore ini;
    ini.WriteString("General", "Flag", c.Stored);
    EXPECT_EQ(ini.ReadBool("General", "Flag", c.Default), c.Read);
  }
}

TEST(MemoryIniStore, EraseSectionTakesOnlyThatSection) {
  TMemoryIniStore ini;
  ini.WriteString("Color", "A", "1");
  ini.WriteString("Color", "B", "2");
  ini.WriteString("General", "A", "3");
  // The section is named in another case than it was written with, so erasing has to follow the
  // same name rule as reading.
  ini.EraseSection("COLOR");
  EXPECT_EQ(ini.ReadString("Color", "A", "gone"), "gone");
  EXPECT_EQ(ini.ReadString("Color", "B", "gone"), "gone");
  EXPECT_EQ(ini.ReadString("General", "A", ""), "3");
  ini.EraseSection("Missing");  // nothing happens
  ini.WriteString("Color", "A", "4");
  EXPECT_EQ(ini.ReadString("Color", "A", ""), "4") << "a section can come back";
  // Writing A again must not bring B back: the erase removes the entries themselves, not just the
  // section's name.
  EXPECT_EQ(ini.ReadString("Color", "B", "gone"), "gone");
}

}  // namespace
}  // namespace tarn::testing
