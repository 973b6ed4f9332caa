// Filling a text's template.
#include "board/UserText.h"

namespace kabefuda {

std::string SubstituteArgs(const std::string& templateText, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(templateText.size());
  for (size_t k = 0; k < templateText.size(); ++k) {
    const char c = templateText[k];
    // Only one digit is read, so "%12" is argument 1 followed by a literal 2; a '%' ending the
    // template fails the bound check and is copied.
    if (c == '%' && k + 1 < templateText.size() && templateText[k + 1] >= '1' && templateText[k + 1] <= '9') {
      const size_t n = static_cast<size_t>(templateText[k + 1] - '1');
      if (n < args.size()) {
        out += args[n];
        // Steps onto the digit; the loop's own increment then passes it.
        ++k;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string SourceTextOf(const UserText& text) {
  std::vector<std::string> args;
  args.reserve(text.Args.size());
  // MayBeSourceText plays no part here: arguments go in untranslated.
  for (const UserText::Arg& arg : text.Args) args.push_back(arg.Text);
  return SubstituteArgs(text.Source, args);
}

}  // namespace kabefuda
