// The log: one line at a time on standard error, from any thread.
#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

namespace mirelune {

void LogLine(std::string line);

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace mirelune
