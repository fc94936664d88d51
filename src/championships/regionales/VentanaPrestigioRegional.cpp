/*
 * Builds the two- and three-season prestige windows and fills their list. The constructor gives
 * the base window a column layout and season options derived from the number of seasons;
 * calcularTemporadas then hands the chosen seasons and dbCampre to the calculation, and listar
 * reads the totals back as display rows. In the same pass listar prepares the report rows, stages
 * them in dbCampre and keeps them in informe_, from which printing stages them again. Layout and
 * row contents both depend on the number of seasons and on TipoPuntuacion, so a change to one
 * needs the matching change in the other.
 */
#include "championships/regionales/VentanaPrestigioRegional.h"

#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/Contexto.h"
#include "championships/comun/ImpresionRegional.h"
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
#include <climits>
#include <vector>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Columns of the ranking up to the count; the speed points, when listed,
// come right after it.
enum Columna { Orden, Ozona, Pais, Anilla, Socio, Club, Clasif };

// The order here must match the cells listar appends, because cells are placed by position. The
// first seven columns are fixed, which keeps the Columna indexes valid in all layouts. Two seasons
// give 11 columns, or 12 with speed points; three seasons give 9, or 13 with speed points.
QList<ui::ListColumn> columnasPrestigio(int temporadas, bool velocidad) {
    const bool tres = temporadas == 3;
    QList<ui::ListColumn> c = {{u"Orden"_s, 799.9371},
                               {u"Ozona"_s, 799.9371},
                               {u"Pais"_s, 600.378},
                               {u"Anilla"_s, 1099.8436},
                               {u"Socio"_s, tres && !velocidad ? 3560.8426 : 2539.8426},
                               {u"Club"_s, 1440.0002},
                               {u"Clasif"_s, 540.2836, Qt::AlignCenter}};
    if (velocidad) {
        c << ui::ListColumn{u"PuntosV"_s, 1420.1576, Qt::AlignRight};
    }
    // The wider coefficient column goes to exactly one of "three seasons" and "speed layout":
    // three seasons with speed points compare true != true and get 1100.1576, three seasons
    // without them get 1420.1576.
    c << ui::ListColumn{u"Coef"_s, (tres != velocidad) ? 1420.1576 : 1100.1576, Qt::AlignRight}
      << ui::ListColumn{u"Z"_s,
                        !tres       ? 600.1576
                        : velocidad ? 480.1576
                                    : 500.1576,
                        Qt::AlignCenter};
    // Three seasons without speed points fall through both branches and show no A columns,
    // although listar still selects those values.
    if (!tres) {
        c << ui::ListColumn{u"A1"_s, 500.1576, Qt::AlignCenter}
          << ui::ListColumn{u"A2"_s, 500.1576, Qt::AlignCenter};
    } else if (velocidad) {
        c << ui::ListColumn{u"A1"_s, 500.1576, Qt::AlignRight}
          << ui::ListColumn{u"A2"_s, 500.1576, Qt::AlignRight}
          << ui::ListColumn{u"A3"_s, 500.1576, Qt::AlignCenter};
    }
    return c;
}

// Runs while the base class is being initialised, so it can rely only on the program state and its
// arguments. For three seasons it also writes to that state, and it must do so before the title is
// put together, because the title reads AmbitoCampeonato. For two seasons the scope is whatever
// the state already holds.
FormaCampeonato formaPrestigio(ProgramState& s, int temporadas, const QString& nombre) {
    // The three-season window names its scope from the season's settings,
    // and the scope stays for the windows opened after it.
    if (temporadas == 3) {
        // An empty Regsoc reads as 0 and therefore gives REGIONAL; only a value of 1 gives SOCIAL.
        s.campeonato.AmbitoCampeonato =
            vb::Val(db::textOrEmpty(s.rsCamptos, u"Regsoc"_s)) == 1 ? u"SOCIAL"_s : u"REGIONAL"_s;
    }
    const bool velocidad = s.campeonato.TipoPuntuacion == u"V"_s;
    const bool tres = temporadas == 3;
    return {
        .nombre = nombre,
        .titulo = u"CAMPEONATO "_s + s.campeonato.AmbitoCampeonato + u" PRESTIGIO DE "_s +
                  QString::number(temporadas) + u" A\u00d1OS"_s,
        .caption = u"Campeonato Regional"_s,
        .anchoTwips = 12800,
        .altoTwips = tres ? 9500.0 : 9600.0,
        .columnas = columnasPrestigio(temporadas, velocidad),
        .clave = FormaCampeonato::porAnilla(),
        .zona = {.marco = u"Filtrar Provincia"_s,
                 .prefijo = u"Provincia  "_s,
                 .etiquetaInicial = tres ? u"Prrovincia : - Todas"_s : u"Provincias :- Todas"_s,
                 .nombreMarco = tres ? u"Frame3"_s : u"Frame5"_s,
                 .nombreEtiqueta = tres ? u"Label2"_s : u"Label3"_s},
        .detalle = {.columnas = {{u"Codigo"_s, 700.1576},
                                 {u"Nombre"_s, 2640.1893},
                                 {u"Fecha"_s, 1000.0631},
                                 {u"Modalidad"_s, 1299.9687},
                                 {u"Orden"_s, 700.1576, Qt::AlignRight},
                                 {velocidad ? u"PuntosV"_s : u"Coef"_s, 1000.0631,
                                  Qt::AlignRight}}},
        .marcas = {.nacionales = false},
    };
}

FormaTemporadas temporadasPrestigio(int temporadas) {
    FormaTemporadas t;
    t.temporadas = temporadas;
    t.nombreAvance = temporadas == 3 ? u"Frame1"_s : u"Frame3"_s;
    t.tituloAvance = temporadas == 3 ? u"A\u00f1os"_s : u"A\u00f1o"_s;
    t.ocultarAlLeer = true;
    t.conRetroceso = true;
    // The country stays at index 2 in both layouts, as it comes before the columns that vary.
    t.columnaPais = Pais;
    return t;
}

// A stored whole number as the list shows it; empty when never set.
QString entero(const QVariant& v) {
    // Null and zero stay distinct: a null gives an empty cell, while a stored 0 is shown as a
    // number.
    return v.isNull() ? QString() : vb::CStr(v.toDouble());
}

} // namespace

// The same n selects the layout, the season options and, through temporadas, the tables read
// later. The code tests only for 3, so any other value would get the two-season layout.
VentanaPrestigioRegional::VentanaPrestigioRegional(ProgramState& state, int n,
                                                   const QString& nombre, QWidget* parent)
    : VentanaTemporadas(state, formaPrestigio(state, n, nombre), temporadasPrestigio(n), parent) {
    // Created ahead of the season set-up because faltaAno uses Command3 without a null check.
    Command3 = agregarBoton(u"&Imprimir"_s, u"Command3"_s, [this] { ImprimirCampeonato(); });
    // The inherited check box is found by its object name and renamed, so later lookups in this
    // window have to ask for Check1. A missing box is tolerated.
    if (auto* ocultar = findChild<QCheckBox*>(u"Check3"_s)) {
        ocultar->setObjectName(u"Check1"_s);
    }
    ponerTemporadas();
    if (auto* detalles = findChild<QPushButton*>(u"Command10"_s); detalles && temporadas == 3) {
        detalles->setToolTip(u"Comprobaci\u00f3n de los Puntos"_s);
    }
    // The province filter has nothing to act on yet; listar enables it once a listing has been
    // made.
    marcoZona()->setEnabled(false);
    setTabOrder(Command11, lista());
    anos_[0]->setFocus();
}

bool VentanaPrestigioRegional::velocidad() const {
    return s.campeonato.TipoPuntuacion == u"V"_s;
}

bool VentanaPrestigioRegional::puedeCalcular() const {
    return s.campeonato.dbCampre.isOpen();
}

// The base handling comes first, then this window disables its own buttons. Command10 is disabled
// only for three seasons. The two buttons found by name may be absent, but Command3 must already
// exist.
void VentanaPrestigioRegional::faltaAno() {
    VentanaTemporadas::faltaAno();
    if (temporadas == 3) {
        if (auto* detalles = findChild<QPushButton*>(u"Command10"_s)) {
            detalles->setEnabled(false);
        }
    }
    if (auto* buscar = findChild<QPushButton*>(u"Command1"_s)) {
        buscar->setEnabled(false);
    }
    Command3->setEnabled(false);
}

ResultadoPrestigio VentanaPrestigioRegional::calcularTemporadas(const QList<TemporadaPrestigio>& ts,
                                                                const ProgresoPrestigio& avance) {
    // A blank class, including one made only of spaces, is calculated as class "A".
    const QString clase = s.campeonato.ClaseConcursoRegional.trimmed();
    const ReglasPrestigio r =
        reglasPrestigioRegional(temporadas, anoCampeonato(s), clase.isEmpty() ? u"A"_s : clase,
                                db::fieldOrEmpty(s.rsConfig, u"zczs"_s));
    const bool kor = reglaRegion(db::fieldOrEmpty(s.rsConfig, u"comunidad"_s)) == ReglaRegion::Kor;
    return calcularPrestigioRegional(ts, s.campeonato.dbCampre, r, datos(), kor, avance);
}

QList<FilaClasificacion> VentanaPrestigioRegional::listar(const QString& zona) {
    QList<FilaClasificacion> filas;
    // With the database closed this returns before anything is touched, so informe_ and the
    // staging table keep the previous listing.
    if (!s.campeonato.dbCampre.isOpen()) {
        return filas;
    }
    const TablasPrestigio t = tablasPrestigioRegional(temporadas);
    const bool tres = temporadas == 3;
    // The loop below reads these columns by position, 0 for orden up to 13 for A3. Two seasons
    // select a literal null in place of A3 so that both queries have the same 14 positions. Adding
    // a column anywhere but at the end shifts the indexes that follow it.
    QString sql = u"select orden, ozona, pais, anilla, licencia, club, "_s + t.cuenta +
                  u", puntosv, coef, zona, "_s + (tres ? u"snombre"_s : u"snombre1"_s) +
                  u", A1, A2, "_s + (tres ? u"A3"_s : u"null"_s) + u" from "_s + t.totales;
    db::Params p;
    // An empty zone adds no condition and lists all provinces. The zone is bound as a parameter,
    // whereas the table and count column names have to be joined into the text because SQL cannot
    // bind identifiers.
    if (!zona.isEmpty()) {
        sql += u" where zona = ?"_s;
        p << zona;
    }
    // Points: most races, then the smaller coefficient; otherwise most
    // races, then the higher speed points.
    sql += u" order by "_s + t.cuenta +
           (s.campeonato.TipoPuntuacion == u"P"_s ? u" desc, coef, rowid"_s
                                                  : u" desc, puntosv desc, rowid"_s);
    const Miembros m = leerMiembros(s.dbPal, anoCampeonato(s));
    const bool v = velocidad();
    const bool ocultar = ocultarAnillas();
    const QString titulo =
        u"Campto Regional Prestigio de "_s + QString::number(temporadas) + u" A\u00f1os"_s;
    const QString fede = db::textOrEmpty(s.rsConfig, u"confnosist"_s);
    const QString nconc = zonaMostrada();
    QList<FilaInforme> informe;
    {
        // The enclosing braces end the reader's life before escribirCamptosRegional writes to the
        // same database.
        db::Reader r = s.campeonato.dbCampre.read(sql, p);
        while (r.next()) {
            // Without a stored position (outside Kor) the running one.
            const QString orden =
                r.value(0).isNull() ? QString::number(filas.size() + 1) : entero(r.value(0));
            const QString licencia = r.text(4).trimmed();
            // Two seasons name only the working season's members; three
            // name every holder as the totals keep him.
            const bool socio = tres || m.socio(licencia) != nullptr;
            // With two seasons, a holder who is not among the working season's members keeps his
            // row, ring and points, but his name becomes a single space and his club is left
            // empty.
            const QString nombre = socio ? r.text(10) : u" "_s;
            const QString club = socio ? m.club(r.text(5)) : QString();
            const QString puntosv = vb::Format(r.number(7), u"0.00"_s);
            const QString coef = vb::Format(r.number(8), u"0.0000"_s);
            QStringList c = {orden, entero(r.value(1)), r.text(2), r.text(3), nombre,
                             club,  entero(r.value(6))};
            if (v) {
                c << puntosv;
            }
            c << coef << r.text(9);
            if (!tres) {
                c << entero(r.value(11)) << entero(r.value(12));
            } else if (v) {
                c << entero(r.value(11)) << entero(r.value(12)) << entero(r.value(13));
            }
            // The append has to follow the computation of orden, since the running position is the
            // row count plus one: with two rows already stored, the third gets 3. A listing
            // filtered by province therefore counts from 1 again.
            filas.append({orden, c, licencia});
            // Only the report copy of the ring is masked. The list row keeps the stored ring,
            // which filasDetalle needs to find the races. Speed points and coefficient both go
            // into the report, whichever of them the list shows.
            informe.append({{u"pais"_s, r.text(2)},
                            {u"anilla"_s, mascara(Mascara::AnillaAno, r.text(3), ocultar)},
                            {u"socio"_s, nombre},
                            {u"club"_s, club},
                            {u"clasif"_s, entero(r.value(6))},
                            {u"puntosv"_s, puntosv},
                            {u"Coef"_s, coef},
                            {u"titulo"_s, titulo},
                            {u"prestigio"_s, caption()},
                            {u"fede"_s, fede},
                            {u"zona"_s, r.text(9)},
                            {u"nconc"_s, nconc}});
        }
    }
    // The staging table mirrors the list, also when it stays empty.
    escribirCamptosRegional(s.campeonato.dbCampre, informe);
    // Assigned after the write, so an exception while staging leaves informe_ with the rows of the
    // previous listing.
    informe_ = informe;
    // An empty three-season listing does not enable the filter, while two seasons enable it
    // regardless. Nothing is disabled here, so a filter that is already usable stays so when a
    // province turns out to have no rows.
    if (!filas.isEmpty() || !tres) {
        marcoZona()->setEnabled(true);
    }
    return filas;
}

// Finds the races by the ring shown in the row, trimmed on both sides of the comparison. The sixth
// cell has to follow the same speed test as the sixth heading in formaPrestigio.
QList<QStringList> VentanaPrestigioRegional::filasDetalle(const FilaClasificacion& fila) {
    const TablasPrestigio t = tablasPrestigioRegional(temporadas);
    QList<QStringList> filas;
    try {
        db::Reader r = s.campeonato.dbCampre.read(
            u"select codigo, cnombre, fecha, modalidad, puesto, puntosv, coef from "_s + t.detalle +
                u" where trim(anilla) = ? order by codigo, rowid"_s,
            {fila.columnas.value(Anilla).trimmed()});
        while (r.next()) {
            const QString codigo = r.text(0).trimmed();
            // After the loop the program state holds the code of the last race read, the highest
            // in the query's order. With no races it keeps its earlier value.
            s.CodigoActual = codigo;
            filas.append({codigo, r.text(1).trimmed(), fechaDetalle(r.value(2)), r.text(3),
                          entero(r.value(4)),
                          velocidad() ? vb::Format(r.number(5), u"0.00"_s)
                                      : vb::Format(r.number(6), u"0.0000"_s)});
        }
    } catch (const db::Error& e) {
        mostrarError(e.description());
        // Rows read before the failure are dropped, so the caller gets an empty list and not part
        // of one.
        filas.clear();
    }
    return filas;
}

QList<FilaInforme> VentanaPrestigioRegional::filasCampeonato() {
    return informe_;
}

// Prints the rows of the last listing with the masking in force at that time, without querying the
// totals again. For three seasons the report name becomes crprest3.rpt.
void VentanaPrestigioRegional::ImprimirCampeonato() {
    try {
        // Staged again: another window may have refilled the table since.
        imprimirRegional(s, u"crprest%1.rpt"_s.arg(temporadas), filasCampeonato(),
                         *impresion::PresentadorVentana(s, this));
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
}

// Enter on either part of the keyboard moves the focus on like Tab and goes no further. Other keys
// go straight to VentanaCampeonato by explicit name, so an override in VentanaTemporadas would not
// be called.
void VentanaPrestigioRegional::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    VentanaCampeonato::keyPressEvent(e);
}

Crpres2::Crpres2(ProgramState& state, QWidget* parent)
    : VentanaPrestigioRegional(state, 2, Nombre, parent) {}

Crpres3::Crpres3(ProgramState& state, QWidget* parent)
    : VentanaPrestigioRegional(state, 3, Nombre, parent) {}

} // namespace campeonatos
