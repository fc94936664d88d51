#include "app/config/FilaUnica.h"
#include "platform/db/FieldReader.h"

using namespace Qt::StringLiterals;

namespace config {

bool hayFila(const db::Recordset& rs) {
    return rs.isOpen() && !rs.eof() && !rs.bof();
}

bool verdadero(const db::Recordset& rs, const QString& nombre) {
    const QVariant v = db::fieldOrEmpty(rs, nombre);
    return v.isValid() && !v.isNull() && v.toBool();
}

bool esS(const db::Recordset& rs, const QString& nombre) {
    return db::textOrEmpty(rs, nombre) == u"S";
}

bool textoVacio(const db::Recordset& rs, const QString& nombre) {
    const QVariant v = db::fieldOrEmpty(rs, nombre);
    return v.isValid() && !v.isNull() && v.toString().isEmpty();
}

int anchoTexto(const db::Recordset& rs, const QString& nombre) {
    if (!rs.isOpen()) {
        return 0;
    }
    for (const db::Field& f : rs.fields()) {
        if (f.name.compare(nombre, Qt::CaseInsensitive) == 0) {
            return f.type == db::FieldType::Text ? f.size : 0;
        }
    }
    return 0;
}

void editarFila(db::Recordset& rs, const std::function<void()>& escribir) {
    const bool nueva = !hayFila(rs);
    if (nueva) {
        rs.addNew();
    } else {
        rs.edit();
    }
    try {
        escribir();
        rs.update();
    } catch (...) {
        if (rs.editMode() != db::Recordset::EditMode::None) {
            rs.cancelUpdate();
        }
        throw;
    }
    if (nueva) {
        rs.setBookmark(rs.lastModified());
    }
}

} // namespace config
