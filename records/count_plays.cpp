/*
 * Counts the plays of a log in one pass, testing each cassette first as text and then as a number.
 */
#include "records/count_plays.h"

#include "platform/error.h"
#include "records/numeric_value.h"

namespace tb::asrun {

std::string CassetteText(const Record& record) {
  std::string text = Text(record, kCassette, kCassetteLength);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

int CountPlays(const std::vector<Record>& records, PlayCounts& counts) {
  int plays = 0;
  for (const Record& record : records) {
    if (record[kKind] == kDateRecord) continue;
    std::string text = CassetteText(record);
    // Text order goes character by character: "0500" is skipped, while "12" and "10000" pass here
    // and fail the numeric test below.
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
