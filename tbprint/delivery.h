#pragma once
// tbprint's work for a printing program whose LPT1 is a printer of pages (pdf:DIR,
// cups:QUEUE; platform/printer/page_delivery.h starts it).
#include <iosfwd>
#include <string>

namespace tb::tbprint {

// `tbprint --deliver PROGRAM TARGET`: the print job on `in`, drawn and handed to TARGET as
// PROGRAM's job. Writes one line on `out`, where it went (empty when nothing was struck and no
// document made) or why it failed; gives 0, or the PC error number of the failure.
int Deliver(const std::string& program, const std::string& target, std::istream& in, std::ostream& out);

// `tbprint --status TARGET`: the printer status byte of TARGET as a decimal number on `out`,
// and why it is not ready, when it is not, on `err`.
int ShowStatus(const std::string& target, std::ostream& out, std::ostream& err);

}  // namespace tb::tbprint
