#pragma once

#include "platform/db/TableDef.h"
#include "platform/db/Value.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace db {

class Connection;
struct RecordsetData;

// A place in a recordset, valid for the recordset that gave it.
struct Bookmark {
    qint64 position = -1;
    bool isValid() const { return position >= 0; }
    bool operator==(const Bookmark&) const = default;
};

// A dynaset: the keys of its rows are fixed when it opens (or requeries) and
// each row is read when the recordset moves onto it, so large tables open
// fast and hold little memory. Updatable when its statement reads one table
// without grouping; a statement that joins or aggregates gives a read-only
// recordset. Copies share one recordset, as object references do.
class Recordset {
public:
    enum class EditMode { None, Edit, AddNew };

    Recordset();
    Recordset(std::shared_ptr<Connection> connection, bool readOnly, const QString& sqlOrTable,
              const Params& params);
    ~Recordset();
    Recordset(const Recordset&);
    Recordset& operator=(const Recordset&);
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    bool isOpen() const;
    void close();
    bool updatable() const;

    // Moving where there is no row raises 3021 "No current record"; moving
    // drops an edit not yet updated.
    void moveFirst();
    // To the first row, or, on a recordset without rows, to its end (eof)
    // without raising: a window's opening walks an empty table so. Whether
    // there is a row.
    bool moveFirstIfAny();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool eof() const;
    bool bof() const;
    // Every row of the keyset that is not deleted, known from the open.
    qint64 recordCount() const;
    // Whether recordCount() is above 0; deferred keys stay unread while the
    // first one is there.
    bool hasRows() const;
    // 0-based place of the current row; -1 at BOF/EOF.
    qint64 absolutePosition() const;
    void setAbsolutePosition(qint64 position);
    Bookmark bookmark() const;
    void setBookmark(const Bookmark& bookmark);
    // The row last added or changed through this recordset.
    Bookmark lastModified() const;

    // Finds by a criteria in the dialect ("slicencia = ?"), values bound in
    // order; the recordset stays where it was when nothing matches.
    bool findFirst(const QString& criteria, const Params& params = {});
    bool findNext(const QString& criteria, const Params& params = {});
    bool findPrevious(const QString& criteria, const Params& params = {});
    bool findLast(const QString& criteria, const Params& params = {});
    bool noMatch() const;

    // Reads the keyset again: rows added elsewhere appear; back to the first row.
    void requery();

    int fieldCount() const;
    QList<Field> fields() const;
    bool hasField(const QString& name) const;
    // Values of the current row (of the edit buffer while editing); Null is an
    // invalid QVariant, distinct from empty text.
    QVariant value(const QString& name) const;
    QVariant value(int index) const;
    QVariant operator[](const QString& name) const { return value(name); }
    // The habitual reads: text, empty for Null; number, 0 for Null (a text
    // gives its leading number).
    QString text(const QString& name) const;
    double number(const QString& name) const;

    void setValue(const QString& name, const QVariant& value);
    void setValue(const QString& name, QVariant&& value);
    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void deleteRecord();
    EditMode editMode() const;

private:
    RecordsetData& d() const;
    std::shared_ptr<RecordsetData> d_;
};

} // namespace db
