#include "platform/terminal/terminal_caps.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <cstring>

namespace tb {

namespace {

// Without the padding delays ($<5>) of old terminals' entries: those are for tputs to wait
// out, never bytes to send, and no terminal of today needs them.
std::string WithoutPadding(const char* s) {
  std::string text;
  for (const char* p = s; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end) {
        p = end;
        continue;
      }
    }
    text += *p;
  }
  return text;
}

std::string Str(const char* name) {
  char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  return WithoutPadding(s);
}

bool Flag(const char* name) { return tigetflag(name) > 0; }

std::string Param(const std::string& format, int a) {
  if (format.empty()) return {};
  const char* s = tiparm(format.c_str(), a);
  return s ? WithoutPadding(s) : "";
}

}  // namespace

std::optional<TerminalCaps> TerminalCaps::Load(const std::string& term) {
  int status = 0;
  // A descriptor of -1 keeps setupterm from asking any terminal for its size.
  if (term.empty() || setupterm(term.c_str(), -1, &status) != OK) return std::nullopt;
  TerminalCaps caps;
  caps.cup_ = Str("cup");
  caps.hpa_ = Str("hpa");
  caps.cuf_ = Str("cuf");
  caps.ech_ = Str("ech");
  caps.el_ = Str("el");
  caps.setaf_ = Str("setaf");
  caps.setab_ = Str("setab");
  caps.sgr0_ = Str("sgr0");
  caps.bold_ = Str("bold");
  caps.blink_ = Str("blink");
  caps.civis_ = Str("civis");
  caps.cnorm_ = Str("cnorm");
  caps.clear_ = Str("clear");
  caps.bel_ = Str("bel");
  caps.initc_ = Str("initc");
  caps.oc_ = Str("oc");
  caps.ccc_ = Flag("ccc");
  caps.setrgbf_ = Str("setrgbf");
  caps.setrgbb_ = Str("setrgbb");
  caps.sc_ = Str("sc");
  caps.rc_ = Str("rc");
  // Only the report form that the keyboard reads back.
  if (Str("u6") == "\x1b[%i%d;%dR") caps.u7_ = Str("u7");
  caps.colours_ = tigetnum("colors");
  caps.lines_ = std::max(tigetnum("lines"), 0);
  caps.columns_ = std::max(tigetnum("cols"), 0);
  caps.bce_ = Flag("bce");
  caps.autoMargins_ = Flag("am");
  caps.newlineGlitch_ = Flag("xenl");
  TERMINAL* loaded = cur_term;
  set_curterm(nullptr);
  del_curterm(loaded);
  if (caps.cup_.empty()) return std::nullopt;
  if (caps.colours_ < 8) caps.setaf_.clear(), caps.setab_.clear();
  return caps;
}

std::string TerminalCaps::MoveTo(int row, int col) const {
  const char* s = tiparm(cup_.c_str(), row, col);
  return s ? WithoutPadding(s) : "";
}

std::string TerminalCaps::Column(int col) const { return Param(hpa_, col); }
std::string TerminalCaps::Right(int count) const { return Param(cuf_, count); }
std::string TerminalCaps::Erase(int count) const { return Param(ech_, count); }
std::string TerminalCaps::Foreground(int colour) const { return Param(setaf_, colour); }
std::string TerminalCaps::Background(int colour) const { return Param(setab_, colour); }

std::string TerminalCaps::DefineColour(int index, int red, int green, int blue) const {
  if (initc_.empty()) return {};
  // terminfo takes each part on a scale of 0 to 1000; rounded up, so that entries that scale
  // back down and cut (xterm's) arrive at the same 0-255 value.
  auto scaled = [](int part) { return (part * 1000 + 254) / 255; };
  const char* s = tiparm(initc_.c_str(), index, scaled(red), scaled(green), scaled(blue));
  return s ? WithoutPadding(s) : "";
}

namespace {

// Direct colour: the entry's colour numbers are 24-bit red, green and blue.
constexpr int kDirectColours = 1 << 24;

std::string RgbSequence(const std::string& rgbFormat, const std::string& indexFormat,
                        int colours, int red, int green, int blue) {
  if (!rgbFormat.empty()) {
    const char* s = tiparm(rgbFormat.c_str(), red, green, blue);
    return s ? WithoutPadding(s) : "";
  }
  if (colours >= kDirectColours) return Param(indexFormat, (red << 16) | (green << 8) | blue);
  return {};
}

}  // namespace

std::string TerminalCaps::RgbForeground(int red, int green, int blue) const {
  return RgbSequence(setrgbf_, setaf_, colours_, red, green, blue);
}

std::string TerminalCaps::RgbBackground(int red, int green, int blue) const {
  return RgbSequence(setrgbb_, setab_, colours_, red, green, blue);
}

}  // namespace tb
