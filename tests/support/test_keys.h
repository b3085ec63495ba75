#pragma once
// The keys tests press, by name.
#include "platform/keyboard.h"

namespace tb::testing {

inline const Key kEnter(1, keys::Enter);
inline const Key kEsc(1, keys::Esc);
inline const Key kUp = keys::Extended(keys::ScanUp);
inline const Key kDown = keys::Extended(keys::ScanDown);
inline const Key kLeft = keys::Extended(keys::ScanLeft);
inline const Key kRight = keys::Extended(keys::ScanRight);
inline const Key kPgUp = keys::Extended(keys::ScanPgUp);
inline const Key kPgDn = keys::Extended(keys::ScanPgDn);
inline const Key kF2 = keys::Extended(keys::ScanF2);
inline const Key kAltQ = keys::Extended(keys::ScanAltQ);

}  // namespace tb::testing
