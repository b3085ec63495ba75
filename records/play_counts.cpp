#include "records/play_counts.h"

#include <limits>

#include "platform/dos_files.h"
#include "platform/error.h"
#include "platform/program_end.h"
#include "records/numeric_value.h"
#include "screen/number_form.h"

namespace tb {

namespace {

std::int16_t CountFromValue(double value) {
  // A count line past the 16-bit range is kept at its end rather than failing the load.
  double rounded = RoundHalfEven(value);
  if (rounded > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (rounded < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(rounded);
}

}  // namespace

std::size_t PlayCounts::Index(int cassette) {
  if (cassette < kFirstCassette || cassette > kLastCassette) {
    throw Error(err::SubscriptOutOfRange, "cassette " + std::to_string(cassette));
  }
  return static_cast<std::size_t>(cassette - kFirstCassette);
}

int PlayCounts::Get(int cassette) const { return counts_[Index(cassette)]; }

void PlayCounts::Set(int cassette, int count) { counts_[Index(cassette)] = CountFromValue(count); }

void PlayCounts::AddPlay(int cassette) {
  std::int16_t& count = counts_[Index(cassette)];
  if (count < std::numeric_limits<std::int16_t>::max()) ++count;
}

std::string PlayCountFileText(const PlayCounts& counts) {
  std::string text;
  text.reserve(kCassetteCount * 5);
  for (int cassette = kFirstCassette; cassette <= kLastCassette; ++cassette) {
    text += NumberForm(counts.Get(cassette));
    text += "\r\n";
  }
  return text;
}

PlayCounts ReadPlayCountFile() {
  PlayCounts counts;
  dos::TextInput in(kPlayCountFile);
  for (int cassette = kFirstCassette; !in.AtEnd(); ++cassette) {
    std::string line = in.ReadLine();
    counts.Set(cassette, CountFromValue(NumericValue(line)));
  }
  return counts;
}

PlayCounts LoadPlayCounts(App& app) {
  app.trap = ErrorTrap::MissingFile;
  bool created = false;
  for (;;) {
    try {
      PlayCounts counts = ReadPlayCountFile();
      app.trap = ErrorTrap::None;
      return counts;
    } catch (const Error& e) {
      // The trap creates a missing file once and reads it; everything else ends the program.
      if (e.number() != err::FileNotFound || created) throw ProgramEnd{e.number()};
    }
    try {
      SavePlayCounts(PlayCounts{});
    } catch (const Error& e) {
      throw ProgramEnd{e.number()};
    }
    created = true;
  }
}

void SavePlayCounts(const PlayCounts& counts) {
  dos::ReplaceAtomically(kPlayCountFile, PlayCountFileText(counts));
}

}  // namespace tb
