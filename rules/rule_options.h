#pragma once

#include <string>

namespace pelkor {

inline constexpr const char* kHorizontalVerticalMode = "Horizontal / Vertical mode";

// The options window's controls as the rules read them, taken at the moment of each call.
struct RuleOptions {
    std::string neighbour_rule = kHorizontalVerticalMode;  // item text of the neighbour-rule list
    bool timekiller = false;                               // the time-killer box is checked
    std::string seconds = "3";                             // item text of the seconds list

    bool orthogonal() const { return neighbour_rule == kHorizontalVerticalMode; }
};

}  // namespace pelkor
