#pragma once

// The classification of one race restricted to one club (or the whole race
// when no club is given): the window's layout, header figures and list. The
// race is read once (leerClub); the layout, the header and the list are pure
// functions of what was read. The list reuses the rules of the general
// classification listing.

#include "platform/Fwd.h"
#include "races/generalclass/ListarClasificacion.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace clasifclub {

// What the window reads of the race and the club, once.
struct DatosClub {
    bool hayCarrera = false;
    QVariant conombre, cotipo, conasofe, cofecha, copalomas, coclubreales, cociento, cosuelta;
    QVariant coordenada, coabcisa, cohuso, coordenadl, coabcisl;
    // The club's conditions in the race (palclub); none without a row.
    std::optional<QVariant> pcpaloma, pcnsocio;
    std::optional<QString> nombreClub;    // cnombre of the club; none when no club has the code
    std::optional<QString> nasofePrimera; // nasofe of the club's fastest arrival
    // The distances of the header's rows: every row of the club in the race
    // (of the race without a club), arrived or not.
    std::vector<double> distancias;
    // The race's arrivals, fastest first (equal speeds by arrival time),
    // with members, clubs and each member's classified count.
    clasifgeneral::DatosCarrera carrera;
};

// wclub empty: the whole race. The race's rows are read once: the list's
// arrivals, the kind of the club's fastest one and every row's distance.
DatosClub leerClub(db::Database& pal, const QString& wcodig, const QString& wclub);

// The first character of nasofe of the first arrival of the club, which
// chooses the list's layout; the race's kind when nothing arrived.
QString letraDisposicion(const DatosClub& d);
// Layout 1 (national or regional) by that letter.
bool disposicionNacionalRegional(const DatosClub& d);

// Layout 1 ("A" or "N") or layout 2 of the list: captions, widths in twips
// and alignments (Qt::Alignment values).
struct Columna {
    QString titulo;
    double ancho = 0;
    int alineacion = 0;
};
std::vector<Columna> columnasClub(bool nacionalRegional, bool puntos, int ano);

// The modality of the club's mean distance, by the window's own bands.
QString modalidadClub(double media);
// The name of a race kind letter, empty for an unknown one.
QString nombreClase(const QString& letra);

struct CabeceraClub {
    QString Label18, Text1, Text2, Text3, Text4, Text5, Label13, Text11, Text6, Text7, Text8, Text9,
        Text10, Text12, Text13;
    double wpalomas = 0;
    double wciento = 0;
    double wpalcl = 0;
    double wdistancia = 0;
    QString wnasofe;
};

// The header figures (MostrarCabeceraClub). The prize count is the list's
// quota: wpalcl rounded half to even.
CabeceraClub cabeceraClub(const DatosClub& d, const QString& wcodig, const QString& wclub,
                          bool confutm);

struct EntradaClub {
    QString wclub;
    QString wnasofe;
    double wpalomas = 0;
    double wciento = 0;
    int ano = 0;
    bool nacionalRegional = true; // the layout in use
    bool puntos = true;           // "Puntos" chosen (read after 2013 only)
    QString zczs;                 // where the zones come from (the configuration's)
    QString comunidad;            // the installation's region
};

// The list (ListarClasificacionClub): one row of texts per listed arrival,
// the first the place, down to the quota (at least the first arrival).
std::vector<QStringList> listarClasificacionClub(const EntradaClub& e, const DatosClub& d);

} // namespace clasifclub
