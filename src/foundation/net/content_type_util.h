// The MIME type of a picture file, by its extension.
#pragma once

#include <map>
#include <string>

namespace mirelune {

class ContentTypeUtil {
 public:
  static const std::map<std::string, std::string>& MimeTypes();
  // Empty for a path without extension; a general binary type for an extension not in the table.
  static std::string GetFileContentType(const std::string& path);
};

}  // namespace mirelune
