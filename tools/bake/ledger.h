// The output folder's record of what each job last made, and from what.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/files.h"
#include "bake/job.h"

namespace mirelune::bake {

// It holds no times and no absolute paths, so the folder can be copied or cached.
class Ledger {
 public:
  explicit Ledger(Path output);

  bool IsFresh(const Job& job) const;

  // A batch with problems is never fresh, so that they are reported again.
  void Record(const Job& job, const Batch& batch);

  // Forgets every other job, and deletes the files that no job makes any more.
  void KeepOnly(const Jobs& jobs);

  void Save() const;

 private:
  struct Entry {
    std::string fingerprint;
    std::vector<std::string> files;
  };

  Path output;
  std::map<std::string, Entry> entries;
  std::vector<std::string> earlierFiles;
};

}  // namespace mirelune::bake
