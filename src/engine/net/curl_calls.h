// The calls that the HTTP client makes into libcurl, which is loaded with the first transfer: it
// brings two dozen libraries of its own, and a launch needs none of them. Only Http uses this.
#pragma once

// The calls go through the table, so the header's checking macros of the same names are left out.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "engine/platform/shared_library.h"

#define MIRELUNE_CURL_CALLS(X)      \
  X(curl, curl_global_init)         \
  X(curl, curl_global_cleanup)      \
  X(curl, curl_multi_init)          \
  X(curl, curl_multi_cleanup)       \
  X(curl, curl_multi_add_handle)    \
  X(curl, curl_multi_remove_handle) \
  X(curl, curl_multi_perform)       \
  X(curl, curl_multi_info_read)     \
  X(curl, curl_easy_init)           \
  X(curl, curl_easy_cleanup)        \
  X(curl, curl_easy_setopt)         \
  X(curl, curl_easy_getinfo)        \
  X(curl, curl_easy_strerror)       \
  X(curl, curl_slist_append)        \
  X(curl, curl_slist_free_all)      \
  X(curl, curl_mime_init)           \
  X(curl, curl_mime_free)           \
  X(curl, curl_mime_addpart)        \
  X(curl, curl_mime_name)           \
  X(curl, curl_mime_data)           \
  X(curl, curl_mime_filename)       \
  X(curl, curl_mime_type)

namespace mirelune {

struct CurlCalls {
  MIRELUNE_CURL_CALLS(MIRELUNE_DECLARE_CALL)
};

// Loads libcurl on the first call. None, and one log line for the run, when it is not on the
// system: every transfer then fails as one does without a network.
const CurlCalls* Curl();

}  // namespace mirelune
