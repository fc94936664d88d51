#pragma once

// dBASE tables written for tests through shapelib, as another program would
// leave them: fields of any kind, texts given as the bytes of their code page.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>
#include <shapefil.h>

namespace testenv {

struct CampoDbf {
    const char* nombre;
    DBFFieldType tipo; // FTString, FTInteger, FTDouble, FTDate, FTLogical
    int ancho;
    int decimales = 0;
};

// One record: each field's raw text (a date "YYYYMMDD", a logical "T"); an
// empty text leaves the field blank. `borrado` marks the record deleted.
struct RegistroDbf {
    QList<QByteArray> valores;
    bool borrado = false;
};

// `ldid`: the header's code-page mark ("LDID/2"), or nullptr for none.
inline void escribirDbf(const QString& ruta, const QList<CampoDbf>& campos,
                        const QList<RegistroDbf>& registros, const char* ldid = "LDID/3") {
    QFile::remove(ruta);
    DBFHandle h = DBFCreateEx(QFile::encodeName(ruta).constData(), ldid);
    ASSERT_NE(h, nullptr) << ruta.toStdString();
    for (const CampoDbf& c : campos)
        ASSERT_GE(DBFAddField(h, c.nombre, c.tipo, c.ancho, c.decimales), 0);
    for (int r = 0; r < registros.size(); ++r) {
        const RegistroDbf& reg = registros[r];
        for (int i = 0; i < campos.size(); ++i) {
            const QByteArray v = i < reg.valores.size() ? reg.valores[i] : QByteArray();
            if (v.isEmpty())
                DBFWriteNULLAttribute(h, r, i);
            else
                DBFWriteAttributeDirectly(h, r, i, const_cast<char*>(v.constData()));
        }
        if (reg.borrado)
            DBFMarkRecordDeleted(h, r, 1);
    }
    DBFClose(h);
    // shapelib always names the file ".dbf"; a table from the other
    // platform may well be ".DBF".
    const QString hecha = ruta.left(ruta.lastIndexOf(u'.')) + QStringLiteral(".dbf");
    if (hecha != ruta) {
        ASSERT_TRUE(QFile::rename(hecha, ruta)) << ruta.toStdString();
    }
}

} // namespace testenv
