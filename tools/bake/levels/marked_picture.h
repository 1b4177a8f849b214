// A level's source, which can be drawn with any choice of its numbered marks applied.
#pragma once

#include <map>
#include <set>

#include "bake/svg/compose.h"

namespace mirelune::bake {

inline constexpr int PictureWidth = 1024;
inline constexpr int PictureHeight = 700;

// Marks are differences, or the items of a Same picture. Applying an item takes it away, which
// shows where it is.
class MarkedPicture {
 public:
  enum class Kind { Differences, Items };

  // Throws a Problem for a wrong size, or marks that are not numbered 1, 2, 3...
  MarkedPicture(const Path& source, Kind kind, const SharedDefinitions& shared);

  const std::string& Name() const { return file.Name(); }
  std::set<int> Numbers() const;
  std::string Describe(int number) const;  // "levels/101.svg:57: difference 3"
  bool OnlyAdds(int number) const;

  // False for a mark inside something that is drawn elsewhere: a symbol, a mask, a reflection.
  bool StaysInPlace(int number) const;

  Drawing Everything() const;
  Drawing Applying(const std::set<int>& numbers) const;
  Drawing Alone(int number) const;  // what the mark takes and adds, on nothing

 private:
  void ReadMark(Element element, const char* attribute);

  SvgFile file;
  const SharedDefinitions& shared;
  const char* noun;
  const char* takes;
  std::map<int, std::vector<Element>> marks;
  std::set<std::string> referredTo;
};

}  // namespace mirelune::bake
