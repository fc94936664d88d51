#pragma once

// The Bricon basketing workbook: the maker's worksheet "BasketinglistEN"
// naming the member and listing, one pigeon a row, the order number, chip,
// ring, race and the date and time the clock registered. Two layouts: the
// one of the "Ustrava" region and the general one.

#include "clocks/bricon/ArchivoRelojBricon.h"

#include <QList>
#include <QString>

namespace sheet {
class Workbook;
}

namespace relojes {

struct LibroBricon {
    QString nombre;          // Label62: "Socio :" or "Socio " and the member's name
    QString licencia;        // Label64: "Licencia " and the licence
    bool sinVersion = false; // Label63 emptied (Ustrava layout)
    QString licenciaLibro;   // the workbook's licence as read (its number is compared)
    QString fechaConcurso;   // the race date "dd/mm/yyyy" the days count from
    QList<FilaBricon> filas;
    ProblemaBricon problema; // Registro: `problema.registro` is the sheet row
    QString fechaIlegible;   // that row's date-time text
};

// The race date as the workbook reader keeps it: "dd/mm/yyyy" of the race
// data window's "dd/mm/yy"; a text that is no date stays as it is.
QString fechaConcursoLibro(const QString& text2_8);

// Reads the worksheet; throws sheet::SheetError when the workbook has no
// "BasketinglistEN". Ustrava layout: header M8 and M18, rows from 28
// (order H, chip I, ring O, race V, date-time AI) up to the first row
// without race or without ring (neither is listed). General layout: header
// L7 and AL8, rows from 34 (order E, chip H, ring N, race U, date-time AG)
// up to the first row without order number.
LibroBricon leerLibroBricon(const sheet::Workbook& libro, bool ustrava, const QString& text2_8);

// Whether the workbook is the member's: its licence, as a number, is the
// member's licence or his clock licence (Text3, Text20); a licence that
// reads as 0 is nobody's.
bool libroDelSocio(const QString& licenciaLibro, const QString& text3, const QString& text20);

} // namespace relojes
