#include "numbers/number_form.h"

namespace tb {

std::string NumberForm(long long value) {
  // Built from the unsigned magnitude so the most negative value needs no special case.
  unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string text(1, value < 0 ? '-' : ' ');
  text += std::to_string(magnitude);
  text += ' ';
  return text;
}

}  // namespace tb
