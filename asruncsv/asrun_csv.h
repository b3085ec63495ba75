#pragma once
// Every record of as-run logs as CSV: log_date,record,kind,scheduled,aired,cassette,title,
// duration,vtr,error1,error2. The log date is the one in force at the record, as the printout
// keeps it; a date record fills only the first three columns.
#include <string>
#include <vector>

#include "record_layouts/asrun_record.h"

namespace tb::asruncsv {

std::string HeaderRow();

// One row for each record of one log, numbered from 1.
std::string LogRows(const std::vector<asrun::Record>& records);

}  // namespace tb::asruncsv
