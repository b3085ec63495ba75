/*
 * Checks how a folder's files and subfolders are listed when links, a dangling link and a FIFO lie
 * among them.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/folder.h"
#include "platform/files/folder_lock.h"
#include "tests/support/fakes.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

// A listing names the entries themselves: a link is neither a file nor a folder, whatever it
// names.
TEST(FolderListing, FilesAndFoldersByWhatTheEntryIsNotWhatALinkNames) {
  testing::StationDir dir;
  const fs::path f = dir.Path() / "ARCHIVE";
  // Folders and files are both created out of order, later names first, so the expected lists also
  // show that the names come back sorted.
  fs::create_directories(f / "2026-12-30");
  fs::create_directory(f / "2026-12-29");
  std::ofstream(f / "CHAIN.TXT") << "x";
  std::ofstream(f / "A.LST") << "a";
  fs::create_symlink(f / "A.LST", f / "B.LST");
  fs::create_directory_symlink(f / "2026-12-30", f / "2026-12-31");
  fs::create_symlink(f / "nowhere", f / "C.LST");
  ASSERT_EQ(::mkfifo((f / "D.LST").c_str(), 0600), 0);
  EXPECT_EQ(RegularFileNames(f), (std::vector<std::string>{"A.LST", "CHAIN.TXT"}));
  EXPECT_EQ(FolderNames(f), (std::vector<std::string>{"2026-12-29", "2026-12-30"}));
  // A folder that does not exist gives an empty list and not an error, so a caller cannot tell it
  // from an empty one.
  EXPECT_TRUE(RegularFileNames(f / "missing").empty());
  EXPECT_TRUE(FolderNames(f / "missing").empty());
}

}  // namespace
}  // namespace tb
