/*
 * Turns the bytes of a playlist file into a PullList. ReadPullList loads the whole file and leaves
 * the work to PullListOf, which steps through records of fixed size. Marks stay None here, because
 * they depend on the neighbouring lists.
 */
#include "pickprt/read_list.h"

#include <unordered_set>

#include "platform/core/error.h"
#include "platform/files/dos_files.h"
#include "record_layouts/playlist_record.h"

namespace tb::pickprt {

// 45h gives "45" and 07h gives "07"; 5Ah fails the low-digit test and shows its value, "90"; FFh
// is 255 and is cut to "25".
std::string BcdDigits(std::uint8_t b) {
  // Unlike the other readers, PICKPRT decodes only 10h-59h and shows any other byte as is.
  const int value = b >= 0x10 && b <= 0x59 && (b & 0x0F) <= 9 ? playlist::BcdValue(b) : b;
  std::string digits = std::to_string(value);
  return value < 10 ? "0" + digits : digits.substr(0, 2);
}

PullList ReadPullList(const dos::Drives& drives, const std::string& fileName, bool takeStartText,
                      const std::function<void(std::size_t)>& onNewCart) {
  return PullListOf(dos::ReadAll(drives, fileName), fileName, takeStartText, onNewCart);
}

PullList PullListOf(std::string_view data, const std::string& fileName, bool takeStartText,
                    const std::function<void(std::size_t)>& onNewCart) {
  // Checked before the first record, so a broken file reports no carts. An empty file passes and
  // gives an empty list.
  if (data.size() % kPlaylistRecordSize != 0) {
    throw Error(err::InputPastEnd, fileName + " ends inside a record");
  }
  PullList list{fileName, {}, {}};
  std::unordered_set<std::string> seen;
  for (std::size_t at = 0; at < data.size(); at += kPlaylistRecordSize) {
    const std::string_view record = data.substr(at, kPlaylistRecordSize);
    // Comes before the cart test, since the first record gives the start time whatever its kind.
    if (at == 0 && takeStartText) {
      list.startText = BcdDigits(playlist::Byte(record, playlist::kTimeHours)) +
                       BcdDigits(playlist::Byte(record, playlist::kTimeMinutes));
    }
    if (!playlist::IsCart(record)) continue;
    std::string id(playlist::CartIdField(record));
    // Blanks go before the duplicate test, so IDs that differ only in blanks count as one cart.
    std::erase(id, ' ');
    if (!seen.insert(id).second) continue;
    list.carts.push_back({id, mark::None});
    onNewCart(list.carts.size());
  }
  return list;
}

}  // namespace tb::pickprt
