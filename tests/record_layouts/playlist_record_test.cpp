/*
 * Checks how a playlist record holds numbers and times: packed BCD both ways, then a blank 64-byte
 * record filled through its setters and read back.
 */
#include "record_layouts/playlist_record.h"

#include <gtest/gtest.h>

namespace tb::playlist {
namespace {

TEST(PackedBcd, TensInTheHighHalf) {
  const struct {
    int value;
    std::uint8_t byte;
  } cases[] = {{0, 0x00}, {5, 0x05}, {9, 0x09}, {10, 0x10}, {30, 0x30}, {59, 0x59}, {99, 0x99}};
  for (const auto& c : cases) {
    EXPECT_EQ(PackedBcd(c.value), c.byte) << c.value;
    EXPECT_EQ(FromPackedBcd(c.byte), c.value) << c.value;
  }
}

TEST(PackedBcd, ByteWithANonDigitHalfHasNoValue) {
  EXPECT_EQ(FromPackedBcd(0xFF), std::nullopt);
  EXPECT_EQ(FromPackedBcd(0x1A), std::nullopt);
  EXPECT_EQ(FromPackedBcd(0xA1), std::nullopt);
}

TEST(PlaylistRecord, TemplateNumberAndClock) {
  std::string record = RecordTemplate();
  std::string expected(64, '\xFF');
  expected.replace(1, 8, "        ");
  EXPECT_EQ(record, expected);

  SetNumber(record, 123);
  SetClock(record, kDuration, {1, 30, 45});
  expected.replace(1, 8, "123     ");
  // 1:30:45 is stored from its low end: a zero byte, then 45h, 30h, 01h. The explicit length 4 is
  // needed because the literal starts with a NUL and would otherwise make an empty string.
  expected.replace(44, 4, std::string("\x00\x45\x30\x01", 4));
  EXPECT_EQ(record, expected);

  EXPECT_EQ(Number(record), 123);
  EXPECT_EQ(ClockAt(record, kDuration), (BcdTime{1, 30, 45}));
  EXPECT_EQ(ClockAt(record, kTime), std::nullopt);
}

}  // namespace
}  // namespace tb::playlist
