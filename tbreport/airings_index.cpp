/*
 * Finds a cassette's airings in an SQLite table kept in the station's history folder, so that a
 * query need not reconcile every day. The table is a copy that can be rebuilt: it stores the mark
 * of the history chain it was built at, and when that differs from the present mark the whole
 * table is filled again before the query. A failure in SQLite gives no result, while an empty list
 * means no airings in the span.
 */
#include "tbreport/airings_index.h"

#include <sqlite3.h>

#include <chrono>
#include <memory>

#include "history/chain_file.h"
#include "history/iso_date.h"
#include "platform/core/error.h"

namespace tb::report {

namespace {

// In IndexedAirings the Db is declared before its statements, so they are finalized first;
// sqlite3_close refuses a connection that still has statements.
struct Closer {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, Closer>;
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS airings(date TEXT NOT NULL, time TEXT NOT NULL,"
    " cassette TEXT NOT NULL, title TEXT NOT NULL, duration TEXT NOT NULL, vtr TEXT NOT NULL,"
    " status TEXT NOT NULL, list TEXT NOT NULL, record INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS airings_by_cassette ON airings(cassette, date, time);";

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

// What the index must have been built at to be current.
std::string ChainMark(const std::filesystem::path& history) {
  const history::ChainState chain = history::ReadChain(history);
  return std::to_string(chain.head.sequence) + " " + chain.head.sha256 + " " +
         std::to_string(chain.removed.size());
}

std::string BuiltAt(sqlite3* db) {
  Statement s = Prepare(db, "SELECT value FROM meta WHERE key = 'chain'");
  // No row gives an empty text, which no mark equals, so a new index is rebuilt at its first
  // query.
  return s && sqlite3_step(s.get()) == SQLITE_ROW ? Column(s.get(), 0) : "";
}

bool Rebuild(sqlite3* db, const Station& station, const std::string& mark) {
  // Takes the write lock at once. The delete, the inserts and the new mark then commit together or
  // not at all, so the mark does not vouch for a half-filled table.
  if (!Run(db, "BEGIN IMMEDIATE")) return false;
  Statement insert = Prepare(db, "INSERT INTO airings VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9)");
  bool ok = insert && Run(db, "DELETE FROM airings");
  const Span all{*history::ParseIsoDate("0001-01-01"), *history::ParseIsoDate("9999-12-31")};
  // After a failed prepare or delete the list is empty, so the loop never touches a null insert.
  for (const Airing& a : ok ? Airings({station}, all, {}, "") : std::vector<Airing>{}) {
    const std::string fields[] = {a.date, a.time, a.cassette, a.title, a.duration,
                                  a.vtr,  a.status, a.list};
    for (int i = 0; i < 8; ++i) Bind(insert.get(), i + 1, fields[i]);
    sqlite3_bind_int64(insert.get(), 9, static_cast<sqlite3_int64>(a.record));
    ok = ok && sqlite3_step(insert.get()) == SQLITE_DONE;
    sqlite3_reset(insert.get());
  }
  Statement meta = Prepare(db, "INSERT OR REPLACE INTO meta VALUES ('chain', ?1)");
  if (meta) Bind(meta.get(), 1, mark);
  ok = ok && meta && sqlite3_step(meta.get()) == SQLITE_DONE;
  return Run(db, ok ? "COMMIT" : "ROLLBACK") && ok;
}

}  // namespace

std::optional<std::vector<Airing>> IndexedAirings(const Station& station, const Span& span,
                                                  const std::string& cassette) {
  // Read before the rebuild: if the chain moves on meanwhile, the stored mark is the older one and
  // the next query rebuilds.
  const std::string mark = ChainMark(station.history);
  sqlite3* raw = nullptr;
  const std::string path = (station.history / kIndexFile).string();
  const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Owned before the result is tested, since a failed open can still leave a handle to close.
  Db db(raw);
  if (opened != SQLITE_OK) return std::nullopt;
  sqlite3_busy_timeout(db.get(), 10000);
  if (!Run(db.get(), kSchema)) return std::nullopt;
  if (BuiltAt(db.get()) != mark && !Rebuild(db.get(), station, mark)) return std::nullopt;
  Statement query = Prepare(db.get(),
                            "SELECT date, time, cassette, title, duration, vtr, status, list, record"
                            " FROM airings WHERE cassette = ?1 AND date BETWEEN ?2 AND ?3"
                            " ORDER BY date, time");
  if (!query) return std::nullopt;
  Bind(query.get(), 1, cassette);
  // ISO dates sort as text in date order, and BETWEEN includes both ends.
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
  // Anything but DONE is an error, and the rows read so far are dropped rather than passed off as
  // the full answer.
  if (step != SQLITE_DONE) return std::nullopt;
  return airings;
}

}  // namespace tb::report
