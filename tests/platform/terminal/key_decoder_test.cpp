/*
 * Feeds terminal byte sequences to a KeyDecoder and compares the keys that come out with those of
 * a PC keyboard: characters as code page 437 bytes, other keys as extended scan codes. The table
 * cases go through Decode, where the end of a burst stands for a pause in typing and settles
 * whatever is still unfinished. The tests after the table mostly drive a decoder by hand, to see
 * what it holds between bytes and how it gets out of a sequence that does not end.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/test_keys.h"

namespace tb {
namespace {

// Bursts of bytes, each followed by an idle wait, and the keys they must give.
struct DecodeCase {
  const char* name;
  // Where the bytes are split matters: ESC and "q" in one burst are Alt+Q, scan code 16, but in
  // two bursts they are the keys ESC and q.
  std::vector<std::string> bursts;
  std::vector<Key> keys;
};

// One decoder serves all the bursts of a case, so anything wrongly left over from one burst shows
// up in the keys of the next.
std::vector<Key> Decode(const std::vector<std::string>& bursts) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  for (const std::string& burst : bursts) {
    for (char c : burst) decoder.Add(static_cast<std::uint8_t>(c));
    // Called even when nothing is held, as after "\r", where it must add no key.
    decoder.Timeout();
    while (decoder.HasKey()) keys.push_back(decoder.Take());
  }
  return keys;
}

Key Ch(char c) { return Key(c); }
Key Ext(std::uint8_t scan) { return Key::Extended(scan); }

class KeyDecoderTable : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(KeyDecoderTable, GivesThePcKeys) { EXPECT_EQ(Decode(GetParam().bursts), GetParam().keys); }

// Some literals are split, as in "\x1b" "a", because a hex escape takes in every hex digit that
// follows: "\x1ba" would be read as one escape.
const DecodeCase kCases[] = {
    {"Letters", {"aZ 9"}, {Ch('a'), Ch('Z'), Ch(' '), Ch('9')}},
    {"EnterFromCrOrLfAndCrLfIsOne", {"\r", "a\n", "\r\n"}, {Ch(13), Ch('a'), Ch(13), Ch(13)}},
    {"BackspaceFromDelOrCtrlH", {"\x7f\x08"}, {Ch(8), Ch(8)}},
    {"LoneEscAfterTheWait", {"\x1b"}, {Ch(27)}},
    {"TwoEscs", {"\x1b\x1b"}, {Ch(27), Ch(27)}},
    {"CursorKeysCsi", {"\x1b[A\x1b[B\x1b[D\x1b[C"}, {Ext(72), Ext(80), Ext(75), Ext(77)}},
    {"CursorKeysSs3", {"\x1bOA\x1bOB\x1bOD\x1bOC"}, {Ext(72), Ext(80), Ext(75), Ext(77)}},
    {"ModifiedArrowIsTheArrow", {"\x1b[1;5A"}, {Ext(72)}},
    {"PageKeys", {"\x1b[5~\x1b[6~"}, {Ext(73), Ext(81)}},
    {"F1ToF4Variants",
     {"\x1bOP\x1b[11~\x1b[[A\x1bOQ\x1b[12~\x1bOR\x1b[13~\x1bOS\x1b[14~"},
     {Ext(59), Ext(59), Ext(59), Ext(60), Ext(60), Ext(61), Ext(61), Ext(62), Ext(62)}},
    {"F5ToF10",
     {"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[[E"},
     {Ext(63), Ext(64), Ext(65), Ext(66), Ext(67), Ext(68), Ext(63)}},
    {"AltLetterEitherCase", {"\x1bq\x1bQ\x1b" "a\x1bm"}, {Ext(16), Ext(16), Ext(30), Ext(50)}},
    {"EscThenLetterInLaterBurstsIsTwoKeys", {"\x1b", "q"}, {Ch(27), Ch('q')}},
    {"EscOThenWaitIsAltO", {"\x1bO"}, {Ext(24)}},
    {"EscBracketThenWaitIsEscAndBracket", {"\x1b["}, {Ch(27), Ch('[')}},
    {"UnknownSequenceDropped", {"\x1b[200~x"}, {Ch('x')}},
    {"MouseReportDropped", {"\x1b[<0;3;4Mx"}, {Ch('x')}},
    {"CutOffSequenceDropped", {"\x1b[1;", "y"}, {Ch('y')}},
    {"EscBeforeControlByte", {"\x1b\r"}, {Ch(27), Ch(13)}},
    {"Utf8BackToCp437", {"\xc3\xa9\xe2\x95\x94\xc2\xb1\xc2\xa0"},
     {Ch('\x82'), Ch('\xc9'), Ch('\xf1'), Ch('\xff')}},
    {"Utf8WithoutPcGlyphDropped", {"\xe2\x82\xac" "a"}, {Ch('a')}},
    {"BrokenUtf8Dropped", {"\xc3" "a\x80" "b"}, {Ch('a'), Ch('b')}},
    {"KeypadEnter", {"\x1bOM"}, {Ch(13)}},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyDecoderTable, ::testing::ValuesIn(kCases),
                         testing::CaseName());

TEST(KeyDecoder, HoldsAnEscUntilTheWaitOrTheRestArrives) {
  KeyDecoder decoder;
  decoder.Add(0x1b);
  EXPECT_TRUE(decoder.Holding());
  EXPECT_FALSE(decoder.HasKey());
  // The sequence is completed by its last byte alone; no Timeout is needed to get the key.
  decoder.Add('[');
  decoder.Add('B');
  EXPECT_FALSE(decoder.Holding());
  ASSERT_TRUE(decoder.HasKey());
  EXPECT_EQ(decoder.Take(), Ext(80));
}

// No Timeout is called, so the decoder has to give up on the strength of the bytes alone. The z,
// which could have closed a sequence of normal length, must come through as a key. Only the last
// key is compared here.
TEST(KeyDecoder, OverlongSequenceIsGivenUpAndTheInputGoesOn) {
  KeyDecoder decoder;
  std::string endless = "\x1b[" + std::string(200, '1') + "z";
  for (char c : endless) decoder.Add(static_cast<std::uint8_t>(c));
  EXPECT_FALSE(decoder.Holding());
  std::optional<Key> last;
  while (decoder.HasKey()) last = decoder.Take();
  EXPECT_EQ(last, Ch('z'));
}

TEST(KeyDecoder, RunawaySequenceIsDroppedWholeAndTheNextKeyComes) {
  const std::string runaway = "\x1b[" + std::string(2000, '1') + ";" + std::string(500, '2');
  // Here the whole result counts: none of the 2,500 digits nor the semicolon may leak out as keys,
  // and the x straight after them is not swallowed.
  EXPECT_EQ(Decode({runaway + "x"}), std::vector<Key>{Ch('x')});
  // After a pause the next key comes, a digit too.
  EXPECT_EQ(Decode({runaway, "1"}), std::vector<Key>{Ch('1')});
  EXPECT_EQ(Decode({runaway, "\x1b[B"}), std::vector<Key>{Ext(80)});
  // While it runs on, the decoder holds, so that a pause settles it.
  KeyDecoder decoder;
  for (char c : runaway) decoder.Add(static_cast<std::uint8_t>(c));
  EXPECT_TRUE(decoder.Holding());
  EXPECT_FALSE(decoder.HasKey());
  decoder.Timeout();
  EXPECT_FALSE(decoder.Holding());
}

}  // namespace
}  // namespace tb
