#include "page_printer/cups_queue.h"

#include <cups/cups.h>

#include <array>
#include <memory>
#include <string_view>

#include "platform/core/error.h"

namespace tb {

namespace {

// Longest name IPP takes (job-name, document-name).
constexpr std::size_t kMaxIppName = 255;

using Response = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

// A reason's keyword without its severity (media-empty-error is media-empty).
std::string_view Keyword(std::string_view reason) {
  for (std::string_view suffix : {"-error", "-warning", "-report"}) {
    if (reason.ends_with(suffix)) return reason.substr(0, reason.size() - suffix.size());
  }
  return reason;
}

struct ReasonStatus {
  std::string_view keyword;
  std::uint8_t status;
};

// In this order of precedence: paper out tells the operator the most.
constexpr std::array kReasonStatus = {
    ReasonStatus{"media-empty", queue_status::kPaperOut},
    ReasonStatus{"media-needed", queue_status::kPaperOut},
    ReasonStatus{"door-open", queue_status::kFault},
    ReasonStatus{"cover-open", queue_status::kFault},
    ReasonStatus{"interlock-open", queue_status::kFault},
    ReasonStatus{"media-jam", queue_status::kFault},
    ReasonStatus{"toner-empty", queue_status::kFault},
    ReasonStatus{"marker-supply-empty", queue_status::kFault},
    ReasonStatus{"output-area-full", queue_status::kFault},
    ReasonStatus{"offline", queue_status::kOffline},
    ReasonStatus{"shutdown", queue_status::kOffline},
    ReasonStatus{"timed-out", queue_status::kOffline},
};

std::uint8_t StatusOfReasons(ipp_attribute_t* reasons) {
  std::size_t best = kReasonStatus.size();
  for (int i = 0; reasons && i < ippGetCount(reasons); ++i) {
    const char* text = ippGetString(reasons, i, nullptr);
    const std::string_view keyword = Keyword(text ? text : "");
    for (std::size_t k = 0; k < best; ++k) {
      if (kReasonStatus[k].keyword == keyword) best = k;
    }
  }
  return best < kReasonStatus.size() ? kReasonStatus[best].status : kPrinterReady;
}

// At most IPP's length, never cutting a UTF-8 character.
std::string IppName(std::string text) {
  if (text.size() <= kMaxIppName) return text;
  std::size_t end = kMaxIppName;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

[[noreturn]] void RaiseSubmission(const std::string& queue, std::string_view step) {
  throw Error(err::DeviceFault, "cups:" + queue + " " + std::string(step) + ": " + cupsLastErrorString());
}

}  // namespace

CupsQueue::CupsQueue(std::string queue) : queue_(std::move(queue)) {}

std::optional<std::string> CupsQueue::Name() const {
  if (!queue_.empty()) return queue_;
  const char* name = cupsGetDefault2(CUPS_HTTP_DEFAULT);
  if (!name) return std::nullopt;
  return std::string(name);
}

std::uint8_t CupsQueue::Status() {
  const std::optional<std::string> name = Name();
  if (!name) return queue_status::kNoPrinter;
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                   "/printers/%s", name->c_str());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const kWanted[] = {"printer-state", "printer-state-reasons",
                                        "printer-is-accepting-jobs"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kWanted)), nullptr, kWanted);
  Response response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"), &ippDelete);
  if (!response || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) return queue_status::kNoPrinter;

  const std::uint8_t byReason =
      StatusOfReasons(ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_KEYWORD));
  if (byReason != kPrinterReady) return byReason;
  ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
  ipp_attribute_t* accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
  const bool stopped = state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
  const bool rejecting = accepting && !ippGetBoolean(accepting, 0);
  return stopped || rejecting ? queue_status::kOffline : kPrinterReady;
}

std::string CupsQueue::Deliver(const PrintJob& job) {
  const std::optional<std::string> name = Name();
  if (!name) throw Error(err::DeviceFault, "cups: there is no default destination");
  const std::string title = IppName(job.title);
  const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, name->c_str(), title.c_str(), 0, nullptr);
  if (id == 0) RaiseSubmission(*name, "refused the job");
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, name->c_str(), id, title.c_str(), CUPS_FORMAT_PDF, 1) !=
          HTTP_STATUS_CONTINUE ||
      cupsWriteRequestData(CUPS_HTTP_DEFAULT, job.pdf.data(), job.pdf.size()) != HTTP_STATUS_CONTINUE) {
    cupsFinishDocument(CUPS_HTTP_DEFAULT, name->c_str());
    cupsCancelJob2(CUPS_HTTP_DEFAULT, name->c_str(), id, 0);
    RaiseSubmission(*name, "did not take the document");
  }
  if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name->c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
    RaiseSubmission(*name, "did not take the document");
  }
  return "cups:" + *name + " job " + std::to_string(id);
}

}  // namespace tb
