/*
 * Formats a correction as text and files it through HistoryWriter::Add under its own date, then
 * reads such files back by way of each day's current manifest.
 */
#include "history/corrections.h"

#include "archive/log_identity.h"
#include "archive/sha256.h"
#include "history/iso_date.h"

namespace tb::history {

namespace {

std::string OneLine(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return text;
}

}  // namespace

std::string CorrectionText(const Correction& c) {
  return "WHEN " + IsoMoment(c.when) + "\r\nBY " + OneLine(c.by) + "\r\nWHAT " + OneLine(c.what) +
         "\r\nWAS " + OneLine(c.was) + "\r\nBECAME " + OneLine(c.became) + "\r\n";
}

void RecordCorrection(HistoryWriter& writer, const Correction& correction) {
  std::string text = CorrectionText(correction);
  // The name comes from the text's hash: the same correction recorded twice gets the same name and
  // content, which Add skips as already held.
  std::string name =
      "CORRECTION-" + archive::Sha256Hex(text).substr(0, archive::kNameHashDigits) + ".TXT";
  writer.Add(IsoDate(DayOf(correction.when)), {{std::move(name), std::move(text)}});
}

std::vector<std::string> CorrectionTexts(const std::filesystem::path& archive) {
  std::vector<std::string> texts;
  for (const std::string& date : Days(archive)) {
    std::optional<Manifest> m = CurrentManifest(archive, date);
    if (!m) continue;
    // A file in the day's folder that the manifest does not list is not returned.
    for (const FileEntry& f : m->files)
      if (f.name.starts_with("CORRECTION-")) texts.push_back(ReadDayFile(archive, date, f.name));
  }
  return texts;
}

}  // namespace tb::history
