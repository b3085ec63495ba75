#pragma once
// A data file whose contents cannot be trusted: the work stops with the file named and the
// problem said, and the file is left as it was.
#include <string>

#include "platform/core/error.h"

namespace tb {

class DamagedFile : public Error {
 public:
  // `problem` completes "<file> is damaged: ...", e.g. "a 1Ah byte on line 12".
  DamagedFile(int number, std::string file, std::string problem)
      : Error(number, file + " is damaged: " + problem), file_(std::move(file)),
        problem_(std::move(problem)) {}
  const std::string& file() const { return file_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_;
  std::string problem_;
};

}  // namespace tb
