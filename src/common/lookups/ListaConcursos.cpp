#include "common/lookups/ListaConcursos.h"

#include "common/coordinates/Grados.h"
#include "core/ProgramState.h"
#include "platform/vb/Vb.h"

#include <array>

using namespace Qt::StringLiterals;

namespace lookups {

namespace {

QString aDerecha(const QString& t, int ancho) {
    return t.size() >= ancho ? t : QString(ancho - t.size(), u' ') + t;
}

QString fecha(const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        return {};
    }
    return vb::Format(v, u"dd/mm/yy"_s);
}

QString coordenada(const db::Recordset& rs, const QString& campo, bool codigo) {
    const QVariant v = rs.value(campo);
    if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty()) {
        return u"0"_s;
    }
    return codigo ? vb::Format(v, u"0.00"_s) : aDerecha(rs.text(campo), 9);
}

// The degree, minute and second fields are texts: each must read as a number.
std::optional<std::array<double, 3>> grados(const db::Recordset& rs,
                                            std::array<const char16_t*, 3> campos) {
    std::array<double, 3> r{};
    for (size_t i = 0; i < campos.size(); ++i) {
        const QVariant v = rs.value(QString::fromUtf16(campos[i]));
        if (vb::holdsNumber(v)) {
            r[i] = v.toDouble();
        } else if (v.typeId() == QMetaType::QString && vb::IsNumeric(v.toString())) {
            r[i] = vb::CDbl(v);
        } else {
            return std::nullopt;
        }
    }
    return r;
}

} // namespace

QList<FilaConcurso> filasConcursos(ProgramState& s, OrdenConcursos orden, bool utm) {
    const bool porCodigo = orden == OrdenConcursos::Codigo;
    s.rsConcurso = s.dbPal.openRecordset(porCodigo ? u"select * from concurso order by cocodigo"_s
                                                   : u"select * from concurso order by cofecha"_s);
    QList<FilaConcurso> filas;
    for (; !s.rsConcurso.eof(); s.rsConcurso.moveNext()) {
        db::Recordset& rs = s.rsConcurso;
        const QString codigo = porCodigo ? vb::UCase(rs.text(u"cocodigo"_s).trimmed())
                                         : vb::UCase(rs.text(u"cocodigo"_s));
        s.rsPalclub =
            s.dbPal.openRecordset(u"select * from palclub where pcccodigo = ? order by pcccodigo"_s,
                                  {rs.text(u"cocodigo"_s)});
        double palomas = 0;
        for (; !s.rsPalclub.eof(); s.rsPalclub.moveNext()) {
            palomas += s.rsPalclub.number(u"pcpaloma"_s); // an empty count adds nothing
        }
        QString ordenada, abcisa, huso;
        const QString husoGuardado = rs.text(u"cohuso"_s);
        huso = husoGuardado.isEmpty() ? u"00"_s : aDerecha(husoGuardado, 2);
        if (porCodigo || utm) {
            ordenada = coordenada(rs, u"coordenada"_s, porCodigo);
            abcisa = coordenada(rs, u"coabcisa"_s, porCodigo);
        } else {
            huso.clear();
            // A release point with a degree field empty or not a number cannot
            // be converted: shown empty.
            if (const auto lat = grados(rs, {u"latcg", u"latcm", u"latcs"})) {
                ordenada =
                    coords::DmsADecimal((*lat)[0], (*lat)[1], (*lat)[2], rs.text(u"latcns"_s));
            }
            if (const auto lon = grados(rs, {u"longcg", u"loncm", u"loncs"})) {
                abcisa = vb::CStr(
                    coords::DmsADecimalE((*lon)[0], (*lon)[1], (*lon)[2], rs.text(u"loncew"_s)));
            }
        }
        const QString socios = rs.text(u"consocios"_s);
        FilaConcurso f;
        f.clave = codigo;
        f.columnas = {vb::UCase(rs.text(u"conombre"_s).trimmed()),
                      fecha(rs.value(u"cofecha"_s)),
                      rs.text(u"conasofe"_s),
                      aDerecha(rs.text(u"coadujov"_s), 1),
                      ordenada,
                      abcisa,
                      huso,
                      QString::number(static_cast<qint64>(palomas)),
                      socios.isEmpty() ? u"0"_s : aDerecha(socios, 3)};
        filas << f;
    }
    return filas;
}

std::optional<QString> fechaBuscada(const QString& tecleado) {
    const QString t = tecleado.trimmed();
    const bool barra = t.contains(u'/');
    if (t.size() == 10 && barra) {
        return t.left(6) + t.mid(8, 2);
    }
    if (t.size() == 8 && barra) {
        return t;
    }
    if (t.size() == 8) {
        return t.left(2) + u'/' + t.mid(2, 2) + u'/' + t.mid(6, 2);
    }
    if (t.size() == 6 && !barra) {
        return t.left(2) + u'/' + t.mid(2, 2) + u'/' + t.mid(4, 2);
    }
    return std::nullopt;
}

} // namespace lookups
