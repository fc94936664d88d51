#pragma once

// The race summary of the general classification windows: dates, counts,
// modality, nearest loft, release point, prize percentage and count, the
// kind and age names, and the name of a race's only club. Read once from the
// race (leerResumen), computed by a pure function (resumirConcurso).

#include "platform/Fwd.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace clasifgeneral {

struct DatosResumen {
    bool hayCarrera = false;
    QVariant conasofe, copalomas, coadujov, cofecha, coclubreales, consocios, cociento, cosuelta;
    QVariant coordenada, coabcisa, cohuso, coordenadl, coabcisl;
    QVariant conombre, cotipo;
    // The distances of all the race's rows (codes compared without blanks).
    std::vector<double> distancias;
    // The name (cnombre) of the club of the race's first row in member order,
    // when that club exists.
    std::optional<QString> nombrePrimerClub;
};

DatosResumen leerResumen(db::Database& pal, const QString& codigo);

// Clasifg14 (after 2013) or Clasifg (up to 2013, 30 % for "N", "F" and "R",
// no "Inter Club" name, "Jovenes" for every age but "A", no sector line).
enum class Generacion { Actual, Antigua };

struct Resumen {
    QString Text1, Text2, Text3, Text4, Text5, Text13;
    QString Text6, Text7, Text8, Text9, Text10;
    QString Label13, Text11;
    std::optional<QString> Label16, Label18; // none: the label keeps its text
    QString Label17;
    QString wnasofe;
    double wpalomas = 0;
    QString wadujov;
    double wciento = 0;
    double wpalcl = 0;
    double wdistancia = 0;
    // The only club's name: a value to set, or none to leave it as it was.
    std::optional<QString> nombclub;
};

// The modality of a whole-metre mean, twelve characters.
QString modalidadResumen(double media);

Resumen resumirConcurso(const DatosResumen& d, const QString& wcodig, bool confutm, qint32 sector,
                        Generacion g);

} // namespace clasifgeneral
