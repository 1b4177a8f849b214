#include <gtest/gtest.h>

#include "engine/data/data_folder.h"
#include "engine/data/files.h"
#include "engine/data/prefs.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

TEST(Prefs, OnlyWhatWasSavedSurvives) {
  const ScratchFolder folder;
  Prefs prefs(folder / "prefs");
  prefs.SetInt("coins", -2147483647);
  prefs.SetFloat("zoom", 0.1f);
  prefs.SetString("name", "Zoë");
  prefs.Save();
  // Deleted after the save, so the file still has the name when it is reopened.
  prefs.DeleteKey("name");

  const Prefs reopened(folder / "prefs");
  EXPECT_EQ(reopened.GetInt("coins"), -2147483647);
  EXPECT_EQ(reopened.GetFloat("zoom"), 0.1f);
  EXPECT_EQ(reopened.GetString("name"), "Zoë");
  // A string read as an integer gives the fallback.
  EXPECT_EQ(reopened.GetInt("name", 7), 7);
}

TEST(Prefs, AnUnreadableFileIsSetAside) {
  const ScratchFolder folder;
  WriteFileDurably(folder / "prefs", "{\"coins\":");
  EXPECT_FALSE(Prefs(folder / "prefs").HasKey("coins"));
  EXPECT_EQ(ReadFile(folder / "prefs.bad"), "{\"coins\":");
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
  const ScratchFolder folder;
  ASSERT_TRUE(WriteFileDurably(folder / "made/file", "old"));
  // Writing goes through a neighbour ending in .new; linked to /dev/full, it fails for want of
  // space before the old file is touched.
  std::filesystem::create_symlink("/dev/full", folder / "made/file.new");
  EXPECT_FALSE(WriteFileDurably(folder / "made/file", "new"));
  EXPECT_EQ(ReadFile(folder / "made/file"), "old");
  EXPECT_FALSE(ReadFile(folder / "made"));
}

TEST(DataFolder, IsHeldByOneCopyAtATime) {
  const ScratchFolder folder;
  {
    const DataFolder first(folder / "data");
    // The hold ends with the first object's scope, after which the folder opens again.
    EXPECT_THROW(DataFolder(folder / "data"), std::runtime_error);
  }
  EXPECT_NO_THROW(DataFolder(folder / "data"));
  EXPECT_THROW(DataFolder("/dev/null/data"), std::runtime_error);
}

}  // namespace
}  // namespace mirelune
