/*
 * Asks DesktopPhotoPicker for a picture and answers it by a scripted pick, a dropped file or a
 * file dialog run as a separate program. The callback runs in a later frame, never within the
 * request, and receives the path of a copy in the data folder or nothing. The tests therefore step
 * frames until a flag is set, then look at the answer and the toasts.
 */
#include "desktop/photo_picker.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/data/files.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

namespace fs = std::filesystem;

class PhotoPicker : public EngineTest {
 protected:
  // A scripted picker gets its answers from Pick. With false it starts the file dialog found on
  // the PATH.
  std::unique_ptr<DesktopPhotoPicker> Make(bool scripted = true) {
    return std::make_unique<DesktopPhotoPicker>(DesktopPhotoPicker::Options{
        folder / "data", scripted,
        [this](const std::string& message) { toasts.push_back(message); }});
  }
  // Runs frames until the picker has answered.
  void AwaitAnswer(const bool& answered) {
    // The flag is a reference, so the loop sees the callback set it. It gives up after at least
    // 2.5 seconds without failing, which leaves the verdict to the caller's checks.
    for (int i = 0; i < 500 && !answered; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  std::string Photo(const std::string& name) {
    std::string path = folder / name;
    // The bytes are no real picture: the picker is expected to copy them, not to decode them.
    EXPECT_TRUE(WriteFileDurably(path, "the photo's bytes"));
    return path;
  }

  std::vector<std::string> toasts;
};

TEST_F(PhotoPicker, TheGameIsHandedACopyInTheDataFolderWhichGoesAtTheNextStart) {
  auto picker = Make();
  std::optional<std::string> answer;
  bool answered = false;
  const auto ask = [&] {
    answered = false;
    picker->PickImage("Select an image", [&](std::optional<std::string> path) {
      answer = std::move(path);
      answered = true;
    });
  };
  // Blanks, accents and both kinds of quotes must survive in the name of the copy.
  for (const std::string name : {"holiday «été» 'n' \"quotes\".jpg", "plain.png"}) {
    ask();
    EXPECT_TRUE(picker->IsOpen());
    picker->Pick(Photo(name));
    EXPECT_FALSE(answered) << "never inside the call";
    AwaitAnswer(answered);
    ASSERT_TRUE(answer) << name;
    EXPECT_EQ(fs::path(*answer).filename(), name);
    EXPECT_TRUE(answer->starts_with(picker->CopyPath())) << *answer;
    EXPECT_EQ(ReadFile(*answer), "the photo's bytes");
  }

  picker->Pick(Photo("early.jpg"));  // Kept for the next time it opens.
  ask();
  AwaitAnswer(answered);
  EXPECT_EQ(fs::path(answer.value_or("")).filename(), "early.jpg");

  ask();
  picker->Pick(std::nullopt);
  AwaitAnswer(answered);
  EXPECT_EQ(answer, std::nullopt) << "a cancel answers none";
  ask();
  // A file that cannot be read still closes the request, with no path and a toast to say why.
  picker->Drop(folder / "not there.jpg");
  AwaitAnswer(answered);
  EXPECT_EQ(answer, std::nullopt);
  EXPECT_EQ(toasts.back(), DesktopPhotoPicker::Unreadable);

  answered = false;
  // Unlike the early Pick above, a drop on a closed picker is not kept for later.
  picker->Drop(Photo("unasked.jpg"));
  Wait(0.1);
  EXPECT_FALSE(answered) << "a drop answers only an open picker";

  // The old picker goes before its successor starts on the same folder, and it is the new one's
  // start that must clear the copies.
  picker.reset();
  picker = Make();
  EXPECT_FALSE(fs::exists(picker->CopyPath()));
}

// A file dialog of our own on the path stands in for the desktop's, and shows that the game goes
// on while it is open and reads its answer.
TEST_F(PhotoPicker, TheFileDialogRunsBesideTheGameAndADropAnswersInItsPlace) {
  const fs::path bin = folder / "bin";
  fs::create_directories(bin);
  const std::string chosen = Photo("chosen one.jpg");
  // The script fails unless its second argument carries the title, so the title must be passed on.
  // With SLOW set it sleeps before it prints the path.
  WriteFileDurably(bin / DesktopPhotoPicker::FileDialog,
                   "#!/bin/sh\n"
                   "case \"$2\" in --title=Select*) ;; *) exit 3 ;; esac\n"
                   "[ -n \"$SLOW\" ] && sleep 5\n"
                   "echo '" +
                       chosen + "'\n");
  fs::permissions(bin / DesktopPhotoPicker::FileDialog, fs::perms::owner_all);
  const char* searched = std::getenv("PATH");
  // Copied at once, because setenv may invalidate the pointer that getenv returned.
  const std::string path = searched ? searched : "";
  // The script's folder comes first and so wins over an installed dialog. The rest stays, as the
  // script needs sleep.
  setenv("PATH", (bin.string() + ":" + path).c_str(), 1);

  auto picker = Make(false);
  std::optional<std::string> answer;
  bool answered = false;
  picker->PickImage("Select an image", [&](std::optional<std::string> given) {
    answer = std::move(given);
    answered = true;
  });
  AwaitAnswer(answered);
  EXPECT_EQ(fs::path(answer.value_or("")).filename(), "chosen one.jpg");

  setenv("SLOW", "1", 1);
  answered = false;
  picker->PickImage("Select an image", [&](std::optional<std::string> given) {
    answer = std::move(given);
    answered = true;
  });
  Wait(0.5);
  EXPECT_TRUE(picker->IsOpen()) << "the game keeps stepping while the dialog is up";
  // The dialog is still asleep, so the answer must be the dropped file and not the one the script
  // would print.
  picker->Drop(Photo("dropped.png"));
  AwaitAnswer(answered);
  EXPECT_EQ(fs::path(answer.value_or("")).filename(), "dropped.png");
  unsetenv("SLOW");

  // No program can be found in a folder that does not exist, so the dialog cannot start.
  setenv("PATH", (folder / "nowhere").c_str(), 1);
  answered = false;
  picker->PickImage("Select an image", [&](std::optional<std::string> given) {
    answer = std::move(given);
    answered = true;
  });
  AwaitAnswer(answered);
  // Put back before the checks, so later tests find the usual PATH.
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(answer, std::nullopt);
  EXPECT_EQ(toasts.back(), DesktopPhotoPicker::NoFileDialog);
}

TEST_F(PhotoPicker, ThereIsNoCamera) {
  auto picker = Make();
  bool answered = false;
  // Starts with a value, so that finding none shows the callback really cleared it.
  std::optional<std::string> answer = "something";
  picker->TakePicture([&](std::optional<std::string> given) {
    answer = std::move(given);
    answered = true;
  });
  EXPECT_FALSE(answered);
  AwaitAnswer(answered);
  EXPECT_EQ(answer, std::nullopt);
  EXPECT_EQ(toasts, std::vector<std::string>{DesktopPhotoPicker::NoCamera});
}

}  // namespace
}  // namespace mirelune
