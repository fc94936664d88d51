// The census-side exchange files as our exports write them, and the same
// files as a failed copy, an editor or a mix-up leave them, through every
// import and preview of their kind, club side, federation side and batch: a
// sound file stores the same whatever its encoding, a damaged one stores
// nothing and is named in one message.

#include "exchange/census/Censo.h"
#include "exchange/clubimport/ImportarCenso.h"
#include "exchange/clubimport/ImportarClub.h"
#include "exchange/export/CensoFicheros.h"
#include "exchange/export/ClubFichero.h"
#include "exchange/fedbatch/Lote.h"
#include "exchange/fedimport/ImportarClubes.h"
#include "exchange/fedimport/ImportarSocios.h"
#include "exchange/fedimport/ListadoPalomas.h"
#include "exchange/fedimport/ListadosSocios.h"
#include "exchange/formatos/Censo.h"
#include "exchange/formatos/FicheroConcurso.h"
#include "exchange/formatos/LecturaCenso.h"
#include "exchange/importacion/ImportarTablaUnica.h"
#include "exchange/otherimport/Valores.h"
#include "platform/db/Reader.h"
#include "platform/text/RecordWriter.h"
#include "platform/text/TextFile.h"
#include "tests/exchange/census/ImpresoCenso.h"
#include "tests/exchange/export/CensoFixture.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using formatos::ClaseCenso;

namespace {

// Goes into the files through `entorno` and into the checks through the import options, so both
// sides agree on the version.
const QString kVersion = u"3.1.7"_s;

}

// Failed comparisons show the texts.
inline void PrintTo(const QString& t, std::ostream* os) {
    *os << '"' << t.toStdString() << '"';
}

namespace {

// What an import or a preview made of a file: its refusal or its notices,
// the rows a preview listed (-1 for an import), the lines its closing words
// name as left out, and how many lines they say were not stored (-1 where
// they give no count).
struct Salida {
    // The defaulted comparison takes in all four fields, so two sound variants count as equal only
    // if messages, rows, notices and counts agree.
    QString mensaje;
    qsizetype filas = -1;
    QString avisos;
    qsizetype sinGrabar = -1;
    bool operator==(const Salida&) const = default;
    friend void PrintTo(const Salida& s, std::ostream* os) {
        *os << s.filas << " \"" << s.mensaje.toStdString() << "\" \"" << s.avisos.toStdString()
            << "\" " << s.sinGrabar;
    }
};

// `sinGrabar` keeps its -1 here, as this result gives no count of the lines left out.
Salida deCenso(const clubimport::ResultadoCenso& r) {
    return {r.rechazo, -1, r.avisos.join(u'\n')};
}
// A club preview has no refusal of its own: its notices go into `mensaje`. That is why a sound
// file must leave `mensaje` empty and why probarNul() searches both texts.
Salida deVista(const clubimport::Vista& v) {
    return {v.avisos.join(u'\n'), v.filas.size(), {}};
}
Salida deSocios(const fedimport::ResultadoSocios& r) {
    return {r.rechazo, -1, r.avisos.join(u'\n')};
}
// Serves any list with `error`, `filas` and `apartadas`, which the federation's coordinate,
// tandem, registry and pigeon lists share.
template <class L> Salida deListado(const L& l) {
    return {l.error ? l.error->mensaje : QString(), l.filas.size(), l.apartadas.join(u'\n')};
}
// The only conversion that fills `sinGrabar`, from the batch's count of lines left out.
Salida deLote(const fedbatch::ResultadoLote& r) {
    return {r.rechazo, -1, r.avisos.join(u'\n'), r.omitidas};
}
// Refusal and notice are joined, so either of them makes `mensaje` non-empty and fails the check
// on a sound file.
Salida deTabla(const importacion::ResultadoTablaUnica& r) {
    return {r.rechazo + r.aviso, -1, {}};
}

// The tables the imports write.
const QStringList kTablas{u"socios"_s,   u"paloma"_s,  u"club"_s,
                          u"concurso"_s, u"palclub"_s, u"coldeta"_s};

// For each kind of file, sano() makes a sound one and entradas() lists the imports and previews
// that read it. probar() runs each of them over whole and damaged variants, probarNul() over a
// file with one bad record. restaurar() and volcado() put the season back and turn it into a text,
// so that "stored the same" and "stored nothing" are plain comparisons.
class CensoDanado : public CensoTest {
protected:
    void SetUp() override {
        CensoTest::SetUp();
        pal().execute(
            u"update club set cnombre = 'Pe\u00f1a Logro\u00f1o' where ccodigo = '0002'"_s);
        socio(u"1001"_s, u"0002"_s,
              {{u"snombre"_s, u"MU\u00d1OZ \u00c1LVAREZ \u00cd\u00d1IGO"_s},
               {u"spoblacion"_s, u"Logro\u00f1o"_s},
               {u"sordenada"_s, 4612345.5},
               {u"sabcisa"_s, 512345.25},
               {u"shuso"_s, u"30"_s},
               {u"reloj"_s, u"TIPES"_s},
               {u"registro"_s, u"R-\u00d1-1"_s}});
        socio(u"1002"_s, u"0002"_s, {{u"snombre"_s, u"PE\u00d1A RU\u00cdZ"_s}});
        paloma(u"24-0012345"_s, u"1001"_s, u"0002"_s,
               {{u"pcolor"_s, u"Ma\u00f1ana"_s}, {u"psexo"_s, u"Hembra"_s}, {u"pais"_s, u"ESP"_s}});
        paloma(u"24-0000007"_s, u"1002"_s, u"0002"_s, {{u"pais"_s, u"ESP"_s}});
        // The race that the Palclub and DatConc records refer to by its code.
        insertar(u"concurso"_s, {{u"cocodigo"_s, u"A123"_s}});
        // Copies each table with its rows into copia_<table>. It must come last, after all the
        // inserts, because restaurar() can only bring back what was there at this moment.
        for (const QString& t : kTablas)
            pal().execute(u"select * into copia_%1 from %1"_s.arg(t));
    }

    // The season as SetUp left it.
    void restaurar() {
        // Empties each table and fills it from its copy. It has to run before each import whose
        // result is compared, or rows stored by the one before would be taken for its own.
        for (const QString& t : kTablas) {
            pal().execute(u"delete from %1"_s.arg(t));
            pal().execute(u"insert into %1 select * from copia_%1"_s.arg(t));
        }
    }
    // The rows as the engine compares them: trailing blanks aside.
    QString volcado() {
        // One line for each row, opened by the table's name, so a row that lands in the wrong
        // table changes the text even if its values are the same.
        QStringList filas;
        for (const QString& t : kTablas) {
            // The fixed order makes two dumps of equal tables give equal texts.
            db::Reader r = pal().read(u"select * from %1 order by rowid"_s.arg(t));
            while (r.next()) {
                QStringList f{t};
                for (int i = 0; i < r.fieldCount(); ++i) {
                    QString v = r.value(i).toString();
                    while (v.endsWith(u' '))
                        v.chop(1);
                    f << v;
                }
                filas << f.join(u'|');
            }
        }
        return filas.join(u'\n');
    }

    exportar::EntornoCenso entorno{
        .confano = u"2024"_s, .version = kVersion, .megaActivo = false, .regional = {u'.', u'/'}};
    // Club 0002 with its two members marked, which gives the member files two records under the
    // caption.
    exportar::PeticionFichero peticion() {
        exportar::PeticionFichero p;
        p.codigo = u"0002"_s;
        p.destino = datos();
        p.marcadas = {u"1001"_s, u"1002"_s};
        return p;
    }

    // A file no writer of ours writes: its caption line and two records.
    static QStringList aMano(const text::RecordLayout& l,
                             const std::function<void(text::Record&, int)>& valores) {
        const text::RecordWriter w(l);
        QStringList lineas{w.captionLine()};
        for (int i = 1; i <= 2; ++i) {
            text::Record r(l);
            valores(r, i);
            lineas << w.line(r);
        }
        return lineas;
    }

    // The lines of a sound file of each kind, and its name.
    struct Sano {
        QString nombre;
        QStringList lineas;
    };
    // Kinds that our exports write come from the exports themselves, read from the season; the
    // older layouts and the single-table files are built by aMano(), and the printout by its own
    // writer. The exports read the live tables, so the season must be in its starting state when
    // this is called.
    Sano sano(ClaseCenso c) {
        // A refused export is reported here but does not stop the test; the size check in probar()
        // and probarNul() does, if too few lines came back. dirName() of a file's path gives its
        // last part, the file name.
        const auto de = [](const exportar::FicheroCenso& x) {
            EXPECT_TRUE(x.rechazo.isEmpty()) << x.rechazo.toStdString();
            return Sano{QDir(x.ruta).dirName(), x.lineas};
        };
        const auto socioAntiguo = [](text::Record& r, int i) {
            r.set(u"slicencia"_s, QString::number(i));
            r.set(u"snombre"_s, u"MU\u00d1OZ"_s);
            r.set(u"sclub"_s, u"0002"_s);
            r.set(u"sordenada"_s, u"4612345.5"_s);
            // Sets the version only where the layout has such a field.
            if (r.has(u"version"_s))
                r.set(u"version"_s, kVersion);
        };
        switch (c) {
        case ClaseCenso::Socios:
            // The last argument chooses between the fixed-width file and the CSV.
            return de(exportar::exportarSocios(pal(), entorno, peticion(), false));
        case ClaseCenso::SociosCsv:
            return de(exportar::exportarSocios(pal(), entorno, peticion(), true));
        case ClaseCenso::Tanden:
            return de(exportar::exportarTanden(pal(), entorno, peticion()));
        case ClaseCenso::Clubes:
            return de(exportar::exportarClubes(pal(), entorno, {u"T"_s, datos(), false}));
        case ClaseCenso::Palomas:
            return de(exportar::exportarCensoPalomas(pal(), entorno, peticion(), false));
        case ClaseCenso::PalomasCsv:
            return de(exportar::exportarCensoPalomas(pal(), entorno, peticion(), true));
        case ClaseCenso::Registro:
            return de(exportar::exportarRegistro(
                pal(), entorno, {u"0002"_s, datos(), u"RC-\u00d1"_s, {u"1001"_s, u"1002"_s}}));
        case ClaseCenso::SociosAntiguo:
            return {u"SOCIOS13T.TIR"_s, aMano(formatos::ficheroSociosSello314(), socioAntiguo)};
        case ClaseCenso::PalomasAntiguo:
            return {u"PALOMAS13T.TIR"_s,
                    aMano(formatos::ficheroPalomasAntiguo(), [](text::Record& r, int i) {
                        r.set(u"panilla"_s, u"13-%1"_s.arg(i));
                        r.set(u"psocio"_s, u"1001"_s);
                        r.set(u"nombre"_s, u"MU\u00d1OZ"_s);
                        r.set(u"pcolor"_s, u"Ma\u00f1ana"_s);
                    })};
        case ClaseCenso::ConcursoTir:
            return {u"Concurso.Tir"_s,
                    aMano(formatos::tablaUnica(formatos::TablaUnica::Concurso, false),
                          [](text::Record& r, int i) {
                              // New codes B1 and B2, so these records are inserts beside the A123
                              // already in the season.
                              r.set(u"cocodigo"_s, u"B%1"_s.arg(i));
                              r.set(u"conombre"_s, u"LOGRO\u00d1O"_s);
                          })};
        case ClaseCenso::PalclubTir:
            return {u"Palclub.Tir"_s,
                    aMano(formatos::tablaUnica(formatos::TablaUnica::Palclub, false),
                          [](text::Record& r, int i) {
                              // Hangs on race A123 from SetUp, with clubs 0001 and 0002.
                              r.set(u"pcccodigo"_s, u"A123"_s);
                              r.set(u"pcclub"_s, u"000%1"_s.arg(i));
                              r.set(u"pctice"_s, u"\u00d1"_s);
                          })};
        case ClaseCenso::CensoImpreso: {
            // This one has to go through the disc: the printout is written as a file and its lines
            // are read back. probar() later writes its variants at the same path.
            const QString ruta = datos() + u"censo.prn"_s;
            impreso::escribir(ruta, {{u"E"_s, u"12345"_s, u"24"_s, u"M"_s, u"Ma\u00f1ana"_s},
                                     {u"E"_s, u"12346"_s, u"24"_s, u"H"_s, u"Azul"_s}});
            return {u"censo.prn"_s, text::readLines(ruta)};
        }
        case ClaseCenso::DatConcTir:
            return {u"DatConc.Tir"_s,
                    aMano(formatos::tablaUnica(formatos::TablaUnica::DatConc, false),
                          [](text::Record& r, int i) {
                              r.set(u"codigo"_s, u"A123"_s);
                              r.set(u"socio"_s, u"1001"_s);
                              r.set(u"anilla"_s, u"24-%1"_s.arg(i));
                              r.set(u"pais"_s, u"\u00d1"_s);
                          })};
        }
        // Reached only by a kind without a case: no lines, which the callers refuse with their
        // check for at least three.
        return {};
    }

    // Every import and preview of each kind, each given the file's path.
    struct Entrada {
        // `que` names the side and the function in the trace of a failure. The file name is passed
        // apart from the path because the club imports take it in their options.
        const char* que;
        std::function<Salida(const QString& ruta, const QString& nombre)> correr;
    };
    // The functions returned outlive this call, so they copy `opciones` and `f`; only the database
    // is held by reference, and that belongs to the fixture, which lives as long as the test.
    QList<Entrada> entradas(ClaseCenso c) {
        const auto opciones = [this](const QString& nombre) {
            clubimport::OpcionesCenso o;
            o.nombre = nombre;
            // The same season as `confano` in `entorno`, under which the files were exported.
            o.confano = 2024;
            o.version = kVersion;
            return o;
        };
        const fedimport::OpcionesSocios f{core::Instalacion::Federacion};
        db::Database& p = pal();
        switch (c) {
        case ClaseCenso::Socios:
            return {
                {"club, importarSocios",
                 [=, &p](const QString& r, const QString& n) {
                     return deCenso(clubimport::importarSocios(p, r, opciones(n)));
                 }},
                {"club, verSocios",
                 [=](const QString& r, const QString&) {
                     // The club previews take no database, so their dump is expected to stay as it
                     // was.
                     return deVista(clubimport::verSocios(r, kVersion));
                 }},
                {"federaci\u00f3n, ImportarSocios",
                 [=, &p](const QString& r, const QString&) {
                     return deSocios(fedimport::ImportarSocios::run(p, r, f));
                 }},
                {"federaci\u00f3n, ActualizarRelojNumero",
                 [=, &p](const QString& r, const QString&) {
                     return deSocios(fedimport::ActualizarRelojNumero::run(p, r, f));
                 }},
                {"federaci\u00f3n, ActualizarClubFNacSexo",
                 [=, &p](const QString& r, const QString&) {
                     return deSocios(fedimport::ActualizarClubFNacSexo::run(p, r, f));
                 }},
                {"federaci\u00f3n, ActualizarZonas",
                 [=, &p](const QString& r, const QString&) {
                     return deSocios(fedimport::ActualizarZonas::run(p, r, f));
                 }},
                {"federaci\u00f3n, verCoordenadasSocios",
                 [&p](const QString& r, const QString&) {
                     return deListado(
                         fedimport::verCoordenadasSocios(p, r, core::Instalacion::Federacion));
                 }},
                {"federaci\u00f3n, verTanden",
                 [&p](const QString& r, const QString&) {
                     return deListado(fedimport::verTanden(p, r));
                 }},
            };
        case ClaseCenso::SociosCsv:
            return {{"lote, ImportarSociosCsv", [&p](const QString& r, const QString&) {
                         return deLote(fedbatch::ImportarSociosCsv(p, {}, r));
                     }}};
        case ClaseCenso::SociosAntiguo:
            return {
                {"club, importarSociosAntiguo",
                 [=, &p](const QString& r, const QString& n) {
                     return deCenso(clubimport::importarSociosAntiguo(p, r, opciones(n)));
                 }},
                {"club, importarCoordenadasSocios",
                 [=, &p](const QString& r, const QString& n) {
                     return deCenso(clubimport::importarCoordenadasSocios(p, r, opciones(n)));
                 }},
                {"federaci\u00f3n, ImportarSociosClub",
                 [&p](const QString& r, const QString&) {
                     // Takes a fixed file name for club 0002 instead of `nombre`; the path still
                     // leads to the file under test.
                     return deSocios(fedimport::ImportarSociosClub::run(p, r, u"SOCIO00002.TIR"_s));
                 }},
            };
        case ClaseCenso::Tanden:
            return {
                {"club, importarTanden",
                 [=, &p](const QString& r, const QString& n) {
                     return deCenso(clubimport::importarTanden(p, r, opciones(n)));
                 }},
                {"club, verTanden",
                 [](const QString& r, const QString&) {
                     return deVista(clubimport::verTanden(r, kVersion));
                 }},
            };
        case ClaseCenso::Clubes:
            return {
                {"club, importarClubes",
                 [=, &p](const QString& r, const QString& n) {
                     return deCenso(clubimport::importarClubes(p, r, opciones(n)));
                 }},
                {"federaci\u00f3n, ImportarClubes",
                 [&p](const QString& r, const QString&) {
                     return deSocios(fedimport::ImportarClubes::run(p, r, {2024}));
                 }},
                {"lote, ImportarClubes",
                 [&p](const QString& r, const QString&) {
                     return deLote(fedbatch::ImportarClubes(p, r, 2024));
                 }},
            };
        case ClaseCenso::Palomas:
            return {
                {"club, importarPalomas",
                 [=, &p](const QString& r, const QString& n) {
                     return deCenso(clubimport::importarPalomas(p, r, opciones(n)));
                 }},
                {"club, verPalomas",
                 [](const QString& r, const QString&) {
                     return deVista(clubimport::verPalomas(r, kVersion));
                 }},
                {"federaci\u00f3n, verPalomasCambioClub",
                 [&p](const QString& r, const QString&) {
                     // No club box and all the birds, not only the young ones, so each record of a
                     // sound file should be listed.
                     return deListado(
                         fedimport::verPalomasCambioClub(p, {r, QString()}, false, u"2024"_s));
                 }},
                {"lote, ImportarPalomasTir",
                 [&p](const QString& r, const QString&) {
                     return deLote(fedbatch::ImportarPalomasTir(p, r));
                 }},
            };
        case ClaseCenso::PalomasCsv:
            return {
                {"club, importarPalomas",
                 [=, &p](const QString& r, const QString& n) {
                     return deCenso(clubimport::importarPalomas(p, r, opciones(n)));
                 }},
                {"club, verPalomasCsv",
                 [](const QString& r, const QString&) {
                     return deVista(clubimport::verPalomasCsv(r));
                 }},
                {"lote, ImportarPalomasCsv",
                 [&p](const QString& r, const QString&) {
                     return deLote(fedbatch::ImportarPalomasCsv(p, r));
                 }},
            };
        case ClaseCenso::PalomasAntiguo:
            return {{"federaci\u00f3n, verPalomasLicReg", [&p](const QString& r, const QString&) {
                         return deListado(fedimport::verPalomasLicReg(p, {r, QString()}));
                     }}};
        case ClaseCenso::Registro:
            return {
                {"club, verRegistros",
                 [](const QString& r, const QString&) {
                     return deVista(clubimport::verRegistros(r));
                 }},
                {"federaci\u00f3n, verFicheroRegistros",
                 [](const QString& r, const QString&) {
                     return deListado(fedimport::verFicheroRegistros(r));
                 }},
            };
        case ClaseCenso::ConcursoTir:
            return {{"ImportarConcursoTir", [&p](const QString& r, const QString&) {
                         return deTabla(importacion::ImportarConcursoTir::run(p, r));
                     }}};
        case ClaseCenso::PalclubTir:
            return {{"ImportarPalclubTir", [&p](const QString& r, const QString&) {
                         return deTabla(importacion::ImportarPalclubTir::run(p, r));
                     }}};
        case ClaseCenso::CensoImpreso:
            return {{"LeerCensoTexto", [](const QString& r, const QString&) {
                         // The reader refuses a file by throwing. Caught here, the refusal becomes
                         // a message with 0 rows, the same shape as a refused list; another kind
                         // of exception is not caught and fails the test.
                         try {
                             const census::Censo c = census::LeerCensoTexto(r);
                             return Salida{QString(), c.filas.size(), c.apartadas.join(u'\n')};
                         } catch (const otherimport::Rechazo& e) {
                             return Salida{e.mensaje(), 0, {}};
                         }
                     }}};
        case ClaseCenso::DatConcTir:
            return {{"ImportarDatConcTir", [&p](const QString& r, const QString&) {
                         return deTabla(importacion::ImportarDatConcTir::run(p, r));
                     }}};
        }
        // A kind without a case gets no entries, and the loops over them would then check nothing:
        // a new kind needs its case here as well as in sano().
        return {};
    }

    // A file of another kind for each kind.
    static ClaseCenso otraClase(ClaseCenso c) {
        // The result must differ from `c`, or the mix-up variant would be a sound file. Clubes has
        // its own case for that reason, as the default returns Clubes. The two CSV kinds are
        // swapped with each other, so the file is at least of the same form.
        switch (c) {
        case ClaseCenso::Socios:
        case ClaseCenso::SociosAntiguo:
        case ClaseCenso::Registro:
            return ClaseCenso::Tanden;
        case ClaseCenso::Tanden:
        case ClaseCenso::Palomas:
        case ClaseCenso::PalomasAntiguo:
            return ClaseCenso::Socios;
        case ClaseCenso::SociosCsv:
            return ClaseCenso::PalomasCsv;
        case ClaseCenso::PalomasCsv:
            return ClaseCenso::SociosCsv;
        case ClaseCenso::Clubes:
            return ClaseCenso::Registro;
        default:
            return ClaseCenso::Clubes;
        }
    }

    // Writes the bytes untouched, with no change of encoding or line ends, and closes the file on
    // return, before an import opens it.
    void escribirBytes(const QString& ruta, const QByteArray& bytes) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // `lineas` written as the writers write them, with a NUL amid each line
    // of `danadas` (from 0), as a damaged disc block leaves it.
    void escribirConNul(const QString& ruta, const QStringList& lineas,
                        const QList<qsizetype>& danadas) {
        // Lets the usual writer make the file first and changes single bytes afterwards, so
        // encoding and line ends stay as in a sound file.
        text::writeLines(ruta, lineas);
        QByteArray b;
        {
            // The inner block closes the file before it is written again under the same path.
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            b = f.readAll();
        }
        qsizetype inicio = 0;
        for (qsizetype i = 0; i < lineas.size(); ++i) {
            const qsizetype fin = b.indexOf('\n', inicio);
            // Stops on a line without an end and on an empty one, where there would be no middle
            // to damage.
            ASSERT_GT(fin, inicio);
            if (danadas.contains(i))
                b[inicio + (fin - inicio - 1) / 2] = '\0';
            // The NUL replaces a byte and does not add one, so the line keeps its length and the
            // offsets of the following lines hold.
            inicio = fin + 1;
        }
        escribirBytes(ruta, b);
    }

    // One record holding a NUL among sound ones is left out alone: every
    // import and preview stores and lists what the file without it gives,
    // names its line once, and counts it among the lines not stored.
    void probarNul(ClaseCenso c) {
        // The kind tested before may have left its last import in the tables, and sano() exports
        // from them.
        restaurar();
        const Sano s = sano(c);
        ASSERT_GE(s.lineas.size(), 3);
        const QString ruta = datos() + s.nombre;
        // The printout's second pigeon line; elsewhere a record between two
        // copies of the first, whose stamp the club imports read.
        const bool impreso = c == ClaseCenso::CensoImpreso;
        // An index from 0, while the message counts lines from 1, hence mala + 1 below. The
        // printout's constant counts from 1, so used as an index it points to the line after the
        // first pigeon.
        const qsizetype mala = impreso ? formatos::kImpresoPrimeraPaloma : 2;
        QStringList sinElla = s.lineas;
        QStringList conElla = s.lineas;
        // With a caption C and records A and B, the file to damage becomes C, A, B, A with B
        // spoilt, and the one to compare with C, A, A. What is left once B is dropped is exactly
        // the second file.
        if (!impreso) {
            conElla.insert(3, s.lineas[1]);
            sinElla[2] = s.lineas[1];
        }
        const QString nombrada =
            u"L\u00ednea %1: tiene un car\u00e1cter de control, no se guarda"_s.arg(mala + 1);
        for (const Entrada& e : entradas(c)) {
            SCOPED_TRACE(e.que);
            restaurar();
            Salida referencia;
            QString guardado;
            // The reference run gives both the expected result and the expected tables; the season
            // is put back after it, so the damaged file starts from the same rows.
            if (!impreso) {
                text::writeLines(ruta, sinElla);
                referencia = e.correr(ruta, s.nombre);
                guardado = volcado();
                restaurar();
            } else {
                text::writeLines(ruta, s.lineas);
                referencia = e.correr(ruta, s.nombre);
                // The printout is not rebuilt without the line: the whole one is read, and one
                // pigeon fewer is expected.
                --referencia.filas;
            }
            // If the reference itself were refused, the comparisons below would hold for the wrong
            // reason.
            ASSERT_TRUE(referencia.mensaje.isEmpty()) << referencia.mensaje.toStdString();
            escribirConNul(ruta, conElla, {mala});
            const Salida r = e.correr(ruta, s.nombre);
            // Previews put the name of the line in one text and imports in the other. Joined, they
            // show that the line is named exactly once, neither missing nor repeated.
            const QString todo = r.mensaje + u'\n' + r.avisos;
            EXPECT_EQ(todo.count(nombrada), 1) << todo.toStdString();
            EXPECT_EQ(r.filas, referencia.filas);
            if (!impreso) {
                EXPECT_EQ(volcado(), guardado);
            }
            // Applies to the batch imports, which say how many lines they left out: the damaged
            // file must give one more than the reference, which may already have some of its own.
            if (referencia.sinGrabar >= 0) {
                EXPECT_EQ(r.sinGrabar, referencia.sinGrabar + 1);
            }
        }
    }

    // Writes each variant to the same path and runs each import and preview of the kind over it,
    // from a restored season each time. Sound variants must agree with the first of them in result
    // and tables; the others must be refused by a message that names the file, with nothing listed
    // and the tables untouched.
    void probar(ClaseCenso c) {
        const Sano s = sano(c);
        ASSERT_GE(s.lineas.size(), 3);
        const QString ruta = datos() + s.nombre;
        // The raw bytes as the writer makes them are read back, both to serve as the first variant
        // and to be cut for the truncated one.
        text::writeLines(ruta, s.lineas);
        QByteArray bytes;
        {
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            bytes = f.readAll();
        }
        const QString texto = s.lineas.join(u"\r\n"_s) + u"\r\n"_s;
        // The byte order mark of little-endian UTF-16, then the string's own memory: two bytes for
        // each unit, so the size is doubled. This relies on a little-endian machine. The mark's
        // length is given explicitly.
        QByteArray utf16("\xFF\xFE", 2);
        utf16.append(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2);
        QByteArray binario;
        // As 37 is odd, the sequence passes through all 256 byte values, NUL among them, before it
        // repeats. It is the same in each run, so a failure can be repeated.
        for (int i = 0; i < 4000; ++i)
            binario.append(char((i * 37 + 11) % 256));
        const Sano otra = sano(otraClase(c));
        // An editor drops a record's trailing blanks: the file is still whole.
        QStringList recortada = s.lineas;
        // Only the first record is trimmed; the others keep their full width, so the file has
        // lines of unequal length.
        while (recortada[1].endsWith(u' '))
            recortada[1].chop(1);
        // A spreadsheet saves a CSV again with its fields and lines unpadded
        // and every line as many fields long as the longest.
        QStringList hoja = s.lineas;
        // The separators in the caption, one fewer than its fields. A line is filled up until it
        // has campos + 1 fields: with 3 separators in the caption, a line of 2 fields gets 2 empty
        // ones more.
        const qsizetype campos = s.lineas[0].count(u';');
        for (QString& l : hoja) {
            QStringList f = l.split(u';');
            for (QString& x : f)
                x = x.trimmed();
            while (f.size() <= campos)
                f << QString();
            l = f.join(u';');
        }
        // A printout's pages break at form feeds: one opens a pigeon line,
        // one closes the file.
        QStringList paginas = s.lineas;
        if (c == ClaseCenso::CensoImpreso) {
            paginas[16].prepend(QChar(0x0C));
            paginas << QString(QChar(0x0C));
        }

        struct Variante {
            const char* que;
            std::function<void()> escribir;
            // Chooses the checks: a sound variant is compared with the first sound one, any other
            // must be refused.
            bool sano;
            QString dice; // besides the file's name
        };
        // Lines are numbered from 1 with the caption included, so the number of lines is also the
        // number of the last one.
        const int ultima = int(s.lineas.size());
        // The order matters: the first sound variant, the file as the writer leaves it, becomes
        // the reference for the rest. The functions refer to the local texts above and are called
        // only inside this method. The cut takes the line end and some of the last record: 12
        // bytes leave it 10 characters short, and the 4 of the pigeon CSV leave it 2 short.
        QList<Variante> variantes{
            {"CP1252", [&] { escribirBytes(ruta, bytes); }, true, {}},
            {"UTF-8", [&] { escribirBytes(ruta, texto.toUtf8()); }, true, {}},
            {"UTF-16", [&] { escribirBytes(ruta, utf16); }, true, {}},
            {"binario", [&] { escribirBytes(ruta, binario); }, false, {}},
            {"vac\u00edo", [&] { escribirBytes(ruta, {}); }, false, {}},
            {"cortado en la \u00faltima l\u00ednea",
             [&] { escribirBytes(ruta, bytes.chopped(c == ClaseCenso::PalomasCsv ? 4 : 12)); },
             false, u"l\u00ednea %1"_s.arg(ultima)},
            {"de otra clase", [&] { text::writeLines(ruta, otra.lineas); }, false,
             u"no es un fichero de "_s + formatos::nombreClase(c)},
            {"una l\u00ednea sin sus blancos finales",
             [&] { text::writeLines(ruta, recortada); },
             true,
             {}},
        };
        if (c == ClaseCenso::PalomasCsv)
            variantes.append({"guardado por una hoja de c\u00e1lculo",
                              [&] { text::writeLines(ruta, hoja); },
                              true,
                              {}});
        if (c == ClaseCenso::CensoImpreso)
            variantes.append(
                {"con saltos de p\u00e1gina", [&] { text::writeLines(ruta, paginas); }, true, {}});
        // A NUL in the caption line, or in most lines, is what a binary
        // file shows: no line is left out, the file is refused.
        QList<qsizetype> casiTodas;
        for (qsizetype i = 1; i < s.lineas.size(); ++i)
            casiTodas << i;
        const auto deControl = [](int linea) {
            return u"la l\u00ednea %1 tiene un car\u00e1cter de control"_s.arg(linea);
        };
        variantes.append({"un NUL en la primera l\u00ednea",
                          [&] { escribirConNul(ruta, s.lineas, {0}); }, false, deControl(1)});
        variantes.append({"un NUL en la mayor\u00eda de las l\u00edneas",
                          [&] { escribirConNul(ruta, s.lineas, casiTodas); }, false, deControl(2)});
        // The printout's holders are no line to leave out.
        if (c == ClaseCenso::CensoImpreso)
            variantes.append(
                {"un NUL en el titular",
                 [&] { escribirConNul(ruta, s.lineas, {formatos::kImpresoTitular1 - 1}); }, false,
                 deControl(formatos::kImpresoTitular1)});

        // Taken before the first import runs; the refused variants and the caption alone are held
        // against it.
        const QString inicial = volcado();
        for (const Entrada& e : entradas(c)) {
            SCOPED_TRACE(e.que);
            Salida referencia;
            QString guardado;
            // Kept for each entry, because each import has its own result and must not be compared
            // with that of another.
            bool leido = false;
            for (const Variante& v : variantes) {
                SCOPED_TRACE(v.que);
                // Also needed after a refused variant: if one did store something, the failure
                // stays with that variant and does not spread to the next.
                restaurar();
                v.escribir();
                const Salida r = e.correr(ruta, s.nombre);
                if (v.sano) {
                    if (!leido) {
                        leido = true;
                        referencia = r;
                        guardado = volcado();
                        EXPECT_TRUE(r.mensaje.isEmpty()) << r.mensaje.toStdString();
                        // An import gives -1 and a preview its number of rows, so 0 means that a
                        // preview listed nothing from a sound file.
                        EXPECT_NE(r.filas, 0);
                    } else {
                        EXPECT_EQ(r, referencia) << r.mensaje.toStdString();
                        EXPECT_EQ(volcado(), guardado);
                    }
                    continue;
                }
                // The messages show the path with the platform's own separators, so the path is
                // converted before it is sought.
                EXPECT_TRUE(r.mensaje.contains(QDir::toNativeSeparators(ruta)))
                    << r.mensaje.toStdString();
                // With an empty `dice` this holds for any text, and only the file's name is
                // demanded.
                EXPECT_TRUE(r.mensaje.contains(v.dice)) << r.mensaje.toStdString();
                // Covers both cases: -1 from an import, 0 from a preview.
                EXPECT_LE(r.filas, 0);
                EXPECT_EQ(volcado(), inicial);
            }
            // A caption alone: nothing listed, nothing stored.
            restaurar();
            text::writeLines(ruta, s.lineas.mid(0, 1));
            const Salida r = e.correr(ruta, s.nombre);
            EXPECT_LE(r.filas, 0) << "caption only";
            // An import has to say something about a file without records. A preview may show its
            // empty list without a message, so only the rows are checked there.
            if (r.filas < 0) {
                EXPECT_FALSE(r.mensaje.isEmpty()) << "caption only";
            }
            EXPECT_EQ(volcado(), inicial) << "caption only";
        }
    }
};

TEST_F(CensoDanado, TheMemberCensusFile) {
    probar(ClaseCenso::Socios);
}
TEST_F(CensoDanado, TheMemberCensusCsvFile) {
    probar(ClaseCenso::SociosCsv);
}
TEST_F(CensoDanado, TheOlderMemberFile) {
    probar(ClaseCenso::SociosAntiguo);
}
TEST_F(CensoDanado, TheTandemFile) {
    probar(ClaseCenso::Tanden);
}
TEST_F(CensoDanado, TheClubFile) {
    probar(ClaseCenso::Clubes);
}
TEST_F(CensoDanado, ThePigeonCensusFile) {
    probar(ClaseCenso::Palomas);
}
TEST_F(CensoDanado, ThePigeonCensusCsvFile) {
    probar(ClaseCenso::PalomasCsv);
}
TEST_F(CensoDanado, TheOlderPigeonCensusFile) {
    probar(ClaseCenso::PalomasAntiguo);
}
TEST_F(CensoDanado, TheLoftRegistryFile) {
    probar(ClaseCenso::Registro);
}
TEST_F(CensoDanado, TheCensusPrintout) {
    probar(ClaseCenso::CensoImpreso);
}
TEST_F(CensoDanado, TheSingleTableRaceFiles) {
    // Three kinds share one season here. probar() restores it before each run and ends on a file
    // that must store nothing, so each kind finds the starting rows.
    for (const ClaseCenso c :
         {ClaseCenso::ConcursoTir, ClaseCenso::PalclubTir, ClaseCenso::DatConcTir}) {
        SCOPED_TRACE(formatos::nombreClase(c).toStdString());
        probar(c);
    }
}

TEST_F(CensoDanado, ARecordHoldingANulIsLeftOutAloneNamed) {
    // The kinds run one after another on the same season. The last import of each may leave its
    // rows behind, which the restore at the start of probarNul() clears. The trace adds the kind
    // to the entry's name, so a failure shows which file it came from.
    for (const ClaseCenso c :
         {ClaseCenso::Socios, ClaseCenso::SociosCsv, ClaseCenso::SociosAntiguo, ClaseCenso::Tanden,
          ClaseCenso::Clubes, ClaseCenso::Palomas, ClaseCenso::PalomasCsv,
          ClaseCenso::PalomasAntiguo, ClaseCenso::Registro, ClaseCenso::CensoImpreso,
          ClaseCenso::ConcursoTir, ClaseCenso::PalclubTir, ClaseCenso::DatConcTir}) {
        SCOPED_TRACE(formatos::nombreClase(c).toStdString());
        probarNul(c);
    }
}

} // namespace
