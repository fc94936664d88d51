#pragma once

// The club installation's import of a race file its federation sends: its
// races, club conditions, pigeon rows and, on request, baskets with their
// seals. The column set is told by the file itself: six-character race codes
// with the current or the old pigeon rows, or the short codes of five or four
// characters (no baskets). The file is read once, its season and stamp
// checked, every value read and checked, then everything is written in one
// transaction, or nothing is.

#include <QString>

#include <functional>

namespace db {
class Database;
}

namespace clubimport {

// The window's switches and what the installation says.
struct OpcionesConcurso {
    bool coma = false;      // "Sustituir Punto por Coma"
    bool prescinto = false; // "Importar Prescinto": the baskets are stored
    bool letra = false;     // "Cambiar LicConc por Licreg con Letra", shown and ticked
    QString tipoClub;       // the kind of the club the file's name carries (Label11)
    QString confano;        // the working season
    QString comunidad;      // the installation's region
    QString version;        // VersionPrograma
    QString separadorFecha = QStringLiteral("/");
};

// The section being stored ("Importando Datos"...) and how far it has gone.
using AvanceConcurso = std::function<void(const QString& concepto, qint64 valor, qint64 maximo)>;

struct ResultadoConcurso {
    // The file could be read: the counts and the stamp hold.
    bool leido = false;
    // Lines of the file by section: races, club conditions, pigeon rows,
    // baskets (a data line: no "*" first, the section's letter second).
    qint64 concursos = 0, palclub = 0, datos = 0, cestas = 0;
    QString sello;        // the stamp of the first race line, trimmed
    qsizetype cortas = 0; // lines read without their trailing blanks
    // Why nothing was stored, shown titled "Aviso": another season, another
    // version, or the file and the line (and field) it failed at. Empty when
    // stored.
    QString aviso;
};

inline constexpr char16_t kOtraVersion[] = u"Tiene una Version distinta,Actualice el programa";

class ImportarConcurso {
public:
    // Raises db::Error; nothing is stored then.
    static ResultadoConcurso run(db::Database& pal, const QString& ruta,
                                 const OpcionesConcurso& opciones,
                                 const AvanceConcurso& avance = {});
};

// The import of the flight plan ("VCONC....Tir"): its race lines, the race
// file's up to the season year, each add a race the season lacks or rewrite
// the race of its code (trimmed); nothing but `concurso` changes. The races
// follow its caption line up to the end line, which it must have; a blank or
// foreign line among them refuses the file. The file is walked through its
// index, each race line read, checked and written in one transaction: a
// line that does not read leaves nothing stored.
struct OpcionesPlanVuelo {
    bool coma = false; // "Sustituir Punto por Coma"
    QString confano;
    QString separadorFecha = QStringLiteral("/");
};

struct ResultadoPlanVuelo {
    qint64 anadidos = 0;  // races added; the rewritten ones do not count
    QString aviso;        // why nothing was stored, titled "Aviso"; empty when stored
    qsizetype cortas = 0; // race lines read without their trailing blanks
    // "<n> Registros Grabados", and the lines read without their trailing
    // blanks when there are any
    QString texto() const;
};

class ImportarPlanVuelo {
public:
    // Raises db::Error; nothing is stored then.
    static ResultadoPlanVuelo run(db::Database& pal, const QString& ruta,
                                  const OpcionesPlanVuelo& opciones,
                                  const AvanceConcurso& avance = {});
};

} // namespace clubimport
