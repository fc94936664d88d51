#include "platform/serial/PortDirectory.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <pty.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using serial::FixedDeviceList;
using serial::FixedPortSettings;
using serial::PortDirectory;
using serial::SerialDevice;

namespace {

SerialDevice dev(const QString& location) {
    return {location.section(u'/', -1), location};
}

} // namespace

TEST(PortDirectory, WithoutSettingsComNIsTheNthDeviceInLocationOrder) {
    // Listed out of order: ttyS10 comes after ttyS2, as a person counts.
    FixedDeviceList devices({dev(u"/dev/ttyUSB0"_s), dev(u"/dev/ttyS10"_s), dev(u"/dev/ttyS2"_s)});
    FixedPortSettings none;
    PortDirectory ports(none, devices);

    EXPECT_EQ(ports.device(1), u"/dev/ttyS2"_s);
    EXPECT_EQ(ports.device(2), u"/dev/ttyS10"_s);
    EXPECT_EQ(ports.device(u"COM3"_s), u"/dev/ttyUSB0"_s);
    EXPECT_TRUE(ports.device(4).isEmpty());
    EXPECT_TRUE(ports.device(u"COM"_s).isEmpty());
    EXPECT_EQ(ports.presentPorts(), (QList<int>{1, 2, 3}));
    EXPECT_FALSE(ports.isPresent(4));
}

TEST(PortDirectory, WhereTheSystemNamesItsPortsComNTheNameDecides) {
    FixedDeviceList devices({{u"COM4"_s, u"\\\\.\\COM4"_s}, {u"COM1"_s, u"\\\\.\\COM1"_s}});
    FixedPortSettings none;
    PortDirectory ports(none, devices);

    EXPECT_EQ(ports.presentPorts(), (QList<int>{1, 4}));
    EXPECT_EQ(ports.device(4), u"\\\\.\\COM4"_s);
    EXPECT_TRUE(ports.device(2).isEmpty());
}

TEST(PortDirectory, NoDevicesGivesNoPorts) {
    FixedDeviceList devices;
    FixedPortSettings none;
    PortDirectory ports(none, devices);
    EXPECT_TRUE(ports.presentPorts().isEmpty());
    EXPECT_TRUE(ports.device(1).isEmpty());
}

TEST(PortDirectory, NeverGoesPastCom16) {
    QList<SerialDevice> many;
    for (int i = 0; i < 20; ++i) {
        many.append(dev(u"/dev/ttyS"_s + QString::number(i)));
    }
    FixedDeviceList devices(many);
    FixedPortSettings none;
    PortDirectory ports(none, devices);

    const QList<int> present = ports.presentPorts();
    ASSERT_EQ(present.size(), 16);
    EXPECT_EQ(present.last(), 16);
    EXPECT_FALSE(ports.isPresent(17));
    EXPECT_FALSE(ports.isPresent(0));
    EXPECT_TRUE(ports.device(17).isEmpty());
}

TEST(PortDirectory, ASetDeviceIsThePortAndPresentWhenListedOrItsFileExists) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath(u"reloj"_s);
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FixedDeviceList devices({dev(u"/dev/ttyS0"_s), dev(u"/dev/ttyUSB0"_s)});
    FixedPortSettings settings(
        {{2, u"ttyUSB0"_s}, {3, existing}, {5, dir.filePath(u"no-existe"_s)}, {6, u"  "_s}});
    PortDirectory ports(settings, devices);

    EXPECT_EQ(ports.device(2), u"ttyUSB0"_s);
    EXPECT_TRUE(ports.isPresent(2)); // listed by its name
    EXPECT_EQ(ports.device(3), existing);
    EXPECT_TRUE(ports.isPresent(3)); // a device file that exists
    EXPECT_EQ(ports.device(5), dir.filePath(u"no-existe"_s));
    EXPECT_FALSE(ports.isPresent(5));
    // A blank setting is no setting: ports left unset keep the system's order.
    EXPECT_EQ(ports.device(6), QString());
    EXPECT_EQ(ports.device(1), u"/dev/ttyS0"_s);
    EXPECT_EQ(ports.presentPorts(), (QList<int>{1, 2, 3}));
}

#ifdef Q_OS_UNIX
TEST(PortDirectory, APseudoTerminalSetForAPortIsPresentWhileItIsOpen) {
    int master = -1;
    int slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    const QString path = QString::fromLocal8Bit(name);

    FixedDeviceList devices;
    FixedPortSettings settings({{7, path}});
    PortDirectory ports(settings, devices);
    EXPECT_EQ(ports.device(u"COM7"_s), path);
    EXPECT_TRUE(ports.isPresent(7));

    ::close(slave);
    ::close(master);
    // A test running beside this one may open a terminal that takes the
    // freed number again: then the port is rightly present once more.
    if (ports.isPresent(7)) {
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    }
}
#endif
