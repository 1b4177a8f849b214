/*
 * Takes the text after the last dot of the file name, lowers its case and looks it up in a fixed
 * table.
 */
#include "foundation/net/content_type_util.h"

#include <algorithm>
#include <cctype>

namespace mirelune {

const std::map<std::string, std::string>& ContentTypeUtil::MimeTypes() {
  // Keys must be lower case, as the lookup lowers the extension first.
  static const std::map<std::string, std::string> types = {
      {"jpe", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"jpg", "image/jpeg"}, {"png", "image/png"}};
  return types;
}

std::string ContentTypeUtil::GetFileContentType(const std::string& path) {
  // Only the last path part is searched, so "a.b/photo" counts as having no extension.
  const std::size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) return "";
  std::string extension = name.substr(dot + 1);
  // The unsigned char parameter matters: std::tolower is undefined for negative values.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto found = MimeTypes().find(extension);
  return found == MimeTypes().end() ? "application/octet-stream" : found->second;
}

}  // namespace mirelune
