// The receive buffer's flow control as a pure object: fills and reads against what is sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/serial/serial_ring.h"
#include "tests/support/case_name.h"

namespace tb {
namespace {

// One step: store `count` data bytes (positive), take them (negative), or discard all (0).
struct Step {
  int count;
  std::string sent;  // the flow bytes the step makes us send
  std::size_t buffered;
};

struct FlowCase {
  const char* name;
  std::vector<Step> steps;
};

const std::string kOff(1, static_cast<char>(kXoff));
const std::string kOn(1, static_cast<char>(kXon));

class FlowTable : public ::testing::TestWithParam<FlowCase> {};

TEST_P(FlowTable, SendsXoffAndXonAtTheThresholds) {
  SerialRing ring;
  std::uint8_t next = 0;
  int stepNo = 0;
  for (const Step& step : GetParam().steps) {
    std::string sent;
    if (step.count > 0) {
      for (int i = 0; i < step.count; ++i) {
        ASSERT_GT(ring.Room(), 0u) << "step " << stepNo;
        // Data bytes only: keep clear of the two flow-control codes.
        if (std::uint8_t reply = ring.Receive(static_cast<std::uint8_t>(0x20 + next++ % 0x60))) {
          sent += static_cast<char>(reply);
        }
      }
    } else if (step.count < 0) {
      for (int i = 0; i < -step.count; ++i) {
        if (std::uint8_t reply = ring.Take().reply) sent += static_cast<char>(reply);
      }
    } else if (std::uint8_t reply = ring.Discard()) {
      sent += static_cast<char>(reply);
    }
    EXPECT_EQ(sent, step.sent) << "step " << stepNo;
    EXPECT_EQ(ring.Count(), step.buffered) << "step " << stepNo;
    ++stepNo;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ring, FlowTable,
    ::testing::Values(
        FlowCase{"XoffJustAbove6144ThenXonJustBelow2048",
                 {{6144, "", 6144}, {1, kOff, 6145}, {-4097, "", 2048}, {-1, kOn, 2047}}},
        FlowCase{"XoffOnlyOnceWhileAbove",
                 {{6145, kOff, 6145}, {2047, "", 8192}, {-1000, "", 7192}, {1000, "", 8192}}},
        FlowCase{"XonOnlyAfterAnXoff", {{6144, "", 6144}, {-6144, "", 0}, {100, "", 100}, {-100, "", 0}}},
        FlowCase{"NoNewXoffBeforeTheXon",
                 {{6145, kOff, 6145}, {-3000, "", 3145}, {3000, "", 6145}, {-4098, kOn, 2047}}},
        FlowCase{"AFullCycleArmsTheNextXoff",
                 {{6145, kOff, 6145}, {-4098, kOn, 2047}, {4098, kOff, 6145}, {-6145, kOn, 0}}},
        FlowCase{"DiscardPaysTheXonOwed", {{7000, kOff, 7000}, {0, kOn, 0}, {6145, kOff, 6145}}},
        FlowCase{"DiscardOwesNothingWithoutXoff", {{500, "", 500}, {0, "", 0}}}),
    testing::CaseName());

TEST(SerialRing, KeepsOrderAcrossTheWrapAndNeverTakesMoreThanItsSize) {
  SerialRing ring;
  std::vector<std::uint8_t> in, out;
  for (int round = 0; round < 5; ++round) {
    while (ring.Room() > 0) {
      std::uint8_t b = static_cast<std::uint8_t>(0x20 + in.size() % 200);
      in.push_back(b);
      ring.Receive(b);
    }
    EXPECT_EQ(ring.Count(), SerialRing::kSize);
    for (int i = 0; i < 3000; ++i) out.push_back(ring.Take().byte);
  }
  while (!ring.Empty()) out.push_back(ring.Take().byte);
  EXPECT_EQ(out, in);
}

TEST(SerialRing, TellsTheReaderWhenItFreedAFullBuffer) {
  SerialRing ring;
  for (std::size_t i = 0; i < SerialRing::kSize; ++i) ring.Receive('a');
  EXPECT_TRUE(ring.Take().freedRoom);
  EXPECT_FALSE(ring.Take().freedRoom);
}

// Taking a piece at a time keeps the order across the wrap, and makes the flow decisions of
// the bytes it takes: the XON once the piece leaves fewer than kXonBelow, the room freed.
TEST(SerialRing, APieceAtATimeKeepsOrderAndFlowAsByteByByte) {
  SerialRing ring;
  // The bytes sent, counting up and passing over XON and XOFF, which the ring consumes.
  auto after = [](std::uint8_t b) {
    do ++b; while (b == kXon || b == kXoff);
    return b;
  };
  std::uint8_t sent = 0;
  auto fill = [&](std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) ring.Receive(sent = after(sent));
  };
  fill(SerialRing::kSize - 100);
  std::vector<std::uint8_t> piece(SerialRing::kSize);
  SerialRing::TakenMany first = ring.Take(piece.data(), 100);
  EXPECT_EQ(first.count, 100u);
  EXPECT_EQ(first.reply, 0) << "still far above the XON threshold";
  fill(200);  // past the end of the buffer: the wrap
  ASSERT_TRUE(ring.XoffSent());
  std::size_t total = 0;
  std::uint8_t xon = 0;
  while (!ring.Empty()) {
    SerialRing::TakenMany taken = ring.Take(piece.data() + total, 3000);
    total += taken.count;
    if (taken.reply) xon = taken.reply;
  }
  EXPECT_EQ(total, SerialRing::kSize);
  EXPECT_EQ(xon, kXon);
  EXPECT_FALSE(ring.XoffSent());
  std::uint8_t expected = 0;
  for (int i = 0; i < 100; ++i) expected = after(expected);
  for (std::size_t i = 0; i < total; ++i) {
    expected = after(expected);
    ASSERT_EQ(piece[i], expected) << "at " << i;
  }
  EXPECT_EQ(ring.Take(piece.data(), 10).count, 0u);
}

TEST(SerialRing, ConsumesThePeersXonAndXoff) {
  SerialRing ring;
  for (std::uint8_t b : {kXoff, std::uint8_t('a'), kXon, kXoff, std::uint8_t('b')}) ring.Receive(b);
  EXPECT_TRUE(ring.PeerPaused());
  ring.Receive(kXon);
  EXPECT_FALSE(ring.PeerPaused());
  ASSERT_EQ(ring.Count(), 2u);
  EXPECT_EQ(ring.Take().byte, 'a');
  EXPECT_EQ(ring.Take().byte, 'b');
}

TEST(SerialRing, WithoutFlowControlStoresEverythingAndSendsNothing) {
  SerialRing ring(false);
  std::string sent;
  for (std::size_t i = 0; i < SerialRing::kSize; ++i) {
    if (std::uint8_t reply = ring.Receive(i % 2 ? kXon : kXoff)) sent += static_cast<char>(reply);
  }
  while (!ring.Empty()) {
    if (std::uint8_t reply = ring.Take().reply) sent += static_cast<char>(reply);
  }
  EXPECT_EQ(sent, "");
  EXPECT_FALSE(ring.PeerPaused());
}

}  // namespace
}  // namespace tb
