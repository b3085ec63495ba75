/*
 * Asks a CUPS queue for its condition and submits PDF jobs to it. Status and Deliver each open a
 * connection of their own, settle the queue's name and then send their requests over it. The
 * connection object remembers whether the scheduler fell silent, which decides the message given
 * and whether further requests are worth sending. Status reduces the answer to one status byte and
 * keeps an explanation; Deliver throws on failure and otherwise returns the job's name.
 */
#include "page_printer/cups_queue.h"

#include <cups/cups.h>

#include <array>
#include <chrono>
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
  // At most one suffix is removed; a reason without any of them is returned whole.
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

// Finds the listed reason that stands earliest in the table, whatever order the printer gives:
// door-open (index 2) followed by media-empty (index 0) yields paper out. No attribute, or no
// listed reason, yields ready.
std::uint8_t StatusOfReasons(ipp_attribute_t* reasons) {
  std::size_t best = kReasonStatus.size();
  for (int i = 0; reasons && i < ippGetCount(reasons); ++i) {
    const char* text = ippGetString(reasons, i, nullptr);
    const std::string_view keyword = Keyword(text ? text : "");
    // Searching below the best index so far means a later reason can win only with higher
    // precedence.
    for (std::size_t k = 0; k < best; ++k) {
      if (kReasonStatus[k].keyword == keyword) best = k;
    }
  }
  return best < kReasonStatus.size() ? kReasonStatus[best].status : kPrinterReady;
}

// At most IPP's length, never cutting a UTF-8 character.
std::string IppName(std::string text) {
  if (text.size() <= kMaxIppName) return text;
  // text[end] is the first byte to be dropped. While it is a continuation byte the cut would split
  // a character, so it moves back to the lead byte: a two-byte character at 254 and 255 leaves 254
  // bytes.
  std::size_t end = kMaxIppName;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

const char* StateName(int state) {
  switch (state) {
    case IPP_PSTATE_IDLE: return "idle";
    case IPP_PSTATE_PROCESSING: return "printing";
    case IPP_PSTATE_STOPPED: return "stopped";
    default: return "in an unknown state";
  }
}

// The queue's state and reasons as `lpstat -l` would give them.
std::string QueueState(const std::string& queue, ipp_attribute_t* state, ipp_attribute_t* accepting,
                       ipp_attribute_t* reasons) {
  // Attributes missing from the answer arrive as null, so each is tested before it is read.
  std::string text = "cups:" + queue + " is " + (state ? StateName(ippGetInteger(state, 0)) : "in no state");
  if (accepting && !ippGetBoolean(accepting, 0)) text += ", not accepting jobs";
  std::string listed;
  for (int i = 0; reasons && i < ippGetCount(reasons); ++i) {
    const char* reason = ippGetString(reasons, i, nullptr);
    // "none" is the IPP keyword for having no reason, so it is not listed.
    if (reason && std::string_view(reason) != "none") listed += (listed.empty() ? "" : ", ") + std::string(reason);
  }
  if (!listed.empty()) text += "; reasons: " + listed;
  return text;
}

}  // namespace

// A connection of its own to the scheduler (CUPS_SERVER, the client settings), so that one
// that accepts and never answers is given up on: each wait for it is bounded by `limit`.
class CupsQueue::Scheduler {
 public:
  explicit Scheduler(std::chrono::milliseconds limit) : limit_(limit), server_(cupsServer()) {
    const auto start = std::chrono::steady_clock::now();
    // The connect has a time limit of its own, because the timeout callback can be set only once a
    // connection exists.
    http_ = httpConnect2(server_.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         static_cast<int>(limit.count()), nullptr);
    // A name that starts with a slash is a local socket and has no port. The port is added after
    // connecting, as the text from here on serves the messages.
    if (!server_.starts_with('/')) server_ += ":" + std::to_string(ippPort());
    if (!http_) {
      // libcups keeps no reason of its own for a connection that failed: one that took the
      // whole limit was not answered, any other was refused.
      silent_ = std::chrono::steady_clock::now() - start >= limit;
      return;
    }
    // The callback keeps a pointer to this object, which therefore must stay where it is; copying
    // is deleted below, which also keeps the connection from being closed twice.
    httpSetTimeout(http_, static_cast<double>(limit.count()) / 1000, GiveUp, this);
  }
  ~Scheduler() {
    if (http_) httpClose(http_);
  }
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // A connection, and one to a scheduler that has not been silent.
  http_t* http() const { return http_; }
  bool answering() const { return http_ && !silent_; }
  // Why the last request failed: the scheduler that did not answer, or what libcups says.
  std::string Failure() const {
    // Tested before the missing connection, since a connect that used up the limit leaves both
    // conditions true.
    if (silent_) {
      return "the CUPS scheduler (" + server_ + ") did not answer within " +
             std::to_string(limit_.count() / 1000) + " s";
    }
    if (!http_) return "the CUPS scheduler (" + server_ + ") cannot be reached";
    return cupsLastErrorString();
  }

 private:
  // libcups calls this when a wait has run out; returning 0 makes it give up instead of waiting
  // again.
  static int GiveUp(http_t*, void* self) {
    static_cast<Scheduler*>(self)->silent_ = true;
    return 0;
  }

  std::chrono::milliseconds limit_;
  std::string server_;
  http_t* http_ = nullptr;
  // Once set it stays set, so later steps on this connection can tell that the scheduler fell
  // silent.
  bool silent_ = false;
};

namespace {

// "cups:QUEUE: ", or "cups: " for the default destination, before what is said of it.
std::string Named(const std::string& queue) { return "cups:" + queue + (queue.empty() ? " " : ": "); }

std::string PrinterUri(const std::string& queue) {
  char uri[HTTP_MAX_URI];
  // Assembled by libcups so that characters of the queue name that are special in a URI get
  // escaped.
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                   "/printers/%s", queue.c_str());
  return uri;
}

// The job made on the connection given (libcups' own cupsCreateJob asks again, and without
// bound, on a connection of its own when the scheduler does not answer); 0 when refused.
int CreateJob(http_t* http, const std::string& queue, const std::string& title) {
  ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, PrinterUri(queue).c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
  // cupsDoRequest frees the request itself; the response belongs to the caller, hence the owning
  // pointer.
  Response response(cupsDoRequest(http, request, ("/printers/" + queue).c_str()), &ippDelete);
  // A response can arrive and still carry an error. Status codes up to this one are the successful
  // ones.
  if (!response || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) return 0;
  ipp_attribute_t* id = ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER);
  return id ? ippGetInteger(id, 0) : 0;
}

[[noreturn]] void RaiseSubmission(const std::string& queue, std::string_view step,
                                  const std::string& why) {
  throw Error(err::DeviceFault, "cups:" + queue + " " + std::string(step) + ": " + why);
}

}  // namespace

CupsQueue::CupsQueue(std::string queue, std::chrono::milliseconds jobLimit)
    : queue_(std::move(queue)), jobLimit_(jobLimit) {}

CupsQueue::~CupsQueue() = default;

// The configured queue wins; the scheduler is asked for its default only when none is set. Empty
// when there is no connection or no default.
std::optional<std::string> CupsQueue::Name(const Scheduler& scheduler) const {
  if (!queue_.empty()) return queue_;
  if (!scheduler.http()) return std::nullopt;
  const char* name = cupsGetDefault2(scheduler.http());
  if (!name) return std::nullopt;
  return std::string(name);
}

std::uint8_t CupsQueue::Status() {
  const Scheduler scheduler(kStatusLimit);
  // Settled before answering() is tested, because asking for the default may itself run into the
  // time limit.
  const std::optional<std::string> name = Name(scheduler);
  if (!scheduler.answering() || !name) {
    // With a configured queue the name is never missing, so a missing name on an answering
    // scheduler means there is no default.
    reason_ = !scheduler.answering() || !queue_.empty() ? Named(queue_) + scheduler.Failure()
                                                        : "cups: there is no default destination";
    return queue_status::kNoPrinter;
  }
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, PrinterUri(*name).c_str());
  static const char* const kWanted[] = {"printer-state", "printer-state-reasons",
                                        "printer-is-accepting-jobs"};
  // Limits the answer to the three attributes read below.
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kWanted)), nullptr, kWanted);
  Response response(cupsDoRequest(scheduler.http(), request, "/"), &ippDelete);
  if (!response || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
    reason_ = Named(*name) + scheduler.Failure();
    return queue_status::kNoPrinter;
  }

  ipp_attribute_t* reasons = ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_KEYWORD);
  ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
  ipp_attribute_t* accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
  // Set before the status is decided, so that each return below except the ready one leaves it as
  // the explanation.
  reason_ = QueueState(*name, state, accepting, reasons);
  // Listed reasons go before the general state, as they say more: a stopped printer with
  // media-empty reports paper out, not offline.
  const std::uint8_t byReason = StatusOfReasons(reasons);
  if (byReason != kPrinterReady) return byReason;
  const bool stopped = state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
  const bool rejecting = accepting && !ippGetBoolean(accepting, 0);
  if (stopped || rejecting) return queue_status::kOffline;
  // Reached also with reasons outside the table; a ready printer leaves no explanation.
  reason_.clear();
  return kPrinterReady;
}

// The order is fixed: the job must exist before its document can be started, and the data is sent
// before the document is finished. A failure at any step throws.
std::string CupsQueue::Deliver(const PrintJob& job) {
  const Scheduler scheduler(jobLimit_);
  const std::optional<std::string> name = Name(scheduler);
  // Comes before the test of the name, since a silent scheduler also leaves the default unknown
  // and should be reported as such.
  if (!scheduler.answering()) RaiseSubmission(queue_, "refused the job", scheduler.Failure());
  if (!name) throw Error(err::DeviceFault, "cups: there is no default destination");
  http_t* http = scheduler.http();
  const std::string title = IppName(job.title);
  const int id = CreateJob(http, *name, title);
  if (id == 0) RaiseSubmission(*name, "refused the job", scheduler.Failure());
  // The 1 marks this as the job's last document. If the start is refused, the second half of the
  // condition is not run and no data is sent.
  if (cupsStartDocument(http, name->c_str(), id, title.c_str(), CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE ||
      cupsWriteRequestData(http, job.pdf.data(), job.pdf.size()) != HTTP_STATUS_CONTINUE) {
    // Taken before the clean-up calls, which would replace libcups' last error with their own.
    const std::string why = scheduler.Failure();
    // The job already exists, so it is cancelled rather than left without its document. A silent
    // scheduler is not asked, as each call could wait out the limit again.
    if (scheduler.answering()) {
      cupsFinishDocument(http, name->c_str());
      cupsCancelJob2(http, name->c_str(), id, 0);
    }
    RaiseSubmission(*name, "did not take the document", why);
  }
  // The scheduler's verdict on the document comes only now, so data sent without error is not yet
  // success.
  if (cupsFinishDocument(http, name->c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
    RaiseSubmission(*name, "did not take the document", scheduler.Failure());
  }
  return "cups:" + *name + " job " + std::to_string(id);
}

}  // namespace tb
