/*
 * Tells which jobs can be skipped, by comparing a stored stamp with a new one and checking that
 * the listed files are still there. The constructor loads the old ledger, Record replaces one
 * job's entry in memory, and the ledger on disk stays as it was until Save. KeepOnly takes the
 * current file lists from the entries, so it must run after the jobs are recorded, or it would
 * delete by outdated lists.
 */
#include "bake/ledger.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace mirelune::bake {
namespace {

// Raise this when the baker makes something else of the same sources.
constexpr std::string_view RecipeVersion = "1";

// One job to a line: its name, its fingerprint and its files, with tabs between.
constexpr const char* LedgerName = ".ledger";

std::string Stamp(const Job& job) { return Fingerprint({RecipeVersion, job.fingerprint}); }

}  // namespace

Ledger::Ledger(Path folder) : output(std::move(folder)) {
  std::ifstream file(output / LedgerName);
  // A missing ledger yields no lines, so every job then counts as stale.
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    std::string field;
    std::getline(fields, field, '\t');
    Entry& entry = entries[field];
    std::getline(fields, entry.fingerprint, '\t');
    while (std::getline(fields, field, '\t')) {
      entry.files.push_back(field);
      earlierFiles.push_back(field);
    }
  }
}

bool Ledger::IsFresh(const Job& job) const {
  const auto entry = entries.find(job.name);
  return entry != entries.end() && entry->second.fingerprint == Stamp(job) &&
         std::ranges::all_of(entry->second.files,
                             [&](const std::string& file) { return exists(output / file); });
}

void Ledger::Record(const Job& job, const Batch& batch) {
  // Assigning a whole Entry empties the old file list, while earlierFiles still remembers it for
  // KeepOnly.
  Entry& entry = entries[job.name] = {batch.problems.empty() ? Stamp(job) : "failed"};
  for (const auto& file : batch.files) entry.files.push_back(file.first);
}

void Ledger::KeepOnly(const Jobs& jobs) {
  std::map<std::string, Entry> kept;
  std::set<std::string> made;
  for (const Job& job : jobs) {
    const Entry& entry = kept[job.name] = entries[job.name];
    made.insert(entry.files.begin(), entry.files.end());
  }
  entries = std::move(kept);
  // A file that has moved from one job to another stays, because it is compared with the files of
  // all the kept jobs.
  for (const std::string& file : earlierFiles) {
    if (!made.contains(file)) remove(output / file);
  }
}

void Ledger::Save() const {
  std::string text;
  for (const auto& [name, entry] : entries) {
    text += name + '\t' + entry.fingerprint;
    for (const std::string& file : entry.files) text += '\t' + file;
    text += '\n';
  }
  WriteFile(output / LedgerName, text);
}

}  // namespace mirelune::bake
