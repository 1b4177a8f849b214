// A library of the system's, opened by its versioned name when it is first needed rather than
// before main, so that a launch does not pay for what the run may never use. A library once opened
// stays for the process: those we open this way keep threads and handlers of their own.
#pragma once

#include <optional>
#include <string>

namespace mirelune {

class SharedLibrary {
 public:
  // None when the library cannot be loaded; `Failure` then says why.
  [[nodiscard]] static std::optional<SharedLibrary> Open(const char* soname);

  // Points `function` at the library's symbol of that name. False, and `Failure` says why, when the
  // library has no such symbol.
  template <typename Function>
  [[nodiscard]] bool Bind(Function*& function, const char* name) const {
    function = reinterpret_cast<Function*>(Symbol(name));
    return function != nullptr;
  }

  // The loader's own words on the last library or symbol not found.
  static std::string Failure();

 private:
  explicit SharedLibrary(void* handle) : handle(handle) {}
  void* Symbol(const char* name) const;

  void* handle;
};

}  // namespace mirelune

// A table of a library's calls is declared from a list of X(library, call) entries, each member
// named and typed after the call that its library's header declares:
//   struct Calls { CALL_LIST(MIRELUNE_DECLARE_CALL) };
// and is filled from the optional SharedLibrary objects that the entries name, `bound` staying
// true while every call is found:
//   Calls calls; bool bound = library.has_value(); CALL_LIST(MIRELUNE_BIND_CALL)
// NOLINTNEXTLINE(bugprone-macro-parentheses): the call's name is the member's name
#define MIRELUNE_DECLARE_CALL(library, call) decltype(&::call) call = nullptr;
#define MIRELUNE_BIND_CALL(library, call) bound = bound && (library)->Bind(calls.call, #call);
