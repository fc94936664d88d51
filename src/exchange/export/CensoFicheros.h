#pragma once

// The census export's member files and the choice of writer behind
// "&Exportar". The writers take the window's values and return the file's
// path and lines; the window writes them (whole or not at all). Each tells
// the records it walks against their total, from the first (`avance`).

#include "exchange/export/CensoListas.h"
#include "platform/text/RecordWriter.h"

#include <QString>
#include <QStringList>

class ProgramState;

namespace db {
class Database;
}

namespace exportar {

// What "&Exportar" runs, first row of the table that matches.
enum class Escritor {
    Ninguno,
    CensoPalomasCsv,
    SociosCsv,
    CensoExcel,
    LicenciasExcel,
    SociosExcel,
    CensoRfce,
    CensoPalomas,
    SociosRfce,
    Socios,
    Tanden,
};

struct OpcionesExportar {
    ModoCenso modo = ModoCenso::Socios;
    bool csv = false;   // "Exportar a ORM (CSV)"
    bool excel = false; // "Exportar a Excel"
    bool rfce = false;  // "Exportar a la RFCE"
    bool conCodigo = false;
};
Escritor escritorCenso(const OpcionesExportar& o);
// The writers after which the window says "Fin del Proceso" once the file is
// written (the CSV and workbook writers get no closing text).
bool cierraConFin(Escritor e);

struct EntornoCenso {
    QString confano;
    QString version;         // VersionPrograma
    bool megaActivo = false; // RelojMegaActivo "Si"
    text::Regional regional;
};

// "SOCIOS" + season digits + the code as typed + ".TIR", in the destination
// typed.
QString rutaCenso(const QString& destino, const QString& prefijo, const QString& confano,
                  const QString& codigo, const QString& sufijo);

// The pigeons a pigeon file takes: every one, the adults (ring year below the
// season's) or the season's young birds (ring year the season's).
enum class SeleccionPalomas { Todas, Adultas, Pichones };

struct PeticionFichero {
    QString codigo;         // the code box as typed
    QString destino;        // the destination box
    bool porZona = false;   // "Exportar Provincia": the code is a zone
    bool letraSede = false; // "Poner Licconc = Licreg con Letra del Colombodromo"
    QStringList marcadas;   // the tags of the ticked rows, in list order
    SeleccionPalomas palomas = SeleccionPalomas::Todas;
};

struct FicheroCenso {
    QString ruta; // as typed (fs::destino); empty when nothing is written
    QStringList lineas;
    QString rechazo; // why nothing is written ("No Hay Socios que mandar", ...)
    qsizetype registros = 0;
    QStringList recortes; // each number cut to its column, named (Recortes)
};

inline constexpr char16_t kSinSocios[] = u"No Hay Socios que mandar";
inline constexpr char16_t kSinPalomas[] = u"No Hay Palomas que mandar";

// "¿Deseas Empezar a Exportar : " and the selection's words, as the pigeon
// file (csv false) or its CSV form asks.
QString preguntaPalomas(SeleccionPalomas s, bool csv);

// The member census file (csv false) or its CSV form: the selection's members
// whose tags are ticked, in list order.
FicheroCenso exportarSocios(db::Database& pal, const EntornoCenso& e, const PeticionFichero& p,
                            bool csv, const AvanceLista& avance = {});
// The tandem file: every member of the club ("T" every club) by licence.
FicheroCenso exportarTanden(db::Database& pal, const EntornoCenso& e, const PeticionFichero& p,
                            const AvanceLista& avance = {});
// The national federation's member file: every member by licence.
FicheroCenso exportarSociosRfce(db::Database& pal, const EntornoCenso& e, const PeticionFichero& p,
                                const AvanceLista& avance = {});

// The pigeon census file (csv false: the code box upper-cased, "T" every
// club) or its CSV form (an empty box every club, "T" a club code), selected
// by their own query, whatever the list shows.
FicheroCenso exportarCensoPalomas(db::Database& pal, const EntornoCenso& e,
                                  const PeticionFichero& p, bool csv,
                                  const AvanceLista& avance = {});
// The national federation's pigeon census: every club's pigeons of the
// selection, the code box (the federation's code) in three characters.
FicheroCenso exportarCensoRfce(db::Database& pal, const EntornoCenso& e, const PeticionFichero& p,
                               const AvanceLista& avance = {});

// Writes the file whole. When it cannot: "No Hay Disco en la Unidad A" for
// drive A:, one message naming the file elsewhere, and false.
bool escribirCenso(ProgramState& s, const QString& destino, const FicheroCenso& x);

struct PeticionRegistro {
    QString codigo;       // the club box as typed
    QString destino;      // the folder box
    QString registroClub; // the club's registration shown
    QStringList claves;   // the tags of the list's rows, in list order
};

// The loft registry file: "Registro" + season digits + the code as typed +
// ".TIR", a line for each list row whose key is a licence of the selection
// (the club's members; every member for an empty box, "T" or "t"), in list
// order. `registros` is the number of rows walked.
FicheroCenso exportarRegistro(db::Database& pal, const EntornoCenso& e, const PeticionRegistro& p,
                              const AvanceLista& avance = {});
// What the window says after the file: the rows walked + " Registros Pasados ".
QString registrosPasados(qsizetype filas);

} // namespace exportar
