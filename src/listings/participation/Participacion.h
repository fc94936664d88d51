#pragma once

// The season list windows' logic: the typed season, the documents' lines
// and folder, and the lists of the members who flew (with the electoral
// census), the pigeons each club sent to each race and the pigeons each
// member of a club flew in social races.

#include "platform/Fwd.h"
#include "platform/report/PageModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class ProgramState;
namespace sheet {
class SheetWriter;
}

namespace listados {

// ---- The frame

// The two digits of a typed season: a four-digit year, else nullopt.
std::optional<QString> digitosTemporada(const QString& tecleado);

// One column of a document line: its text left-aligned in `ancho`
// characters, padded or cut. A count is written whole: its column widens.
struct Celda {
    QString texto;
    int ancho = 0; // 0: as wide as the text
};
Celda blancos(int n);
// The widths of the keys that tell a document's rows apart, as wide as their
// fields: a licence, ring or code is printed whole, so two keys never print
// alike.
constexpr int kAnchoLicencia = 10; // socios.slicencia, licreg, licnac, coldeta.socio
constexpr int kAnchoAnilla = 15;   // paloma.panilla, coldeta.anilla
constexpr int kAnchoConcurso = 8;  // concurso.cocodigo
Celda cuenta(qint64 n, int ancho);
QString lineaDocumento(const QList<Celda>& celdas);
// `texto` after (W − its length) / 2 blanks, halves to the even number; none
// below one.
QString centrado(const QString& texto, int ancho);

// A row of one of the lists: its key and its cells, the key's first.
struct Fila {
    QString clave;
    QStringList columnas;
};

// ---- Members who flew

enum class Categoria { Nacionales, Regionales, Todos, Electoral };
QString tituloSocios(Categoria c);
// "sovuelan" + N, R, T or CE + the season as typed + ".txt".
QString nombreDocumentoSocios(Categoria c, const QString& temporada);

// The columns of a member row.
enum ColumnaSvuelan {
    sLicencia = 0,
    sLicReg,
    sLicNac,
    sSocio,
    sDni,
    sClub,
    sProv,
    sNumero,
    sTanden,
    sLic2,
    sNombre2,
    kColumnasSvuelan
};

// The members who flew in the season `pal`: of club `club` (trimmed; empty
// every club), one row per run of a member's rows in the order of the
// category. A past season (`pasada`) shows what the member's record holds
// and the position of his first row; the current one numbers the rows.
// `avance` hears each row read and the number of rows selected.
std::vector<Fila> sociosQueVolaron(db::Database& pal, Categoria c, const QString& club, bool pasada,
                                   const std::function<void(int, int)>& avance = {});

QStringList documentoSocios(const QString& propietario, const QString& titulo,
                            const QString& temporada, const std::vector<Fila>& filas);

// Empties svuelan and writes one row per listed member, whole or not at all.
void escribirSvuelan(db::Database& informe, const QString& titulo, const QString& fede,
                     const QString& temporada, const std::vector<Fila>& filas);

// The electoral census layout's sheet: with rows, the season in A2 and the
// rows from row 4; without, the layout as it is.
inline constexpr char16_t kLibroCensoElectoral[] = u"CensoEleciones";
// The electoral census that finds no member to list says so.
inline constexpr char16_t kCensoElectoralVacio[] =
    u"No hay nada que listar: ningún socio ha volado en un concurso nacional o regional.";
void llenarCensoElectoral(sheet::SheetWriter& hoja, const QString& temporada,
                          const std::vector<Fila>& filas);

// ---- Pigeons sent per club

enum class Clase { Nacionales, Regionales, Todos, Federativos };
QString tituloClubes(Clase c);
QString nombreDocumentoClubes(Clase c);

// The season's races of the kind: code, name, pigeons; by code as text.
std::vector<Fila> concursosDeClase(db::Database& pal, Clase c);
// The clubs of a race: order, code, name, pigeons, members.
std::vector<Fila> clubesDeConcurso(db::Database& pal, const QString& concurso);

struct ConcursoClubes {
    Fila concurso;
    std::vector<Fila> clubes;
};
QStringList documentoClubes(const QString& propietario, const std::vector<ConcursoClubes>& c);

// The straight printout of a race (or a member) and its rows from the first
// given: the bold line's three cells and each row's lines.
report::Document impresoLineas(const QString& propietario, const QStringList& cabecera,
                               const QString& encabezado, const QStringList& filas);
// A club row and a pigeon row as printed.
QString lineaImpresaClub(const QStringList& columnas);
QString lineaImpresaPaloma(const QStringList& columnas);
QString encabezadoImpresoClubes();
QString encabezadoImpresoPalomas();

// ---- Pigeons flown per member

// The members of club `club` with two or more distinct rings among their
// social-race rows: licence, name, pigeons; by licence as text.
std::vector<Fila> sociosConPalomas(db::Database& pal, const QString& club);
// A member's rings in social races: number, ring, the ring's social entries
// of any member.
std::vector<Fila> palomasDeSocio(db::Database& pal, const QString& licencia);

// A member's licence, name and pigeons as the document's member line and the
// progress label show them.
QString lineaSocioPalomas(const QStringList& socio);
struct SocioPalomas {
    Fila socio;
    std::vector<Fila> palomas;
};
QStringList documentoPalomas(const QString& propietario, const QString& temporada,
                             const std::vector<SocioPalomas>& s);

} // namespace listados
