#pragma once
// The seven weekdays of the day menus, in menu order (hot keys A to G, then Q "-Main Menu").
#include <array>
#include <string_view>

namespace tb {

struct Day {
  std::string_view menuText;  // "-MONDAY"
  std::string_view title;     // "MONDAY......", the name padded with full stops to 12
  std::string_view code;      // "MON"
};

inline constexpr std::array<Day, 7> kDays{{
    {"-MONDAY", "MONDAY......", "MON"},
    {"-TUESDAY", "TUESDAY.....", "TUE"},
    {"-WEDNESDAY", "WEDNESDAY...", "WED"},
    {"-THURSDAY", "THURSDAY....", "THU"},
    {"-FRIDAY", "FRIDAY......", "FRI"},
    {"-SATURDAY", "SATURDAY....", "SAT"},
    {"-SUNDAY", "SUNDAY......", "SUN"},
}};

inline constexpr std::string_view kDayMenuItems = "A B C D E F G Q";
inline constexpr std::string_view kMainMenuText = "-Main Menu";

}  // namespace tb
