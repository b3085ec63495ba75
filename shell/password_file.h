#pragma once
// The engineering password as the installation keeps it: a file of two salted yescrypt
// hashes, one of the setting in capitals and one of it in small letters, readable by its
// owner only. Nothing in it gives the password back.
#include <string>
#include <string_view>

#include "task_kit/app.h"

namespace tb {

class PasswordFile : public PasswordCheck {
 public:
  explicit PasswordFile(std::string path);

  // Exactly the setting in capitals or in small letters. With no file, or a file that is not
  // two such hashes, every entry is refused. So is every entry when the file could have been
  // set by someone else: a symbolic link, no regular file, writable by its group or by
  // others, or owned by another user than this one or root (Refusal says which).
  bool Accepts(std::string_view entry) override;
  std::string Refusal() const override { return refusal_; }

  // Replaces the file with the hashes of a new setting (see SettingProblem). Raises the PC
  // error number when it cannot be written, and FileRefused (75) for a path that is a
  // symbolic link or no regular file: a device or a FIFO is never replaced.
  static void Write(const std::string& path, std::string_view setting);

 private:
  std::string path_;
  std::string refusal_;
};

// Why a setting cannot be the password ("" when it can): it must be 1 to 255 printable
// ASCII characters, which the operator's keyboard can type.
std::string SettingProblem(std::string_view setting);

}  // namespace tb
