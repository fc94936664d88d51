#include "exchange/fedimport/ListadoPalomas.h"

#include "exchange/common/Licencias.h"
#include "exchange/fedimport/Listados.h"
#include "exchange/formatos/Censo.h"
#include "exchange/formatos/LecturaCenso.h"
#include "platform/db/Database.h"
#include "platform/text/RecordReader.h"
#include "platform/vb/Numbers.h"

using namespace Qt::StringLiterals;
using namespace importacion;
using intercambio::FormaLicencia;
using intercambio::formaLicencia;

namespace fedimport {

using namespace listados;

namespace {

// The owner of every ring the season holds.
PorTexto<QString> anillasGuardadas(db::Database& pal) {
    PorTexto<QString> anillas;
    anillas.reservar(filasDe(pal, u"paloma"_s));
    db::Reader r = pal.read(u"select panilla, psocio from paloma"_s);
    while (r.next())
        anillas.poner(r.text(0), r.text(1));
    return anillas;
}

QString oBlanco(const QString& t) {
    return t.isEmpty() ? u" "_s : t;
}

// Every line after the caption line read by `layout`, made a row by
// `fila`; those `listar` refuses are left out, their line numbers kept.
template <class Fila, class Listar>
ListadoPalomas listarPalomas(db::Database& pal, const QString& ruta, formatos::ClaseCenso clase,
                             const text::RecordLayout& layout, const AvanceImportacion& avance,
                             Fila fila, Listar listar) {
    ListadoPalomas l;
    formatos::LecturaCenso leido = formatos::leerCenso(ruta, clase);
    if (!leido.ok()) {
        l.error = ErrorLectura{leido.rechazo};
        return l;
    }
    const formatos::LineasFichero lineas = std::move(leido.lineas);
    const PorTexto<QString> guardadas = anillasGuardadas(pal);
    const text::RecordReader lector(layout);
    const qint64 maximo = lineas.size();
    l.filas.reserve(std::max<qsizetype>(lineas.size() - 1, 0));
    Compartidos compartido;
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const text::Record d = lector.read(lineas[i], i + 1);
        FilaPaloma f = fila(d);
        f.numero = i;
        if (const QString* dueno = guardadas.buscar(f.anilla)) {
            f.guardada = true;
            f.duenoGuardado = *dueno;
            ++l.repetidas;
        } else {
            f.duenoGuardado = u" "_s;
        }
        compartido({&f.licencia, &f.socio, &f.club, &f.sexo, &f.color, &f.pais, &f.licreg,
                    &f.licnac, &f.socio2, &f.duenoGuardado});
        if (listar(f))
            l.filas.append(std::move(f));
        if (i % 1024 == 0)
            avanzar(avance, i, maximo);
    }
    avanzar(avance, maximo, maximo);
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

ListadoPalomas verPalomasCambioClub(db::Database& pal, const OpcionesPalomas& o, bool pichones,
                                    const QString& confano, const AvanceImportacion& avance) {
    const double ano = vb::Val(confano.mid(2));
    return listarPalomas(
        pal, o.ruta, formatos::ClaseCenso::Palomas, formatos::ficheroPalomas(), avance,
        [&](const text::Record& d) {
            FilaPaloma f = filaListado(o, d);
            f.licencia = d.text(u"psocio"_s).toUpper();
            const QString regional = d.text(u"plicreg"_s).toUpper();
            f.licreg = regional.isEmpty() ? f.licencia : regional;
            f.licnac = oBlanco(d.text(u"plicnac"_s).toUpper());
            f.socio2 = oBlanco(d.text(u"psocio2"_s).toUpper());
            return f;
        },
        [&](const FilaPaloma& f) { return !pichones || vb::Val(f.anilla.left(2)) == ano; });
}

ListadoPalomas verPalomasLicReg(db::Database& pal, const OpcionesPalomas& o,
                                const AvanceImportacion& avance) {
    return listarPalomas(
        pal, o.ruta, formatos::ClaseCenso::PalomasAntiguo, formatos::ficheroPalomasAntiguo(),
        avance,
        [&](const text::Record& d) {
            FilaPaloma f = filaListado(o, d);
            const QString regional = d.text(u"plicreg"_s);
            f.licencia = regional.isEmpty() ? d.text(u"psocio"_s) : regional;
            f.licreg = f.licencia;
            f.licnac = oBlanco(d.text(u"plicnac"_s));
            f.socio2 = oBlanco(d.text(u"psocio2"_s));
            return f;
        },
        [](const FilaPaloma&) { return true; });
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

ResultadoGrabar grabarPalomas(db::Database& pal, const QList<FilaPaloma>& filas,
                              const OpcionesGrabarPalomas& o, const AvanceImportacion& avance) {
    ResultadoGrabar r;
    const PorTexto<ClubGuardado> clubes = clubesGuardados(pal);
    const PorTexto<qint64> socios = primerSocio(pal);
    PorTexto<QString> guardadas = anillasGuardadas(pal);
    const QString s = o.separadorFecha;
    const QString sinFecha = u"__"_s + s + u"__"_s + s + u"__"_s;
    grabarFilas(
        pal, filas.size(), [&](qsizetype i) { return filas[i].numero; }, r, avance,
        [&](qsizetype i) {
            const FilaPaloma& f = filas[i];
            const std::optional<QString> anilla = anillaGuardada(f.anilla, o.forma);
            if (!anilla) {
                r.avisos.append(
                    u"Fila %1, anilla %2: sin \"-\" entre el n\u00famero y el a\u00f1o"_s
                        .arg(f.numero)
                        .arg(f.anilla.trimmed()));
                return;
            }
            const ClubGuardado* c = clubes.buscar(f.club);
            const QString tipo = c ? c->tipo : QString();
            const auto licencia = [&](const QString& l) {
                const QString t = l.trimmed().toUpper();
                return t.isEmpty() ? t
                                   : formaLicencia(t, FormaLicencia::Numerica, o.instalacion, tipo);
            };
            const QString dueno = licencia(f.licencia);
            if (guardadas.contiene(*anilla))
                return;
            if (socios.contiene(dueno)) {
                pal.execute(u"insert into paloma (panilla, psnombre, pais, pclub, psexo, pcolor, "
                            u"psocio, ppadre, pmadre, pobserv, pfechanac, chip, plicreg, plicnac, "
                            u"psocio2) values (?, ?, ?, ?, ?, ?, ?, '', '', '', ?, ?, ?, ?, ?)"_s,
                            {*anilla, f.socio, f.pais, f.club, sexoGuardado(f.sexo), f.color, dueno,
                             sinFecha, f.chip, licencia(f.licreg), licencia(f.licnac),
                             licencia(f.socio2)});
                guardadas.poner(*anilla, dueno);
                ++r.grabados;
            }
        });
    return r;
}

} // namespace fedimport
