/*
 * Computes, lists and prints a ranking of single rings. The constructor decides, from the region
 * and the opening button, whether the window starts by itself or first shows a choice frame; both
 * ways lead to calcular(), which fills the work tables and then the list. listarLeidas() turns
 * each totals row into texts, and the detail and print methods take their values back from those
 * texts by position. The column order set in columnas() therefore binds them together, and
 * desplazamiento() moves the positions by one where the Ozona column is present.
 */
#include "championships/regionales/VentanaAsPaloma.h"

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
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Works from the state alone because formaAsPaloma() runs for the base class constructor, before
// regla_ and kor_ exist. It has to agree with kor_: this one decides whether the Ozona column is
// there, the other shifts the indexes past it.
bool kor(const ProgramState& s) {
    return reglaRegion(db::fieldOrEmpty(s.rsConfig, u"comunidad"_s)) == ReglaRegion::Kor;
}

// The order here fixes the indexes used in the rest of the class. Without Ozona the ring is at 1,
// the country at 2, the member at 3, the club at 4 and Clasif at 5; with it each moves up by one.
// The next place holds PuntosV in the speed layout and Coef in the other. A column added or moved
// here has to be followed in listarLeidas(), filaInforme(), filasDetalle() and filasRevision().
QList<ui::ListColumn> columnas(bool kor, bool velocidad) {
    QList<ui::ListColumn> c = {{u"Orden"_s, 599.8111}};
    if (kor) {
        c << ui::ListColumn{u"Ozona"_s, 599.8111};
    }
    c << ui::ListColumn{u"Anilla"_s, 1599.3032}
      << ui::ListColumn{u"Pais"_s, 700.1576, Qt::AlignCenter}
      << ui::ListColumn{u"Socio"_s, velocidad ? 2940.0948 : 3540.0948}
      << ui::ListColumn{u"Club"_s, 1440.0002}
      << ui::ListColumn{u"Clasif"_s, 441.0709, Qt::AlignRight};
    // The extra column is paid for by the others: Socio gives up 600, Coef 350 and Z about 150,
    // which makes the 1100 of PuntosV, so both layouts take nearly the same width.
    if (velocidad) {
        c << ui::ListColumn{u"PuntosV"_s, 1100, Qt::AlignRight};
    }
    c << ui::ListColumn{u"Coef"_s, velocidad ? 1150.0 : 1500.0, Qt::AlignRight}
      << ui::ListColumn{u"Z"_s, velocidad ? 500.0002 : 650.3,
                        velocidad ? Qt::AlignCenter : Qt::AlignRight};
    return c;
}

FormaCampeonato formaAsPaloma(const ProgramState& s) {
    // The layout is fixed at construction, while velocidad() reads TipoPuntuacion again at each
    // call. The value must stay the same while the window is open, or the rows would no longer
    // match the columns.
    const bool velocidad = s.campeonato.TipoPuntuacion == u"V"_s;
    return {
        .nombre = Craspalv::Nombre,
        .titulo = tituloAsPaloma(s.FormOrigen, s.BotonPulsado, s.campeonato.AmbitoCampeonato),
        .anchoTwips = 12300,
        .altoTwips = 9500,
        .columnas = columnas(kor(s), velocidad),
        // A season's rings are many: the list reads them as it shows them.
        .filasLeidas = true,
        .clave = {.busqueda = lookups::TipoBusqueda::Anilla, .prefijoDetalle = {}},
        .zona = {.marco = u"Filtrar Provincia"_s,
                 .prefijo = u"Provincia  "_s,
                 .etiquetaInicial = u"Provincias - Todas"_s},
        .detalle = {.columnas = {{u"Codigo"_s, 1000},
                                 {u"Nombre"_s, 3000},
                                 {u"Fecha"_s, 1000},
                                 {u"Modalidad"_s, 1000},
                                 {u"Puesto"_s, 800, Qt::AlignRight},
                                 {u"PuntosV"_s, 1100, Qt::AlignRight},
                                 {u"Coef"_s, 1100, Qt::AlignRight},
                                 {u"Q"_s, 400, Qt::AlignCenter}},
                    .boton = u"&Detalle"_s},
        .marcas = {.nacionales = false},
    };
}

QRadioButton* opcion(QWidget* marco, const QString& texto, const QString& nombre) {
    auto* o = new QRadioButton(texto, marco);
    o->setObjectName(nombre);
    return o;
}

// A choice frame's row: its options on the left, its buttons on the right.
void enFila(QWidget* marco, std::initializer_list<QWidget*> izquierda,
            std::initializer_list<QWidget*> derecha) {
    auto* h = new QHBoxLayout(marco);
    for (QWidget* w : izquierda) {
        h->addWidget(w);
    }
    h->addStretch();
    for (QWidget* w : derecha) {
        h->addWidget(w);
    }
}

} // namespace

Craspalv::Craspalv(ProgramState& state, QWidget* parent)
    : VentanaCampeonato(state, formaAsPaloma(state), parent) {
    // Read from the same setting as the layout already handed to the base class, so that
    // desplazamiento() fits the columns in place.
    regla_ = reglaRegion(db::fieldOrEmpty(s.rsConfig, u"comunidad"_s));
    kor_ = regla_ == ReglaRegion::Kor;
    const QString boton = s.BotonPulsado;
    const bool colmega = s.FormOrigen == QString(core::ventanas::RColmega);
    setWindowTitle(u"Campeonato Regional "_s);
    if (colmega) {
        setWindowTitle(s.TituloColombodromo.trimmed());
    }

    Frame1 = ui::groupBox(this, u"Seleccion de Campeonato"_s, u"Frame1"_s);
    Option1 = opcion(Frame1, u"As Paloma de Fondo"_s, u"Option1"_s);
    Option2 = opcion(Frame1, u"As Paloma de Gran Fondo"_s, u"Option2"_s);
    Command5 = ui::button(Frame1, u"Aceptar"_s, u"Command5"_s);
    enFila(Frame1, {Option1, Option2}, {Command5});
    Frame4 = ui::groupBox(this, u"As Paloma"_s, u"Frame4"_s);
    Option3 = opcion(Frame4, u"As Paloma de Velocidad"_s, u"Option3"_s);
    Option4 = opcion(Frame4, u"As Paloma de M.Fondo"_s, u"Option4"_s);
    Command6 = ui::button(Frame4, u"Aceptar"_s, u"Command6"_s);
    Command9 = ui::button(Frame4, u"Cancelar"_s, u"Command9"_s);
    enFila(Frame4, {Option3, Option4}, {Command6, Command9});
    agregarMarco(Frame1);
    agregarMarco(Frame4);
    // Both frames are built for every region and then hidden. opciones() can thus read the options
    // without testing for null, and the end of the constructor shows the frame that is needed, if
    // one is.
    Frame1->hide();
    Frame4->hide();

    Command3 = agregarBoton(u"&Imprimir"_s, u"Command3"_s, [this] { ImprimirCampeonato(); });
    Command4 = agregarBoton(u"Imprimir Detalle"_s, u"Command4"_s, [this] { RevisionCampeonato(); });
    Command8 = agregarBotonDetalle(u"Imprimir"_s, u"Command8"_s);
    // There is nothing to print until filasDetalle() has found races for a ring.
    Command8->setEnabled(false);
    // The revisions are printed from the venue's reading window only.
    Command4->setVisible(colmega);
    Command8->setVisible(colmega);
    mostrarFiltro(!botonColombodromo(boton));

    // The label is also the printed heading, through textoTitulo(), so picking an option changes
    // it at once, before "Aceptar" is pressed.
    ui::onClicked(Option1, s.services.dialogs,
                  [this] { titulo()->setText(u"As Paloma Reg de Fondo"_s); });
    ui::onClicked(Option2, s.services.dialogs,
                  [this] { titulo()->setText(u"As Paloma Reg de Gran Fondo"_s); });
    ui::onClicked(Option3, s.services.dialogs,
                  [this] { titulo()->setText(u"As Paloma Reg de Velocidad"_s); });
    ui::onClicked(Option4, s.services.dialogs,
                  [this] { titulo()->setText(u"As Paloma Reg de Medio Fondo"_s); });
    ui::onClicked(Command5, s.services.dialogs, [this] { aceptar(Option1, Option2); });
    ui::onClicked(Command6, s.services.dialogs, [this] {
        // The frame is shown in Brezalia only; elsewhere nothing computes.
        aceptar(Option3, Option4, regla_ == ReglaRegion::Brezalia);
    });
    // Only hides the frame: nothing is computed and the list stays as it is.
    ui::onClicked(Command9, s.services.dialogs, [this] { Frame4->hide(); });
    ui::onClicked(Command8, s.services.dialogs, [this] { ImprimirDetalleAnilla(); });

    // How the computation starts.
    if (regla_ == ReglaRegion::Brezalia) {
        // Command17 and Command36 need the choice between speed and middle distance first, while
        // Command18 has nothing to ask and starts by itself. Other buttons do neither.
        if (boton == u"Command17"_s || boton == u"Command36"_s) {
            Frame4->show();
        } else if (boton == u"Command18"_s) {
            arrancar_ = true;
        }
    } else {
        const QVariant unir = db::fieldOrEmpty(s.rsCamptos, u"unir"_s);
        // The choice is asked for only when unir is present and false. A missing or null value is
        // not taken for false here: it starts the computation, as true does.
        if (boton == u"Command18"_s && unir.isValid() && !unir.isNull() && !unir.toBool()) {
            Frame1->show();
        } else {
            arrancar_ = true;
        }
    }
}

void Craspalv::showEvent(QShowEvent* e) {
    VentanaCampeonato::showEvent(e);
    // A window can be hidden and shown again, and each time brings a show event; arrancado_ limits
    // the automatic start to the first.
    if (arrancar_ && !arrancado_) {
        arrancado_ = true;
        // The delay lets this handler return to the event loop, giving the window a chance to
        // paint before the long work begins. As this is the context object, the call is dropped if
        // the window is destroyed first.
        QTimer::singleShot(10, this, [this] { calcular(); });
    }
}

QString Craspalv::textoTitulo() const {
    return titulo()->text();
}

bool Craspalv::velocidad() const {
    return s.campeonato.TipoPuntuacion == u"V"_s;
}

// Reads the radio buttons as they stand at the call and keeps nothing. With no option chosen the
// three flags are false. Gran Fondo has no flag of its own: it is seen as fondo being false. A
// missing or null unir becomes false here, although the constructor tells the two apart.
OpcionesAsPaloma Craspalv::opciones() const {
    OpcionesAsPaloma o;
    o.unir = db::fieldOrEmpty(s.rsCamptos, u"unir"_s).toBool();
    o.uvmf = db::textOrEmpty(s.rsCamptos, u"uvmf"_s);
    o.fondo = Option1->isChecked();
    o.velocidad = Option3->isChecked();
    o.medioFondo = Option4->isChecked();
    return o;
}

// Worked out afresh for the computation, the list, the detail and the revision print. They name
// the same tables as long as the options do not change in between.
AsPalomaRegional Craspalv::campeonato() const {
    return asPalomaRegional(s.BotonPulsado, regla_, opciones());
}

// The reminder comes whenever neither option is chosen, whatever computa says. With a choice made
// and computa false the call ends silently.
void Craspalv::aceptar(QRadioButton* a, QRadioButton* b, bool computa) {
    if (!a->isChecked() && !b->isChecked()) {
        s.services.dialogs->message(u"Selecione un tipo de Campeonato"_s, ui::Buttons::Ok,
                                    ui::Icon::Information, u"aviso"_s);
    } else if (computa) {
        calcular();
    }
}

void Craspalv::calcular() {
    // Set ahead of the early return, so calculado() tells that a run was begun, not that it
    // succeeded.
    calculado_ = true;
    // Opened without the regional work database there is nothing to compute into.
    if (!s.campeonato.dbCampre.isOpen()) {
        return;
    }
    const AsPalomaRegional c = campeonato();
    // The heading has to be settled before the listing, because the staged rows copy it through
    // filaInforme(). An empty title leaves the present heading in place.
    if (c.brezalia) {
        const QString t = tituloBrezalia(s.BotonPulsado, opciones());
        if (!t.isEmpty()) {
            titulo()->setText(t);
        }
    }
    progreso()->show();
    ResultadoAsPaloma res;
    const bool hecho = calcularYListar([&] {
        const EntradaRegional e{s.campeonato.ClaseConcursoRegional, s.campeonato.TipoPuntuacion,
                                anoCampeonato(s), db::fieldOrEmpty(s.rsConfig, u"zczs"_s)};
        res = calcularAsPalomaRegional(s.dbPal, s.campeonato.dbCampre, c, e, datos());
        return true;
    });
    // res is filled inside the callback, so it means something only when the run was completed;
    // otherwise no notice is given.
    if (hecho) {
        avisarSinReferencia(res.sinReferencia);
    }
}

// Gives a table that makes its rows from the totals as they are asked for, and writes the same
// rows to the staging table before returning. Without an open work database the result is a null
// pointer.
std::shared_ptr<const FilasLeidas> Craspalv::listarLeidas(const QString& zona) {
    if (!s.campeonato.dbCampre.isOpen()) {
        return {};
    }
    const AsPalomaRegional c = campeonato();
    // The row maker holds its own reference to the members and copies of the three flags, because
    // the list may ask for rows long after this function has returned.
    auto m = std::make_shared<const Miembros>(leerMiembros(s.dbPal, anoCampeonato(s)));
    const bool kor = kor_;
    const bool vel = velocidad();
    const bool brezalia = regla_ == ReglaRegion::Brezalia;
    auto filas = std::make_shared<TablaLeida>(
        s.campeonato.dbCampre,
        u"anilla, pais, licencia, club, puntos, puntosv, coef, zona, ozona"_s, c.totales,
        zona.isEmpty() ? QString() : u"zona = ?"_s,
        zona.isEmpty() ? db::Params{} : db::Params{zona},
        ordenAsPaloma(s.campeonato.TipoPuntuacion),
        [m, kor, vel, brezalia](const db::Reader& r, qint64 i) {
            // The position is the place in the filtered order, counted from 1: index 0 gives "1".
            // With a province chosen the numbering therefore restarts inside it, and tied rows
            // still get different numbers.
            const QString n = QString::number(i + 1);
            // A licence without a known member keeps its row and its position; only the name and
            // the club are left blank.
            const Titular t = titular(*m, r.text(2).trimmed(), r.text(3));
            QStringList col = {n};
            if (kor) {
                col << r.text(8);
            }
            col << r.text(0) << r.text(1) << (t.socio ? t.nombre : QString())
                << (t.socio ? t.club : QString()) << vb::CStr(r.number(4));
            if (vel) {
                col << vb::Format(r.number(5), u"0.00"_s);
            }
            // Brezalia shows a zero coefficient whatever the totals table holds.
            col << vb::Format(brezalia ? 0.0 : r.number(6), u"0.0000"_s) << r.text(7);
            return FilaClasificacion{n, col, r.text(2).trimmed()};
        });
    // The staging table mirrors the list, also when it stays empty; each
    // staged row is made as the rows are read in list order.
    const auto hacer = filaInforme();
    std::optional<db::Reader> r;
    escribirCamptosRegional(s.campeonato.dbCampre, filas->cuantas(), [&](qint64 i) {
        // The reader is opened by the first call, so a list without rows opens none.
        if (!r) {
            r.emplace(filas->enOrden());
        }
        // The reader moves on one row per call, while i only supplies the position shown. The two
        // agree only if the calls come in ascending order from 0, without gaps.
        r->next();
        return hacer(filas->hacer(*r, i));
    });
    return filas;
}

QString Craspalv::textoDetalle(const QStringList& c) const {
    const int d = desplazamiento();
    if (porDobleClic_) {
        return u"Anilla N\u00ba : "_s + c.value(2 + d) + u' ' + c.value(1 + d) + u"   "_s +
               c.value(3 + d);
    }
    return u"Licencia N\u00ba : "_s + c.value(1 + d) + u"   "_s + c.value(3 + d);
}

// textoDetalle() picks its wording by the flag, so it must be up before the detail is opened and
// down again afterwards.
void Craspalv::abrirRegistro(Modo) {
    porDobleClic_ = true;
    abrirDetalle();
    porDobleClic_ = false;
}

// Besides returning the races of the ring, it remembers whose detail this is, which
// filasDetalleAnilla() needs later.
QList<QStringList> Craspalv::filasDetalle(const FilaClasificacion& fila) {
    const int d = desplazamiento();
    const QStringList& c = fila.columnas;
    // The detail list holds races only, without ring or member. They are kept here by position: 0
    // is the ring, 1 the member and 2 the points.
    detalle_ = {c.value(1 + d), c.value(3 + d), c.value(5 + d), c.value(6 + d)};
    QList<QStringList> filas;
    try {
        db::Reader r = s.campeonato.dbCampre.read(
            u"select codigo, modalidad, puesto, puntosv, coef, quitado from "_s +
                campeonato().detalle + u" where anilla = ? order by rowid"_s,
            {c.value(1 + d).trimmed()});
        while (r.next()) {
            // carreraDetalle() begins the row from the race code and the query's values complete
            // it, so the appended order has to follow the detail columns from Modalidad to Q. A
            // null quitado is shown as a blank.
            filas.append(carreraDetalle(r.text(0))
                         << r.text(1) << vb::CStr(r.number(2)) << vb::Format(r.number(3), u"0.00"_s)
                         << vb::Format(r.number(4), u"0.0000"_s)
                         << (r.value(5).isNull() ? u" "_s : r.text(5)));
        }
    } catch (const db::Error& e) {
        mostrarError(e.description());
        // Rows read before the failure are dropped, so that part of a ring's races is not taken
        // for all of them.
        filas.clear();
    }
    if (!filas.isEmpty()) {
        Command8->setEnabled(true);
    }
    return filas;
}

// Reads the heading, season, federation and province once and returns a function that owns copies
// of them. Every row made by one such function carries the same headings, and a later change of
// title or province needs a new function.
std::function<FilaInforme(const FilaClasificacion&)> Craspalv::filaInforme() {
    const int d = desplazamiento();
    const bool ocultar = ocultarAnillas();
    const bool vel = velocidad();
    const QString tit = textoTitulo().trimmed();
    const QString ano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    const QString fede = db::textOrEmpty(s.rsConfig, u"confnosist"_s);
    const QString nconc = zonaMostrada().trimmed();
    return [=](const FilaClasificacion& f) {
        const QStringList& c = f.columnas;
        // The indexes are not checked, so the row must have all the columns of its layout. With
        // both Ozona and speed points d is 1: PuntosV is at 7 and Coef at 8, whereas without
        // either of them Coef is at 6.
        FilaInforme fila = {{u"anilla"_s, mascara(Mascara::NumeroAnilla, c[1 + d], ocultar)},
                            {u"pais"_s, c[2 + d]},
                            {u"socio"_s, c[3 + d]},
                            {u"club"_s, c[4 + d]},
                            {u"puntos"_s, c[5 + d]},
                            {u"Coef"_s, c[vel ? 7 + d : 6 + d]},
                            {u"titulo"_s, tit},
                            {u"a\u00f1o"_s, ano},
                            {u"fede"_s, fede},
                            {u"nconc"_s, nconc}};
        // Only the speed layout has this column; in the other the same index holds Coef, which is
        // already in the row.
        if (vel) {
            fila.append({u"puntosv"_s, c[6 + d]});
        }
        return fila;
    };
}

// Uses the same row maker as the staging in listarLeidas(), so the printed ranking and the staged
// list have the same fields.
QList<FilaInforme> Craspalv::filasCampeonato() {
    const auto hacer = filaInforme();
    QList<FilaInforme> r;
    recorrerFilas([&](qint64, const FilaClasificacion& f) {
        r.append(hacer(f));
        return true;
    });
    return r;
}

namespace {

// One counted race of a ring. puesto stays a QVariant, so it goes to the report as it was read,
// without passing through a number.
struct Carrera {
    QString codigo, modalidad;
    QVariant puesto;
    double coef = 0;
};

} // namespace

// Makes one row per ring and race, repeating the ring's own data on each: a ring with three
// counted races gives three rows with the same puntost and orden.
QList<FilaInforme> Craspalv::filasRevision() {
    const int d = desplazamiento();
    const bool ocultar = ocultarAnillas();
    const QString tit = textoTitulo().trimmed();
    const QString ano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    const QString fede = db::textOrEmpty(s.rsConfig, u"confnosist"_s);
    // Every counted race at once, by ring in race-code order.
    QHash<QString, QList<Carrera>> carreras;
    {
        // One pass over the per-race table replaces a query for each ring. append() keeps the
        // query's order within a ring, and the key is trimmed like the ring looked up below, since
        // padding would keep them from matching.
        db::Reader r =
            s.campeonato.dbCampre.read(u"select anilla, codigo, modalidad, puesto, coef from "_s +
                                       campeonato().detalle + u" order by codigo, rowid"_s);
        while (r.next()) {
            carreras[r.text(0).trimmed()].append({r.text(1), r.text(2), r.value(3), r.number(4)});
        }
    }
    // Clubs by their short name, as the list shows them.
    QHash<QString, QString> cortos;
    {
        db::Reader r = s.dbPal.read(u"select cnombrea from club"_s);
        while (r.next()) {
            cortos.insert(r.text(0), r.text(0).trimmed());
        }
    }
    QList<FilaInforme> filas;
    recorrerFilas([&](qint64, const FilaClasificacion& f) {
        const QStringList& c = f.columnas;
        const QString anilla = c[1 + d].trimmed();
        // A ring without counted races gets an empty list here and adds no rows.
        for (const Carrera& k : carreras.value(anilla)) {
            // A race code unknown to the season still gets its row, with 0 pigeons and an empty
            // name and date.
            const ConcursoTemporada* con = datos().concurso(k.codigo);
            const double palc = con ? con->copalomas : 0;
            filas.append({{u"socio"_s, c[3 + d]},
                          {u"club"_s, c[4 + d]},
                          {u"Coef"_s, vb::Format(k.coef, u"0.0000"_s)},
                          {u"titulo"_s, tit},
                          {u"a\u00f1o"_s, ano},
                          {u"fede"_s, fede},
                          {u"anilla"_s, mascara(Mascara::AnillaAno, anilla, ocultar)},
                          {u"puesto"_s, k.puesto},
                          {u"nclub"_s, cortos.value(c[4 + d])},
                          {u"codigo"_s, k.codigo},
                          {u"modalidad"_s, k.modalidad},
                          {u"30cien"_s, treintaCien(palc, 30.0)},
                          {u"palc"_s, entero(palc)},
                          {u"ncodigo"_s, con ? con->conombre : QString()},
                          {u"fecconc"_s, con ? fecha(con->cofecha) : QString()},
                          {u"puntost"_s, entero(vb::parseSpanishNumber(c[5 + d]))},
                          {u"coeft"_s, vb::parseSpanishNumber(c[6 + d])},
                          {u"orden"_s, f.clave.toInt()}});
        }
        return true;
    });
    return filas;
}

// Builds the rows from the texts in the detail list and the ring data left in detalle_, so
// filasDetalle() must have run for the ring shown.
QList<FilaInforme> Craspalv::filasDetalleAnilla() {
    const QString tit = textoTitulo().trimmed();
    const QString ano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    const QString fede = db::textOrEmpty(s.rsConfig, u"confnosist"_s);
    QList<FilaInforme> filas;
    // Index 0 is the race code, 3 the modality and 4 the place, following the detail columns of
    // formaAsPaloma().
    for (const QStringList& c : detalle()->rowTexts()) {
        const ConcursoTemporada* con = datos().concurso(c.value(0));
        const double palc = con ? con->copalomas : 0;
        filas.append({{u"socio"_s, detalle_.value(1)},
                      {u"Coef"_s, vb::Format(vb::parseSpanishNumber(c.value(5)), u"0.0000"_s)},
                      {u"titulo"_s, tit},
                      {u"a\u00f1o"_s, ano},
                      {u"fede"_s, fede},
                      {u"anilla"_s, detalle_.value(0)},
                      {u"puesto"_s, entero(vb::parseSpanishNumber(c.value(4)))},
                      {u"codigo"_s, c.value(0)},
                      {u"modalidad"_s, c.value(3)},
                      {u"30cien"_s, treintaCien(palc, 30.0)},
                      {u"palc"_s, entero(palc)},
                      {u"ncodigo"_s, con ? con->conombre : QString()},
                      {u"fecconc"_s, con ? fecha(con->cofecha) : QString()},
                      {u"puntost"_s, entero(vb::parseSpanishNumber(detalle_.value(2)))},
                      {u"coeft"_s, vb::parseSpanishNumber(detalle_.value(3))},
                      {u"orden"_s, 1}});
    }
    return filas;
}

void Craspalv::imprimir(const QString& plantilla, const QList<FilaInforme>& filas) {
    // The presenter is a temporary that lives until the end of this statement, so it is there for
    // the whole call and must not be kept beyond it.
    imprimirRegional(s, plantilla, filas, *impresion::PresentadorVentana(s, this));
}

void Craspalv::ImprimirCampeonato() {
    const bool colmega = s.FormOrigen == QString(core::ventanas::RColmega);
    // The opener is tested before the button, so the reading window's template wins even when
    // botonColombodromo() would also hold.
    const QString p = colmega                             ? u"craspalfd.rpt"_s
                      : botonColombodromo(s.BotonPulsado) ? u"craspalfOL.rpt"_s
                                                          : u"craspalf.rpt"_s;
    try {
        // Staged again: a revision print may have left its rows there.
        imprimir(p, filasCampeonato());
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
}

void Craspalv::RevisionCampeonato() {
    const bool colmega = s.FormOrigen == QString(core::ventanas::RColmega);
    // Collecting the rows reads both databases, so it belongs inside the try along with the print.
    try {
        imprimir(colmega ? u"craspalfrd.rpt"_s : u"craspalfr.rpt"_s, filasRevision());
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
}

void Craspalv::ImprimirDetalleAnilla() {
    try {
        imprimir(u"craspalfrds.rpt"_s, filasDetalleAnilla());
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
}

bool Craspalv::filtrar(QObject* o, QEvent* e) {
    // Enter moves the focus on, as a Tab would: rows open by "&Detalle" or a
    // double click.
    if (esLista(o) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            focusNextChild();
            // The key is consumed here, so the list does not act on it as well.
            return true;
        }
    }
    return VentanaCampeonato::filtrar(o, e);
}

// Covers an Enter that reaches the window itself instead of the list. It is not passed on to the
// base class, so there too it only moves the focus.
void Craspalv::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    VentanaCampeonato::keyPressEvent(e);
}

} // namespace campeonatos
