/*
 * Adds the plays of as-run records to the counts, passing over date records and cassette texts
 * outside the text range.
 */
#include "play_counts/count_plays.h"

#include "asrun/asrun_fields.h"
#include "numbers/numeric_value.h"
#include "platform/core/error.h"

namespace tb::asrun {

int CountPlays(const std::vector<Record>& records, PlayCounts& counts) {
  int plays = 0;
  for (const Record& record : records) {
    if (record[kKind] == kDateRecord) continue;
    std::string text = CassetteText(record);
    // Compared character by character: "200" and "10005" both pass here, and their numbers then
    // raise the error below. Plays added before that stay in counts.
    if (text < "1000" || text > "9999") continue;
    double number = RoundHalfEven(NumericValue(text));
    if (number < kFirstCassette || number > kLastCassette) {
      throw Error(err::SubscriptOutOfRange, "cassette number " + text);
    }
    counts.AddPlay(static_cast<int>(number));
    ++plays;
  }
  return plays;
}

}  // namespace tb::asrun
