#include "app/config/FilaPuertos.h"
#include "platform/db/FieldReader.h"

#include "app/config/FilaUnica.h"
#include "core/InstallSettings.h"
#include "core/Temporada.h"
#include "platform/serial/DeviceList.h"
#include "platform/serial/PortDirectory.h"
#include "platform/serial/PortNames.h"
#include "platform/serial/PortSettings.h"

using namespace Qt::StringLiterals;

namespace config {

namespace {

class PuertosIni final : public serial::PortSettings {
public:
    explicit PuertosIni(const InstallSettings& settings) : settings_(settings) {}
    QString deviceFor(int number) const override { return settings_.serialDevice(number); }

private:
    const InstallSettings& settings_;
};

class SondaSistema final : public serial::PortProbe {
public:
    explicit SondaSistema(const InstallSettings& settings)
        : ajustes_(settings), directorio_(ajustes_, sistema_) {}
    bool isPresent(int number) const override { return directorio_.isPresent(number); }
    QList<int> presentPorts() const override { return directorio_.presentPorts(); }

private:
    PuertosIni ajustes_;
    serial::SystemDeviceList sistema_;
    serial::PortDirectory directorio_;
};

} // namespace

db::Recordset abrirPuertos(db::Database& dbPuertos) {
    db::Recordset rs = dbPuertos.openRecordset(u"select * from puertos order by puerto"_s);
    if (!hayFila(rs)) {
        guardarPuerto(rs, 1);
    }
    return rs;
}

int puertoGuardado(const db::Recordset& rs) {
    const QVariant v = db::fieldOrEmpty(rs, u"puerto"_s);
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

QString textoPuerto(int numero) {
    return serial::portName(numero);
}

QString entradaPuerto(int numero) {
    return u"COM "_s + QString::number(numero);
}

std::optional<int> puertoDeTexto(const QString& texto) {
    if (texto.isEmpty()) {
        return 1;
    }
    bool ok = false;
    const int n = texto.mid(3).trimmed().toInt(&ok);
    if (!ok || n < serial::kFirstPort || n > serial::kLastPort) {
        return std::nullopt;
    }
    return n;
}

void guardarPuerto(db::Recordset& rs, int numero) {
    editarFila(rs, [&] { rs.setValue(u"puerto"_s, numero); });
}

} // namespace config

namespace config {

std::unique_ptr<serial::PortProbe> sondaPuertos(const InstallSettings& settings) {
    return std::make_unique<SondaSistema>(settings);
}

} // namespace config
