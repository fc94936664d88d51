#pragma once

#include "exchange/fedbatch/Lote.h"
#include "exchange/formatos/Censo.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/text/RecordWriter.h"
#include "tests/exchange/fedimport/FicheroCarreraPrueba.h"
#include "tests/support/Temporada.h"

#include <QDir>

#include <ostream>

// Failed comparisons of texts show the texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A federation season of two clubs of zone 2 (the normal club 0034 and
// the one-loft venue 0012) with their members, and the mail folder the
// clubs' files arrive in.
namespace loteprueba {

using namespace ficherosprueba;

// The line with the race code `codigo` at its columns 3 to 8.
inline QString conCodigo(QString linea, const QString& codigo) {
    linea.replace(2, 6, codigo.leftJustified(6, u' ', true));
    return linea;
}

// The working season's year, which every sound race file of the mail
// folder carries on its race line.
inline const QString kAno = QStringLiteral("2025");

// A race line of the working season.
inline LineaC deLaTemporada() {
    LineaC c;
    c.ano = kAno;
    return c;
}

class Temporada : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().TipoInstalacion = core::Instalacion::Federacion;
        state().AnoTrabajo = kAno.right(2);
        o.temporada = kAno.right(2);
        o.comunidad = QStringLiteral("Zir");
        pal().execute(QStringLiteral("insert into club (ccodigo, ntipo, czona) values "
                                     "('0034', 'Normal', '2'), ('0012', 'Colombodromo', '2')"));
        for (const auto& [licencia, club, zona] : {std::tuple{"735", "0034", "2"},
                                                   {"407", "0034", "2"},
                                                   {"7", "0034", "2"},
                                                   {"A00987", "0012", "2"},
                                                   {"300", "0034", "3"},
                                                   {"301", "0034", ""}})
            socio(QString::fromLatin1(licencia), QString::fromLatin1(club),
                  QString::fromLatin1(zona));
        QDir().mkpath(correo());
    }
    db::Database& pal() { return state().dbPal; }
    QString correo() const { return programFolder() + QStringLiteral("/Correo/"); }
    QString ruta(const QString& nombre) const { return correo() + nombre; }

    void socio(const QString& licencia, const QString& club, const QString& zona) {
        // Its regional licence is "R" and its national "N" before its own.
        pal().execute(QStringLiteral("insert into socios (slicencia, sclub, zonas, sordenada, "
                                     "sabcisa, licreg, licnac) values (?, ?, ?, 0, 0, ?, ?)"),
                      {licencia, club, zona.isEmpty() ? QVariant() : QVariant(zona),
                       QString(QLatin1Char('R') + licencia), QString(QLatin1Char('N') + licencia)});
    }
    void censo(const QStringList& anillas) {
        for (const QString& a : anillas)
            pal().execute(QStringLiteral("insert into paloma (panilla) values (?)"), {a});
    }
    QString escribe(const QString& nombre, const QStringList& lineas) {
        escribir(ruta(nombre), lineas);
        return ruta(nombre);
    }
    // The rows of a query, each row's values joined by "|".
    QStringList lista(const QString& select) {
        QStringList r;
        db::Reader rd = pal().read(select);
        while (rd.next()) {
            QStringList v;
            for (int i = 0; i < rd.fieldCount(); ++i)
                v << db::textOf(rd.value(i));
            r << v.join(u'|');
        }
        return r;
    }
    QString uno(const QString& select) { return lista(select).value(0); }
    // Every table the imports write, row by row.
    QStringList volcado() {
        QStringList r;
        for (const char* t :
             {"concurso", "palclub", "coldeta", "cesta", "socios", "paloma", "club"})
            r << lista(QStringLiteral("select * from %1 order by rowid").arg(QLatin1String(t)));
        return r;
    }

    fedbatch::OpcionesLote o;
};

// A member census CSV line as the club's census export writes it, from
// the values of some of its fields.
inline QString lineaSocioCsv(std::initializer_list<std::pair<const char*, QVariant>> valores) {
    text::Record r(formatos::ficheroSociosCsv());
    for (const auto& [campo, valor] : valores)
        r.set(QString::fromLatin1(campo), valor);
    text::WriteOptions w;
    w.style = text::RecordStyle::Csv;
    w.separatorAfterLast = false;
    return text::RecordWriter(formatos::ficheroSociosCsv(), w).line(r);
}

inline QString cabeceraSociosCsv() {
    text::WriteOptions w;
    w.style = text::RecordStyle::Csv;
    w.separatorAfterLast = false;
    return text::RecordWriter(formatos::ficheroSociosCsv(), w).captionLine();
}

// A pigeon census CSV line: ring, country, licence, club, sex and colour.
inline QString lineaPalomaCsv(const QString& anilla, const QString& pais, const QString& licencia,
                              const QString& club) {
    text::Record r(formatos::ficheroPalomasCsv());
    r.set(QStringLiteral("panilla"), anilla);
    r.set(QStringLiteral("pais"), pais);
    r.set(QStringLiteral("slicencia"), licencia);
    r.set(QStringLiteral("sclub"), club);
    r.set(QStringLiteral("psexo"), QStringLiteral("M"));
    r.set(QStringLiteral("pcolor"), QStringLiteral("AZUL"));
    r.set(QStringLiteral("snombre"), QStringLiteral("PEREZ"));
    r.set(QStringLiteral("ano"), QStringLiteral("2025"));
    text::WriteOptions w;
    w.style = text::RecordStyle::Csv;
    w.separatorAfterLast = false;
    return text::RecordWriter(formatos::ficheroPalomasCsv(), w).line(r);
}

inline const QString kCabeceraPalomasCsv =
    QStringLiteral("Anilla------;Pai;Licencia--;Club;S;Color----------;"
                   "NSocio------------------------;A\u00f1o-");

} // namespace loteprueba
