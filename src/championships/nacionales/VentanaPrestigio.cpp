/*
 * Runs the prestige championship over two or three seasons, in the generation from 2014 and in the
 * earlier one. The calculation works on the season tables of the work database, and the listing
 * turns each total into a row of texts. The prints and the text document then read those texts
 * back by column position instead of querying the totals again, so the column order is a contract
 * between the form, columnasFila and the Columna values. The four window classes at the end share
 * all of this and pass their generation, number of seasons and name to the common base.
 */
#include "championships/nacionales/VentanaPrestigio.h"

#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/Contexto.h"
#include "championships/comun/ListadoTexto.h"
#include "championships/comun/PanelListado.h"
#include "championships/comun/ValoresInforme.h"
#include "common/impresion/PresentadorVentana.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Columns of the ranking, the position first.
enum Columna { Orden, Pais, Anilla, Socio, Club, Clasif, Coef, Puntosv, Z };

// The heading of the text listing's rows.
constexpr QStringView kCabecera =
    u"  Ord   Anilla          Socio                           Club      "
    u"         Clasif      Coef.";

FormaCampeonato formaPrestigio(const ProgramState& s, GeneracionPrestigio g, int temporadas,
                               const QString& nombre) {
    const bool desde2014 = g == GeneracionPrestigio::Desde2014;
    const TablasPrestigio t = tablasPrestigio(temporadas);
    const QString puntosv = temporadas == 3 ? u"puntosv"_s : u"Puntosv"_s;
    // Up to 2013 the ranking goes by number of classifications, highest first, with the lower
    // coefficient breaking ties: a ring with 6 goes ahead of two with 5, and of those two,
    // coefficient 10 goes ahead of 20. From 2014 the speed points take the place of the count,
    // with the same tie-break.
    FormaCampeonato f{
        .nombre = nombre,
        .titulo = tituloPrestigio(temporadas, anoCampeonato(s), s.BotonPulsado),
        .anchoTwips =
            desde2014 ? (temporadas == 3 ? 10500.0 : 10000.0) : (temporadas == 3 ? 8500.0 : 8300.0),
        .altoTwips = temporadas == 3 ? 9000.0 : 8500.0,
        .columnas = {{u"Orden"_s, 700},
                     {u"Pais"_s, 600},
                     {u"Anilla"_s, 1300},
                     {u"Socio"_s, 2900},
                     {u"Club"_s, 1500},
                     {u"Clasif"_s, 700, Qt::AlignCenter},
                     {u"Coef"_s, 1000, Qt::AlignRight}},
        .consulta = {.tabla = t.totales,
                     .orden = desde2014 ? u"puntostv desc,coef"_s : t.cuenta + u" desc,coef"_s,
                     .huecos = temporadas == 3},
        .clave = FormaCampeonato::porAnilla(),
        .detalle = {.columnas = {{u"Codigo"_s, 1000},
                                 {u"Nombre"_s, 3000},
                                 {u"Fecha"_s, 1000},
                                 {u"Modalidad"_s, 1000},
                                 {temporadas == 3 ? u"Puesto"_s : u"Orden"_s, 800, Qt::AlignRight},
                                 {u"Coef"_s, 1000, Qt::AlignRight}}},
    };
    // These columns go at the end so that the first seven keep the same indexes, 0 to 6, in both
    // generations. Puntosv (7) and Z (8) exist only from 2014, and reading them in an earlier row
    // would run past its end.
    if (desde2014) {
        f.columnas << ui::ListColumn{puntosv, 1000, Qt::AlignRight}
                   << ui::ListColumn{u"Z"_s, 400, Qt::AlignCenter};
        f.detalle.columnas << ui::ListColumn{puntosv, 1000, Qt::AlignRight};
    }
    return f;
}

FormaTemporadas temporadasPrestigio(GeneracionPrestigio g, int temporadas) {
    const bool desde2014 = g == GeneracionPrestigio::Desde2014;
    FormaTemporadas t;
    t.temporadas = temporadas;
    t.nombreAvance = u"Frame5"_s;
    t.tituloAvance = desde2014 ? u"A\u00f1o"_s : QString();
    t.nombraTemporada = desde2014;
    t.espera = temporadas == 3 ? u"Espere por Favor.........."_s : u"Espere por Favor ....."_s;
    t.nombreEspera = temporadas == 3 ? u"Label9"_s : u"Label8"_s;
    // False only for three seasons before 2014, where anoEnfocado proposes the years one at a time
    // instead.
    t.proponerTodas = desde2014 || temporadas == 2;
    t.teclaSinNombre = true;
    return t;
}

} // namespace

VentanaPrestigio::VentanaPrestigio(ProgramState& state, GeneracionPrestigio g, int n,
                                   const QString& nombre, QWidget* parent)
    : VentanaTemporadas(state, formaPrestigio(state, g, n, nombre), temporadasPrestigio(g, n),
                        parent),
      generacion(g) {
    // Until a calculation reports its own first season, the members are looked up in the working
    // season.
    primera_ = anoCampeonato(s);
    Command3 = agregarBoton(u"&Campeonato"_s, u"Command3"_s, [this] { ImprimirCampeonato(); });
    Command12 = agregarBoton(u"Revision"_s, u"Command12"_s, [this] { RevisionCampeonato(); });
    ponerTemporadas();
    auto* v = qobject_cast<QVBoxLayout*>(layout());

    // The prints of each generation hide only rings, and only from 2014.
    auto* licencias = findChild<QCheckBox*>(u"Check2"_s);
    auto* anillas = findChild<QCheckBox*>(u"Check3"_s);
    // Exactly one of the two boxes is visible: licences for three seasons before 2014, rings for
    // the other three windows.
    const bool soloLicencias = !desde2014() && temporadas == 3;
    licencias->setVisible(soloLicencias);
    licencias->setChecked(false);
    anillas->setVisible(!soloLicencias);

    // The text document belongs to the earlier generation only. GrabarDocumento uses Frame1
    // without checking it, so it needs a window that has gone through this branch.
    if (!desde2014()) {
        Command4 = agregarBoton(u"&Documento"_s, u"Command4"_s, [this] { Frame1->abrir(); });
        Frame1 = new PanelListado(s, this,
                                  temporadas == 3 ? u"\u00bf Deseas Guardar en ?"_s
                                                  : u"\u00bf Desea Guardar en ?"_s,
                                  u"Command5"_s, u"Command6"_s);
        v->insertWidget(v->count() - 1, Frame1);
        ui::onClicked(Frame1->si(), s.services.dialogs, [this] { GrabarDocumento(); });
        ui::onClicked(Frame1->no(), s.services.dialogs, [this] {
            Frame1->hide();
            lista()->setFocus();
        });
    }
}

void VentanaPrestigio::anoEnfocado(int i) {
    // Before 2014 the three-season window proposes each year as its box gets the focus.
    if (i > 0 && !desde2014() && temporadas == 3) {
        // With 2012 in the first box, focusing the second writes 2011 and focusing the third then
        // writes 2010. Whatever the box held is replaced, and this happens before the base handler
        // runs so that it finds the proposed year.
        anos_[i]->setText(QString::number(vb::Val(anos_[i - 1]->text()) - 1));
    }
    VentanaTemporadas::anoEnfocado(i);
}

void VentanaPrestigio::faltaAno() {
    VentanaTemporadas::faltaAno();
    if (auto* buscar = findChild<QPushButton*>(u"Command1"_s)) {
        // Searching and printing the standings are both turned off once a year is missing. The
        // search button belongs to the base frame, so it is found by its object name.
        buscar->setEnabled(false);
    }
    Command3->setEnabled(false);
}

ResultadoPrestigio VentanaPrestigio::calcularTemporadas(const QList<TemporadaPrestigio>& ts,
                                                        const ProgresoPrestigio& avance) {
    ReglasPrestigio r = reglasPrestigio(generacion, temporadas, anoCampeonato(s), s.BotonPulsado);
    // Filled in separately because reglasPrestigio receives only the generation, the seasons, the
    // year and the button, not the program state this value is read from.
    r.zczs = zczsCampeonato(s);
    return calcularPrestigio(ts, s.campeonato.dbCampna, r, caption(), avance);
}

void VentanaPrestigio::calculado(const QStringList& anos, const ResultadoPrestigio& res) {
    if (desde2014() && anoCampeonato(s) >= 2022) {
        s.campeonato.NSectorCampeonato = res.ultimoSector;
    }
    // anos must hold at least one year. Text that is not a number becomes 0, which miembros takes
    // as having no first season and answers with the working season's members.
    primera_ = anos[0].toInt();
}

Miembros VentanaPrestigio::miembros() {
    // Every listing leaves the national prints' staging table empty.
    escribirCamptonac(s.campeonato.dbCampna, {});
    // The first season's members, read from its own file; without one, the
    // working season's.
    if (primera_ > 0) {
        db::Database primera = abrirTemporada(s, primera_);
        // A season file that does not open falls through to the members below, so the listing
        // still gets its names.
        if (primera.isOpen()) {
            return leerMiembros(primera, anoCampeonato(s));
        }
    }
    return VentanaCampeonato::miembros();
}

QStringList VentanaPrestigio::columnasFila(const db::Reader& r, const Titular& t) {
    // The position is not included here, since the listed row carries it in front: the country is
    // entry 0 of this list but index 1 (Pais) in the row. The decimals chosen here also reach the
    // prints, which parse these texts: a coefficient of 12.34567 is listed, and later staged, as
    // 12.3457.
    QStringList c = {r.text(u"pais"_s),
                     r.text(u"anilla"_s).trimmed(),
                     t.nombre,
                     t.club,
                     vb::CStr(r.number(tablasPrestigio(temporadas).cuenta)),
                     vb::Format(r.number(u"coef"_s), u"0.0000"_s)};
    if (desde2014()) {
        c << vb::Format(r.number(u"puntostv"_s), u"0.00"_s) << r.text(u"zona"_s);
    }
    return c;
}

QList<QStringList> VentanaPrestigio::filasDetalle(const FilaClasificacion& fila) {
    const TablasPrestigio t = tablasPrestigio(temporadas);
    QList<QStringList> filas;
    // The ring is trimmed on both sides of the comparison because the listed text has lost any
    // padding the table may keep. The mode column's name depends on the number of seasons, so it
    // comes from tablasPrestigio. The points are always read, but they order and fill the rows
    // only from 2014.
    db::Reader r = s.campeonato.dbCampna.read(u"select codigo, cnombre, fecha, "_s + t.modalidad +
                                                  u", puesto, coef, puntosv from "_s + t.detalle +
                                                  u" where trim(anilla) = ? order by codigo"_s +
                                                  (desde2014() ? u", puntosv desc"_s : QString()),
                                              {fila.columnas.value(Anilla).trimmed()});
    while (r.next()) {
        QStringList f = {r.text(0).trimmed(),      r.text(1).trimmed(),
                         fechaDetalle(r.value(2)), r.text(3),
                         vb::CStr(r.number(4)),    vb::Format(r.number(5), u"0.0000"_s)};
        if (desde2014()) {
            f << vb::Format(r.number(6), u"0.00"_s);
        }
        filas.append(f);
    }
    return filas;
}

QList<FilaInforme> VentanaPrestigio::filasCampeonato() {
    const auto [titulo, ano, fede, zona] = cabeceraInforme();
    // Rings are masked only from 2014; in the earlier generation the box has no effect on these
    // rows.
    const bool ocultar = desde2014() && ocultarAnillas();
    QList<FilaInforme> filas;
    for (const FilaClasificacion& f : this->filas()) {
        const QStringList& c = f.columnas;
        FilaInforme fila = {{u"anilla"_s, mascaraAnilla(c[Anilla], ocultar)},
                            {u"socio"_s, c[Socio]},
                            {u"club"_s, c[Club]},
                            {u"titulo"_s, titulo},
                            {u"a\u00f1o"_s, ano},
                            {u"fede"_s, fede},
                            {u"clasif"_s, entero(numero(c[Clasif]))},
                            {u"coef"_s, numero(c[Coef])},
                            {u"orden"_s, f.clave.toInt()},
                            {u"prestigio"_s, caption()},
                            {u"tzona"_s, zona}};
        // Earlier rows end at index 6, so the points column can be read only under this condition.
        if (desde2014()) {
            fila.append({u"puntosti"_s, numero(c[Puntosv])});
        }
        filas.append(fila);
    }
    return filas;
}

QList<FilaInforme> VentanaPrestigio::filasRevision() {
    const TablasPrestigio t = tablasPrestigio(temporadas);
    const CabeceraInforme cab = cabeceraInforme();
    // The working season's clubs by short name, as the list shows them.
    QHash<QString, QString> zonas;
    {
        db::Reader c = s.dbPal.read(u"select cnombrea, czona from club"_s);
        while (c.next()) {
            const QString k = c.text(0).trimmed();
            // When two clubs share a short name, the first one read keeps its zone and later ones
            // are ignored.
            if (!zonas.contains(k)) {
                zonas.insert(k, c.text(1).trimmed());
            }
        }
    }
    // All the prizes are read at once and grouped by ring, which is taken off the front of each
    // record. The indexes below therefore start at the race code: v[0] codigo, v[1] puesto, v[2]
    // ano, v[3] cnombre, v[4] fecha, v[5] palc, v[6] coef, v[7] the mode and v[8] puntosv. A
    // change to the select must be carried over to them.
    const QHash<QString, QList<QVariantList>> premios = filasPorClave(
        s.campeonato.dbCampna,
        u"select anilla, codigo, puesto, ano, cnombre, fecha, palc, coef, "_s + t.modalidad +
            u", puntosv from "_s + t.detalle + u" order by trim(anilla), codigo"_s,
        false);
    QList<FilaInforme> filas;
    for (const FilaClasificacion& f : this->filas()) {
        const QStringList& c = f.columnas;
        const QString club = c[Club].trimmed();
        // A club not found by its short name leaves nclub and the zone empty, while club still
        // carries the listed text.
        const bool hayClub = zonas.contains(club);
        for (const QVariantList& v : premios.value(c[Anilla].trimmed())) {
            // Two levels meet in each row: puntost and coeft repeat the ring's totals from the
            // list, while coef, puesto and palc belong to the single prize. A ring with three
            // prizes gives three rows with the same totals.
            const ResultadoRevision r{.socio = c[Socio],
                                      .club = c[Club],
                                      .nclub = hayClub ? club : QString(),
                                      .orden = f.clave.toInt(),
                                      .puntost = entero(numero(c[Clasif])),
                                      .coeft = numero(c[Coef]),
                                      .coef = v[6].toDouble(),
                                      .anilla = c[Anilla],
                                      .puesto = v[1],
                                      .zona = zonas.value(club),
                                      .codigo = v[0].toString(),
                                      .modalidad = v[7],
                                      .palc = v[5].toDouble(),
                                      .ncodigo = v[3],
                                      .fecconc = fechaDetalle(v[4])};
            FilaInforme fila = filaRevision(cab, r);
            fila.append({{u"a\u00f1op"_s, v[2]}, {u"prestigio"_s, caption().trimmed()}});
            if (desde2014()) {
                fila.append({u"puntosti"_s, numero(c[Puntosv])});
                fila.append({u"puntosi"_s, v[8]});
            }
            filas.append(fila);
        }
    }
    return filas;
}

void VentanaPrestigio::imprimir(const QString& plantilla, const QList<FilaInforme>& filas,
                                const AvanceFilas& avance) {
    ui::ListView* l = lista();
    if (l->rowCount() > 0) {
        l->selectRow(l->row(l->rowCount() - 1)); // the print walks the list down
    }
    // From 2014 the template folder is the one held in the championship state; earlier windows use
    // the fixed national folder.
    imprimirNacional(s, plantilla,
                     desde2014() ? s.campeonato.RutaInformesNacionales : report::Folder::Nacionales,
                     filas, *impresion::PresentadorVentana(s, this), avance);
}

void VentanaPrestigio::ImprimirCampeonato() {
    try {
        // The name follows the number of seasons, cnprest2.rpt or cnprest3.rpt. The rows are built
        // inside the try, so a database error while gathering them is shown just like one while
        // printing.
        imprimir(u"cnprest%1.rpt"_s.arg(temporadas), filasCampeonato());
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
}

void VentanaPrestigio::RevisionCampeonato() {
    // Every counted prize of every listed ring is staged: the bar follows
    // them and is gone before the report shows.
    QProgressBar* barra = progreso();
    const auto avance = avanceBarra();
    try {
        imprimir(u"cnprestr.rpt"_s, filasRevision(), [&](qint64 hecho, qint64 total) {
            avance(hecho, total);
            // The last staged row hides the bar from inside the callback, since code placed after
            // imprimir would run only once the whole print call had returned.
            if (hecho == total) {
                barra->hide();
            }
        });
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
    // Covers the runs in which the callback never reaches the total, such as one stopped by a
    // database error.
    barra->hide();
}

QStringList VentanaPrestigio::lineasDocumento() {
    const QString fede = db::textOrEmpty(s.rsConfig, u"confnosist"_s);
    const QString ano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    const QString blancos(kAnchoListado, u' ');
    QStringList l = {centrar(fede), raya(), blancos, blancos, centrar(forma.titulo + u' ' + ano),
                     raya()};
    if (temporadas == 3) {
        l << centrar(caption().trimmed());
    }
    l << blancos << blancos << kCabecera.toString() << raya();
    // The widths and gaps add up to 92 characters when every value fits: the ring starts at offset
    // 10, the name at 22, the club at 55, the count at 78 and the coefficient at 86. The count has
    // a single place, so a value of 12 pushes the coefficient one character to the right.
    for (const QStringList& c : lista()->rowTexts()) {
        // Numbers wider than their columns are written whole.
        l << u"  "_s + columnaNumero(c.value(Orden), 3, Alineacion::Izquierda) + u"  "_s +
                 columnaTexto(c.value(Pais).trimmed(), 3) +
                 columnaTexto(c.value(Anilla).trimmed(), 10) + u"  "_s +
                 columnaTexto(c.value(Socio), 30) + u"   "_s + columnaTexto(c.value(Club), 12) +
                 QString(11, u' ') + columnaNumero(c.value(Clasif), 1, Alineacion::Izquierda) +
                 QString(7, u' ') + columnaNumero(c.value(Coef), 6, Alineacion::Izquierda);
    }
    return l;
}

void VentanaPrestigio::GrabarDocumento() {
    // The last two digits of the year go into the file names: 2013 gives "13", so two seasons are
    // saved as cnprest213.txt or CnPrest213.pdf and three as cnprest313.txt or CnPrest313.pdf.
    const QString yy = db::textOrEmpty(s.rsConfig, u"confano"_s).mid(2, 2);
    const QString n = QString::number(temporadas);
    const QStringList lineas = lineasDocumento();
    if (!Frame1->grabar(u"cnprest"_s + n + yy + u".txt"_s, lineas,
                        u"CnPrest"_s + n + yy + u".pdf"_s)) {
        return;
    }
    ui::ListView* l = lista();
    if (l->rowCount() > 0) {
        l->selectRow(l->row(0));
    }
    l->setFocus();
}

Cnpres142::Cnpres142(ProgramState& state, QWidget* parent)
    : VentanaPrestigio(state, GeneracionPrestigio::Desde2014, 2, Nombre, parent) {}

Cnpres2::Cnpres2(ProgramState& state, QWidget* parent)
    : VentanaPrestigio(state, GeneracionPrestigio::Anterior, 2, Nombre, parent) {
    // Both windows of the earlier generation make this call; the two from 2014 do not.
    salirDevuelveColor();
}

Cnpres143::Cnpres143(ProgramState& state, QWidget* parent)
    : VentanaPrestigio(state, GeneracionPrestigio::Desde2014, 3, Nombre, parent) {}

// This pairing of generation and seasons is the one the shared code singles out: its years are
// proposed on focus, and it shows the licences box instead of the rings box.
Cnpres3::Cnpres3(ProgramState& state, QWidget* parent)
    : VentanaPrestigio(state, GeneracionPrestigio::Anterior, 3, Nombre, parent) {
    salirDevuelveColor();
}

} // namespace campeonatos
