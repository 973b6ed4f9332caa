// Texts the user reads, as the core writes them: Japanese source texts that the window may show
// in another language. The core has no translation machinery of its own; it marks each source
// text with KABEFUDA_TRANSLATE_NOOP so that lupdate collects it (scripts/update-translations.sh
// aliases it to QT_TRANSLATE_NOOP), and a text with variable parts (a file name, a reason, a
// time) is a template with %1 %2 ... and its arguments, so that a translation is a whole sentence.
#pragma once

#include <string>
#include <vector>

// Marks text as a source text of context, the text itself unchanged.
#define KABEFUDA_TRANSLATE_NOOP(context, text) text

namespace kabefuda {

// The context all core texts are translated in.
inline constexpr const char* CoreTextContext = "Core";

struct UserText {
  struct Arg {
    std::string Text;
    // The argument may itself be a core source text (a reason the core gives), translated when
    // it is one; file names and the system's words never are.
    bool MayBeSourceText = false;
  };
  const char* Source = "";  // a marked source text, %1 .. %9 standing for Args in order
  std::vector<Arg> Args;
};

// template with every %n (n = 1..9) replaced by args[n - 1] in one pass, so an argument holding
// "%1" stays as it is; a %n without an argument, and any other %, stays too.
std::string SubstituteArgs(const std::string& templateText, const std::vector<std::string>& args);

// The text in its source language.
std::string SourceTextOf(const UserText& text);

}  // namespace kabefuda
