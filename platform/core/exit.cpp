/*
 * Rethrows the exception being handled so that the catch order, Exit before its base
 * std::exception, picks the program's ending.
 */
#include "platform/core/exit.h"

namespace tb {

ProgramEnding EndingOfCurrentException() {
  try {
    throw;
  } catch (const Exit& exit) {
    return {exit.Status(), exit.Reported(), exit.what()};
  } catch (const std::exception& e) {
    return {1, true, e.what()};
  } catch (...) {
    return {1, true, "ended by an unexpected exception"};
  }
}

}  // namespace tb
