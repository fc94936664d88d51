#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace db {
class Database;
}

// The owners of pigeons: members by licence, read once, and the rule by which
// an owner licence is stored.
namespace pigeons {

struct Socio {
    QString slicencia, snombre, sclub, standen, snotanden, liccon2, slitanden;
    QString licnac, licreg, sdni, sdomicilio, spoblacion, sprovincia;

    // A member of a tandem pair ("Si" in any letter case).
    bool tanden() const { return standen.trimmed().toUpper() == QLatin1String("SI"); }
    // The name a pigeon shows: the pair's name when the member races in a
    // tandem and the pair has one, else the member's own.
    QString nombreMostrado() const;
};

// Every member of the season, found by licence as the engine compares texts
// (letter case aside).
class MapaSocios {
public:
    explicit MapaSocios(db::Database& pal);
    MapaSocios() = default;

    bool vacio() const { return socios_.isEmpty(); }
    const Socio* buscar(const QString& licencia) const;
    // The owner of a pigeon whose licence is `psocio`: the member that holds
    // it as it stands, else the one holding its plain number.
    const Socio* propietario(const QString& psocio) const;

private:
    QHash<QString, Socio> socios_;
};

// True for a licence of digits only (blanks around it aside).
bool licenciaNumerica(const QString& licencia);

// The licence a pigeon keeps for its owner: a numeric licence becomes its
// plain number (00123 gives 123), unless a member holds it as it stands, so a
// member whose licence keeps its zeros keeps its pigeons.
QString licenciaGuardada(const QString& psocio, const MapaSocios& socios);

// One member by licence (letter case aside), read from the season.
std::optional<Socio> leerSocio(db::Database& pal, const QString& licencia);

} // namespace pigeons
