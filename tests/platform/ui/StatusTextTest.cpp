#include "platform/ui/StatusText.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(StatusText, TheMainWindowsPanelShowsWhatWindowsWrite) {
    ui::StatusText status;
    status.show(u"Mantenimiento de Club"_s); // before the main window registers
    QStringList panel;
    status.setPanel([&](const QString& t) { panel << t; });
    status.show(u"Mantenimiento de Socios"_s);
    EXPECT_EQ(panel, (QStringList{u"Mantenimiento de Club"_s, u"Mantenimiento de Socios"_s}));
    EXPECT_EQ(status.text(), u"Mantenimiento de Socios"_s);

    status.setPanel({});
    status.show(u"Federación Colombófila Kordiana"_s);
    EXPECT_EQ(panel.size(), 2);
    EXPECT_EQ(status.text(), u"Federación Colombófila Kordiana"_s);
}

} // namespace
