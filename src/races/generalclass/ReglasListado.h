#pragma once

// The rules every classification listing shares (the general classification
// windows and the club classification list): how a race's kind is read, the
// arrival time's mask, the classified count, the coefficient, the points
// against a group's best, the tandem's name, the designated count and the
// group key. Each is a plain function of values.

#include "platform/Fwd.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace clasifgeneral {

// The race kind as the listings and the layouts read it: the stored kind
// without blanks and in capitals (a missing one is empty).
QString claseCarrera(const QVariant& conasofe);
// Its first letter, which the listings' rules test.
QString letraCarrera(const QString& clase);
// Kinds "N" and "A" take the national/regional columns; every other kind,
// the empty one too, the columns of the other kinds.
bool esNacionalRegional(const QString& clase);

// The arrival time laid into its mask. A time whose third character is not
// ":" takes the separators ("@@:@@:@@.@@" with hundredths, "@@:@@:@@" to the
// second); one that has them is only aligned to the right.
enum class MascaraHora { Centesimas, Segundos };
QString horaListado(const QString& comprobacion, MascaraHora mascara);

// How many places are listed: ciento * palomas / 100, halves to even.
qint32 clasificadasListado(double ciento, double palomas);

// The coefficient of place p at whole-metre distance d among n pigeons sent:
// p * 1000 / (d * n / 1000). A national race ("N") counts at most 500
// pigeons. 0 when the divisor is 0 (a distance of 0, no pigeons sent).
double coeficienteListado(const QString& letra, qint32 lugar, double distancia, double palomas);

// Points against the best speed of the group: the speed to four decimals,
// times 1000, over the best; 0 when the best is 0.
double puntosListado(double velocidad, double mejor);

// The member's name as listed, in capitals with its blanks: the tandem's name
// when the member races as a tandem and it is not blank. Exacto: the tandem
// flag must read "Si" as stored; Mayusculas: "SI" in any letter case.
enum class PruebaTandem { Exacto, Mayusculas };
QString nombreSocioListado(const QString& standen, const QString& snotanden, const QString& snombre,
                           PruebaTandem prueba);

// "O/T": the row's order among its member's pigeons, "/", the designated count.
QString textoOrden(const QVariant& orsoc, qint32 designados);

// The stored group column a race's rows are grouped by: 0 grupon ("N"),
// 1 grupor ("A" and "F"), 2 grupos (every other kind).
int columnaGrupoGuardada(const QString& letra);

// The group key: the zone and the group value, each without blanks.
QString claveGrupo(const QString& zona, const QString& valor);

// A value as shown in a list: null as the empty text, numbers as written.
QString textoValor(const QVariant& v);
// A value as a list computes with it: null as 0.
double numeroValor(const QVariant& v);

// The race's rows are those whose code reads as the race's without blanks:
// the condition "codigo in (...)" over the stored forms, with its values
// (a code no row holds gives a condition no row meets).
struct CondicionCarrera {
    QString sql;
    QList<QVariant> params;
};
CondicionCarrera condicionCarrera(db::Database& pal, const QString& codigo);

// The stored spellings of a race code, found through the code's index: those
// equal to it (trailing blanks and letter case aside) and those with leading
// blanks, which sort together between a blank and "!".
QStringList codigosGuardados(db::Database& pal, const QString& codigo);

// The designated count of each member of a race: its rows whose veinte is
// exactly "S", the race code and the licence compared as the database does.
class Designados {
public:
    Designados() = default;
    static Designados leer(db::Database& pal, const QString& codigo);
    qint32 de(const QString& socio) const;
    void anadir(const QString& socio) { ++cuenta_[clave(socio)]; }

private:
    static QString clave(const QString& socio);
    QHash<QString, qint32> cuenta_;
};

} // namespace clasifgeneral
