#include "playlists/receive_program_log.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "platform/core/error.h"
#include "platform/files/dos_files.h"
#include "platform/process/deferred_signals.h"
#include "playlists/filter_log_line.h"
#include "screen/frame_pace.h"
#include "screen/menurtns.h"
#include "station_log/station_log.h"
#include "task_kit/alarm.h"
#include "task_kit/panel.h"

namespace tb {

namespace {

// How long one idle wait lasts at most: the keyboard may hold a key it is still decoding.
constexpr int kIdleWaitMs = 250;

enum class Ending { EndOfLog, Aborted };

// COM1 as the reception sets it up, closed again on every way out of the reception, so no
// receiver stays attached when a file error goes on to the error trap.
class OpenCom1 {
 public:
  explicit OpenCom1(SerialPort& port) : port_(port) {
    port_.SetCarrierLoss(0);
    port_.SetDtr(0);
    port_.Open(kTrafficLine);
    open_ = true;
    port_.FlushReceive();
  }
  ~OpenCom1() { Close(); }
  OpenCom1(const OpenCom1&) = delete;
  OpenCom1& operator=(const OpenCom1&) = delete;
  SerialPort& operator*() { return port_; }
  void Close() {
    if (open_) port_.Close();
    open_ = false;
  }

 private:
  SerialPort& port_;
  bool open_ = false;
};

void DrawReceiveScreen(Console& console) {
  BluePanel(console);
  FrameWindow(console, {.box = {3, 25, 5, 55}, .shadow = Shadow::Left, .colours = {0, 4}});
  console.SetColor(30, 4);
  CenterText(console, "Press ALT+Q to abort.", 4, 0);
  console.SetColor(14, 1);
  CenterText(console, "Tell Traffic to SEND THE LOG!", 12, 0);
}

// The abort key, or the end of the keyboard's input, which ends the reception as the abort
// key would.
bool AbortRequested(Keyboard& keyboard, bool& keyRead) {
  std::optional<Key> key;
  try {
    key = keyboard.PollKeepingScreen();  // the reception draws at its own pace
  } catch (const InputEnded&) {
    return true;
  }
  keyRead = key.has_value();
  return key == keys::AltQ;
}

// Raises 57 once the reception has taken longer than its limit.
class Deadline {
 public:
  Deadline(Clock& clock, const ReceptionLimit& limit)
      : clock_(clock), limit_(limit), start_(SecondsOf(clock.Now())) {}
  void Check() {
    if (limit_.seconds && SecondsOf(clock_.Now()) - start_ >= *limit_.seconds) {
      const int n = *limit_.seconds;
      throw Error(err::DeviceIoError, "COM1: no end of the program log within " +
                                          (n % 60 == 0 ? std::to_string(n / 60) + " minutes"
                                                       : std::to_string(n) + " seconds"));
    }
  }

 private:
  Clock& clock_;
  ReceptionLimit limit_;
  long long start_;
};

// Lines until "END OF LOG" stands at columns 103 to 112 or the operator aborts. The keyboard
// is read after every line end and whenever no received byte is waiting. The screen goes to
// the terminal at most once a frame, and within a frame of the line falling quiet.
Ending Listen(App& app, SerialPort& port, LogReception& reception, dos::OutputFile& log,
              Deadline& deadline) {
  Console& console = app.dev.console;
  FramePace frames;
  bool undrawn = false;  // a line ended since the last frame
  // Bytes are taken from the port a piece at a time and looked at one by one.
  std::array<std::uint8_t, 4096> piece;
  std::size_t at = 0, have = 0;
  auto drawIfDue = [&] {
    if (undrawn && frames.Take(std::chrono::steady_clock::now())) {
      console.Flush();
      undrawn = false;
    }
  };
  for (;;) {
    StopIfInterrupted();
    deadline.Check();
    bool keyRead = false;
    if (AbortRequested(app.dev.keyboard, keyRead)) return Ending::Aborted;
    bool lineEnded = false;
    while (!lineEnded) {
      if (at == have) {
        if (!port.DataWaiting()) break;
        have = port.ReadBytes(piece.data(), piece.size());
        at = 0;
        if (have == 0) break;
      }
      const std::uint8_t* run = piece.data() + at;
      const std::uint8_t* pieceEnd = piece.data() + have;
      const std::uint8_t* runEnd =
          std::find_if(run, pieceEnd, [](std::uint8_t b) { return b < 32; });
      if (run == runEnd) {
        ++at;
        ++reception.bytesReceived;
        FilterLogLine(reception, log, console);
        lineEnded = true;
        continue;
      }
      std::size_t taken = reception.line.AppendRun(
          {reinterpret_cast<const char*>(run), static_cast<std::size_t>(runEnd - run)});
      at += taken;
      reception.bytesReceived += taken;
      if (reception.line.EndOfLog()) return Ending::EndOfLog;
    }
    if (lineEnded) {
      undrawn = true;
      drawIfDue();
    } else if (!keyRead) {
      // Traffic's side gone: a failed reception, not an endless wait.
      if (port.LineEnded()) throw Error(err::DeviceIoError, "COM1: the line ended");
      drawIfDue();
      port.WaitForInput(app.dev.keyboard.PollFd(),
                        undrawn ? frames.MsLeft(std::chrono::steady_clock::now()) : kIdleWaitMs);
    }
  }
}

void Received(App& app, LogReception& reception, dos::OutputFile& log, OpenCom1& com1) {
  Console& console = app.dev.console;
  FilterLogLine(reception, log, console);
  log.Close();
  app.dev.speaker.Bell();
  BluePanel(console);
  FrameWindow(console, {.box = {10, 10, 14, 69}, .shadow = Shadow::Left, .colours = {0, 3}});
  console.SetColor(0, 3);
  CenterText(console, "The Program Log has been received!", 11, 0);
  com1.Close();
  console.Flush();
  app.dev.clock.Pause(1000, &app.dev.keyboard);
  CenterText(console, "Now using Quennel's Playlist Utilities...", 11, 0);
  console.Flush();
}

void Aborted(App& app, dos::OutputFile& log, OpenCom1& com1) {
  Console& console = app.dev.console;
  log.Discard();  // the partial log never took the file's name
  Alarm(app.dev.speaker);
  BluePanel(console);
  FrameWindow(console, {.box = {10, 10, 12, 69}, .shadow = Shadow::Left, .colours = {0, 4}});
  console.SetColor(14, 4);
  CenterText(console, "THE LOG UPLOAD HAS BEEN TERMINATED AT YOUR REQUEST!!", 11, 0);
  com1.Close();
  console.Flush();
  app.dev.clock.Pause(3000, &app.dev.keyboard);
}

}  // namespace

bool ReceiveProgramLog(App& app, std::string_view dayCode, const ReceptionLimit& limit) {
  LogReception reception;
  const std::string fileName = "LOG-" + std::string(dayCode) + ".DAT";
  auto note = [&](std::string_view ending) {
    station_log::Reception(fileName, ending, reception.linesReceived, reception.bytesReceived);
  };
  try {
    DrawReceiveScreen(app.dev.console);
    app.dev.console.Flush();
    OpenCom1 com1(app.dev.com1);
    dos::OutputFile log(app.settings.drives, fileName, dos::OutputFile::Mode::Create);
    Deadline deadline(app.dev.clock, limit);
    if (Listen(app, *com1, reception, log, deadline) == Ending::EndOfLog) {
      Received(app, reception, log, com1);
      note("END OF LOG");
      return false;
    }
    Aborted(app, log, com1);
    note("abort");
    return true;
  } catch (const Error& e) {
    note(e.what());
    throw;
  } catch (const Interrupted& stop) {
    note("signal " + std::to_string(stop.signal));
    throw;
  }
}

}  // namespace tb
