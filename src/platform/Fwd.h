#pragma once

// The platform's classes a header names only by pointer or reference,
// declared without their headers.

namespace db {
class Database;
class Reader;
class Recordset;
} // namespace db

namespace fs {
class Files;
} // namespace fs

namespace sheet {
class SheetWriter;
class Workbook;
} // namespace sheet
