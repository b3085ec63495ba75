#pragma once
// The screens both recovery tools open with: an explanation beside a day menu, then a
// confirmation box. They differ only in the texts and in where the day menu stands.
#include <span>
#include <string_view>

#include "days/day_table.h"
#include "task_kit/app.h"

namespace tb {

struct ExplanationLine {
  int row;
  std::string_view text;
};

struct RecoveryScreen {
  std::string_view title;                    // in the explanation window's top edge
  std::span<const ExplanationLine> lines;    // at column 29, bright white on magenta
  int dayMenuTop;                            // top row of the day menu's window
  std::string_view question;                 // "... for " before the day title
};

// Shows the explanation and the day menu until a day is picked and confirmed with Y, and
// returns that day. "-Main Menu" abandons the task for the main menu.
const Day& ChooseRecoveryDay(App& app, const RecoveryScreen& screen);

}  // namespace tb
