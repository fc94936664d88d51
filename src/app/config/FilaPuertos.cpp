#include "app/config/FilaPuertos.h"
#include "platform/db/FieldReader.h"

#include "app/config/FilaUnica.h"
#include "core/InstallSettings.h"
#include "core/PuertosInstalacion.h"
#include "core/Temporada.h"
#include "platform/serial/PortNames.h"

using namespace Qt::StringLiterals;

namespace config {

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
    return std::make_unique<PuertosInstalacion>(settings);
}

} // namespace config
