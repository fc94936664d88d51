#pragma once

// The regional federation's licences of one club: the rows of its licence
// workbook whose federative club code is the club's, listed, then stored as
// the whole contents of the licence import database's table licfed.

#include "exchange/otherimport/Registro.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace otherimport {

struct FilaLicencia {
    QString numero; // "Nº", the running number
    QString licreg, club, nclub, socio, sexo, fnac;

    QStringList columnas() const;
    static FilaLicencia deColumnas(const QStringList& columnas);
};

// Sheet "Hoja1" from row 2 to the row before the first empty column 9: the
// rows whose column 2, blanks around it aside, is `codigoFederativo`
// (letter case counts). Throws sheet::SheetError naming the file and sheet.
QList<FilaLicencia> LeerLicenciasExcel(const sheet::Workbook& libro,
                                       const QString& codigoFederativo, const Avance& avance = {});

// The national licence a row gives: a club value beginning "T" (or "t") is
// "T" and the licence, one beginning "X" (or "x") the licence, any other
// the club value.
QString licenciaNacional(const QString& club, const QString& licreg);

// Replaces the whole of licfed with the rows, in one transaction; each
// row's club is the first season club whose federative code (blanks aside)
// is the row's. Throws Rechazo for an empty list (licfed kept) or a value
// longer than its field, and db::Error when a database refuses.
void GrabarLicencias(db::Database& licFed, db::Database& pal, const QList<FilaLicencia>& filas);

} // namespace otherimport
