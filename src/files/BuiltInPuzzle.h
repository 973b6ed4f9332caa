// The problem that the program shows at start: a 50 x 64 board with a unique solution that
// reasoning finds, held as the lines of its puzzle text (header and picture, no saved game).
#pragma once

#include <string>
#include <vector>

namespace kabefuda {

// The header "  50  64" followed by the 101 picture lines of 129 characters each.
const std::vector<std::string>& BuiltInPuzzleLines();

}  // namespace kabefuda
