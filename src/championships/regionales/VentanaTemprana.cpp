/*
 * Builds, lists, prints and exports the three early regional championships, which share one window
 * class and differ by the values chosen for a CampeonatoTemprano. Those values come from
 * diferencias() for captions, sizes and print template, and from reglasTemprano() for tables,
 * fields and sort orders. The constructor hands the base window a finished form, adds its own
 * buttons and folder frame, and computes last, so the list is filled before the window is shown.
 * Printing and the text document both take their rows from the standings already listed and not
 * from a new query.
 */
#include "championships/regionales/VentanaTemprana.h"

#include "championships/comun/GrabarListado.h"
#include "championships/comun/ImpresionRegional.h"
#include "common/impresion/PresentadorVentana.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Positions inside FilaClasificacion::columnas. Counting starts at 1 because position 0 is the
// "Orden" column declared first in formaTemprana(); the order must follow the columns declared
// there.
enum Columna { Licencia = 1, Socio, Club, Puntos, Coef };

// What each championship's window is beside its computation.
struct Diferencias {
    // diferencias() fills this struct by position, and these five are all strings, so swapping two
    // of them here would still compile and put the wrong text on the window. `cabeza` ends in a
    // space because the season is appended directly to it; `ultima` is the heading of the last
    // standings column.
    QString caption, cabeza, titulo, ultima, plantilla;
    // Twips, passed on as anchoTwips and altoTwips.
    double ancho, alto;
    QList<ui::ListColumn> detalle;
};

// The detail of the Kordiano and the absolute championship: the race, its
// points and coefficient, and for the absolute one whether it counted (Q).
QList<ui::ListColumn> detalleKordia(bool conQ) {
    QList<ui::ListColumn> c = {{u"codigo"_s, 900},
                               {u"Nombre"_s, 2600},
                               {u"Fecha"_s, 1000},
                               {u"Moda"_s, 1200},
                               {u"Ptos"_s, 700, Qt::AlignRight},
                               {u"Coef"_s, 1000, Qt::AlignRight}};
    // The extra column must go last and exist exactly when filasDetalle() appends its mark, so
    // both leave it out for the Kordiano championship.
    if (conQ) {
        c << ui::ListColumn{u"Q"_s, 400, Qt::AlignCenter};
    }
    return c;
}

Diferencias diferencias(CampeonatoTemprano c) {
    switch (c) {
    case CampeonatoTemprano::Fondo:
        return {u"Campeonato Regional de Fondo"_s,
                u"CAMPEONATO REGIONAL DE FONDO "_s,
                u"Campto Regional de Fondo"_s,
                u"Coeficiente"_s,
                u"crfondo.rpt"_s,
                8300,
                7500,
                {{u"Codigo"_s, 900},
                 {u"Nombre"_s, 2600},
                 {u"Fecha"_s, 1000},
                 {u"Modal"_s, 1200},
                 {u"Puntos"_s, 700, Qt::AlignRight},
                 {u"Coef"_s, 1000, Qt::AlignRight},
                 {u"Q"_s, 400, Qt::AlignCenter}}};
    case CampeonatoTemprano::Kordiano:
        return {u"Campeonato Nacional"_s,
                u"CAMPEONATO REGIONAL KORDIANO "_s,
                u"Campto Regional Kordiano"_s,
                u"Coef"_s,
                u"crkordiano.rpt"_s,
                8000,
                8500,
                detalleKordia(false)};
    // The absolute championship is the return after the switch, which also gives the function a
    // result on each path.
    case CampeonatoTemprano::Absoluto:
        break;
    }
    return {u"Campeonato Regional Kordia"_s,
            u"campeonato absoluto de kordia "_s.toUpper(),
            u"Campeonato Regional Absoluto"_s,
            u"Coef"_s,
            u"crabsoluto.rpt"_s,
            8000,
            8500,
            detalleKordia(true)};
}

// Builds the whole form before the base class exists, which is why it is a free function that
// takes the state as a parameter instead of reading members.
FormaCampeonato formaTemprana(const ProgramState& s, CampeonatoTemprano c, const QString& nombre) {
    const Diferencias d = diferencias(c);
    const ReglasTemprano r = reglasTemprano(c);
    using Teclas = FormaCampeonato::Teclas;
    // The heading joins the championship's text and the season: with confano "2007" the
    // long-distance one reads "CAMPEONATO REGIONAL DE FONDO 2007". The query reads the totals
    // table in the order the rules give, and the zone filter, licence marks and ring marks are all
    // switched off.
    FormaCampeonato f{
        .nombre = nombre,
        .titulo = d.cabeza + db::textOrEmpty(s.rsConfig, u"confano"_s),
        .caption = d.caption,
        .anchoTwips = d.ancho,
        .altoTwips = d.alto,
        .columnas = {{u"Orden"_s, 650},
                     {u"Licencia"_s, 1100, Qt::AlignRight},
                     {u"Socio"_s, 2500},
                     {u"Club"_s, 1400},
                     {u"Puntos"_s, 700, Qt::AlignRight},
                     {d.ultima, 1250, Qt::AlignRight}},
        .consulta = {.tabla = r.totales, .orden = r.orden, .soloConLicencia = false},
        .regional = true,
        .zona = {.filtro = false},
        .detalle = {.columnas = d.detalle},
        .marcas = {.licencias = false, .anillas = false},
    };
    // Keyboard handling is the one part of the form chosen here and not in diferencias(). Kordiano
    // also empties the detail button's text and turns escapeDetalle off.
    switch (c) {
    case CampeonatoTemprano::Fondo:
        f.teclado = {.modo = Teclas::CaracterDetalle, .enterSiguiente = true};
        break;
    case CampeonatoTemprano::Kordiano:
        f.teclado = {.modo = Teclas::TodoDetalle, .escapeDetalle = false};
        f.detalle.boton.clear();
        break;
    case CampeonatoTemprano::Absoluto:
        f.teclado = {.modo = Teclas::EnterDetalle, .enterSiguiente = true};
        break;
    }
    return f;
}

// The per-race quitado flag is on: a drop mark, whatever the writer stored.
bool quitado(const QVariant& v) {
    // A real boolean is taken as it is; other types are judged by their text below.
    if (v.typeId() == QMetaType::Bool) {
        return v.toBool();
    }
    // Null, blank, "0", "False" and "Falso" mean the race was not dropped, in any letter case.
    // Everything else counts as a drop, so "-1", "1" and "True" all give true.
    const QString t = v.toString().trimmed();
    return !(t.isEmpty() || t == u"0"_s || t.compare(u"False"_s, Qt::CaseInsensitive) == 0 ||
             t.compare(u"Falso"_s, Qt::CaseInsensitive) == 0);
}

} // namespace

// The form goes to the base constructor, while `campeonato` and `reglas_` are set only afterwards.
// The overrides that read them can therefore run from the constructor's body, but not from the
// base constructor.
VentanaTemprana::VentanaTemprana(ProgramState& state, CampeonatoTemprano c, const QString& nombre,
                                 QWidget* parent)
    : VentanaCampeonato(state, formaTemprana(state, c, nombre), parent), campeonato(c),
      reglas_(reglasTemprano(c)) {
    Command3 = agregarBoton(u"&Imprimir"_s, u"Command3"_s, [this] { rpt(); });
    Command6 = agregarBoton(u"&Documento"_s, u"Command6"_s);

    Frame1 = ui::groupBox(this, u"Deseas Guardar en :"_s, u"Frame1"_s);
    Text1 = ui::lineEdit(Frame1, u"Text1"_s, 200);
    Command4 = ui::button(Frame1, u"&Si"_s, u"Command4"_s);
    Command5 = ui::button(Frame1, u"&No"_s, u"Command5"_s);
    auto* h = new QHBoxLayout(Frame1);
    h->addWidget(ui::label(Frame1, u"Ruta :"_s, u"Label2"_s));
    h->addWidget(Text1, 1);
    h->addWidget(Command4);
    h->addWidget(Command5);
    // The folder frame stays hidden until "&Documento" shows it; "&No" or a successful save hides
    // it again.
    Frame1->hide();
    agregarMarco(Frame1, true);
    // Text1's focus events reach filtrar(), which fills in the default folder and turns the typed
    // one to capitals.
    Text1->installEventFilter(this);

    ui::onClicked(Command6, s.services.dialogs, [this] {
        Frame1->show();
        Text1->setFocus();
    });
    ui::onClicked(Command4, s.services.dialogs, [this] { GrabarDocumento(); });
    ui::onClicked(Command5, s.services.dialogs, [this] {
        Frame1->hide();
        lista()->setFocus();
    });
    // Must stay last: listing the result calls columnasFila(), which dispatches to this class only
    // once the base is built and needs `reglas_`.
    calcular();
}

void VentanaTemprana::calcular() {
    // Without the menu's work database there is nothing to list either.
    calcularEnBase(false, [this](const auto&) {
        calcularTemprano(s.dbPal, s.campeonato.dbCampre, campeonato, datos());
    });
}

// Gives five values for the six declared columns, as "Orden" is not among them. The points field's
// name varies by championship and comes from the rules; the coefficient is shown with four
// decimals, so 1.5 becomes "1.5000".
QStringList VentanaTemprana::columnasFila(const db::Reader& r, const Titular& t) {
    return {r.text(u"licencia"_s).trimmed(), t.nombre, t.club, vb::CStr(r.number(reglas_.puntos)),
            vb::Format(r.number(u"coef"_s), u"0.0000"_s)};
}

// Reads the member's races from the championship's detail table. Table, field and order names are
// joined into the SQL from the fixed rules, while the licence is bound as a parameter. Fields are
// read by position: 0 code, 1 category, 2 points, 3 coefficient, and 4 the drop flag, which is
// selected only when `conQ` is true. The closing rowid keeps races that tie in the chosen order in
// a steady sequence.
QList<QStringList> VentanaTemprana::filasDetalle(const FilaClasificacion& fila) {
    const bool conQ = campeonato != CampeonatoTemprano::Kordiano;
    QList<QStringList> filas;
    db::Reader r = s.campeonato.dbCampre.read(
        u"select codigo, modalidad, "_s + reglas_.punto + u", coef"_s +
            (conQ ? u", quitado"_s : QString()) + u" from "_s + reglas_.detalle +
            u" where trim(licencia) = ? order by "_s + reglas_.ordenDetalle + u", rowid"_s,
        {fila.licencia});
    while (r.next()) {
        // Shared program state: after the loop it holds the code of the last race listed, and it
        // is untouched when the member has none.
        s.CodigoActual = r.text(0);
        QStringList f = carreraDetalle(r.text(0));
        f << r.text(1) << vb::CStr(r.number(2)) << vb::Format(r.number(3), u"0.0000"_s);
        if (conQ) {
            // An asterisk marks a dropped race; a counted one still gets an empty cell so that the
            // row fills all seven columns.
            f << (quitado(r.value(4)) ? u"*"_s : QString());
        }
        filas.append(f);
    }
    return filas;
}

// Entering the folder box loads the configured folder, or "A:" when that is blank, and selects it
// so that typing replaces it. Leaving the box turns the text to capitals.
bool VentanaTemprana::filtrar(QObject* o, QEvent* e) {
    if (o == Text1 && e->type() == QEvent::FocusIn) {
        const QString defecto = db::textOrEmpty(s.rsConfig, u"confmsdos"_s).trimmed();
        Text1->setText(defecto.isEmpty() ? u"A:"_s : defecto);
        Text1->selectAll();
    } else if (o == Text1 && e->type() == QEvent::FocusOut) {
        Text1->setText(Text1->text().toUpper());
    }
    // The base sees these events too; its answer decides whether they go on to the box.
    return VentanaCampeonato::filtrar(o, e);
}

QList<FilaInforme> VentanaTemprana::filasCampeonato() const {
    const QString titulo = diferencias(campeonato).titulo;
    const QString ano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    const QString fede = db::textOrEmpty(s.rsConfig, u"confnosist"_s);
    QList<FilaInforme> filas;
    for (const FilaClasificacion& f : this->filas()) {
        FilaInforme fila = filaPuntosCoef(f.columnas, titulo, ano);
        // Each row carries the federation's name, since the report receives nothing but rows.
        fila.append({u"fede"_s, fede});
        filas.append(fila);
    }
    return filas;
}

QStringList VentanaTemprana::lineasDocumentoLista() const {
    QList<FilaDocumento> filas;
    for (const FilaClasificacion& f : this->filas()) {
        const QStringList& c = f.columnas;
        // The row's key goes first, followed by the five cells picked through Columna, so a change
        // to the list's columns must be matched in that enum.
        filas.append({f.clave, c[Licencia], c[Socio], c[Club], c[Puntos], c[Coef]});
    }
    return lineasDocumento(documentoTemprano(campeonato),
                           db::textOrEmpty(s.rsConfig, u"confnosist"_s), forma.titulo,
                           db::textOrEmpty(s.rsConfig, u"confano"_s), filas);
}

void VentanaTemprana::GrabarDocumento() {
    const DocumentoTemprano d = documentoTemprano(campeonato);
    const QString nombre = nombreDocumento(d, db::textOrEmpty(s.rsConfig, u"confano"_s));
    // A failed save leaves the frame open, so the user can correct the folder and try again.
    if (!grabarListado(s, this, Text1->text(), nombre, lineasDocumentoLista(), {}, d.pdf)) {
        return; // said; the folder stays typed
    }
    Frame1->hide();
    ui::ListView* l = lista();
    // An empty list has no row 0 to select, yet it still takes the focus.
    if (l->rowCount() > 0) {
        l->clearSelection();
        l->selectRow(l->row(0));
    }
    l->setFocus();
}

void VentanaTemprana::rpt() {
    imprimirRegional(s, diferencias(campeonato).plantilla, filasCampeonato(),
                     *impresion::PresentadorVentana(s, this));
}

CRfondo::CRfondo(ProgramState& state, QWidget* parent)
    : VentanaTemprana(state, CampeonatoTemprano::Fondo, Nombre, parent) {}

CRKordiano::CRKordiano(ProgramState& state, QWidget* parent)
    : VentanaTemprana(state, CampeonatoTemprano::Kordiano, Nombre, parent) {}

CABSKOR::CABSKOR(ProgramState& state, QWidget* parent)
    : VentanaTemprana(state, CampeonatoTemprano::Absoluto, Nombre, parent) {}

// QDialog passes accept, reject and an ordinary close through done(), so one override covers them
// all.
void CABSKOR::done(int r) {
    // However it closes.
    devolverColorAdultas();
    VentanaTemprana::done(r);
}

} // namespace campeonatos
