/*
 * Reads the documents in turn and compares them with each other and with the inventory of baked
 * files and templates. The levels come first and leave tables of clues by level id; the chapters
 * then look their slots up in those tables and add up missions, dialogs and hidden answers, which
 * are judged once the last chapter is read. Each check sets `subject` before it calls Require,
 * which files a problem under that name and carries on, so one run can find many faults.
 */
#include "bake/documents/story_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "bake/documents/document.h"

namespace mirelune::bake {
namespace {

constexpr int ClueBoardCells = 6;
constexpr int FullPlay = 5;
constexpr int SameMission = 2;
constexpr int LastMission = 5;
// Ids that newmode_levels.json must hold; it may hold others too.
constexpr int QuestionLevels[] = {48, 50, 66, 49};
// Indexed by mission number, so LastMission must stay the last index. Mission 0 is a slot without
// a mission.
constexpr const char* MissionNames[] = {"", "Battle", "Same", "Night", "Turns", "Gray"};
constexpr int LeastMissions = 3;       // of each kind, over the story
constexpr int PlainOpeningLevels = 3;  // the game's first levels, which play without a mission

Json ListOf(const Json& object, const char* key) { return object.value(key, Json::array()); }

int DifferencesShown(int number, const Json& chapter) {
  // A chapter with a positive "answer_count" shows all five, wherever it stands. Otherwise chapter
  // 1 shows three, chapter 2 four and later ones five.
  if (chapter.value("answer_count", 0) > 0) return FullPlay;
  return number == 1 ? 3 : number == 2 ? 4 : FullPlay;
}

class StoryCheck {
 public:
  StoryCheck(const Path& documents, const Inventory& inventory)
      : documents(documents), inventory(inventory) {}

  // The order matters: CheckChapters and CheckAuthors look levels up in what CheckLevels recorded.
  // Run moves the problems out, so it is called on a checker that is about to go.
  Problems Run() && {
    Read("levels.json", &StoryCheck::CheckLevels);
    Read("chapters.json", &StoryCheck::CheckChapters);
    Read("authors.json", &StoryCheck::CheckAuthors);
    Read("newmode_levels.json", &StoryCheck::CheckQuestions);
    // Only its presence is tested here, so there is no Read to set the subject.
    subject = documents / "Config/colorGradation.json";
    Require(inventory.HasDocument("Config/colorGradation"), "is missing");
    return std::move(problems);
  }

 private:
  void Read(const char* name, void (StoryCheck::*check)(const Json&)) {
    // The subject starts as the whole file and the check narrows it, so a JSON error, which knows
    // no place, is blamed on the last level or chapter begun. An error ends this document's check,
    // and the next document is still read.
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
      // Stored even when it is 0, because later checks take an id's presence here to mean that the
      // level exists.
      clueCounts[id] = std::ssize(clues);
      for (const Json& clue : clues) {
        // The id is padded to three digits, so level 7 is looked up as "007". A level without a
        // baked document has no marks, and each of its clues is then reported.
        CheckClue(clue, inventory.MarksOf(fmt::format("{:03}", id)));
        // Any "answer" other than 0 marks a clue that gives away an earlier chapter's answer.
        if (clue.value("answer", 0) != 0) ++answerClues[id];
        clueDialogs[id].push_back(clue.value("puzzleDialog", ""));
      }
    }
  }

  void CheckClue(const Json& clue, int differences) {
    const int order = clue.at("order");
    // Differences are numbered from 1.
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
    // Reached only when every chapter could be read, so the totals are never judged on half a
    // story.
    CheckWholeStory();
  }

  // What the story as a whole must hold: each mission kind often enough and none in the first
  // levels, each mini-game met, and each chapter after the first hiding its predecessor's answer.
  void CheckWholeStory() {
    // The subject still names the last chapter, and these problems belong to the whole file.
    subject = file;
    for (int mission = 1; mission <= LastMission; ++mission) {
      const int times = missionCounts[mission];
      Require(times >= LeastMissions, fmt::format("the {} mission appears {} times, fewer than {}",
                                                  MissionNames[mission], times, LeastMissions));
    }
    for (const char* dialog : StoryDialogs) {
      Require(dialogsMet.contains(dialog), fmt::format("no clue shown leads to {}", dialog));
    }
    // Chapter 1 sits at index 0. Three sound chapters leave 0, 1, 1: the first has no predecessor,
    // and each later one hides exactly one answer.
    for (int number = 1; number <= std::ssize(answersHidden); ++number) {
      const int hidden = answersHidden[number - 1];
      const int wanted = number == 1 ? 0 : 1;
      Require(hidden == wanted,
              number == 1 ? fmt::format("chapter 1 hides {} answer clues, and has no chapter "
                                        "before it",
                                        hidden)
                          : fmt::format("chapter {} hides {} answer clues of chapter {}, and "
                                        "should hide one",
                                        number, hidden, number - 1));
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

    // These are positions among the chapter's slots, counted from 1, and not level ids. With [2],
    // only the second slot shows its clues; with no list, every slot does.
    const std::vector<int> clueSlots = ListOf(chapter, "clue_levels");
    int clues = 0;
    int answers = 0;
    for (int order = 1; const Json& slot : ListOf(chapter, "levels")) {
      const bool showsClues = clueSlots.empty() || std::ranges::count(clueSlots, order) > 0;
      const int mission = slot.at(0), id = slot.at(1);
      // Called for slots that show no clues as well, since their level and picture must exist all
      // the same.
      const int inSlot = CheckSlot(mission, id, DifferencesShown(number, chapter));
      // An unknown mission was reported by CheckSlot; it is left out so that it adds no stray
      // entry.
      if (mission >= 1 && mission <= LastMission) ++missionCounts[mission];
      // Counts on across chapters, so if chapter 1 has two slots, the first slot of chapter 2 is
      // still among the opening three.
      if (++slotsSeen <= PlainOpeningLevels) {
        Require(mission == 0, fmt::format("level {} is among the game's first {} and has a mission",
                                          id, PlainOpeningLevels));
      }
      if (showsClues) {
        clues += inSlot;
        // Levels without an answer clue have no entry, and operator[] gives 0 for them.
        answers += answerClues[id];
        for (const std::string& dialog : clueDialogs[id]) dialogsMet.insert(dialog);
      }
      ++order;
    }
    answersHidden.push_back(answers);
    // Only clues of the slots that show them take up cells.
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
    // An unknown level counts as having no clues, so that its remaining checks can still run.
    const int clues = clueCounts.contains(id) ? clueCounts.at(id) : 0;
    require(clues <= shown, "has more clues than its play shows");
    if (mission == SameMission) {
      require(clues == 0, "is a Same level, and has a clue");
      require(shown == FullPlay, "is a Same level, where a play shows fewer than five");
    }
    // Level 12 needs "Pictures/Pic_012", or "Pictures/Pic_012a" when it is played as a Same level.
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
      const std::string area = fmt::format("NewModeLevels/Level_{:03}", id);
      RequireTemplate(area);
      // The template may be registered in C++ instead, and then there is no document to look into.
      if (inventory.HasDocument(area)) CheckQuestionArea(level, area);
    }
    for (int id : QuestionLevels) Require(ids.contains(id), fmt::format("lacks level {}", id));
  }

  // A question's picture document: the pictures it names, and the place its answer names.
  void CheckQuestionArea(const Json& level, const std::string& area) {
    const Path source = documents / (area + ".json");
    const Json places = ReadDocument(source);
    subject = fmt::format("{}: level {}", source.string(), level.at("id").get<int>());
    for (const char* picture : {"story", "question", "picture"}) {
      // Each of the three pictures is optional, but one that is named must exist.
      if (places.contains(picture)) RequirePicture(places.at(picture));
    }
    const int kind = level.value("type", 0);
    // Kind 1 lists its choices under "choices" and kind 2 under "options"; other kinds have no
    // numbered answer to compare.
    if (kind != 1 && kind != 2) return;
    const int answer = level.value("answer", 0);
    const int count = std::ssize(ListOf(places, kind == 1 ? "choices" : "options"));
    Require(answer >= 1 && answer <= count,
            fmt::format(R"("answer" {} names no choice of its {})", answer, count));
  }

  void RequirePicture(const std::string& path) {
    Require(inventory.HasPicture(path), "there is no picture " + path);
  }

  void RequireTemplate(const std::string& path) {
    Require(inventory.HasTemplate(path), "there is no template " + path);
  }

  void RequireDialog(const std::string& name) {
    // An empty name and "None" both mean that no dialog opens.
    if (!name.empty() && name != "None") RequireTemplate("Dialogs/" + name);
  }

  void Require(bool holds, const std::string& otherwise) {
    if (!holds) problems.emplace_back(subject, otherwise);
  }

  // Both are borrowed, so they must outlive the checker; CheckStory builds and runs it in one
  // expression.
  const Path& documents;
  const Inventory& inventory;
  std::string file;
  std::string subject;             // what a problem found now is blamed on
  std::map<int, int> clueCounts;   // by level id
  std::map<int, int> answerClues;  // by level id: the clues that reveal an earlier answer
  std::map<int, std::vector<std::string>> clueDialogs;  // by level id
  std::map<int, int> missionCounts;                     // by mission kind, over the story
  std::set<std::string> dialogsMet;                     // by the clues of the slots shown
  std::vector<int> answersHidden;                       // by chapter
  int slotsSeen = 0;
  Problems problems;
};

}  // namespace

Problems CheckStory(const Path& documents, const Inventory& inventory) {
  return StoryCheck(documents, inventory).Run();
}

}  // namespace mirelune::bake
