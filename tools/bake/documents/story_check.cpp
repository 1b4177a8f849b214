#include "bake/documents/story_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "bake/documents/document.h"

namespace mirelune::bake {
namespace {

constexpr int ClueBoardCells = 6;
constexpr int FullPlay = 5;
constexpr int SameMission = 2;
constexpr int LastMission = 5;
constexpr int QuestionLevels[] = {48, 50, 66, 49};

Json ListOf(const Json& object, const char* key) { return object.value(key, Json::array()); }

int DifferencesShown(int number, const Json& chapter) {
  if (chapter.value("answer_count", 0) > 0) return FullPlay;
  return number == 1 ? 3 : number == 2 ? 4 : FullPlay;
}

class StoryCheck {
 public:
  StoryCheck(const Path& documents, const Inventory& inventory)
      : documents(documents), inventory(inventory) {}

  Problems Run() && {
    Read("levels.json", &StoryCheck::CheckLevels);
    Read("chapters.json", &StoryCheck::CheckChapters);
    Read("authors.json", &StoryCheck::CheckAuthors);
    Read("newmode_levels.json", &StoryCheck::CheckQuestions);
    subject = documents / "Config/colorGradation.json";
    Require(inventory.HasDocument("Config/colorGradation"), "is missing");
    return std::move(problems);
  }

 private:
  void Read(const char* name, void (StoryCheck::*check)(const Json&)) {
    subject = file = documents / name;
    try {
      (this->*check)(ReadDocument(file));
    } catch (const Problem& problem) {
      problems.push_back(problem);
    } catch (const Json::exception& error) {
      problems.emplace_back(subject, error.what());
    }
  }

  void CheckLevels(const Json& document) {
    for (const Json& level : document.at("levels")) {
      const int id = level.at("id");
      subject = fmt::format("{}: level {}", file, id);
      const Json clues = ListOf(level, "clues");
      clueCounts[id] = std::ssize(clues);
      for (const Json& clue : clues) CheckClue(clue, inventory.MarksOf(fmt::format("{:03}", id)));
    }
  }

  void CheckClue(const Json& clue, int differences) {
    const int order = clue.at("order");
    Require(order >= 1 && order <= differences,
            fmt::format("a clue names difference {}, which is not there", order));
    RequirePicture("Clues/" + clue.value("key", ""));
    if (const std::string key = clue.value("key_answer", ""); !key.empty()) {
      RequirePicture("Clues/" + key);
    }
    RequireDialog(clue.value("puzzleDialog", ""));
  }

  void CheckChapters(const Json& document) {
    for (int number = 1; const Json& chapter : document.at("chapters")) {
      CheckChapter(number++, chapter);
    }
  }

  void CheckChapter(int number, const Json& chapter) {
    subject = fmt::format("{}: chapter {}", file, number);
    const int story = chapter.value("story", 0);
    RequirePicture(fmt::format("StoryCovers/story_cover_{:02}", story));
    RequirePicture(fmt::format("StoryUI/clue_{:03}", story));
    RequirePicture(fmt::format("StoryUI/fail_{:03}", story));
    RequireDialog(chapter.value("puzzle", ""));
    Require(!ListOf(chapter, "levels").empty(), "has no levels");

    const std::vector<int> clueSlots = ListOf(chapter, "clue_levels");
    int clues = 0;
    for (int order = 1; const Json& slot : ListOf(chapter, "levels")) {
      const bool showsClues = clueSlots.empty() || std::ranges::count(clueSlots, order) > 0;
      const int inSlot = CheckSlot(slot.at(0), slot.at(1), DifferencesShown(number, chapter));
      if (showsClues) clues += inSlot;
      ++order;
    }
    Require(clues <= ClueBoardCells,
            fmt::format("has {} clues, and the board {} cells", clues, ClueBoardCells));
  }

  // Gives the number of the level's clues.
  int CheckSlot(int mission, int id, int shown) {
    const auto require = [&](bool holds, const char* what) {
      Require(holds, fmt::format("level {} {}", id, what));
    };
    require(mission >= 0 && mission <= LastMission, "has an unknown mission");
    require(clueCounts.contains(id), "is not in levels.json");
    const int clues = clueCounts.contains(id) ? clueCounts.at(id) : 0;
    require(clues <= shown, "has more clues than its play shows");
    if (mission == SameMission) {
      require(clues == 0, "is a Same level, and has a clue");
      require(shown == FullPlay, "is a Same level, where a play shows fewer than five");
    }
    RequirePicture(fmt::format("Pictures/Pic_{:03}{}", id, mission == SameMission ? "a" : ""));
    return clues;
  }

  void CheckAuthors(const Json& credits) {
    for (const Json& credit : credits) {
      const int id = credit.at("level");
      Require(clueCounts.contains(id), fmt::format("level {} is not in levels.json", id));
    }
  }

  void CheckQuestions(const Json& document) {
    std::set<int> ids;
    for (const Json& level : document.at("levels")) {
      const int id = level.at("id");
      ids.insert(id);
      RequireTemplate(fmt::format("NewModeLevels/Level_{:03}", id));
    }
    for (int id : QuestionLevels) Require(ids.contains(id), fmt::format("lacks level {}", id));
  }

  void RequirePicture(const std::string& path) {
    Require(inventory.HasPicture(path), "there is no picture " + path);
  }

  void RequireTemplate(const std::string& path) {
    Require(inventory.HasTemplate(path), "there is no template " + path);
  }

  void RequireDialog(const std::string& name) {
    if (!name.empty() && name != "None") RequireTemplate("Dialogs/" + name);
  }

  void Require(bool holds, const std::string& otherwise) {
    if (!holds) problems.emplace_back(subject, otherwise);
  }

  const Path& documents;
  const Inventory& inventory;
  std::string file;
  std::string subject;            // what a problem found now is blamed on
  std::map<int, int> clueCounts;  // by level id
  Problems problems;
};

}  // namespace

Problems CheckStory(const Path& documents, const Inventory& inventory) {
  return StoryCheck(documents, inventory).Run();
}

}  // namespace mirelune::bake
