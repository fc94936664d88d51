#include "platform/ui/FileFilter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(FileFilter, ProgramFiltersBecomeQtFilters) {
    struct Case {
        QString program;
        QString qt;
    };
    const Case cases[] = {
        {u"Texto (*.txt)|*.txt|Todos (*.*)|*.*"_s, u"Texto (*.txt *.TXT);;Todos (*)"_s},
        {u"Bases de Datos|*.mdb"_s, u"Bases de Datos (*.mdb *.MDB)"_s},
        {u"Hojas (*.xls;*.xlsx)|*.xls;*.xlsx"_s, u"Hojas (*.xls *.XLS *.xlsx *.XLSX)"_s},
        {u"Reloj|PAL*.TXT"_s, u"Reloj (PAL*.TXT pal*.txt)"_s},
        {u"*.csv"_s, u"*.csv (*.csv *.CSV)"_s},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::qtFileFilter(c.program), c.qt) << c.program.toStdString();
    }
}

} // namespace
