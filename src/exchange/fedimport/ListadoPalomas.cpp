#include "exchange/fedimport/ListadoPalomas.h"

#include "exchange/common/Licencias.h"
#include "exchange/fedimport/Listados.h"
#include "exchange/formatos/Censo.h"
#include "exchange/formatos/FilasConcurso.h"
#include "exchange/formatos/LecturaCenso.h"
#include "exchange/formatos/Secciones.h"
#include "platform/db/Database.h"
#include "platform/db/Writer.h"
#include "platform/text/RecordReader.h"
#include "platform/vb/Numbers.h"

using namespace Qt::StringLiterals;
using namespace importacion;
using intercambio::FormaLicencia;
using intercambio::formaLicencia;

namespace fedimport {

using namespace listados;

namespace {

// Every ring the season holds, with what `valor` takes from its row of
// `columnas` (the ring first), with room for `mas` more.
template <class V, class Valor>
PorTexto<V> anillasGuardadas(db::Database& pal, const QString& columnas, Valor valor,
                             qsizetype mas = 0) {
    PorTexto<V> anillas;
    anillas.reservar(filasDe(pal, u"paloma"_s) + mas);
    db::Reader r = pal.read(u"select %1 from paloma"_s.arg(columnas));
    while (r.next())
        anillas.poner(r.text(0), valor(r));
    return anillas;
}

// The owner of every ring the season holds.
PorTexto<QString> anillasGuardadas(db::Database& pal) {
    return anillasGuardadas<QString>(pal, u"panilla, psocio"_s,
                                     [](const db::Reader& r) { return r.text(1); });
}

// The fields of `layout` named, each at its columns.
text::RecordLayout soloCampos(const text::RecordLayout& layout, const QStringList& nombres) {
    text::RecordLayout capa;
    for (const QString& n : nombres) {
        const qsizetype campo = layout.indexOf(n);
        capa.add(text::Field(layout.field(campo)).from(layout.start(campo)));
    }
    return capa;
}

// The fields a row takes of its line, in either layout: filaListado's and
// the licences'. A listing's `fila` reads no other.
const QStringList& camposFila() {
    static const QStringList c{u"panilla"_s, u"nombre"_s,  u"pclub"_s,  u"psexo"_s,
                               u"pcolor"_s,  u"pais"_s,    u"chip"_s,   u"psocio"_s,
                               u"plicreg"_s, u"plicnac"_s, u"psocio2"_s};
    return c;
}

// Every line after the caption line read by `layout`, made a row by
// `fila`; those whose ring `listar` refuses are left out, and those holding
// a control character, named. The rows are read again from the file as the
// list shows them.
template <class Fila, class Listar>
PreviaPalomas abrirListado(db::Database& pal, const QString& ruta, formatos::ClaseCenso clase,
                           const text::RecordLayout& layout, const AvanceImportacion& avance,
                           Fila fila, Listar listar) {
    PreviaPalomas p;
    formatos::LecturaCenso leido = formatos::leerCenso(ruta, clase);
    if (!leido.ok()) {
        p.error = ErrorLectura{leido.rechazo};
        return p;
    }
    const formatos::LineasFichero& lineas = leido.lineas;
    p.cortas = leido.cortas.size();
    const auto guardadas = std::make_shared<const PorTexto<QString>>(anillasGuardadas(pal));
    // Only the fields a row takes are read: the others are no row's.
    const auto lector =
        std::make_shared<const text::RecordReader>(soloCampos(layout, camposFila()));
    // The row of line `n` (from 1), its fields alone.
    const auto campos = [lector, fila](const QString& x, qsizetype n) {
        FilaPaloma f = fila(lector->read(x, n));
        f.numero = n - 1;
        return f;
    };
    // The same as the list shows it: with whether the season holds its ring.
    const auto filaDe = [guardadas, campos](const QString& x, qsizetype n) {
        FilaPaloma f = campos(x, n);
        if (const QString* dueno = guardadas->buscar(f.anilla)) {
            f.guardada = true;
            f.duenoGuardado = *dueno;
        } else {
            f.duenoGuardado = u" "_s;
        }
        return f;
    };
    // Until a row is shown its ring alone counts.
    const auto lectorAnilla =
        std::make_shared<const text::RecordReader>(soloCampos(layout, {u"panilla"_s}));
    const qint64 maximo = lineas.size();
    QList<qsizetype> listadas;
    // A kind of free caption has no record its reading holds a line to: its
    // lines shorter than the layout they are listed by are counted here.
    const bool contar = formatos::largoRegistro(clase) == 0;
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        if (formatos::apartarDeControl(lineas, i, p.apartadas))
            continue;
        const QString linea = lineas[i];
        if (contar && formatos::lineaCorta(linea, layout))
            ++p.cortas;
        const QString anilla = lectorAnilla->read(linea, i + 1).text(u"panilla"_s);
        if (guardadas->contiene(anilla))
            ++p.repetidas;
        if (listar(anilla))
            listadas << i + 1;
        if (i % 1024 == 0)
            avanzar(avance, i, maximo);
    }
    avanzar(avance, maximo, maximo);
    p.filas = std::make_shared<formatos::FilasConcurso>(
        lineas.indice(), listadas, 14,
        [filaDe, listadas](const QString& x, int i) { return filaDe(x, listadas[i]).columnas(); });
    p.fila = [filaDe, listadas, filas = p.filas](int i) {
        return filaDe(filas->leerLinea(i), listadas[i]);
    };
    // A store reads a row's ring first and its other fields only for a ring
    // the season does not hold: the line last read is kept for them.
    const auto ultima = std::make_shared<std::pair<int, QString>>(-1, QString());
    p.campos = [campos, lectorAnilla, listadas, filas = p.filas, ultima](int i, bool soloAnilla) {
        if (ultima->first != i)
            *ultima = {i, filas->leerLinea(i)};
        if (!soloAnilla)
            return campos(ultima->second, listadas[i]);
        FilaPaloma f;
        f.numero = listadas[i] - 1;
        f.anilla = lectorAnilla->read(ultima->second, listadas[i]).text(u"panilla"_s);
        return f;
    };
    return p;
}

// Every row of the preview, texts a row shares with the row before kept as one copy.
ListadoPalomas listarPalomas(PreviaPalomas p) {
    ListadoPalomas l;
    l.error = std::move(p.error);
    l.repetidas = p.repetidas;
    l.apartadas = p.apartadas;
    if (!p.filas)
        return l;
    const int n = p.filas->rowCount();
    l.filas.reserve(n);
    Compartidos compartido;
    for (int i = 0; i < n; ++i) {
        FilaPaloma f = p.fila(i);
        compartido({&f.licencia, &f.socio, &f.club, &f.sexo, &f.color, &f.pais, &f.licreg,
                    &f.licnac, &f.socio2, &f.duenoGuardado});
        l.filas.append(std::move(f));
    }
    return l;
}

QString clubListado(const OpcionesPalomas& o, const QString& club) {
    return o.club.isEmpty() ? club : o.club.trimmed();
}

// The fields every pigeon file gives alike: the ring, the member's name, the
// club, sex, colour, country and chip.
FilaPaloma filaListado(const OpcionesPalomas& o, const text::Record& d) {
    FilaPaloma f;
    f.anilla = d.text(u"panilla"_s);
    f.socio = d.text(u"nombre"_s);
    f.club = clubListado(o, d.text(u"pclub"_s));
    f.sexo = d.text(u"psexo"_s);
    f.color = d.text(u"pcolor"_s);
    f.pais = paisListado(d.text(u"pais"_s));
    f.chip = d.text(u"chip"_s);
    return f;
}

} // namespace

QStringList FilaPaloma::columnas() const {
    return {QString::number(numero),
            anilla,
            licencia,
            socio,
            club,
            sexo,
            color,
            pais,
            chip,
            licreg,
            licnac,
            socio2,
            guardada ? u"*"_s : u" "_s,
            duenoGuardado};
}

QString paisListado(const QString& pais) {
    const QString p = pais.toUpper();
    return p == u"ES" || p == u"SP" || p == u"E" ? u"ESP"_s : p;
}

PreviaPalomas abrirPalomasCambioClub(db::Database& pal, const OpcionesPalomas& o, bool pichones,
                                     const QString& confano, const AvanceImportacion& avance) {
    const double ano = vb::Val(confano.mid(2));
    return abrirListado(
        pal, o.ruta, formatos::ClaseCenso::Palomas, formatos::ficheroPalomas(), avance,
        [o](const text::Record& d) {
            FilaPaloma f = filaListado(o, d);
            const auto leido = [&](const QString& c) { return d.text(c).toUpper(); };
            f.licencia = leido(u"psocio"_s);
            f.licreg = formatos::campoPaloma(u"plicreg"_s, leido);
            f.licnac = formatos::campoPaloma(u"plicnac"_s, leido);
            f.socio2 = formatos::campoPaloma(u"psocio2"_s, leido);
            return f;
        },
        [&](const QString& anilla) { return !pichones || vb::Val(anilla.left(2)) == ano; });
}

ListadoPalomas verPalomasCambioClub(db::Database& pal, const OpcionesPalomas& o, bool pichones,
                                    const QString& confano, const AvanceImportacion& avance) {
    return listarPalomas(abrirPalomasCambioClub(pal, o, pichones, confano, avance));
}

PreviaPalomas abrirPalomasLicReg(db::Database& pal, const OpcionesPalomas& o,
                                 const AvanceImportacion& avance) {
    return abrirListado(
        pal, o.ruta, formatos::ClaseCenso::PalomasAntiguo, formatos::ficheroPalomasAntiguo(),
        avance,
        [o](const text::Record& d) {
            FilaPaloma f = filaListado(o, d);
            const auto leido = [&](const QString& c) { return d.text(c); };
            f.licencia = formatos::campoPaloma(u"plicreg"_s, leido);
            f.licreg = f.licencia;
            f.licnac = formatos::campoPaloma(u"plicnac"_s, leido);
            f.socio2 = formatos::campoPaloma(u"psocio2"_s, leido);
            return f;
        },
        [](const QString&) { return true; });
}

ListadoPalomas verPalomasLicReg(db::Database& pal, const OpcionesPalomas& o,
                                const AvanceImportacion& avance) {
    return listarPalomas(abrirPalomasLicReg(pal, o, avance));
}

std::optional<QString> anillaGuardada(const QString& anilla, FormaAnilla forma) {
    const QString a = anilla.trimmed();
    if (forma == FormaAnilla::AnoAnilla)
        return a;
    const qsizetype guion = a.indexOf(u'-');
    if (guion < 0)
        return std::nullopt;
    return a.mid(guion + 1).right(2) + u'-' + a.left(guion);
}

QString sexoGuardado(const QString& sexo) {
    if (!vb::IsNumeric(sexo))
        return sexo;
    return vb::Val(sexo) == 1 ? u"Hembra"_s : u"Macho"_s;
}

namespace {

// Stores the `n` rows `filaDe` gives: with `soloAnilla` a row's number and
// ring are enough.
ResultadoGrabar grabarCada(db::Database& pal, qsizetype n,
                           const std::function<FilaPaloma(qsizetype, bool soloAnilla)>& filaDe,
                           const OpcionesGrabarPalomas& o, const AvanceImportacion& avance) {
    ResultadoGrabar r;
    const PorTexto<ClubGuardado> clubes = clubesGuardados(pal);
    const PorTexto<qint64> socios = primerSocio(pal);
    // Whether a ring is there alone counts: its owner is not held. Each row
    // may add its ring.
    PorTexto<bool> guardadas = anillasGuardadas<bool>(
        pal, u"panilla"_s, [](const db::Reader&) { return true; }, n);
    const QString s = o.separadorFecha;
    const QString sinFecha = u"__"_s + s + u"__"_s + s + u"__"_s;
    // Read once, on the first pigeon stored.
    std::optional<db::Writer> alta;
    grabarFilas(
        pal, n, [&](qsizetype i) { return filaDe(i, true).numero; }, r, avance,
        [&](qsizetype i) {
            const FilaPaloma a = filaDe(i, true);
            const std::optional<QString> anilla = anillaGuardada(a.anilla, o.forma);
            if (!anilla) {
                r.avisos.append(
                    u"Fila %1, anilla %2: sin \"-\" entre el n\u00famero y el a\u00f1o"_s
                        .arg(a.numero)
                        .arg(a.anilla.trimmed()));
                return;
            }
            // A ring the season holds is passed over before anything else is
            // read; one it lacks is held from here on, unless its owner is no
            // member.
            const ClaveTexto clave(*anilla);
            if (!guardadas.ponerNuevo(clave, true))
                return;
            const FilaPaloma f = filaDe(i, false);
            const ClubGuardado* c = clubes.buscar(f.club);
            const QString tipo = c ? c->tipo : QString();
            const auto licencia = [&](const QString& l) {
                const QString t = l.trimmed().toUpper();
                return t.isEmpty() ? t
                                   : formaLicencia(t, FormaLicencia::Numerica, o.instalacion, tipo);
            };
            const QString dueno = licencia(f.licencia);
            if (!socios.contiene(dueno)) {
                guardadas.quitar(clave);
            } else {
                if (!alta)
                    alta = pal.writer(
                        u"insert into paloma (panilla, psnombre, pais, pclub, psexo, pcolor, "
                        u"psocio, ppadre, pmadre, pobserv, pfechanac, chip, plicreg, plicnac, "
                        u"psocio2) values (?, ?, ?, ?, ?, ?, ?, '', '', '', ?, ?, ?, ?, ?)"_s);
                alta->bindAll({*anilla, f.socio, f.pais, f.club, sexoGuardado(f.sexo), f.color,
                               dueno, sinFecha, f.chip, licencia(f.licreg), licencia(f.licnac),
                               licencia(f.socio2)});
                alta->run();
                ++r.grabados;
            }
        });
    return r;
}

} // namespace

ResultadoGrabar grabarPalomas(db::Database& pal, const QList<FilaPaloma>& filas,
                              const OpcionesGrabarPalomas& o, const AvanceImportacion& avance) {
    return grabarCada(
        pal, filas.size(), [&](qsizetype i, bool) { return filas[i]; }, o, avance);
}

ResultadoGrabar grabarPalomas(db::Database& pal, const PreviaPalomas& previa,
                              const OpcionesGrabarPalomas& o, const AvanceImportacion& avance) {
    if (!previa.filas)
        return {};
    return releyendo([&] {
        return grabarCada(
            pal, previa.filas->rowCount(),
            [&](qsizetype i, bool soloAnilla) { return previa.campos(int(i), soloAnilla); }, o,
            avance);
    });
}

} // namespace fedimport
