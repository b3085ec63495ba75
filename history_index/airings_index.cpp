#include "history_index/airings_index.h"

#include <sqlite3.h>

#include <memory>

#include "history/chain_file.h"
#include "history/iso_date.h"
#include "platform/core/error.h"

namespace tb::history_index {

namespace {

struct Closer {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, Closer>;
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

constexpr const char* kTables =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS airings(date TEXT NOT NULL, time TEXT NOT NULL,"
    " cassette TEXT NOT NULL, title TEXT NOT NULL, duration TEXT NOT NULL, vtr TEXT NOT NULL,"
    " status TEXT NOT NULL, list TEXT NOT NULL, record INTEGER NOT NULL);";
// One index, by date first: a day's rows then sit together on its pages, so that a step
// writes few of them (the earlier index by cassette scattered them over the whole file, and
// every commit checkpointed and synced it).
constexpr const char* kIndexes = "CREATE INDEX airings_by_date ON airings(date, cassette, time);";
// The layout the index is of, in `meta`; an index of another (or none: the earlier one) is
// rebuilt by its next reader, never written into.
constexpr const char* kLayout = "2";

bool Run(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return nullptr;
  return Statement(s);
}

void Bind(sqlite3_stmt* s, int at, const std::string& text) {
  sqlite3_bind_text(s, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string Column(sqlite3_stmt* s, int at) {
  const unsigned char* text = sqlite3_column_text(s, at);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// What the index must have been built at to be current: "<head sequence> <head sha256>
// <removed links>".
std::string ChainMark(const std::filesystem::path& history) {
  const history::ChainState chain = history::ReadChain(history);
  return std::to_string(chain.head.sequence) + " " + chain.head.sha256 + " " +
         std::to_string(chain.removed.size());
}

// The index opened (made when `create`), its tables there; none when it cannot be.
Db Open(const std::filesystem::path& history, bool create, int waitMs) {
  const std::string path = (history / kIndexFile).string();
  sqlite3* raw = nullptr;
  // Each connection serves one call on one thread: it needs no lock of its own around every
  // bind and step (6% of inserting a day).
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
  const int opened = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  Db db(raw);
  if (opened != SQLITE_OK) return nullptr;
  sqlite3_busy_timeout(db.get(), waitMs);
  if (!Run(db.get(), kTables)) return nullptr;
  return db;
}

std::string Meta(sqlite3* db, const char* key) {
  Statement s = Prepare(db, "SELECT value FROM meta WHERE key = ?1");
  if (!s) return "";
  Bind(s.get(), 1, key);
  return sqlite3_step(s.get()) == SQLITE_ROW ? Column(s.get(), 0) : "";
}

// The chain's mark the index was built at; empty for an index of another layout.
std::string BuiltAt(sqlite3* db) {
  return Meta(db, "layout") == kLayout ? Meta(db, "chain") : "";
}

bool Insert(sqlite3_stmt* insert, const std::vector<Airing>& airings) {
  for (const Airing& a : airings) {
    const std::string* fields[] = {&a.date, &a.time, &a.cassette, &a.title, &a.duration,
                                   &a.vtr,  &a.status, &a.list};
    for (int i = 0; i < 8; ++i) {  // the airing outlives the step: its text is not copied
      sqlite3_bind_text(insert, i + 1, fields[i]->data(), static_cast<int>(fields[i]->size()),
                        SQLITE_STATIC);
    }
    sqlite3_bind_int64(insert, 9, static_cast<sqlite3_int64>(a.record));
    const bool done = sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_reset(insert);
    if (!done) return false;
  }
  return true;
}

bool SetMeta(sqlite3* db, const char* key, const std::string& value) {
  Statement meta = Prepare(db, "INSERT OR REPLACE INTO meta VALUES (?1, ?2)");
  if (!meta) return false;
  Bind(meta.get(), 1, key);
  Bind(meta.get(), 2, value);
  return sqlite3_step(meta.get()) == SQLITE_DONE;
}

// One transaction: the rows dropped with their indexes (of any layout), every airing inserted,
// the index made again over them (faster than keeping it up row by row) and its statistics
// taken, so that SQLite skips through it by date for a query by cassette alone.
std::optional<std::size_t> Rebuild(sqlite3* db, const std::filesystem::path& history,
                                   const ReadAirings& read) {
  const std::string mark = ChainMark(history);
  if (!Run(db, "BEGIN IMMEDIATE")) return std::nullopt;
  const Span all{*history::ParseIsoDate("0001-01-01"), *history::ParseIsoDate("9999-12-31")};
  std::vector<Airing> airings;
  bool ok = Run(db, "DROP INDEX IF EXISTS airings_by_cassette; DROP INDEX IF EXISTS airings_by_date;"
                    " DELETE FROM airings");
  Statement insert = Prepare(db, "INSERT INTO airings VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9)");
  if (ok && insert) {
    try {
      airings = read({"", history}, all);
    } catch (...) {
      ok = false;
    }
  }
  ok = ok && insert && Insert(insert.get(), airings) && Run(db, kIndexes) && Run(db, "ANALYZE") &&
       SetMeta(db, "layout", kLayout) && SetMeta(db, "chain", mark);
  insert.reset();
  if (!(Run(db, ok ? "COMMIT" : "ROLLBACK") && ok)) return std::nullopt;
  return airings.size();
}

}  // namespace

std::optional<std::vector<Airing>> IndexedAirings(const Station& station, const Span& span,
                                                  const std::string& cassette,
                                                  const ReadAirings& read) {
  Db db = Open(station.history, true, 10000);
  if (!db) return std::nullopt;
  if (BuiltAt(db.get()) != ChainMark(station.history) && !Rebuild(db.get(), station.history, read)) {
    return std::nullopt;
  }
  // A small cache: pages of one seek each are read once, and buffers reused cost less than
  // fresh memory for each.
  Run(db.get(), "PRAGMA cache_size=100");
  // The span's calendar dates (within those the index holds), then the cassette's rows of
  // each date: one seek a day, whatever the statistics say.
  Statement query = Prepare(db.get(),
                            "WITH RECURSIVE day(date) AS ("
                            " SELECT MAX(?2, (SELECT MIN(date) FROM airings)) UNION ALL"
                            " SELECT date(date, '+1 day') FROM day"
                            " WHERE date < MIN(?3, (SELECT MAX(date) FROM airings)))"
                            " SELECT a.date, time, cassette, title, duration, vtr, status, list, record"
                            " FROM day JOIN airings a ON a.date = day.date AND a.cassette = ?1"
                            " WHERE day.date <= ?3 ORDER BY a.date, time, a.rowid");
  if (!query) return std::nullopt;
  Bind(query.get(), 1, cassette);
  Bind(query.get(), 2, history::IsoDate(span.from));
  Bind(query.get(), 3, history::IsoDate(span.to));
  std::vector<Airing> airings;
  int step;
  while ((step = sqlite3_step(query.get())) == SQLITE_ROW) {
    Airing a;
    a.station = station.name;
    std::string* fields[] = {&a.date, &a.time, &a.cassette, &a.title, &a.duration,
                             &a.vtr,  &a.status, &a.list};
    for (int i = 0; i < 8; ++i) *fields[i] = Column(query.get(), i);
    a.record = static_cast<std::size_t>(sqlite3_column_int64(query.get(), 8));
    airings.push_back(std::move(a));
  }
  if (step != SQLITE_DONE) return std::nullopt;
  return airings;
}

std::size_t RebuildIndex(const std::filesystem::path& history, const ReadAirings& read) {
  Db db = Open(history, true, 10000);
  std::optional<std::size_t> indexed = db ? Rebuild(db.get(), history, read) : std::nullopt;
  if (!indexed) throw Error(err::PathFileAccessError, kIndexFile);
  return *indexed;
}

void IndexStep(const std::filesystem::path& history, const history::StepDone& step,
               const ReadAirings& read) {
  // The daily job waits on no reader: a short wait, then the index is left behind.
  Db db = Open(history, false, 1000);
  if (!db || !Run(db.get(), "BEGIN IMMEDIATE")) return;
  const std::string built = BuiltAt(db.get());
  bool ok = built.starts_with(std::to_string(step.headBefore) + " ");
  Statement drop = Prepare(db.get(), "DELETE FROM airings WHERE date = ?1");
  Statement insert = Prepare(db.get(), "INSERT INTO airings VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9)");
  ok = ok && drop && insert;
  try {
    for (const std::string& date : ok ? step.days : std::vector<std::string>{}) {
      Bind(drop.get(), 1, date);
      ok = ok && sqlite3_step(drop.get()) == SQLITE_DONE;
      sqlite3_reset(drop.get());
      const std::optional<std::chrono::sys_days> day = history::ParseIsoDate(date);
      ok = ok && day && Insert(insert.get(), read({"", history}, {*day, *day}));
    }
  } catch (...) {
    ok = false;  // a day that cannot be read now is read by the rebuild that says why
  }
  ok = ok && SetMeta(db.get(), "chain", ChainMark(history));
  drop.reset();
  insert.reset();
  Run(db.get(), ok ? "COMMIT" : "ROLLBACK");
}

}  // namespace tb::history_index
