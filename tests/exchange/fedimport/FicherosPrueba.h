#pragma once

#include "exchange/formatos/LecturaCenso.h"
#include "platform/text/TextFile.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

// Exchange files as the clubs send them, written for the import's tests.
namespace ficherosprueba {

// A line with each text put at its 1-based column.
inline QString enColumnas(std::initializer_list<std::pair<int, QString>> campos, int largo = 154) {
    QString l(largo, u' ');
    for (const auto& [columna, texto] : campos)
        l.replace(columna - 1, texto.size(), texto);
    return l;
}

struct Carrera {
    QString codigo = QStringLiteral("T26001");
    QString nasofe = QStringLiteral("N");
    QString cabecera = QStringLiteral("*C");
    QString ano{}; // the race line's season (columns 137-140), blank when empty
    QString marcaFilas = QStringLiteral("Comprobacio");
};

// A race file: its header, the race line by the race line's columns, an
// empty club-conditions section, an empty pigeon rows section whose caption
// reads `marcaFilas` from column 35, an empty basket section and the end
// line. Pigeon rows go before its last two lines (kFilasAntesDelFinal).
inline QStringList lineasCarrera(const Carrera& c) {
    // The national file's first line is "*F" alone.
    return {c.cabecera == QStringLiteral("*F") ? c.cabecera
                                               : c.cabecera + QStringLiteral("Codigo Nombre"),
            enColumnas({{1, QStringLiteral(" C")},
                        {3, c.codigo},
                        {9, QStringLiteral(" GRAN PREMIO")},
                        {39, QStringLiteral("SORIA")},
                        {64, QStringLiteral("04/06/2026")},
                        {74, QStringLiteral("05/06/2026")},
                        {84, QStringLiteral("4612345.50")},
                        {94, QStringLiteral("512345.25")},
                        {104, QStringLiteral("30")},
                        {106, QStringLiteral(" 2")},
                        {108, QStringLiteral("06:30")},
                        {113, QStringLiteral("21:45")},
                        {118, QStringLiteral("07:15")},
                        {123, QStringLiteral("S")},
                        {125, QStringLiteral(" 25")},
                        {128, c.nasofe},
                        {129, QStringLiteral("A")},
                        {131, QStringLiteral("3.1.7")},
                        {137, c.ano}}),
            QStringLiteral("*PConcurClubSocPaloTicesHrema"),
            enColumnas({{1, QStringLiteral("*D")}, {35, c.marcaFilas}}, 60),
            QStringLiteral("*Tcodigo"),
            QStringLiteral("*05/06/2026")};
}

// Where lineasCarrera's pigeon rows go: before the basket caption and the
// end line.
inline qsizetype filasCarrera(const QStringList& lineas) {
    return lineas.size() - 2;
}

inline void escribir(const QString& ruta, const QStringList& lineas) {
    text::writeLines(ruta, lineas);
}

// A member census CSV file: its caption line, then each record's licence,
// names, phone and sex in fields 1-4, 15 and 25 of 41, blank-filled to the
// record's length.
inline QStringList lineasSociosCsv(const QList<QStringList>& socios) {
    QStringList r{formatos::cabeceraDe(formatos::ClaseCenso::SociosCsv)};
    for (const QStringList& s : socios) {
        QStringList campos(41, QStringLiteral("   "));
        campos[0] = s.value(0) + QStringLiteral("    ");
        campos[1] = s.value(1) + QStringLiteral("  ");
        campos[2] = s.value(2);
        campos[3] = s.value(3);
        campos[14] = s.value(4);
        campos[24] = s.value(5) + QStringLiteral("  ");
        r.append(campos.join(u';').leftJustified(
            formatos::largoRegistro(formatos::ClaseCenso::SociosCsv)));
    }
    return r;
}

} // namespace ficherosprueba
