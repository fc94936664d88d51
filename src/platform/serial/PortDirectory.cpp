#include "platform/serial/PortDirectory.h"

#include "platform/serial/PortNames.h"

#include <QCollator>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace serial {

namespace {

bool namedLikeComPorts(const QList<SerialDevice>& listed) {
    static const QRegularExpression re(u"^COM\\d+$"_s, QRegularExpression::CaseInsensitiveOption);
    return std::any_of(listed.cbegin(), listed.cend(),
                       [](const SerialDevice& d) { return re.match(d.name).hasMatch(); });
}

QList<SerialDevice> inLocationOrder(QList<SerialDevice> listed) {
    QCollator collator;
    collator.setNumericMode(true);
    std::stable_sort(listed.begin(), listed.end(),
                     [&collator](const SerialDevice& a, const SerialDevice& b) {
                         return collator.compare(a.location, b.location) < 0;
                     });
    return listed;
}

bool isListed(const QString& device, const QList<SerialDevice>& listed) {
    return std::any_of(listed.cbegin(), listed.cend(), [&device](const SerialDevice& d) {
        return d.location == device || d.name.compare(device, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

PortDirectory::Resolved PortDirectory::resolve(int number,
                                               const QList<SerialDevice>& listed) const {
    if (number < kFirstPort || number > kLastPort) {
        return {};
    }
    const QString configured = settings_.deviceFor(number);
    if (!configured.isEmpty()) {
        return {configured, isListed(configured, listed) || QFileInfo::exists(configured)};
    }
    if (namedLikeComPorts(listed)) {
        const QString name = portName(number);
        for (const SerialDevice& d : listed) {
            if (d.name.compare(name, Qt::CaseInsensitive) == 0) {
                return {d.location.isEmpty() ? d.name : d.location, true};
            }
        }
        return {};
    }
    const QList<SerialDevice> ordered = inLocationOrder(listed);
    if (number > ordered.size()) {
        return {};
    }
    const SerialDevice& d = ordered.at(number - 1);
    return {d.location.isEmpty() ? d.name : d.location, true};
}

QString PortDirectory::device(int number) const {
    return resolve(number, devices_.devices()).device;
}

QString PortDirectory::device(const QString& portName) const {
    const int n = portNumber(portName);
    return n == 0 ? QString() : device(n);
}

bool PortDirectory::isPresent(int number) const {
    return resolve(number, devices_.devices()).present;
}

QList<int> PortDirectory::presentPorts() const {
    // One look at the system for the whole range.
    const QList<SerialDevice> listed = devices_.devices();
    QList<int> out;
    for (int n = kFirstPort; n <= kLastPort; ++n) {
        if (resolve(n, listed).present) {
            out.append(n);
        }
    }
    return out;
}

} // namespace serial
