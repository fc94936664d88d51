#pragma once

// Automatic classification: the classification report rows of a race,
// written into the report staging table clasifg of Informe.mdb for the
// classification reports to print. Each step is a function of its own:
// the race header, the row values, the row form and its columns, and the
// writing of a run's rows, which is whole or not at all.

#include "platform/Fwd.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <vector>

namespace clasificacion {

// The modality of a whole-metre mean; a mean of exactly 700000 is "Gran Fondo  ".
QString modalidadClasifg(qint64 media);

// The ring as the report shows it: with asterisco "S" a trimmed ring of more
// than five characters has its last three replaced by "***".
QString textoAnilla(const QString& anilla, const QString& asterisco);

// A check time laid into its display mask (eleven places when its third
// character is ":", else "@@:@@:@@.@@").
QString textoComprobacion(const QString& comprobacion);

// Rows of kinds "N", "A" and "F" after 2012 take the first row form.
bool primeraForma(const QString& nasofe, int ano);

// How many arrivals a race classifies: ciento * palomas / 100, halves to even.
qint32 clasificadasCarrera(qint32 ciento, qint32 palomas);

// The prize percentage: 100 for kinds "N", "F" and "A", else the race's own.
qint32 cientoCarrera(const QString& nasofe, qint32 cociento);

// Coefficient of running count r at whole-metre distance d among n basketed
// pigeons; a national race counts at most 500 pigeons. 0 when d or n is 0.
double coeficienteClasifg(const QString& nasofe, qint32 r, double d, qint32 n);

// The report title: trimmed race name, code and short date, three blanks apart.
QString tituloCarrera(const QString& nombre, const QString& codigo, const QDate& fecha);

// The race header values every row of a race carries.
struct CabeceraCarrera {
    QString wcodig;
    qint32 wpalomasr = 0;
    double wdistancia = 0;
    qint64 wcercana = 0;
    qint64 wmedia = 0;
    QString wmodalidad;
    QString wnombrec;
    QString wnasofe;
    QDate wfecha;
    qint32 wpalomas = 0;
    QString wclub;
    qint32 wsocios = 0;
    QString wtipo;
    QTime wsuelta;
    qint32 wciento = 0;
    double wcordenada = 0;
    double wabcisa = 0;
    QString whuso;
    QString nombclub;
    QString titulo;
    QString Asterisco;
};

// The race summary from the distances of all its basketed rows: count,
// nearest distance over 0 (whole metres), rounded mean and its modality.
void resumenCarrera(CabeceraCarrera& c, const std::vector<double>& distancias);

// The values of one report row, each named after the column it fills.
struct FilaClasifg {
    QString pais, anilla, socio, club, d, orsoc, comprob, dia, distancia, velocidad, coef;
    double puntos = 0;
};

// Day, distance, speed and coefficient texts of an arrival; r is its running
// count and distanciaEntera its distance rounded to whole metres.
void valoresLlegada(FilaClasifg& f, const CabeceraCarrera& c, const QVariant& dia, double distancia,
                    double velocidad, qint32 r, double distanciaEntera);

// Club name of a row: the short name from 2004, before it the name without its
// first 17 characters.
QString nombreClubClasifg(int ano, const QVariant& cnombre, const QVariant& cnombrea);

// The row's own orsoc, "/" and the member's count of prize-winning pigeons.
QString textoOrsoc(const QVariant& orsoc, qint32 premios);

// Points against the fastest pigeon of the group (lider); 0 without a leader.
double puntosGrupo(double velocidad, double lider);

// The designation mark: empty in Brezalia's races other than national ones.
QString marcaDesignado(const QVariant& desid, const QString& comunidad, const QString& nasofe);

using ColumnasClasifg = QList<QPair<QString, QVariant>>;

// The columns of a row in the race's row form; empty when the row is not saved
// (a first-form row without an arrival day). fede is the installation owner.
ColumnasClasifg columnasClasifg(const CabeceraCarrera& c, const FilaClasifg& f, int ano,
                                const QString& fede, double distanciaEntera);
// The same in two steps: the columns every row of a race carries, worked out
// once per race, then each row's own.
ColumnasClasifg columnasCabecera(const CabeceraCarrera& c, const QString& fede);
ColumnasClasifg columnasFila(const ColumnasClasifg& cabecera, const CabeceraCarrera& c,
                             const FilaClasifg& f, int ano, double distanciaEntera);
// A row's own columns alone (empty when the row is not saved): columnasFila
// is the header's followed by these.
ColumnasClasifg columnasPropias(const CabeceraCarrera& c, const FilaClasifg& f, int ano,
                                double distanciaEntera);

// Rows written into clasifg in one transaction, begun on construction (after
// emptying the table when `vaciar` is set) and rolled back unless terminar()
// is called. Rows of one form share one prepared statement.
class EscritorClasifg {
public:
    EscritorClasifg(db::Database& informe, bool vaciar);
    void escribir(const ColumnasClasifg& fila);
    // The same for a row given as its race's header columns followed by its
    // own (nothing is written when these are empty): the rows of one race
    // pass the same header, whose values are then set once, not per row.
    void escribir(const ColumnasClasifg& cabecera, const ColumnasClasifg& propias);
    void terminar();

private:
    db::Database& informe_;
    db::Transaction t_;
    QStringList nombres_;
    QString sql_;
    ColumnasClasifg cabecera_; // the last header given, whose values valores_ holds
    QList<QVariant> valores_;
};

} // namespace clasificacion
