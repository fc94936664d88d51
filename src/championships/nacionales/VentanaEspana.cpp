/*
 * Calculates and lists the Championship of Spain in its constructor, then offers a print and a
 * text listing. A successful calculation leads at once to filasInforme, whose rows are staged in
 * dbCampna and built again for each print. The text listing takes the list's row texts instead and
 * goes through Frame1, the save panel that abrirGuardar opens and cerrarGuardar hides. A database
 * error while staging is shown and leaves the ranking listed.
 */
#include "championships/nacionales/VentanaEspana.h"

#include "championships/comun/Contexto.h"
#include "championships/comun/PanelListado.h"
#include "championships/nacionales/CampeonatoEspana.h"
#include "common/impresion/PresentadorVentana.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Equal points are ranked by the smaller coef: 30 points with 4.1 come before 30 with 4.8. The
// zone filter and both ticks are switched off, so the cells reach the print unmasked.
FormaCampeonato formaEspana() {
    return {
        .nombre = CEspana::Nombre,
        .titulo = QString::fromUtf16(kTituloEspana),
        .anchoTwips = 8300,
        .altoTwips = 7500,
        .columnas = {{u"Orden"_s, 700},
                     {u"Licencia"_s, 1200, Qt::AlignRight},
                     {u"Socio"_s, 2700},
                     {u"Club"_s, 1700},
                     {u"Puntos"_s, 700, Qt::AlignRight},
                     {u"Coeficiente"_s, 1000, Qt::AlignRight}},
        .consulta = {.tabla = u"[nespa\u00f1a1]"_s,
                     .orden = u"puntos desc,coef"_s,
                     .soloConLicencia = false},
        .zona = {.filtro = false},
        .detalle = {.columnas = {{u"Codigo"_s, 1000},
                                 {u"Nombre"_s, 2700},
                                 {u"Fecha"_s, 1000},
                                 {u"Modal"_s, 1300},
                                 {u"Puntos"_s, 700, Qt::AlignRight},
                                 {u"Coef"_s, 1000, Qt::AlignRight}}},
        .marcas = {.licencias = false, .anillas = false},
    };
}

} // namespace

CEspana::CEspana(ProgramState& state, QWidget* parent)
    : VentanaCampeonato(state, formaEspana(), parent) {
    Command6 = agregarBoton(u"&Documento"_s, u"Command6"_s, [this] { abrirGuardar(); });
    Command3 = agregarBoton(u"&Imprimir"_s, u"Command3"_s, [this] { ImprimirCampeonato(); });
    Frame1 = new PanelListado(s, this, u"Deseas Guardar en :"_s, u"Command4"_s, u"Command5"_s);
    // Under the ranking and its races, above the buttons.
    auto* v = static_cast<QVBoxLayout*>(layout());
    // The last layout item is the row of buttons: with 3 items the panel goes in at index 2 and
    // the buttons move to 3. The cast relies on the window's layout being a QVBoxLayout.
    v->insertWidget(v->count() - 1, Frame1);

    ui::onClicked(Frame1->si(), s.services.dialogs, [this] { GrabarDocumento(); });
    ui::onClicked(Frame1->no(), s.services.dialogs, [this] { cerrarGuardar(); });
    calcular();
}

void CEspana::calcular() {
    if (!calcularEnBase(false, [this](const auto&) {
            calcularEspana(s.dbPal, s.campeonato.dbCampna, anoCampeonato(s));
        })) {
        // Without a new ranking nothing is staged from here, so filasInforme is not asked for
        // rows.
        return;
    }
    try {
        // The print's rows are staged as soon as the ranking is listed.
        escribirCamptonac(s.campeonato.dbCampna, filasInforme());
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
}

QStringList CEspana::columnasFila(const db::Reader& r, const Titular& t) {
    // A licence of no member lists without name or club.
    return {r.text(u"licencia"_s).trimmed(), t.socio ? t.nombre : QString(),
            t.socio ? t.club : QString(), vb::CStr(r.number(u"puntos"_s)),
            vb::CStr(r.number(u"Coef"_s))};
}

QList<QStringList> CEspana::filasDetalle(const FilaClasificacion& fila) {
    QList<QStringList> filas;
    // rtrim lets a licence padded with blanks in the table match the listed one.
    db::Reader r = s.campeonato.dbCampna.read(
        u"select codigo, modalidad, punto, coef from [naespa\u00f1a] where rtrim(licencia) = ? "
        u"order by codigo"_s,
        {fila.licencia});
    while (r.next()) {
        // The shared code is left at the last race listed; a licence without races does not touch
        // it.
        s.CodigoActual = r.text(0);
        filas.append(carreraDetalle(r.text(0))
                     << r.text(1) << vb::CStr(r.number(2)) << vb::Format(r.number(3), u"0.0000"_s));
    }
    return filas;
}

// Reads the listed cells, so an empty list gives no rows.
QList<FilaInforme> CEspana::filasInforme() const {
    const QString titulo = forma.titulo.trimmed();
    const QString ano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    QList<FilaInforme> filas;
    for (const FilaClasificacion& f : this->filas()) {
        filas.append(filaPuntosCoef(f.columnas, titulo, ano));
    }
    return filas;
}

void CEspana::ImprimirCampeonato() {
    imprimirNacional(s, u"cnespa\u00f1a.rpt"_s, report::Folder::Root, filasInforme(),
                     *impresion::PresentadorVentana(s, this));
}

void CEspana::abrirGuardar() {
    Frame1->abrir();
}

void CEspana::cerrarGuardar() {
    Frame1->hide();
    lista()->setFocus();
}

void CEspana::GrabarDocumento() {
    const QString ano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    const QStringList lineas = lineasEspana(db::textOrEmpty(s.rsConfig, u"confnosist"_s),
                                            forma.titulo, ano, lista()->rowTexts());
    if (!Frame1->grabar(nombreListadoEspana(ano), lineas)) {
        // A save that does not succeed skips the return to the list below.
        return;
    }
    ui::ListView* l = lista();
    // An empty list has no row 0 to select, but it still takes the focus.
    if (l->rowCount() > 0) {
        l->selectRow(l->row(0));
    }
    l->setFocus();
}

// Returning true ends the handling of the key, so the list does not also act on the letter. Typing
// "a" opens the races; Escape carries a control character, is not printable and goes on to the
// base class, as does any key while the list is empty.
bool CEspana::filtrar(QObject* o, QEvent* e) {
    if (o == lista() && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // A character typed opens the races, as the button does.
        if (!k->text().isEmpty() && k->text()[0].isPrint() && lista()->rowCount() > 0) {
            abrirDetalle();
            return true;
        }
    }
    return VentanaCampeonato::filtrar(o, e);
}

} // namespace campeonatos
